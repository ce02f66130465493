/*
 * Draws a beam's hatched range and its three level texts in model space, and finds such blocks
 * again. Corner and text positions come from the layout functions, already relative to a centre;
 * entities are appended at those coordinates, then moved into an anonymous block inserted at that
 * centre, which puts them on the beam. The range has to be drawn before the texts, because the
 * text block stores the id of the range block. Failures are reported through null ids or a false
 * result.
 */
#include "AddIn/KXTA/sleeves/beam_range_blocks.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/settings/ta_settings.h"
#include "AddIn/KXTA/sleeves/beam_range_layout.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"

#include <map>
#include <memory>
#include <vector>

namespace kxta {

namespace {

// Material 1 selects the concrete clearance here and, through a constant of the same value in the
// layout code, the depth as end zone; the two must stay equal.
constexpr int kRangeRcMaterial = 1;
// Comparing with this one result lets both inside and on-edge points through.
constexpr int kPointOutside = -1;
constexpr wchar_t kRangeAttrApp[] = L"KX_ATTR";

// A new entity on the layer (named only when the layer could be had), appended to model space.
host::ObjectId AppendOnLayer(std::unique_ptr<host::Entity> entity, bool layerValid,
                             const std::wstring& layer)
{
    if (layerValid)
        (void)entity->SetLayer(layer);
    host::ObjectId id;
    // A failed append gives a null id, which the callers test before they use the entity in a loop
    // or a block.
    if (AppendToModelSpace(std::move(entity), id) != 0)
        return {};
    return id;
}

// The range's hatch over the four lines, as the range block keeps it.
std::unique_ptr<host::Hatch> RangeHatch(const host::ObjectIdList& lines)
{
    auto hatch = std::make_unique<host::Hatch>();
    (void)hatch->SetNormal({0, 0, 1});
    (void)hatch->SetElevation(0.0);
    // The hatch follows the drawing scale: at scale 50 the pattern scale is 50 * 0.25 = 12.5.
    const double scale = GetScale() * kRangeHatchScaleFactor;
    (void)hatch->SetPatternScale(scale);
    (void)hatch->SetPattern(host::HatchPatternType::Predefined, kRangeHatchPattern);
    (void)hatch->AppendLoop(host::hatch_loop::kExternal, lines);
    (void)hatch->SetAssociative(true);
    (void)hatch->EvaluateHatch();
    (void)hatch->SetPatternScale(scale);
    return hatch;
}

}  // namespace

// The material chooses the settings key; a setting that cannot be used gives way to the default of
// 200.
double BeamThroughAllowance(const BeamInfo& beam)
{
    const unsigned key =
        beam.material == kRangeRcMaterial ? res::kRcClearanceKey : res::kSteelClearanceKey;
    return CheckSettingOr(LoadText(key), kDefaultThroughAllowance);
}

// The insertion point decides, not the extent of the block: a block that reaches into the beam but
// is inserted elsewhere is not reported.
void KxTa_FindBeamThroughBlocks(const host::Point3d& p1, const host::Point3d& p2,
                                const host::Point3d& p3, const host::Point3d& p4,
                                host::ObjectIdList& ids)
{
    ids.clear();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return;
    const std::wstring rangeLayer = LoadText(res::kBeamRangeLayer);
    // The corners have to follow one another round the beam; start, end, start, end of the two
    // edges would give a crossed outline and wrong inside tests.
    const Point3d outline[] = {p1, p2, p3, p4};
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference || reference->IsErased())
            continue;
        if (reference->Layer() != rangeLayer && reference->Layer() != kBeamThroughLayer)
            continue;
        if (PointInPolygon(outline, reference->Position()) != kPointOutside)
            ids.push_back(id);
    }
}

