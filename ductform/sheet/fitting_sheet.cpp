/*
 * Turns the entity lists of the fitting generators into drawing blocks and lays those blocks out
 * as a labelled grid. WriteFittingSheet takes each call from SampleCalls, runs its generator,
 * measures the list with ListExtents, copies it into a new block with AddListToBlock and then
 * frees it. The grid comes in a second pass, because its pitch depends on the largest block. The
 * entity, hatch and extents code each read an item's value array by position, so a change to what
 * a position holds has to be made in all three.
 */
#include "ductform/sheet/fitting_sheet.h"
#include "ductform/sheet/sheet_pages.h"

#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace ductform::sheet {
namespace {

// Items and hatch records hold their angles in degrees, while the drawing entities take radians.
constexpr double kDegToRad = std::numbers::pi / 180.0;
// The normal of the circles, arcs and ellipses; with it along +z, angles grow counter-clockwise in
// the plane, which is the direction ArcAngles delivers.
constexpr host::Vector3d kUp{0, 0, 1};

// The colour index for a node's meaning. The default also catches a node that was given no
// meaning, so such items come out in colour 3 and not in the colour of the visible lines.
int ColourOf(std::int32_t meaning)
{
    switch (meaning) {
        case kMeanOutline:
            return 7;
        case kMeanHiding:
            return 1;
        default:
            return 3;
    }
}

// An arc item as counter-clockwise start and end angles in radians.
void ArcAngles(const KXEntity& arc, double& startRad, double& endRad)
{
    // A negative sweep runs clockwise, so the arc is restated from its other end: start 30 with
    // sweep -90 becomes -60 to 30. The results are not brought into 0 to 360; start 300 with sweep
    // 120 gives 300 to 420. The end is thus never below the start, and the quadrant test in
    // ListExtents relies on that.
    const double sweep = arc.value[5];
    const double from = sweep >= 0.0 ? arc.value[4] : arc.value[4] + sweep;
    startRad = from * kDegToRad;
    endRad = (from + std::fabs(sweep)) * kDegToRad;
}

// Builds the drawing entity for one item, or null for a kind it does not know, which the caller
// passes over. Positions 0 and 1 hold the centre or first point; 3 and 4 hold a line's second
// point or an ellipse's half-axes, and 3 alone a radius. Position 2 is not read, and everything is
// drawn at z 0.
std::unique_ptr<host::Entity> EntityOf(const KXEntity& item)
{
    const double* v = item.value;
    switch (item.kind) {
        case kKindPoint:
            return std::make_unique<host::PointEntity>(host::Point3d(v[0], v[1], 0));
        case kKindLine:
            return std::make_unique<host::Line>(host::Point3d(v[0], v[1], 0),
                                                host::Point3d(v[3], v[4], 0));
        // The sign of a radius is dropped here, in the hatch edges and in the extents alike, so
        // the measured box fits what is drawn.
        case kKindCircle:
            return std::make_unique<host::Circle>(host::Point3d(v[0], v[1], 0), kUp,
                                                  std::fabs(v[3]));
        case kKindArc: {
            double startRad = 0, endRad = 0;
            ArcAngles(item, startRad, endRad);
            return std::make_unique<host::Arc>(host::Point3d(v[0], v[1], 0), kUp, std::fabs(v[3]),
                                               startRad, endRad);
        }
        case kKindEllipse: {
            const double rotation = v[5] * kDegToRad;
            // The major axis is a vector from the centre that carries both length and rotation: a
            // half-axis of 200 turned by 90 degrees gives (0, 200). The minor half-axis is passed
            // only as a ratio, so 50 against 200 becomes 0.25.
            const host::Vector3d major(v[3] * std::cos(rotation), v[3] * std::sin(rotation), 0);
            double endDeg = v[7];
            // An end at or before the start means the curve passes through 0 degrees: 270 to 90
            // becomes 270 to 450, and equal angles give a full turn. ListExtents repeats this rule
            // and has to stay in step with it.
            if (endDeg <= v[6])
                endDeg += 360.0;
            return std::make_unique<host::Ellipse>(host::Point3d(v[0], v[1], 0), kUp, major,
                                                   v[4] / v[3], v[6] * kDegToRad,
                                                   endDeg * kDegToRad);
        }
        default:
            return nullptr;
    }
}

// A hatch edge for a boundary piece; false for an item that bounds nothing.
bool EdgeOf(const KXEntity& item, host::HatchEdge& edge)
{
    const double* v = item.value;
    if (item.kind == kKindLine) {
        edge.kind = host::HatchEdge::Kind::Line;
        edge.start = {v[0], v[1]};
        edge.end = {v[3], v[4]};
        return true;
    }
    if (item.kind == kKindCircle || item.kind == kKindArc) {
        edge.kind = host::HatchEdge::Kind::Arc;
        edge.center = {v[0], v[1]};
        edge.radius = std::fabs(v[3]);
        // A full circle is written as an arc over one whole turn; for a real arc these two angles
        // are overwritten just below.
        edge.startAngleRad = 0.0;
        edge.endAngleRad = 2.0 * std::numbers::pi;
        if (item.kind == kKindArc)
            ArcAngles(item, edge.startAngleRad, edge.endAngleRad);
        edge.counterClockwise = true;
        return true;
    }
    return false;
}

// The hatch of the run of boundary nodes starting at node (an outer boundary, then its
// islands); node is left at the first node after the run. Null when the drawing refuses it.
std::unique_ptr<host::Hatch> HatchOf(const KXGroup*& node)
{
    // Copied from the first node before the cursor moves on, so the first node's record sets the
    // pattern for the whole run and records on later nodes are not looked at. Without one, the
    // default values of KXHatchRecord are used.
    const KXHatchRecord record = node->hatch != nullptr ? *node->hatch : KXHatchRecord{};
    // One list of edges per closed boundary. Four lines of role 1 followed by four of role 2 give
    // two loops of four edges; a circle of role 2 after them opens a third loop, since it is
    // closed by itself.
    std::vector<std::vector<host::HatchEdge>> loops;
    std::int16_t role = 0;
    // The cursor is the caller's own, and the whole run is consumed before anything below can
    // return null. A refused hatch therefore still leaves the caller past its boundary, and
    // AddListToBlock cannot meet the same run again.
    for (; node != nullptr && node->hatchRole != 0; node = node->next) {
        if (node->item == nullptr)
            continue;
        // A new loop begins where the role changes and at every full circle.
        if (loops.empty() || node->hatchRole != role || node->item->kind == kKindCircle)
            loops.emplace_back();
        // Updated only for nodes that have an item, so an empty node in between does not split a
        // loop.
        role = node->hatchRole;
        host::HatchEdge edge;
        if (EdgeOf(*node->item, edge))
            loops.back().push_back(edge);
    }
    auto hatch = std::make_unique<host::Hatch>();
    // A refused setting drops the hatch as a whole and is not reported as an error; the rest of
    // the list is still drawn.
    if (hatch->SetPattern(host::HatchPatternType::UserDefined, L"_USER") != host::Status::Ok ||
        hatch->SetPatternSpace(record.spacing1) != host::Status::Ok ||
        hatch->SetPatternAngleRad(record.angle1Deg * kDegToRad) != host::Status::Ok ||
        hatch->SetPatternDouble(record.familyCount == 2) != host::Status::Ok)
        return nullptr;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (loops[i].empty())
            continue;
        // The flag goes by position in the run. AddListToBlock calls in only at a node of role 1,
        // so the first loop starts from the outer boundary and the later ones are added as default
        // loops.
        const int flags = i == 0 ? host::hatch_loop::kExternal : host::hatch_loop::kDefault;
        if (hatch->AppendLoop(flags, loops[i]) != host::Status::Ok)
            return nullptr;
    }
    // A run whose items gave no edges has no loop to fill, and the caller gets null as for a
    // refused hatch.
    return hatch->NumLoops() > 0 ? std::move(hatch) : nullptr;
}

}  // namespace

