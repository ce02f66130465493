// The half-circle bend symbol block.
#include "tarvo/routeedit/edit/rebuild/half_circle_bend.h"

#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"
#include "host/geom/scale3d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::routeedit {

// Builds a block holding a half-circle bend symbol, and a reference to it. MakeHalfCircleBendBlock
// finds a free name, sees to the layers, has FillBendBlock fill the record and adds it to the
// block table; only then can the reference be made, as it finds the block by name.
// FittingRebuildScale is state shared with the fitting rebuild: any value but 0 scales the
// reference and the end points, so it must be back at 0 before an unrelated bend is made.
double FittingRebuildScale = 0.0;

namespace {

constexpr double kHiddenArcOffset = 0.05;
// Equal to the arc offset, so a tick reaches exactly from one hidden arc to the other: at radius 5
// from 4.95 to 5.05.
constexpr double kTickHalf = 0.05;

double BendNormalised(double degrees)
{
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    double value = std::fmod(degrees, 360.0);
    if (value < 0.0)
        value += 360.0;
    return value;
}

double BendRadians(double degrees)
{
    // Rounds to a thousandth of a degree first: 45.00049 becomes 45.
    return std::round(BendNormalised(degrees) * 1000.0) / 1000.0 * std::numbers::pi / 180.0;
}

host::Point3d BendPolar(double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return {radius * std::cos(radians), radius * std::sin(radians), 0.0};
}

void BendHiddenLook(host::Entity& entity, const std::wstring& layer)
{
    (void)entity.SetLayer(layer);
    (void)entity.SetColor(host::Color::ByLayer());
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
    (void)entity.SetLinetype(L"ByLayer");
}

std::unique_ptr<host::Entity> BendArc(double radius, double b, double c)
{
    // The return code is dropped; callers test the pointer instead and leave out an arc that was
    // not made.
    host::Arc* arc = nullptr;
    (void)ApiComn_CreateArc(&arc, host::Point3d(0, 0, 0), radius, BendRadians(b), BendRadians(c));
    return std::unique_ptr<host::Entity>(arc);
}

// The definition's members, each moved by -middle.
void FillBendBlock(host::BlockRecord& block, const std::wstring& currentLayer, double radius,
                   double b)
{
    const double c = BendNormalised(b + 180.0);
    const host::Point3d p1 = BendPolar(radius, b), p2 = BendPolar(radius, c);
    // Leads from the middle of the arc to the origin. With radius 5 and b 0 the middle is (0,5),
    // so the members move by (0,-5) and the end (5,0) lands on (5,-5).
    const host::Vector3d toBase = host::Point3d(0, 0, 0) - BendPolar(radius, b + 90.0);
    std::vector<std::unique_ptr<host::Entity>> members;
    // The visible arc takes colour, weight and linetype from the reference, unlike the helper
    // members, which follow their layers.
    if (auto arc = BendArc(radius, b, c)) {
        (void)arc->SetLayer(currentLayer);
        (void)arc->SetColor(host::Color::ByBlock());
        (void)arc->SetLineWeight(host::LineWeight::ByBlock);
        (void)arc->SetLinetype(L"ByBlock");
        members.push_back(std::move(arc));
    }
    // A radius under the offset would turn negative, so it stops at 0: 0.03 - 0.05 gives 0.
    for (const double offset : {-kHiddenArcOffset, kHiddenArcOffset})
        if (auto arc = BendArc(std::max(radius + offset, 0.0), b, c)) {
            BendHiddenLook(*arc, KXHIDE_LAYER);
            members.push_back(std::move(arc));
        }
    const auto tick = [](const host::Point3d& end, double from, double to) {
        return std::make_unique<host::Line>(end + (BendPolar(kTickHalf, from) - host::Point3d()),
                                            end + (BendPolar(kTickHalf, to) - host::Point3d()));
    };
    members.push_back(tick(p1, b + 180.0, b));
    members.push_back(tick(p2, c, c + 180.0));
    // Counts back from the end because an arc may be missing; this must run before the points are
    // added, while the ticks are still the last two.
    for (std::size_t i = members.size() - 2; i < members.size(); ++i)
        BendHiddenLook(*members[i], KXHIDE_LAYER);
    for (const host::Point3d& end : {p1, p2}) {
        auto point = std::make_unique<host::PointEntity>(end);
        BendHiddenLook(*point, KXCONECT_LAYER);
        members.push_back(std::move(point));
    }
    for (auto& member : members) {
        (void)member->TransformBy(host::Matrix3d::Translation(toBase));
        (void)block.AppendEntity(std::move(member));
    }
}

}  // namespace

}  // namespace tarvo::routeedit

int MakeHalfCircleBendBlock(host::BlockReference** reference, const host::Point3d& insertion,
                            double radius, double startDeg, host::Point3d& end1,
                            host::Point3d& end2)
{
    using namespace tarvo::routeedit;
    if (reference != nullptr)
        *reference = nullptr;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    // The buffer goes in holding the prefix and comes out holding the free name, which both the
    // record and the reference use.
    wchar_t name[256] = L"RBL";
    if (ApiComn_SpaceBlockName(name, 4) != 0)
        return -1;
    std::wstring currentLayer = L"0";
    if (auto layer = host::OpenForRead<host::LayerRecord>(db->CurrentLayer()))
        currentLayer = layer->Name();
    // The layers must exist before members are put on them.
    for (const std::wstring* layer : {&KXHIDE_LAYER, &KXCONECT_LAYER})
        (void)host::FindOrAddLayer(*db, *layer);
    host::ObjectId blockId;
    {
        // The braces close the table before the reference is made from the new block.
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return -1;
        auto record = std::make_unique<host::BlockRecord>(name);
        FillBendBlock(*record, currentLayer, radius, BendNormalised(startDeg));
        auto added = table->Add(std::move(record));
        if (!added)
            return -1;
        blockId = *added;
    }
    host::BlockReference* made = nullptr;
    if (ApiComn_CreateInsert(&made, name, insertion, 0.0, 1.0, 1.0, 1.0) != 0 || made == nullptr) {
        // No reference will use the new definition: it goes again.
        if (auto block = host::OpenForWrite<host::BlockRecord>(blockId))
            (void)block->Erase();
        return -1;
    }
    // The end points are still relative to the insertion point, so they are scaled before it is
    // added: x 5 at scale 2 and insertion x 100 gives 110, where the other order would give 210.
    if (FittingRebuildScale != 0.0) {
        (void)made->SetScaleFactors(host::Scale3d(FittingRebuildScale));
        for (host::Point3d* end : {&end1, &end2}) {
            end->x *= FittingRebuildScale;
            end->y *= FittingRebuildScale;
        }
    }
    (void)made->SetRotationRad(0.0);
    for (host::Point3d* end : {&end1, &end2}) {
        end->x += insertion.x;
        end->y += insertion.y;
    }
    // A caller passing null still gets the block and the end points; the reference belongs to no
    // drawing, so it is freed here.
    if (reference != nullptr)
        *reference = made;
    else
        delete made;
    return 0;
}
