/*
 * Builds the drawing objects of a section: a block definition with a hatch and an outline in local
 * coordinates, and a model space reference that puts them back where the outline was drawn.
 * CreateSectionBlock runs the steps in a fixed order: free name, definition, contents, reference.
 * The outline's first point ties them together, being subtracted from each vertex and then used as
 * the insertion point. Members look ByBlock and the reference ByLayer, so the lighting layer
 * decides what the section looks like. A definition whose reference fails is erased again.
 */
#include "AddIn/KXGenTaniDlg/sections/section_blocks.h"

#include "AddIn/KXGenTaniDlg/parts/part_blocks.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/wall_chain.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace gentani {

namespace {

// Index 0 takes the colour of the block reference and index 256 that of the layer; together they
// hand the layer's colour down to the hatch and outline.
constexpr int kByBlockColour = 0;
constexpr int kByLayerColour = 256;
constexpr int kNewLightingLayerColour = 252;


}  // namespace

// The pattern name is only compared, never drawn: "ANSI37" at scale 100 gives ANSI31 at scale 500.
host::ObjectId AddSectionHatch(host::BlockRecord& block, const std::vector<host::Point2d>& loop,
                               const std::vector<double>& bulges, std::wstring_view pattern,
                               double scale)
{
    // Only ANSI31 is drawn; another pattern's scale is made up for by five times the scale.
    const double patternScale = pattern == kSectionPattern ? scale : scale * 5.0;
    auto hatch = std::make_unique<host::Hatch>();
    (void)hatch->SetNormal(host::Vector3d::kZAxis);
    (void)hatch->SetElevation(0.0);
    (void)hatch->SetAssociative(false);
    (void)hatch->SetHatchStyle(0);
    // The first call refused ends the chain; the hatch is then freed here and the block gets none.
    if (hatch->SetPattern(host::HatchPatternType::Predefined, kSectionPattern) != host::Status::Ok ||
        hatch->SetPatternScale(patternScale) != host::Status::Ok ||
        hatch->AppendLoop(host::hatch_loop::kExternal | host::hatch_loop::kPolyline, loop,
                          bulges) != host::Status::Ok)
        return {};
    (void)hatch->EvaluateHatch();
    (void)hatch->SetLineWeight(host::LineWeight::ByBlock);
    (void)hatch->SetLinetype(L"ByBlock");
    (void)hatch->SetColorIndex(kByBlockColour);
    (void)hatch->SetLayer(KXLIGHTING_LAYER);
    const auto id = block.AppendEntity(std::move(hatch));
    return id ? *id : host::ObjectId{};
}

// A step of 0.001 rounds to hundredths: the unit is 0.01, so 3.456 becomes 345.6 units, then 346,
// then 3.46.
double RoundByStep(double value, double step)
{
    const double unit = step * 10.0;
    // A zero step would divide by zero below, so the value is rounded to a whole number instead.
    if (unit == 0.0)
        return KxComn_C4O5I(value);
    return KxComn_C4O5I(value / unit) * unit;
}

std::vector<host::Point3d> RemoveCollinearVertices(const std::vector<host::Point3d>& points)
{
    return kxcomn::DropCollinearPoints(points);
}

void StyleSectionOutline(host::Entity& outline)
{
    // Closing applies to polylines alone; any other entity just gets the layer and the ByBlock
    // look.
    if (auto* polyline = host::Cast<host::Polyline>(&outline))
        (void)polyline->SetClosed(true);
    (void)outline.SetLayer(KXLIGHTING_LAYER);
    (void)outline.SetLinetype(L"ByBlock");
    (void)outline.SetLineWeight(host::LineWeight::ByBlock);
    (void)outline.SetColorIndex(kByBlockColour);
}