// Makes six consecutive calls per table row, so calls of one code stay adjacent; the row counting
// in WriteFittingSheet depends on that. A code without a branch below keeps the general record
// given when the call is made.
std::vector<FittingCall> SampleCalls()
{
    std::vector<FittingCall> calls;
    for (const GeneratorRow& row : GeneratorTable()) {
        const std::string code(row.code);
        for (std::uint32_t type = 1; type <= 6; ++type) {
            // Starting record for codes not named below. A branch that assigns a braced list
            // replaces the whole array, and positions it does not list become 0: {400, 600} leaves
            // nothing of the 1000, 500, 300 and so on set here.
            FittingCall call{code, type, {1000, 500, 1000, 500, 300, 30, 0, 1}};
            if (code == "D001") {
                call.record = {1, 0, 1, 200, 0, 20, 5, 0};
            } else if (code == "LJD110") {
                call.record = {400, 300, 600, 300, 100, 500, 25, 25, -50, 25, 25, 1};
            } else if (code == "LJD120" || code == "LJD120T") {
                call.record = {400, 300, 300, 250, 100, 120, 300, 90, 50, -99999, 30, 30};
            } else if (code == "LJD111") {
                call.record = {400, 300, 200, 175, 40, -30, 25, 30, 25, 0};
            } else if (code == "LJD113") {
                // The record's layout depends on the pair of views, so the type picks the list.
                // Both arms of a conditional need a common type, which a bare braced list does not
                // have; hence the spelled-out array type.
                call.record = type <= 2 ? decltype(call.record){400, 300, 400, 300, 500, 300, 500}
                              : type <= 4
                                  ? decltype(call.record){400, 300, 400, 300, 300}
                                  : decltype(call.record){400, 300, 400, 300, 300, 1000, 300, 1000};
            } else if (code == "LMDP001" || code == "LMDP001S") {
                call.record = {400, 300, 400, 300, 600, 40, 50, 0};
            } else if (code == "LMDP001SS") {
                call.record = {400, 600};
            } else if (code == "LMDP011") {
                call.record = {400, 300, 500, 250, 200, 30, 20, 40, 50, 1};
            } else if (code == "LMDP011S") {
                call.record = {300, 200};
            } else if (code == "LJD112") {
                call.record = {400, 300, 400, 300, 100, 100, -99999, -99999, 1000, 300, 0, 25, 25};
            } else if (code == "LJD11E") {
                call.record = {400, 300, 600, 300, 25, 25, -99999, -99999, 900, 100, 200, 25, 25};
            } else if (code == "LJD113D") {
                call.record = {400, 300, 400, 300, 600, 200,  100, 100, 200, -100,
                               0,   100, 100, 400, 400, 1400, 700, 50,  50};
            } else if (code == "LJD11C") {
                call.record = {400, 300,  400, 300,  600, 200, 100, 100,
                               400, -100, 0,   1000, 500, 50,  50};
            } else if (code == "LJD11T") {
                call.record = {400, 300, 600, 400, 100, 1000, 100, 100, 50, 25, 25};
            } else if (code == "LJD410") {
                call.record = {400, 300, 95, 0, 0, 0, 0, 405};
            } else if (code == "LJD420") {
                call.record = {300, 300, 200, 150, 50, 450, 60};
            } else if (code == "LJD421") {
                call.record = {300, 300, 90, 450, 0.01};
            } else if (code == "LJD420x") {
                // The route's rising elbow of radius D, with its two markers.
                call.record = {300, 300, 0, 0, 0, 300, 90, 0, 0, 0, 0, 90};
            } else if (code == "LJD420y") {
                call.record = {300, 300, 0, 0, 0, 300, 90};
            } else if (code == "LRDF0" || code == "LRDF1") {
                // Six rungs in the rung plan; the section 100 high.
                call.record = type == 3 || type == 4 ? decltype(call.record){400, 100}
                                                     : decltype(call.record){400, 1800, 0};
            } else if (code == "LJD421x" || code == "LJD421y") {
                call.record = {300, 300, 90, 300, 0.01};
            } else if (code == "LJDF20" || code == "LJDF2A") {
                // A 45-degree bend, so the views along the first leg show the second leg's end.
                call.record = {300, 100, 300, 100, 45};
            } else if (code == "LJDF29" || code == "LJDF2Z") {
                call.record = {300, 100, 300, 100, 90};
            } else if (code == "LJD470") {
                call.record = {300, 200, 100, 120, 50, 0, 0, 30, 300, 200};
            } else if (code == "LJD461") {
                // Each pair's own record of W1 400, D2 200, L2 100, H1 300, Z2 20.
                call.record = type <= 2   ? decltype(call.record){400, 200, 100}
                              : type <= 4 ? decltype(call.record){400, 300, 200, 20, 400, 300, 100}
                                          : decltype(call.record){300, 200, 20, 300};
            } else if (code == "LJD450" || code == "LJD450y") {
                call.record = {200, 300, 100, 150, 20, 30, 40, 300, 0, 90, 90};
            } else if (code == "LJD440" || code == "LJD440x") {
                call.record = {300, 200, 30, 20, 40, 150, 100, 90, 300};
            } else if (code == "LJDF21" || code == "LJDF2B" || code == "LJDF22" ||
                       code == "LJDF2C") {
                call.record = {300, 100, 400, 100, 90};
            } else if (code == "LJDF30") {
                call.record = {300, 100, 0, 0, 45};
            } else if (code == "LJDF10") {
                call.record = {400, 100, 300, 100, 20};
            } else if (code == "LJDF40") {
                call.record = {300, 100, 90};
            } else if (code == "LJDF50" || code == "LJDF5A") {
                call.record = {300, 100, 300, 100, 300, 100};
            } else if (code == "LJDF60" || code == "LJDF6A") {
                call.record = {600, 100, 400, 100, 600, 100};
            } else if (code == "LJDF7B" || code == "LJDF7C") {
                call.record = {600, 100, 400, 100, 600, 100, 400, 100};
            } else if (code == "LMJD12A") {
                call.record = {400, 300, 300, 250, 400, 90, 0, 30, 30, 150, 120, 40, 1};
            } else if (code == "LJD12B" || code == "LJD12BK") {
                call.record = {400, 300, 250};
            } else if (code == "LJD121" || code == "LJD121K") {
                call.record = {400, 300, 250, 200, 100, 120, 300, 90, 40, 450, 30, 30};
            } else if (code == "LJD127" || code == "LJD127K") {
                call.record = {400, 300, 250, 200, 100, 120, 300, 90, 40, 525, 30, 30, 3};
            } else if (code == "LJD126") {
                call.record = {400, 300, 300, 250, 100, 100, 40, 700, 800, 200, 30, 30};
            } else if (code == "LMJD12D") {
                call.record = {300, 250, 0.5};
            } else if (code == "LJD140" || code == "LJD14A") {
                call.record = {300, 200, 150, 150, 200, 200, -99999, 0,  600, 10, -5,
                               90,  100, 25,  25,  25,  25,  25,     25, 0,   0};
            } else if (code == "LJD141") {
                call.record = {400, 250, 150, 125, 20, 0, 0, 200, 0, 10, 15, 150, 50};
            } else if (code == "LJD151") {
                call.record = {300, 200, 150, 150, 200, 175, 100, 125, 10, -5, 50, 40, 45, 25, 25,
                               25, 25};
            } else if (code == "LJD411") {
                // The record of the pair of types: D1 150, W2 200, H2 125, S2 10, Z2 -15, L2 250.
                using Record = decltype(call.record);
                // A pair's record holds only the sizes that pair takes, so positions shift: the
                // fourth value is S2 10 for types 1 to 4 but Z2 -15 for 5 and 6, and the fifth is
                // L2 250 except for types 3 and 4, where it is Z2.
                call.record = type <= 2   ? Record{150, 200, 125, 10, 250}
                              : type <= 4 ? Record{150, 200, 125, 10, -15}
                                          : Record{150, 200, 125, -15, 250};
            } else if (code == "LJD150") {
                call.record = {300, 200, 150, 150, 200, 200, 0,  0,  0,  10, -5, 90,
                               60,  150, 400, 50,  50,  50,  50, 25, 25, 25, 0,  0};
            } else if (code == "LJD170") {
                call.record = {300, 200, 150, 150, 200, 200, 120, 120, -99999, -99999, 90, 90, 0, 0,
                               150, 150, 0, 0, 0, 750, 25, 25, 25, 25, 20, 20, 20, 20};
            }
            calls.push_back(call);
        }
    }
    return calls;
}

