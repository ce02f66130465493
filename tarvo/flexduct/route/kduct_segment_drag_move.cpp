// A pointer move of the flexible-duct segment drag: the rubber band's layer and visibility, the
// palette values against those of the last preview rebuild, the heights, sizes and joint offsets
// the fitting builders read, and the fitting preview at the route's last part.
#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/flexduct/route/kduct_drag_preview.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/route/kduct_segment_drag.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_preview_builders.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/sysvars.h"

#include <string>

namespace tarvo::duct::flex::segment_drag {
namespace {

// Keeps the rubber band, the stored duct values and the fitting preview in step with the pointer
// and the palette. FollowPointer moves the band on each call, reads the palette and, when the
// route has parts, passes on to FollowWithRouteParts. There the palette is compared with the
// values of the last rebuild, and only a difference leads to new heights, sizes, joint offsets and
// a redrawn fitting. The results stay in KDuctDragState, where AcceptSegmentPoint picks them up.
// Heights are settled before sizes, and both before the preview, since each step reads what the
// one before it stored.
constexpr int kMoveEquipmentKind = 0;
constexpr int kMovePieceKind = 1;
constexpr int kMoveRiserEntry = 2;  // list 11024's third entry: riser mode 2
// A preview block counts as sitting on an end of the piece within one drawing unit.
constexpr double kMoveAtEndTolerance = 1.0;

// What the palette offers now, as the last rebuild remembers it.
struct MovePaletteValues {
    // The pointer position is left out on purpose of this set: moving the pointer alone does not
    // rebuild the fitting. A value added here also has to be compared in SameAsLastValues and
    // stored in RememberLastValues, or its change goes unnoticed.
    int reference = -1;
    int height = 0;
    int width = 0;
    int depth = 0;
    int diameter = 0;
    int shapeKind = 0;
    int levelRequest = 0;
    int riserSelection = 0;
    bool lineToggle = false;
    int kindNumber = 0;
    int materialNumber = 0;
    bool sectionMode = false;
    double dragScale = 0.0;
    std::wstring type;
    std::wstring riser;
    int sideCounter = 0;
    int branchCounter = 0;
};

MovePaletteValues ReadMoveValues(const CKDuctView& palette, const KDuctPaletteValues& read,
                                 const KDuctDragState& state)
{
    MovePaletteValues v;
    v.reference = palette.m_heightReference.selection;
    v.height = read.height;
    v.width = read.width;
    v.depth = read.depth;
    v.diameter = read.diameter;
    v.shapeKind = read.shapeKind;
    // SettleLevelAndRiser has to run first, because it may rewrite the request that is read here.
    v.levelRequest = palette.m_levelChangeRequest;
    v.riserSelection = palette.m_equipmentRiser.selection;
    v.lineToggle = CKDuctView_IsToggleChecked(palette);
    v.kindNumber = CKDuctView_GetKindNumber(palette);
    v.materialNumber = read.materialNumber;
    v.sectionMode = state.sectionMode;
    v.dragScale = KDuctDragSetupState().dragScale;
    CKDuctView_GetTypeText(palette, v.type);
    CKDuctView_GetRiserText(palette, v.riser);
    v.sideCounter = palette.m_sideAlignCounter;
    v.branchCounter = palette.m_branchVariantCounter;
    return v;
}

bool SameAsLastValues(const MovePaletteValues& v, const KDuctDragState& s)
{
    // Before the first rebuild there is nothing to compare with, so the values count as changed.
    if (!s.lastValuesSet)
        return false;
    // While a target is located, a change of the height reference alone does not cause a rebuild.
    if (s.locatedTarget.IsNull() && v.reference != s.lastReference)
        return false;
    return v.height == s.lastHeight && v.width == s.lastWidth && v.depth == s.lastDepth &&
           v.diameter == s.lastDiameter && v.shapeKind == s.lastShapeKind &&
           v.levelRequest == s.lastLevelRequest && v.riserSelection == s.lastRiserSelection &&
           v.lineToggle == s.lastLineToggle && v.kindNumber == s.lastKindNumber &&
           v.materialNumber == s.lastMaterialNumber && v.sectionMode == s.lastSectionMode &&
           v.dragScale == s.lastDragScale && v.type == s.lastPaletteType &&
           v.riser == s.lastPaletteRiser && v.sideCounter == s.lastSideCounter &&
           v.branchCounter == s.lastBranchCounter;
}

void RememberLastValues(const MovePaletteValues& v, KDuctDragState& s)
{
    // Stored at each rebuild before the heights and sizes are settled, so the next move with an
    // unchanged palette stops at the comparison.
    s.lastValuesSet = true;
    s.lastReference = v.reference;
    s.lastHeight = v.height;
    s.lastWidth = v.width;
    s.lastDepth = v.depth;
    s.lastDiameter = v.diameter;
    s.lastShapeKind = v.shapeKind;
    s.lastLevelRequest = v.levelRequest;
    s.lastRiserSelection = v.riserSelection;
    s.lastLineToggle = v.lineToggle;
    s.lastKindNumber = v.kindNumber;
    s.lastMaterialNumber = v.materialNumber;
    s.lastSectionMode = v.sectionMode;
    s.lastDragScale = v.dragScale;
    s.lastPaletteType = v.type;
    s.lastPaletteRiser = v.riser;
    s.lastSideCounter = v.sideCounter;
    s.lastBranchCounter = v.branchCounter;
}

std::wstring MoveShapeOf(host::ObjectId part)
{
    std::wstring shape;
    DuctCore_GetAttrValue(part, L"S016", shape);
    // S041 is the second choice, read when the part gives no shape under S016.
    if (shape.empty())
        DuctCore_GetAttrValue(part, L"S041", shape);
    return shape;
}

// Step 7.7: the last piece's shape and the list's last entry's sizes.
struct MoveLastSizes {
    std::wstring shape;
    int width = 0;
    int depth = 0;
    int diameter = 0;
};

// The list must not be empty. Shape and sizes can come from different entries: with a piece
// followed by a fitting whose block name does not start with RT, the shape is the piece's and the
// sizes are the fitting's.
MoveLastSizes ReadLastSizes(const host::ObjectIdList& routeParts)
{
    MoveLastSizes sizes;
    for (auto it = routeParts.rbegin(); it != routeParts.rend(); ++it) {
        auto reference = host::OpenForRead<host::BlockReference>(*it);
        // Entries that do not open as block references are passed over, and if no RT block is
        // found the shape stays empty and all sizes stay 0.
        if (reference &&
            host::StartsWithCaseless(KDuctCore_EntityBlockName(reference.get()), L"RT")) {
            sizes.shape = MoveShapeOf(*it);
            break;
        }
    }
    const host::ObjectId last = routeParts.back();
    // Just the sizes that belong to the shape are read, so a MARU part reports depth 0, which
    // SettleHeights tests.
    if (sizes.shape == L"KAKU") {
        sizes.width = static_cast<int>(KDuctCore_AttrNumber(last, L"S121"));
        sizes.depth = static_cast<int>(KDuctCore_AttrNumber(last, L"S122"));
    } else if (sizes.shape == L"MARU") {
        sizes.diameter = static_cast<int>(KDuctCore_AttrNumber(last, L"S120"));
    }
    return sizes;
}

// Step 7.4: the level-change request from a sloped start, the countdown and the riser choice.
void SettleLevelAndRiser(const host::ObjectIdList& routeParts, CKDuctView& palette,
                         KDuctDragState& state, int lastKind, int height)
{
    // A height typed against the direction turns the request round: with direction 1 and base
    // 2700, a height of 2500 makes it request 2. A height equal to the base changes nothing.
    if (state.levelChangeDirection == 1 && height < palette.m_levelChangeBaseValue)
        palette.m_levelChangeRequest = 2;
    else if (state.levelChangeDirection == 2 && height > palette.m_levelChangeBaseValue)
        palette.m_levelChangeRequest = 1;
    const int request = palette.m_levelChangeRequest;
    // The countdown is set while the request differs from the direction in the state. Once they
    // agree, further moves leave it alone, so AcceptSegmentPoint can count it down.
    if (lastKind == kMovePieceKind && request != state.levelChangeDirection)
        state.levelChangeCountdown = request == 1 || request == 2   ? 2
                                     : request == 3 || request == 4 ? 1
                                                                    : 0;
    state.riserSelection = palette.m_equipmentRiser.selection;
    state.riserMode = 0;
    if (palette.m_equipmentRiser.SelectedText() == L"有") {
        // The flag is raised when the route consists of a single equipment part. With more parts
        // it keeps its value until the selection changes or a point is accepted.
        if (routeParts.size() == 1 && lastKind == kMoveEquipmentKind)
            state.riserFlag = 1;
    } else {
        state.riserFlag = 0;
        // This test is reached only when the selected text is not the one above, so the mode and
        // the flag are not set by the same selection.
        if (palette.m_equipmentRiser.selection == kMoveRiserEntry)
            state.riserMode = 2;
    }
}

// Has to be called before drag.point is overwritten, as AcceptSegmentPoint uses the saved point
// when a click follows without another move.
void RememberPointerBeforePlacement(const dragdata& drag, KDuctDragState& state)
{
    state.pointerBeforePlacementSet = true;
    state.pointerBeforePlacement = drag.point;
}

// Step 7.6 on the first rebuild after the start, and the reset of the side alignment later.
bool PlaceAtSidePoint(dragdata& drag, CKDuctView& palette, KDuctDragState& state)
{
    // The count is still -1 at the first rebuild, since the caller raises it after this call. The
    // chosen side alignment is honoured here and false is returned, as nothing was reset.
    if (state.refreshCount == -1) {
        const int mode = palette.m_sideAlignMode;
        const host::Point3d point = mode == 1   ? state.sideLeft
                                    : mode == 3 ? state.sideRight
                                                : palette.m_dragBasePoint;
        SegSetBasePoint(drag, palette, point);
        (void)host::SetVarPoint(L"LASTPOINT", point);
        RememberPointerBeforePlacement(drag, state);
        drag.point = point;
        return false;
    }
    // With the alignment already central, the drag point follows the pointer undisturbed.
    if (palette.m_sideAlignMode == 2)
        return false;
    palette.m_sideAlignMode = 2;
    state.rememberedSideMode = 2;
    const host::Point3d base = palette.m_dragBasePoint;
    SegSetBasePoint(drag, palette, base);
    RememberPointerBeforePlacement(drag, state);
    drag.point = base;
    // True makes the preview step treat the block as sitting on an end of the piece.
    return true;
}

// Step 7.8: the heights. a the current height before, b the palette's, p the palette's at the
// last accepted point, H the current duct height.
void SettleHeights(KDuctDragState& state, int b, const MoveLastSizes& last)
{
    // All values are cut to whole units, so 2700.8 and 2700 count as the same height.
    const int a = static_cast<int>(state.currentHeight);
    const int p = static_cast<int>(state.startHeight);
    const int h = static_cast<int>(state.currentDepth);
    if (state.shapeKind == 0) {
        // An unchanged height keeps the offsets and the direction of the last change.
        if (a == b)
            return;
        state.descending = a >= b;
        state.levelOffset = b - a;
        state.previousHeight = a;
        state.currentHeight = b;
        // Going from 2700 to 3000 with a duct height of 200 and 2700 at the last accepted point
        // gives a level offset of 300, a first joint offset of 3000 - 100 - 2700 = 200 and a
        // second of 100 + 3000 - 2700 = 400.
        state.firstJointOffset = b - h / 2 - p;
        state.secondJointOffset = h / 2 + b - p;
        return;
    }
    // For a non-zero shape kind the same numbers give a first offset of 100 + 3000 - 2700 = 400
    // and no level offset; the second joint offset is not touched.
    state.firstJointOffset = h / 2 + b - a;
    state.levelOffset = 0;
    // A last part with a depth below 2, such as a round one read as 0, leaves the descending flag
    // unchanged.
    if (last.depth / 2 != 0)
        state.descending = a >= b;
    state.previousHeight = a;
    state.currentHeight = b;
    state.shapeKind = 0;
}

// Works from the previous and current heights, so SettleHeights must have stored them. With a
// depth of 300 and heights 2700 and 3000 the offsets become 150 - 300 = -150 and 150 + 300 = 450,
// replacing those set before.
void RecomputeJointOffsets(KDuctDragState& state)
{
    const int h = static_cast<int>(state.currentDepth);
    const int a = static_cast<int>(state.previousHeight);
    const int b = static_cast<int>(state.currentHeight);
    state.firstJointOffset = h / 2 + a - b;
    state.secondJointOffset = h / 2 + b - a;
}

// Step 7.9: the sizes and the other values stored.
void SettleSizes(KDuctDragState& state, const MovePaletteValues& v, const MoveLastSizes& last)
{
    const bool kaku = last.shape == L"KAKU";
    if (v.width != static_cast<int>(state.currentWidth)) {
        state.currentWidth = v.width;
        // The earlier width comes from the last part, and only when that part is KAKU; after
        // another shape the old value remains.
        if (kaku)
            state.previousWidth = last.width;
    }
    if (v.depth != static_cast<int>(state.currentDepth)) {
        // The change in depth is measured from the last accepted point, not from the last move, so
        // several changes in a row do not add up.
        const int c = static_cast<int>(state.startDepth) - v.depth;
        state.currentDepth = v.depth;
        if (kaku)
            state.previousDepth = last.depth;
        // Going back to the depth of the last accepted point stores the depth but leaves the
        // offsets alone.
        if (v.depth != static_cast<int>(state.startDepth)) {
            const int a = static_cast<int>(state.previousHeight);
            const int b = static_cast<int>(state.currentHeight);
            // Half the depth change is taken off the height difference. From depth 400 to 300 with
            // heights 2700 and 3000 that is 3000 - 50 - 2700 = 250; kind number 2 gets 0.
            state.levelOffset = v.kindNumber != 2 ? b - c / 2 - a : 0;
            RecomputeJointOffsets(state);
        }
    }
    if (v.diameter != static_cast<int>(state.currentDiameter)) {
        state.currentDiameter = v.diameter;
        if (last.shape == L"MARU")
            state.previousDiameter = last.diameter;
    }
    // Stored after SettleHeights has used the older kind to choose its formula.
    state.shapeKind = v.shapeKind;
    state.riserSelection = v.riserSelection;
    if (v.materialNumber != state.currentMaterialNumber) {
        // The old number has to be saved before it is replaced, so that both sides of the change
        // stay known.
        state.previousMaterialNumber = state.currentMaterialNumber;
        state.currentMaterialNumber = v.materialNumber;
    }
    if (v.kindNumber != state.kindNumber) {
        state.kindNumber = v.kindNumber;
        RecomputeJointOffsets(state);
    }
}

// Step 7.10: the fitting preview at the last part, then a new rubber band.
void RedrawLastPartPreview(dragdata& drag, const host::ObjectIdList& routeParts,
                           CKDuctView& palette, KDuctDragState& state, int lastKind,
                           bool alignReset)
{
    CDrag& dragObject = *drag.drag;
    const host::ObjectId last = routeParts.back();
    host::Point3d p = palette.m_dragBasePoint;
    // The first preview block gives the position to compare; if the drag's first entry is no
    // block, the palette's base point serves.
    if (auto* first = dynamic_cast<host::BlockReference*>(dragObject.At(0)); first != nullptr)
        p = first->Position();
    KDuctLastPartPreviewInputs in;
    in.partKind = lastKind;
    in.pendingPreviewKind = state.pendingPreviewKind;
    in.levelChangeDirection = state.levelChangeDirection;
    in.alignReset = alignReset;
    in.planSide = !state.sectionMode || state.sectionPart;
    in.riserSymbolStart = state.riserSymbolStart;
    host::Point3d first;
    host::Point3d second;
    const bool hasEnds = RuleComn_rootPoint(last, first, second, false) == 0;
    // A reset alignment counts as being at an end without measuring. If the end points cannot be
    // read, the block counts as off the ends.
    in.atEnd = alignReset || (hasEnds && (SegSamePoint(p, first, kMoveAtEndTolerance) ||
                                          SegSamePoint(p, second, kMoveAtEndTolerance)));
    (void)KDuctCore_CompareLastPiece(&drag, routeParts, palette, in.change);
    const KDuctLastPartPreview pick = KDuctCore_PickLastPartPreview(in);
    // Without a rule for this kind the previews, the level change and the stored preview kind all
    // stay as they are.
    if (!pick.rebuild)
        return;
    if (pick.clearLevelChange) {
        // Request, countdown and direction are cleared together; a countdown left at 2 would still
        // move the next accepted point.
        palette.m_levelChangeRequest = 0;
        state.levelChangeCountdown = state.levelChangeDirection = 0;
    }
    host::Point3d from = palette.m_dragBasePoint;
    // With the block at (1000,0) on a piece from (0,0) to (1000,0), the fitting is drawn from
    // (0,0). At equal distances the first end is taken.
    if (pick.fromFarEnd && hasEnds)
        from = p.DistanceTo(first) >= p.DistanceTo(second) ? first : second;
    state.lastPartPreviewKind = pick.kind;
    // The builder replaces the drag's previews with the fitting; the rubber band the segment
    // drag follows goes back after it, from the chosen point. A kind it does not draw leaves the
    // previews as they are.
    if (pick.kind >= 0) {
        const host::Point3d points[] = {from, drag.point};
        (void)KDuctCore_DrawRoutePreview(pick.kind, &drag, points, 2, palette);
        (void)KDuctCore_AppendRubberBand(from, drag.point, &drag, palette);
    }
}

// Step 7 with route parts.
void FollowWithRouteParts(dragdata& drag, const host::ObjectIdList& routeParts, CKDuctView& palette,
                          KDuctDragState& state, const KDuctPaletteValues& read)
{
    CDrag& dragObject = *drag.drag;
    if (palette.m_levelChangeRequest == 3 || palette.m_levelChangeRequest == 4)
        state.descending = false;
    const host::ObjectId last = routeParts.back();
    const int lastKind =
        state.riserSymbolStart ? KDuctCore_GetPartKindDetail(last) : KDuctCore_GetPartKind(last);
    const bool firstIsSymbol =
        host::StartsWithCaseless(KDuctCore_EntityBlockName(dragObject.At(0)), L"RB") &&
        dynamic_cast<host::BlockReference*>(dragObject.At(0)) != nullptr;
    // If the first preview entry is no RB block and the route does not end at equipment, just the
    // current height and diameter follow the palette. Nothing is remembered as a rebuild, so the
    // change is still noticed later.
    if (!firstIsSymbol && lastKind != kMoveEquipmentKind) {
        state.shapeKind = 0;
        state.currentHeight = read.height;
        state.currentDiameter = read.diameter;
        return;
    }
    // Runs on moves that cause no rebuild as well, so the countdown and the riser choice stay
    // current.
    SettleLevelAndRiser(routeParts, palette, state, lastKind, read.height);
    const MovePaletteValues values = ReadMoveValues(palette, read, state);
    if (SameAsLastValues(values, state))
        return;
    const bool alignReset = PlaceAtSidePoint(drag, palette, state);
    RememberLastValues(values, state);
    // The count climbs from -1 through 0 to 1 and stays there, which limits the first-placement
    // branch of PlaceAtSidePoint to one run. Raising it before that call would skip the branch.
    state.refreshCount = state.refreshCount < 1 ? state.refreshCount + 1 : 1;
    // A rebuilt fitting replaces the one these flags belonged to, so AcceptSegmentPoint must not
    // carry them on.
    state.rbhprrPreview = state.rbhprrFollowUp = false;
    const MoveLastSizes lastSizes = ReadLastSizes(routeParts);
    SettleHeights(state, read.height, lastSizes);
    SettleSizes(state, values, lastSizes);
    RedrawLastPartPreview(drag, routeParts, palette, state, lastKind, alignReset);
}

}  // namespace

int FollowPointer(dragdata& drag, host::ObjectIdList& routeParts, CKDuctView& palette)
{
    KDuctDragState& state = KDuctDragSetupState().drag;
    CDrag& dragObject = *drag.drag;
    if (state.sectionMode)
        CKDuctView_EnableControls(palette, 0, 4);
    // This pointer is used for the layer and the end point only. The band is looked up again for
    // the last update, because a redrawn preview may have put a new one in the drag.
    host::Line* band = SegRubberBand(dragObject);
    (void)band->SetLayer(host::GetVarString(L"CLAYER"));
    (void)band->SetEnd(drag.point);
    KDuctCore_ResetStubLength();
    // The rubber band is the last entry of the drag and the entry before it is its counterpart.
    // The toggle shows one and switches off the other, and a drag holding just the band has no
    // counterpart to switch.
    const int bandIndex = dragObject.Length() - 1;
    const bool toggle = CKDuctView_IsToggleChecked(palette);
    dragObject.SetEntEnable(bandIndex, toggle ? 0 : 1);
    if (bandIndex >= 1)
        dragObject.SetEntEnable(bandIndex - 1, toggle ? 1 : 0);
    // The palette height is brought in line before the values are read, so the comparison and the
    // offsets work with the new height.
    if (state.shapeKind == 1 && !routeParts.empty())
        KDuctCore_SyncPaletteHeight(routeParts, palette);
    const KDuctPaletteValues read = KDuctCore_ReadPaletteValues(palette);
    if (!routeParts.empty()) {
        FollowWithRouteParts(drag, routeParts, palette, state, read);
    } else {
        // Before the first part there is no fitting to choose, so the palette's height and
        // diameter are taken over directly, and the bend radius is set on this path alone.
        state.shapeKind = 0;
        state.currentHeight = read.height;
        state.currentDiameter = read.diameter;
        KDuctCore_SetBendRadius(read.radius);
    }
    (void)KDuctCore_UpdateRubberBandPiece(&drag, palette, SegRubberBand(dragObject), routeParts);
    state.riserSelection = palette.m_equipmentRiser.selection;
    return kSegHandled;
}

}  // namespace tarvo::duct::flex::segment_drag
