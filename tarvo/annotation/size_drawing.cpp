// The preview block, the note entities and the notes drawn on their routes.
#include "tarvo/annotation/size_drawing.h"

#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/annotation/part_records.h"
#include "tarvo/annotation/size_items.h"
#include "tarvo/annotation/text_entities.h"
#include "tarvo/common/resources.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"

#include "hostutil/blocks.h"

#include "host/base/text.h"
#include "host/geom/angles.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <array>
#include <map>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr wchar_t kPreviewPrefix[] = L"AAAA";
constexpr int kPreviewCounterWidth = 4;
constexpr int kBaselineCentre = 8;
constexpr int kMiddleCentre = 5;

// A target other than the elevation one falls back to the size layer, so a new target value needs
// its own case here.
const std::wstring& TargetLayer()
{
    return AnnoPlace_State().target == kAnnoElevationTarget ? KXANNOFL_LAYER : KXANNOSIZE_LAYER;
}

// The foot of the perpendicular from the cursor on the piece; outside it, the nearer end point
// (the second when both are as near).
host::Point3d FootOnPiece(const host::Point3d& first, const host::Point3d& second,
                          const host::Point3d& cursor)
{
    host::Point3d foot;
    if (PerpendicularFoot(first, second, cursor, foot) == 0)
        return foot;
    // With a piece from (0,0) to (10,0) and the cursor at (14,3), the distances are about 14.3 and
    // 5, so the note sticks to (10,0) while the cursor moves past the end.
    return cursor.DistanceTo(first) < cursor.DistanceTo(second) ? first : second;
}

// Reads S016 before S041, the order the picking rules use for the duct shape, so that a piece has
// the same shape here as when it was picked. When both are empty the piece does not count as
// rectangular and its note goes beside the outer edge.
bool IsRectangular(host::ObjectId part)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(part, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(part, L"S041");
    return host::EqualCaseless(shape, L"KAKU");
}

struct RoutePlacement {
    int justification = kBaselineCentre;
    double offset = 0.0;  // w, from the centre line across the route
};

// Beside the centre line of a single-line route; on a double-line one ("RTM") centred inside a
// rectangular section, else beside its outer edge.
RoutePlacement PlacementOn(const AnnoSizeItem& item, bool doubleLine)
{
    const AnnoPlacementState& state = AnnoPlace_State();
    // The gap is a paper value: 0.5 at a drawing scale of 100 becomes 50 drawing units.
    const double gap = state.drawingScale * state.gap;
    if (!doubleLine)
        return {kBaselineCentre, gap};
    // The item kind already tells a rectangular duct in a size note. An elevation item can stand
    // for a pipe, duct or wiring, so its section has to be read from the piece.
    if (item.kind == kAnnoRectDuctItem ||
        (item.kind == kAnnoElevationItem && IsRectangular(item.part)))
        return {kMiddleCentre, 0.0};
    // An unknown outer size comes back as 0 and leaves the note at the plain gap from the centre
    // line. A pipe of outer diameter 114.3 with a gap of 50 gives 57.15 + 50 = 107.15.
    return {kBaselineCentre, AnnoPlace_OuterHalfSize(item) + gap};
}

// What the preview block holds now: its erased predecessors stay in the definition, so a walk
// over the definition would grow with every cursor move of the drag.
struct PreviewMembers {
    host::ObjectId block;
    std::vector<host::ObjectId> live;
};

// There is one record for the process, so it follows one preview block at a time; making another
// block replaces it.
PreviewMembers& Members()
{
    static PreviewMembers members;
    return members;
}

}  // namespace