// Works without a complete outline too: lines that could not be appended are left out, and the
// block is made from what remains.
void KxTa_DrawBeamRange(const BeamInfo& beam, host::ObjectId& block)
{
    block = host::ObjectId{};
    const BeamRangeOutline outline = BeamRangeOutlineOf(beam);
    const auto& [p1, p2, p3, p4] = outline.corners;
    const std::wstring layer = LoadText(res::kBeamRangeLayer);
    host::ObjectId layerId;
    const bool layerValid = GetOrMakeLayer(layer, layerId);

    // The sides along edge 1, along edge 2 and at the two ends, each drawn in the direction
    // that closes the outline P1 P3 P4 P2: the hatch's loop takes them as one chain.
    const std::pair<host::Point3d, host::Point3d> sides[] = {
        {p1, p3}, {p4, p2}, {p2, p1}, {p3, p4}};
    // Indexes into sides in loop order: 0 is P1-P3, 3 is P3-P4, 1 is P4-P2 and 2 is P2-P1, so each
    // line starts where the one before ends. Reordering sides means changing this list as well.
    constexpr std::size_t kChainOrder[] = {0, 3, 1, 2};
    host::ObjectId lines[4];
    host::ObjectIdList ids;
    for (std::size_t i = 0; i < 4; ++i) {
        lines[i] = AppendOnLayer(std::make_unique<host::Line>(sides[i].first, sides[i].second),
                                 layerValid, layer);
        if (!lines[i].IsNull())
            ids.push_back(lines[i]);
    }
    // The hatch needs a closed boundary, so it is made only when the four lines exist. They are
    // appended first because its loop refers to them by id.
    if (ids.size() == 4) {
        host::ObjectIdList loop;
        for (const std::size_t i : kChainOrder)
            loop.push_back(lines[i]);
        const host::ObjectId hatch = AppendOnLayer(RangeHatch(loop), layerValid, layer);
        if (!hatch.IsNull())
            ids.push_back(hatch);
    }
    (void)KxTa_MakeAnonymousBlock(ids, block, outline.centre, layer);
}

// False means that a text could not be appended. A failure to group the finished texts still gives
// true, but then no link is written.
bool KxTa_DrawBeamLevelTexts(const BeamInfo& beam, double textHeight, host::ObjectId rangeBlock)
{
    // Paper height to model height: 3 at scale 50 gives 150. The layout expects this scaled value.
    const double h = textHeight * GetScale();
    const BeamLevelLayout layout = BeamLevelLayoutOf(beam, h, BeamThroughAllowance(beam));
    host::Database* db = host::WorkingDatabase();
    const host::ObjectId style = db != nullptr ? db->CurrentTextStyle() : host::ObjectId{};
    host::ObjectId layerId;
    const bool layerValid = GetOrMakeLayer(kBeamThroughLayer, layerId);

    struct Row {
        const wchar_t* format;
        host::TextVertMode vertical;
    };
    // The rows pair by index with layout.texts, so both must keep the order TOP, CNT, BTM. The
    // vertical modes spread the texts: TOP stands above its point, CNT is centred on it and BTM
    // hangs below it.
    constexpr Row kRows[] = {{L"TOP=%g", host::TextVertMode::Bottom},
                             {L"CNT=%g", host::TextVertMode::Middle},
                             {L"BTM=%g", host::TextVertMode::Top}};
    host::ObjectIdList ids;
    for (std::size_t i = 0; i < layout.texts.size(); ++i) {
        const BeamLevelText& level = layout.texts[i];
        // Without a tag height h is 0, which texts do not take: they keep the host's default.
        auto text = std::make_unique<host::Text>(
            level.point, host::Format(kRows[i].format, level.value), h, layout.rotation);
        (void)text->SetTextStyleId(style);
        (void)text->SetVerticalMode(kRows[i].vertical);
        (void)text->SetHorizontalMode(host::TextHorzMode::Right);
        (void)text->SetAlignmentPoint(level.point);
        const host::ObjectId id =
            AppendOnLayer(std::move(text), layerValid, std::wstring(kBeamThroughLayer));
        if (id.IsNull()) {
            // Not grouped: the texts made so far stay as they are, without a link.
            return false;
        }
        ids.push_back(id);
    }
    host::ObjectId block;
    if (!KxTa_MakeAnonymousBlock(ids, block, layout.centre, kBeamThroughLayer))
        return true;
    // The link goes from the texts to the range: the text block carries the id of the range block,
    // which is not changed here.
    host::StringList link;
    (void)AddLinkItem(rangeBlock, link);
    (void)WriteAppTexts(block, link, kRangeAttrApp);
    return true;
}

bool KxTa_MakeAnonymousBlock(host::ObjectIdList& ids, host::ObjectId& block,
                             const host::Point3d& insertion, std::wstring_view layer)
{
    return MakeBlockOfEntities(ids, block, insertion, layer, res::kRangeBlockOpenFailed);
}

}  // namespace kxta