// Code and type together tell the calls apart, for example KXFIT_D001_3. The code is widened
// character by character, which is right for plain ASCII codes.
std::wstring BlockName(const FittingCall& call)
{
    return L"KXFIT_" + std::wstring(call.code.begin(), call.code.end()) + L"_" +
           std::to_wstring(call.type);
}

// Walks from the list's head and grows one box over all items, hatch boundaries included although
// those are not drawn as lines. A list with nodes but no item of a known kind also gives none.
std::optional<host::Extents2d> ListExtents(const KXGroup* list)
{
    std::optional<host::Extents2d> box;
    // The first point makes a box of zero size at its own place. Starting from a box at the origin
    // would stretch the extents of any drawing that lies away from it.
    auto add = [&](double x, double y) {
        if (!box)
            box = host::Extents2d(host::Point2d(x, y), host::Point2d(x, y));
        else
            box->AddPoint(host::Point2d(x, y));
    };
    for (const KXGroup* node = list != nullptr ? list->head : nullptr; node != nullptr;
         node = node->next) {
        if (node->item == nullptr)
            continue;
        const KXEntity& item = *node->item;
        const double* v = item.value;
        switch (item.kind) {
            case kKindPoint:
                add(v[0], v[1]);
                break;
            case kKindLine:
                add(v[0], v[1]);
                add(v[3], v[4]);
                break;
            case kKindCircle:
                add(v[0] - std::fabs(v[3]), v[1] - std::fabs(v[3]));
                add(v[0] + std::fabs(v[3]), v[1] + std::fabs(v[3]));
                break;
            // The end points alone are not enough: an arc of radius 100 from 45 to 135 degrees
            // ends at height 70.7 but reaches 100 at its top, which the quadrant step adds.
            case kKindArc: {
                double startRad = 0, endRad = 0;
                ArcAngles(item, startRad, endRad);
                const double r = std::fabs(v[3]);
                add(v[0] + r * std::cos(startRad), v[1] + r * std::sin(startRad));
                add(v[0] + r * std::cos(endRad), v[1] + r * std::sin(endRad));
                // The quadrant points the arc passes.
                for (int k = -4; k <= 8; ++k) {
                    // The steps cover -360 to 720 degrees because ArcAngles does not normalise: a
                    // start from 0 up to 360 with a sweep of at most one turn either way stays
                    // within that range.
                    const double at = k * std::numbers::pi / 2.0;
                    // Strict comparisons suffice, as the end points are already in the box.
                    if (at > startRad && at < endRad)
                        add(v[0] + r * std::cos(at), v[1] + r * std::sin(at));
                }
                break;
            }
            case kKindEllipse: {
                const double rotation = v[5] * kDegToRad;
                double endDeg = v[7];
                if (endDeg <= v[6])
                    endDeg += 360.0;
                // The extremes of a turned ellipse are found by sampling 721 points. Over a full
                // turn the steps are half a degree, so the box falls short by less than a
                // hundred-thousandth of the half-axis.
                for (int i = 0; i <= 720; ++i) {
                    // This is the ellipse's parameter and not the polar angle: it scales the two
                    // half-axes separately, and the rotation is applied afterwards.
                    const double a = (v[6] + (endDeg - v[6]) * i / 720.0) * kDegToRad;
                    const double x = v[3] * std::cos(a);
                    const double y = v[4] * std::sin(a);
                    add(v[0] + x * std::cos(rotation) - y * std::sin(rotation),
                        v[1] + x * std::sin(rotation) + y * std::cos(rotation));
                }
                break;
            }
            default:
                break;
        }
    }
    return box;
}