// The caller's reference is assigned only after the block record is in the table. On -1 it is left
// as it was.
int AnnoPlace_NewPreviewBlock(std::unique_ptr<host::BlockReference>& reference,
                              const host::Point3d& position)
{
    // The buffer goes in holding the prefix with its terminating zero and is read afterwards as
    // the complete block name, which is why it is larger than the prefix.
    std::array<wchar_t, 260> name{};
    std::copy(std::begin(kPreviewPrefix), std::end(kPreviewPrefix), name.begin());
    if (ApiComn_SpaceBlockName(name.data(), kPreviewCounterWidth) != 0)
        return -1;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return -1;
    auto added = blocks->Add(std::make_unique<host::BlockRecord>(name.data()));
    if (!added)
        return -1;
    reference = std::make_unique<host::BlockReference>(position, *added);
    // Registers the new block with an empty list, so that the first clearing already knows its
    // members and need not walk the definition.
    Members() = {*added, {}};
    return 0;
}

void AnnoPlace_ErasePreviewBlock(const host::BlockReference& reference)
{
    // The lambda ends the life of the read handle before the block is erased by name; the
    // definition must not still be open here at that moment.
    const std::wstring name = [&] {
        auto block = host::OpenForRead<host::BlockRecord>(reference.ReferencedBlockId());
        return block ? block->Name() : std::wstring();
    }();
    if (!name.empty())
        (void)ApiComn_BlockErase(name.c_str());
    // Forgotten even when no name could be read, so that ids of a finished drag are not taken for
    // members of a later one.
    Members() = {};
}

// Puts the reference back at the origin, because the notes are computed in drawing coordinates. In
// the preview they then appear exactly where the same coordinates place them in model space.
bool AnnoPlace_ClearPreview(host::BlockReference& preview)
{
    (void)preview.SetPosition(host::Point3d(0, 0, 0));
    auto block = host::OpenForWrite<host::BlockRecord>(preview.ReferencedBlockId());
    if (!block)
        return false;
    // The members kept are those of the drag's own preview block, known since it was made.
    PreviewMembers& members = Members();
    // A block other than the registered one has no kept list, so its whole definition is walked
    // this once.
    const bool known = members.block == preview.ReferencedBlockId();
    for (const host::ObjectId id : known ? members.live : block->EntityIds())
        if (auto member = host::OpenForWrite<host::Entity>(id))
            (void)member->Erase();
    // Registers the block again with an empty list. A block that was unknown until now is followed
    // from here on, because AnnoPlace_Emit records members only for the registered block.
    members = {preview.ReferencedBlockId(), {}};
    return true;
}

std::unique_ptr<host::Entity> AnnoPlace_MakeNoteText(const std::wstring& text,
                                                     const host::Point3d& at, double rotationRad,
                                                     int justification, bool multiLine)
{
    const AnnoPlacementState& state = AnnoPlace_State();
    std::unique_ptr<host::Entity> made;
    // The height is the paper size times the drawing scale: 2.0 at scale 50 gives 100 units. The
    // last argument asks for a single-line text, hence the negation.
    CreateTextEntity(made, at, text, rotationRad, justification,
                     state.textSize * state.drawingScale, state.widthFactor, !multiLine);
    if (!made)
        return nullptr;
    (void)made->SetLayer(TargetLayer());
    (void)made->SetLinetype(L"CONTINUOUS");
    (void)made->SetLineWeight(host::LineWeight::ByLayer);
    (void)made->SetColorIndex(256);
    return made;
}

