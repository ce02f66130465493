// A part located during the flexible-duct segment drag: the refusals of a section drawing, the
// locked layer, the snap point by the part's kind (with the snap step and the crossing-angle
// option on route pieces) and the end of the drag at that point, which joins the route there.
#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/duct/drag/piece_end_section.h"
#include "tarvo/flexduct/route/kduct_drag_preview.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/route/kduct_segment_drag.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/geom/angles.h"
#include "host/geom/lines.h"
#include "host/ui/dialogs.h"

#include <cmath>
#include <string>
#include <vector>

namespace tarvo::duct::flex::segment_drag {
namespace {

// Decides where the segment ends when a part is picked during the drag. TakeLocatedPart first
// turns away parts that cannot be joined, then stores the part as locatedTarget and finds a snap
// point by its kind. Route pieces go through SnapOnPiece, which corrects the crossing with the
// rubber band and may move it to the crossing of the two route lines; equipment and other parts
// offer a connection point or a free end. The drag is then ended at that point, and
// AcceptSegmentPoint reads locatedTarget to choose between joining and going on.
constexpr int kLocEquipmentKind = 0;
constexpr int kLocPieceKind = 1;
constexpr int kLocRiserKind = 5;
constexpr int kLocRouteGroupKind = 2;
// All three names are needed: the plain name is not contained in the 45 or 90 degree ones, so one
// search would miss the others.
constexpr const wchar_t* kLocElbowTables[] = {L"エルボ４５゜.csv", L"エルボ９０゜.csv",
                                              L"エルボ.csv"};

// Step 1: a section drawing joins only level pieces on the last part's axis. True when refused.
bool RefusedInSection(CDrag& drag, const host::ObjectIdList& routeParts, host::ObjectId piece)
{
    const std::vector<host::Point3d> connect = KDuctCore_ConnectPointsOf(piece);
    KDuctSectionJoinCheck check;
    check.connectCount = static_cast<int>(connect.size());
    if (connect.size() >= 2)
        check.backDirectionDeg = SegWholeDegrees(host::AngleOf(connect[1], connect[0]));
    double angle = 0.0;
    if (GetPartAngleFromConnectPoints(piece, angle) == 0) {
        check.hasPartAngle = true;
        // Rounding can give 360, as 359.6 does, and the remainder turns that into 0.
        check.partAngleDeg = static_cast<int>(std::lround(angle)) % 360;
    }
    check.routeHasParts = !routeParts.empty();
    // The axis test needs a last part to compare with, so an empty route leaves offAxis false and
    // is judged on the piece alone.
    if (check.routeHasParts) {
        int offAxis = 0;
        (void)KDuctCore_IsOffAxis(routeParts.back(), piece, offAxis);
        check.offAxis = offAxis != 0;
    }
    const unsigned refusal = KDuctCore_PickSectionJoinRefusal(check);
    if (refusal == 0)
        return false;
    (void)host::ShowMessageBox({}, tarvo::LoadText(refusal), tarvo::LoadText(tarvo::res::kCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
    // The pick is dropped before the drag goes on, so the refused piece does not stay located.
    SegForgetLocated(drag);
    return true;
}

// The single free end of a piece, else its second end point.
host::Point3d LocOwnEnd(host::ObjectId piece)
{
    host::Point3d freeEnd;
    if (RuleComn_isRootParts(piece, 0, &freeEnd, nullptr, kLocRouteGroupKind, nullptr, nullptr,
                             nullptr) == 1)
        return freeEnd;
    host::Point3d first;
    host::Point3d second;
    (void)RuleComn_rootPoint(piece, first, second, false);
    // SnapAtCrossing has already read both end points of the same part successfully, so the
    // fallback has a point to return there.
    return second;
}

// The crossing-angle option: the crossing of the target's and the last part's route lines.
void SnapAtCrossing(CDrag& drag, host::ObjectId target, host::ObjectId lastPart,
                    host::Point3d& snap)
{
    host::Point3d t1, t2, l1, l2;
    if (RuleComn_rootPoint(target, t1, t2, false) != 0 ||
        RuleComn_rootPoint(lastPart, l1, l2, false) != 0)
        return;
    // Lines without a crossing leave the snap point and the drag's previews unchanged.
    const std::optional<host::Point3d> crossing = host::IntersectLines2d(t1, t2, l1, l2, true);
    if (!crossing)
        return;
    const host::Point3d targetEnd = LocOwnEnd(target);
    const host::Point3d lastEnd = LocOwnEnd(lastPart);
    // The angle is measured at the crossing, counter-clockwise from the target's end to the last
    // part's end. With the crossing at (0,0), the target's end at (1000,0) and the last end at
    // (0,-500) it is 270 and snaps; a last end at (500,500) gives 45 and the earlier snap point
    // stays.
    const double ccw = host::RadToDeg(host::NormalizeAngle(host::AngleOf(*crossing, lastEnd) -
                                                           host::AngleOf(*crossing, targetEnd)));
    if (KDuctCore_IsSnappingCrossAngle(static_cast<int>(std::lround(ccw))))
        snap = *crossing;
    // The first elbow entry is switched off whether or not the angle snapped; later matches stay
    // as they are.
    for (int i = 0; i < drag.Length(); ++i) {
        std::wstring text;
        (void)drag.At(i, nullptr, &text);
        bool elbow = false;
        for (const wchar_t* table : kLocElbowTables)
            elbow = elbow || text.find(table) != std::wstring::npos;
        if (elbow) {
            drag.SetEntEnable(i, 0);
            break;
        }
    }
}

// Step 5, route piece: the crossing with the rubber band, corrected by the snap step.
host::Point3d SnapOnPiece(dragdata& drag, const host::ObjectIdList& routeParts,
                          const CKDuctView& palette, KDuctDragState& state, host::ObjectId piece)
{
    CDrag& dragObject = *drag.drag;
    host::Line* band = SegRubberBand(dragObject);
    const host::Point3d crossing = RuleComn_partsIntersect(&drag, band, piece);
    // Both ends start at the crossing, so they hold a usable point even if the query does not
    // write them.
    host::Point3d nearEnd = crossing;
    host::Point3d farEnd = crossing;
    const int freeEnds = KxceComn_GetRoutePartEnds(piece, &nearEnd, &farEnd, &crossing, 0);
    host::Point3d first;
    host::Point3d second;
    (void)RuleComn_rootPoint(piece, first, second, false);
    std::vector<host::Point3d> points;
    int mode = 3;
    // The piece's reported ends are used unless the query gives 0 or -1; then its two route end
    // points stand in, and 0 also selects mode 2 instead of 3.
    if (freeEnds != -1 && freeEnds != 0) {
        points = {farEnd, nearEnd};
    } else {
        points = {first, second};
        mode = freeEnds == 0 ? 2 : 3;
    }
    points.push_back(crossing);
    points.push_back(band->Start());
    const int snapDeg = static_cast<int>(dragObject.m_snapAngle);
    // With a snap angle of 45 a piece at 90 degrees keeps the step 45, while one at 30 degrees
    // gets 15, the greatest common divisor of 45 and 30. The snap angle is cut to whole degrees
    // first.
    const int step =
        KDuctCore_LocatedSnapStep(snapDeg, SegWholeDegrees(host::AngleOf(first, second)));
    host::Point3d snap = crossing;
    host::Point3d corrected;
    // If no corrected point is found, the plain crossing remains the snap point.
    if (RuleComn_getCorrectPoint(step, points, crossing, 3, static_cast<host::Intersect>(mode),
                                 corrected) == 0)
        snap = corrected;
    // The route's own last piece is no join target. The point is still snapped, but with the
    // target cleared AcceptSegmentPoint continues the route and the crossing option below is
    // skipped.
    if (!routeParts.empty() && routeParts.back() == piece)
        state.locatedTarget = {};
    if (palette.m_crossAngleOption != 0 && !state.locatedTarget.IsNull() && !routeParts.empty())
        SnapAtCrossing(dragObject, piece, routeParts.back(), snap);
    return snap;
}

}  // namespace

int TakeLocatedPart(dragdata& drag, host::ObjectIdList& routeParts, CKDuctView& palette)
{
    KDuctDragState& state = KDuctDragSetupState().drag;
    CDrag& dragObject = *drag.drag;
    const host::ObjectId part = drag.locate.ids.front();
    const int kind = KDuctCore_GetPartKind(part);
    // The refusal comes before any state is changed, so the drag continues as it was.
    if (InLinkedSection() && kind == kLocPieceKind &&
        RefusedInSection(dragObject, routeParts, part))
        return kSegHandled;
    // The join works from the centre line, so a left or right alignment is given up and the base
    // point returns to sideCentre.
    if (palette.m_sideAlignMode != 2) {
        palette.m_sideAlignMode = 2;
        state.rememberedSideMode = 2;
        SegSetBasePoint(drag, palette, state.sideCentre);
    }
    const host::Line* band = SegRubberBand(dragObject);
    // Besides a locked layer, a point within 0.5 of the band's start is turned down, as it would
    // give a segment without length.
    if (KxceComn_CheckEntityLayerLock(part, false) == 1 ||
        SegSamePoint(band->Start(), drag.point, kSegEqualPoint)) {
        SegForgetLocated(dragObject);
        return kSegHandled;
    }
    // An up or down countdown left at 2 would make AcceptSegmentPoint move the end off the snap
    // point to the level-change length.
    if (palette.m_levelChangeRequest == 1 || palette.m_levelChangeRequest == 2) {
        palette.m_levelChangeRequest = 0;
        state.levelChangeCountdown = state.levelChangeDirection = 0;
    }
    // Set before the branches, because SnapOnPiece tests it and may clear it.
    state.locatedTarget = part;
    host::Point3d snap = drag.point;
    bool ends = false;
    if (kind == kLocPieceKind) {
        snap = SnapOnPiece(drag, routeParts, palette, state, part);
        ends = true;
    } else if (kind == kLocEquipmentKind) {
        snap = KDuctCore_NearestConnectPoint(part, drag.point);
        (void)KDuctCore_FitStartFittingToTarget(&drag, routeParts, palette, snap);
        ends = true;
    } else {
        // A riser symbol that belongs to no route group is taken into this route's group, provided
        // the route has one.
        if (kind == kLocRiserKind && RuleComn_getGroupID(part, kLocRouteGroupKind).IsNull() &&
            !state.routeGroup.IsNull()) {
            std::wstring groupName;
            (void)RootComn_AddGroupMember(state.routeGroup, part, groupName);
        }
        host::Point3d reference = drag.point;
        host::Point3d freePoint;
        if (RuleComn_isRootParts(part, 1, &freePoint, nullptr, kLocRouteGroupKind, nullptr,
                                 &reference, nullptr) > 0) {
            snap = freePoint;
            (void)KDuctCore_FitStartFittingToTarget(&drag, routeParts, palette, snap);
            ends = true;
        } else {
            // A part without a free point is not joined: the target is cleared and the drag is not
            // ended.
            state.locatedTarget = {};
        }
    }
    dragObject.SetLocate(0, 0, nullptr, nullptr);
    // Ending the drag at the snap point, not at the pointer, is what makes the segment meet the
    // part.
    if (ends) {
        dragObject.Terminate();
        dragObject.SetTerminatePoint(snap);
    }
    return kSegHandled;
}

}  // namespace tarvo::duct::flex::segment_drag
