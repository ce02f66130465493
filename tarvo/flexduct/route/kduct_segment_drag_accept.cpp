// An accepted point of the flexible-duct segment drag: the level change, the commit of the
// dragged segment, the side point the next segment starts from, and either the join to the
// located target or the next rubber band.
#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/entity_colours.h"
#include "tarvo/duct/drag/piece_end_section.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/route/kduct_route_commit.h"
#include "tarvo/flexduct/kduct/kduct_route_join.h"
#include "tarvo/flexduct/route/kduct_segment_drag.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/linked/route_edit_queries.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_preview_builders.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"

#include "host/base/numbers.h"
#include "host/db/entities/line.h"
#include "host/geom/angles.h"

#include <cmath>
#include <vector>

namespace tarvo::duct::flex::segment_drag {
namespace {

// Turns an accepted point of the drag into a committed segment and prepares the state for the next
// one. AcceptSegmentPoint corrects the point for a pending level change, commits the route, and
// then takes the side points from the new last piece. With a located target the route is joined to
// it and reported finished; otherwise the next preview and rubber band start from the accepted
// point. The steps depend on their order, because the commit is handed drag.point and the later
// steps read the part list it leaves. KDuctDragState carries heights, sizes and the level-change
// countdown between points and pointer moves.
constexpr int kAcceptPieceKind = 1;
constexpr int kAcceptLevelPreviewBase = 11;
constexpr int kAcceptPlainPreview = 0;

// Step 3: the accepted point moved onto the whole-degree direction at the level change's length.
void ApplyAcceptedLevelChange(dragdata& drag, CKDuctView& palette, const KDuctDragState& state,
                              const host::Point3d& start, host::Point3d& accepted)
{
    // A count of 2 marks an up or down request that is still to be applied. A count of 1 is the
    // stage after it, or a request 3 or 4, and leaves the point alone.
    if (state.levelChangeCountdown != 2)
        return;
    const double directionRad =
        host::DegToRad(std::round(host::RadToDeg(host::AngleOf(start, accepted))));
    const double height = host::WtoF(KDuctCore_GetCenterHeightText(palette).c_str());
    // With base 2700 and a typed height of 3000 the length is 300, so a point 812 away at 44.6
    // degrees ends up 300 from the start at 45 degrees. With the height still at 2700, request 1
    // and a distance of 500 set the palette to 3200.
    const KDuctLevelChange change =
        KDuctCore_LevelChangeLength(height, palette.m_levelChangeBaseValue,
                                    palette.m_levelChangeRequest, start.DistanceTo(accepted));
    if (change.heightSet)
        KDuctCore_SetCenterHeight(palette, change.height);
    accepted = host::PolarPoint(start, directionRad, change.length);
    // The commit is handed drag.point, not the local point, so both have to move together.
    drag.point = accepted;
}

// Step 6: the side points of the last piece and the next segment's start by the alignment.
void SettleSidePoints(dragdata& drag, const host::ObjectIdList& routeParts, CKDuctView& palette,
                      KDuctDragState& state, host::Point3d& accepted)
{
    // If the last part is no route piece, the side points, the base point and the accepted point
    // keep their values.
    if (routeParts.empty() || KDuctCore_GetPartKind(routeParts.back()) != kAcceptPieceKind)
        return;
    const std::vector<host::Point3d> length = KDuctCore_LengthPointsOf(routeParts.back());
    if (length.size() < 2)
        return;
    // The piece's end is the length point where the commit left the drag point.
    const bool secondIsEnd = length[1].DistanceTo(drag.point) <= length[0].DistanceTo(drag.point);
    const host::Point3d& start = secondIsEnd ? length[0] : length[1];
    const host::Point3d& end = secondIsEnd ? length[1] : length[0];
    // The diameter is cut to whole units and halved as an integer, so 125 gives 62. A piece from
    // (0,0) to (1000,0) with diameter 200 gets its left point at (1000,100) and its right point at
    // (1000,-100).
    const double half = static_cast<int>(host::WtoF(palette.m_strSizeD.c_str())) / 2;
    const double direction = host::AngleOf(start, end);
    state.sideCentre = end;
    state.sideLeft = host::PolarPoint(end, direction + host::kHalfPi, half);
    state.sideRight = host::PolarPoint(end, direction - host::kHalfPi, half);
    const int mode = palette.m_sideAlignMode;
    const host::Point3d base = mode == 1   ? state.sideLeft
                               : mode == 3 ? state.sideRight
                                           : state.sideCentre;
    SegSetBasePoint(drag, palette, base);
    // This writes the caller's point, so the join or the next rubber band uses the aligned side.
    // With a single part in the list just the base point moves.
    if (routeParts.size() > 1)
        accepted = base;
}

// Step 10: without a target the route goes on from the accepted point.
int GoOnFromAcceptedPoint(dragdata& drag, host::ObjectIdList& routeParts, CKDuctView& palette,
                          KDuctDragState& state, const host::Point3d& accepted)
{
    bool plainPreview = true;
    if (state.levelChangeCountdown != 0) {
        // An up or down change takes two accepted points: at 2 its fitting is previewed as kind 12
        // or 13, and at 1 the request ends and the plain preview is drawn. Requests 3 and 4 start
        // at 1 and so end at the first point.
        const int was = state.levelChangeCountdown--;
        if (was == 1) {
            palette.m_levelChangeRequest = 0;
            // This has to run before previousHeight is overwritten further down, as it puts back
            // the height from before the level change.
            KDuctCore_SetCenterHeight(palette, static_cast<int>(state.previousHeight));
            state.levelChangeDirection = 0;
        } else if (was == 2) {
            (void)KDuctCore_DrawRoutePreview(state.levelChangeDirection + kAcceptLevelPreviewBase,
                                             &drag, &accepted, 1, palette);
            plainPreview = false;
        }
    }
    if (plainPreview)
        (void)KDuctCore_DrawRoutePreview(kAcceptPlainPreview, &drag, &accepted, 1, palette);
    std::wstring lastHeight;
    if (!routeParts.empty())
        DuctCore_GetAttrValue(routeParts.back(), L"S401", lastHeight);
    // The height stored on the last part takes precedence; the palette text serves when the list
    // is empty or the part has no S401 value.
    state.currentHeight = !lastHeight.empty()
                              ? host::WtoF(lastHeight.c_str())
                              : host::WtoF(KDuctCore_GetCenterHeightText(palette).c_str());
    (void)KDuctCore_AppendRubberBand(accepted, accepted, &drag, palette);
    if (!state.sectionMode)
        CKDuctView_EnableLevelButtons(palette, 1);
    // The accepted values become the baseline, so previous and current differ again only after a
    // later palette change.
    state.previousWidth = state.currentWidth;
    state.previousDepth = state.currentDepth;
    state.previousDiameter = state.currentDiameter;
    state.previousMaterialNumber = state.currentMaterialNumber;
    state.previousHeight = state.currentHeight;
    state.lastPartKind = -1;
    KDuctCore_ClearPartTables();
    // The value -1 passes the non-zero test in SnapOnPiece, so it works like a switched-on option
    // until a point is accepted without a target.
    if (palette.m_crossAngleOption == -1)
        palette.m_crossAngleOption = 0;
    return kSegHandled;
}

}  // namespace

int AcceptSegmentPoint(dragdata& drag, host::ObjectIdList& routeParts, CKDuctView& palette)
{
    KDuctDragState& state = KDuctDragSetupState().drag;
    CDrag& dragObject = *drag.drag;
    // The last move put the drag point back on the base point and no move came since: the click
    // is where the pointer stood, so the band and its piece follow it once more before the accept.
    if (state.pointerBeforePlacementSet) {
        drag.point = state.pointerBeforePlacement;
        (void)FollowPointer(drag, routeParts, palette);
        // Cleared after the call, because FollowPointer can itself set the flag through
        // PlaceAtSidePoint.
        state.pointerBeforePlacementSet = false;
    }
    DuctCore_SetDragColor(dragObject, 0);
    palette.m_sizeListsEnabled = true;
    state.locatedStart = false;
    if (state.sectionMode) {
        CKDuctView_EnableControls(palette, 0, 2);
        dragObject.DistEnabled(1, 45.0, 1, 0.0, 0.0, 0, nullptr, 1);
    }
    // Read before the level change may rewrite the palette height; SettleHeights later measures
    // the joint offsets from this value.
    state.startHeight = host::WtoF(KDuctCore_GetCenterHeightText(palette).c_str());
    state.startWidth = host::WtoF(palette.m_strSizeW.c_str());
    state.startDepth = host::WtoF(palette.m_strSizeH.c_str());
    state.startDiameter = host::WtoF(palette.m_strSizeD.c_str());
    host::Line* band = SegRubberBand(dragObject);
    const host::Point3d segmentStart = band->Start();
    host::Point3d accepted = drag.point;
    ApplyAcceptedLevelChange(drag, palette, state, segmentStart, accepted);
    // A segment shorter than half a unit is not committed, and the drag goes on.
    if (SegSamePoint(accepted, segmentStart, kSegEqualPoint))
        return kSegHandled;

    const bool hasTarget = !state.locatedTarget.IsNull();
    if (hasTarget)
        (void)band->SetEnd(accepted);
    // Both ends are copied before the commit works on the drag; the join gets these copies and
    // does not go back to the band.
    const host::Point3d bandStart = band->Start();
    const host::Point3d bandEnd = band->End();
    // The flag holds for the commit alone and is cleared right after it.
    state.rectangularTarget =
        hasTarget && KDuctCore_IsRectangularRoutePiece(state.locatedTarget) == 1;
    (void)KDuctCore_CommitRoute(&drag, routeParts, &palette, 1, &drag.point, 1);
    KDuctCore_TakeShapeSelection(palette);
    state.rectangularTarget = false;
    state.riserFlag = 0;
    state.equipmentStart = false;
    state.sectionDirectionFlip = false;
    state.singlePlacement = 0;

    SettleSidePoints(drag, routeParts, palette, state, accepted);
    // A preview flag at this point becomes a follow-up flag, and the next accepted point clears
    // that too. A preview rebuild in between drops both.
    if (state.rbhprrFollowUp) {
        state.rbhprrFollowUp = state.rbhprrPreview = false;
    } else if (state.rbhprrPreview) {
        state.rbhprrFollowUp = true;
        state.rbhprrPreview = false;
    }
    // The test for exactly two parts makes the join happen when the first piece follows the
    // starting part, and not again as the list grows.
    if (routeParts.size() == 2 && KDuctCore_GetPartKindDetail(routeParts[0]) > 1 &&
        KDuctCore_GetPartKind(routeParts[1]) == kAcceptPieceKind)
        DuctCore_JoinPartToRoute(routeParts[0], routeParts[1]);
    // SettleHeights returns early when the height has not changed, so offsets left from this
    // segment would otherwise carry into the next fitting.
    state.levelOffset = state.heightDifference = 0.0;
    state.firstJointOffset = state.secondJointOffset = 0.0;
    state.startTopHeight = state.startTopHeight2 = 0.0;
    state.riserSymbolStart = false;

    if (hasTarget) {
        KDuctCore_JoinLocatedTarget(&drag, routeParts, palette, accepted, bandStart, bandEnd);
        return kSegRouteFinished;
    }
    return GoOnFromAcceptedPoint(drag, routeParts, palette, state, accepted);
}

}  // namespace tarvo::duct::flex::segment_drag