// Nodes with no hatch role become entities, and a run beginning with role 1 becomes one hatch. The
// list is only read and stays the caller's to free. On a failure the entities appended so far are
// not taken out again.
host::Status AddListToBlock(host::Database& db, host::ObjectId block, const KXGroup* list)
{
    auto record = db.OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return record.status();
    // The loop header does not advance the node, because a hatch run moves it by several nodes and
    // a plain item by one.
    for (const KXGroup* node = list != nullptr ? list->head : nullptr; node != nullptr;) {
        if (node->hatchRole == 1) {
            std::unique_ptr<host::Hatch> hatch = HatchOf(node);
            if (hatch != nullptr) {
                (void)hatch->SetColorIndex(8);
                if (auto added = record->AppendEntity(std::move(hatch)); !added)
                    return added.status();
            }
            // HatchOf has already left the node at the first one after the run; stepping again
            // would lose that item.
            continue;
        }
        // Boundary pieces are not drawn as lines of their own. A node with another role that no
        // run has taken in, such as an island without an outer boundary before it, is passed over.
        if (node->item != nullptr && node->hatchRole == 0) {
            std::unique_ptr<host::Entity> entity = EntityOf(*node->item);
            if (entity != nullptr) {
                (void)entity->SetColorIndex(ColourOf(node->meaning));
                if (auto added = record->AppendEntity(std::move(entity)); !added)
                    return added.status();
            }
        }
        node = node->next;
    }
    return host::Status::Ok;
}