// With an empty outline outArea is left as the caller set it. Heights are dropped, since the
// block's figure is flat.
int FillSectionBlock(host::BlockRecord& block, const std::vector<host::Point3d>& outline,
                     double& outArea)
{
    (void)block.SetOrigin(host::Point3d::kOrigin);
    if (outline.empty())
        return 0;
    const host::Point3d& first = outline.front();
    auto polyline = std::make_unique<host::Polyline>();
    std::vector<host::Point2d> loop;
    for (const host::Point3d& p : outline) {
        // With a first point of (1000, 2000), the point (4000, 2000) is stored as (3000, 0).
        const host::Point2d local(p.x - first.x, p.y - first.y);
        (void)polyline->AddVertexAt(polyline->NumVerts(), local);
        loop.push_back(local);
    }
    // The input's first point once more closes the outline as drawn.
    (void)polyline->AddVertexAt(polyline->NumVerts(), host::Point2d(0, 0));
    loop.push_back(host::Point2d(0, 0));
    StyleSectionOutline(*polyline);
    // The area has to be read before the polyline is moved into the block below. Shifting the
    // points does not change it.
    outArea = polyline->Area().ValueOr(0.0);
    (void)AddSectionHatch(block, loop, std::vector<double>(loop.size(), 0.0), kSectionPattern,
                          kSectionHatchScale);
    (void)block.AppendEntity(std::move(polyline));
    return 0;
}

host::ObjectId AddSectionReference(host::ObjectId blockId, const host::Point3d& base)
{
    host::Database* db = blockId.GetDatabase();
    if (db == nullptr)
        return {};
    auto eraseDefinition = [blockId] {
        // The reference could not be made: its definition would stay behind unused.
        if (auto block = host::OpenForWrite<host::BlockRecord>(blockId))
            (void)block->Erase();
    };
    if (db != host::WorkingDatabase()) {
        eraseDefinition();
        return {};
    }
    // Asked before the reference is put on the layer, because the answer decides at the end
    // whether the layer is coloured 252. A layer that was already there keeps its colour.
    bool layerExisted = false;
    if (auto layers = host::OpenForRead<host::SymbolTable>(db->LayerTableId()))
        layerExisted = layers->Has(KXLIGHTING_LAYER);
    auto ref = std::make_unique<host::BlockReference>(base, blockId);
    (void)ref->SetRotationRad(0.0);
    (void)ref->SetLayer(KXLIGHTING_LAYER);
    (void)ref->SetLinetype(L"ByLayer");
    (void)ref->SetLineWeight(host::LineWeight::ByLayer);
    (void)ref->SetColorIndex(kByLayerColour);
    host::ObjectId id;
    // The raw pointer goes to KxComn_addEntity; on any result but 0 it still belongs to this
    // method, which deletes it.
    host::BlockReference* raw = ref.release();
    if (KxComn_addEntity(raw, &id) != 0) {
        delete raw;
        eraseDefinition();
        return {};
    }
    if (!layerExisted)
        (void)PutOnLayer(id, KXLIGHTING_LAYER, std::nullopt, kNewLightingLayerColour, false);
    return id;
}

int CreateSectionBlock(host::ObjectId& outSectionId, const std::vector<host::Point3d>& outline,
                       double& outArea)
{
    // Cleared first, so no early return leaves an older id with the caller.
    outSectionId = {};
    const auto name = hostutil::FreeBlockName(kSectionBlockPrefix, kSectionBlockWidth);
    host::Database* db = host::WorkingDatabase();
    if (!name || db == nullptr || outline.empty())
        return -1;
    // The inner scope closes the block table before the new record is opened and the reference is
    // added.
    host::ObjectId blockId;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(db->BlockTableId());
        if (!table)
            return -1;
        const auto added = table->Add(std::make_unique<host::BlockRecord>(*name));
        if (!added)
            return -1;
        blockId = *added;
    }
    if (auto block = host::OpenForWrite<host::BlockRecord>(blockId))
        (void)FillSectionBlock(*block, outline, outArea);
    // The base must be the same point FillSectionBlock subtracts, or the section would land beside
    // its outline.
    outSectionId = AddSectionReference(blockId, outline.front());
    return outSectionId.IsNull() ? -1 : 0;
}

int WholeDegrees(double angleRad)
{
    // Rounding comes before the remainder, so 359.6 degrees becomes 360 and then 0. The remainder
    // keeps the sign, so -90 needs the added turn to become 270.
    long degrees = std::lround(angleRad * 180.0 / std::numbers::pi);
    degrees %= 360;
    if (degrees < 0)
        degrees += 360;
    return static_cast<int>(degrees);
}

}  // namespace gentani