double AnnoPlace_MeasureText(const std::wstring& text)
{
    // The same few texts are measured at every cursor move of a drag: their widths are kept
    // for as long as the drawing, its text style, the size and the width factor stay the same.
    struct Measured {
        const host::Database* db = nullptr;
        host::ObjectId style;
        double height = 0.0;
        double widthFactor = 0.0;
        std::map<std::wstring, double> widths;
    };
    static Measured measured;
    constexpr std::size_t kKeptWidths = 64;
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 0.0;
    const AnnoPlacementState& state = AnnoPlace_State();
    const double height = state.textSize * state.drawingScale;
    // One changed key drops all widths, since each of them was measured under the old settings.
    // The count limit also empties the store, at the first call after it has reached 65 texts, so
    // typing many values cannot make it grow without end.
    if (measured.db != db || measured.style != db->CurrentTextStyle() ||
        measured.height != height || measured.widthFactor != state.widthFactor ||
        measured.widths.size() > kKeptWidths)
        measured = {db, db->CurrentTextStyle(), height, state.widthFactor, {}};
    if (const auto known = measured.widths.find(text); known != measured.widths.end())
        return known->second;
    constexpr int kBaselineLeft = 7;
    const std::unique_ptr<host::Entity> probe =
        AnnoPlace_MakeNoteText(text, host::Point3d(0, 0, 0), 0.0, kBaselineLeft, false);
    // A failed probe is not stored, so the next call tries to measure the text again.
    if (!probe)
        return 0.0;
    const auto extents = probe->GeomExtents();
    // The difference of the extents does not depend on where the probe stands. The probe is never
    // added to the drawing and is freed on return.
    const double width = extents ? extents->Max().x - extents->Min().x : 0.0;
    measured.widths[text] = width;
    return width;
}

void AnnoPlace_SetLeaderProperties(host::Entity& entity)
{
    (void)entity.SetLayer(tarvo::LoadText(tarvo::res::kLeaderLayer));
    (void)entity.SetLinetype(L"ByLayer");
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
    (void)entity.SetColorIndex(256);
}

// Takes over the entity and accepts null, so the result of AnnoPlace_MakeNoteText can be passed on
// unchecked. When the target block cannot be opened, the entity is freed on return.
void AnnoPlace_Emit(host::BlockReference& preview, std::unique_ptr<host::Entity> entity,
                    bool final)
{
    if (!entity)
        return;
    host::Database* db = host::WorkingDatabase();
    const host::ObjectId owner =
        final ? (db != nullptr ? db->ModelSpaceId() : host::ObjectId{}) : preview.ReferencedBlockId();
    auto block = host::OpenForWrite<host::BlockRecord>(owner);
    if (!block)
        return;
    const host::Result<host::ObjectId> added = block->AppendEntity(std::move(entity));
    // Only preview members are recorded. A model-space id in this list would be erased by the next
    // clearing.
    if (!final && added && Members().block == owner)
        Members().live.push_back(*added);
}

void AnnoPlace_DrawOnRoutes(host::BlockReference& preview, const host::Point3d& cursor,
                            bool final)
{
    // The final call clears too, so the preview copies are gone before the notes enter model
    // space.
    if (!AnnoPlace_ClearPreview(preview))
        return;
    const std::vector<AnnoSizeItem>& items = AnnoPlace_State().items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const AnnoSizeItem& item = items[i];
        host::Point3d first;
        host::Point3d second;
        bool doubleLine = false;
        // A piece that can no longer be read is passed over, without a note and without a
        // write-back; the remaining items are still drawn.
        if (GetPartEndPoints(item.part, first, second) != 0 ||
            IsRouteBlock(item.part, doubleLine) != 0)
            continue;
        // Each piece gets its own foot from the same cursor, which lines the notes up across
        // parallel pieces.
        const host::Point3d foot = FootOnPiece(first, second, cursor);  // F
        const double rotation = item.directionRad;  // t: taken from the same end points at the pick
        const RoutePlacement placement = PlacementOn(item, doubleLine);
        // The offset goes to the left of the reading direction: above a text at 0 degrees, and
        // towards negative X for a text at 90 degrees.
        const host::Point3d at =
            host::PolarPoint(foot, rotation + std::numbers::pi / 2.0, placement.offset);
        AnnoPlace_Emit(preview,
                       AnnoPlace_MakeNoteText(AnnoPlace_ItemText(item), at, rotation,
                                              placement.justification,
                                              item.kind == kAnnoWiringItem),
                       final);
        // Previews leave the attribute records alone; only the placed note writes its value back,
        // under the item's index in the state.
        if (final)
            (void)AnnoPlace_WriteBackItem(i);
    }
}