host::Result<std::vector<SheetBlock>> WriteFittingSheet(host::Database& db)
{
    std::vector<SheetBlock> blocks;
    // The widest or tallest extent found so far. Starting at 1 keeps the pitch above zero even if
    // the blocks have no size. The later factor leaves room between neighbours: a largest block of
    // 1000 gives a pitch of 1300, or 150 on each side.
    double cell = 1.0;
    for (const FittingCall& call : SampleCalls()) {
        const KXFittingGenerator generator = FindGenerator(call.code);
        KXGroup* list = nullptr;
        if (generator == nullptr || generator(call.type, call.record.data(), &list) != 0)
            continue;
        // Measured while the list still exists; the result is a value of its own and outlives the
        // freeing below.
        const std::optional<host::Extents2d> extents = ListExtents(list);
        host::Result<host::ObjectId> id = host::Status::InvalidInput;
        {
            // The inner scope lets go of the block table before AddListToBlock opens the new
            // record for writing.
            auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
            if (!table) {
                // This return leaves before the common freeing below, so the list has to be freed
                // here.
                KXFreeGroupAll(&list);
                return table.status();
            }
            id = table->Add(std::make_unique<host::BlockRecord>(BlockName(call)));
        }
        const host::Status added = id ? AddListToBlock(db, *id, list) : id.status();
        // Reached whether or not the block was filled, so the list is freed before the error is
        // returned.
        KXFreeGroupAll(&list);
        if (added != host::Status::Ok)
            return host::Error{added, L"block " + BlockName(call) + L": not added"};
        // A list that draws nothing leaves its block in the table, but the block gets no cell and
        // is not among those returned.
        if (!extents)
            continue;
        blocks.push_back({call, *id, *extents});
        cell = std::max(
            {cell, extents->Max().x - extents->Min().x, extents->Max().y - extents->Min().y});
    }

    // A row per code and a column per view; each block centred in its cell, its label below.
    cell *= 1.3;
    // Rows are counted by change of code, so a code without any block takes no row. The columns go
    // up to the highest view that was drawn, and a skipped view leaves its cell empty instead of
    // shifting the others.
    int columns = 1, rows = 0;
    std::string lastCode;
    for (const SheetBlock& b : blocks) {
        columns = std::max(columns, static_cast<int>(b.call.type));
        if (b.call.code != lastCode) {
            lastCode = b.call.code;
            ++rows;
        }
    }
    const SheetPages pages = PagesFor(cell, columns);
    if (const host::Status framed = AddPageFrames(db, pages, rows); framed != host::Status::Ok)
        return framed;
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return space.status();
    // Cleared so that the first block again counts as a new code and moves the row from -1 to 0.
    // This pass must count as the one above did, or the blocks would not match the page frames.
    lastCode.clear();
    int row = -1;
    for (const SheetBlock& b : blocks) {
        if (b.call.code != lastCode) {
            lastCode = b.call.code;
            ++row;
        }
        const host::Point2d centre = CellCentre(pages, row, static_cast<int>(b.call.type));
        const double mx = (b.extents.Min().x + b.extents.Max().x) / 2.0;
        const double my = (b.extents.Min().y + b.extents.Max().y) / 2.0;
        // The block keeps its generator's own coordinates, so the insertion point is moved back by
        // the middle of its extents: with the middle at (500, 0) and the cell centre at (2000,
        // 650) it is (1500, 650).
        auto reference = std::make_unique<host::BlockReference>(
            host::Point3d(centre.x - mx, centre.y - my, 0), b.block);
        if (auto added = space->AppendEntity(std::move(reference)); !added)
            return added.status();
        const std::wstring label = std::wstring(b.call.code.begin(), b.call.code.end()) + L" / " +
                                   std::to_wstring(b.call.type);
        if (auto added = space->AppendEntity(CellLabel(centre, cell, label)); !added)
            return added.status();
    }
    // Calls without a placed block are absent, so a position here need not match the one in
    // SampleCalls; each entry carries its own call.
    return blocks;
}

}  // namespace ductform::sheet
