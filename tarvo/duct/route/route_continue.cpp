// The route continuation's entry steps, its update road and the located-part check.
#include "tarvo/duct/route/route_continue.h"

#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/route/route_start.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/join_level_checks.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/format.h"
#include "host/db/entities/line.h"
#include "host/geom/angles.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <cmath>
#include <string>
#include <vector>

namespace tarvo::duct {
namespace {

// The rounded value is compared exactly, so the rounding is what gives the test its tolerance. 0
// and 360 are both listed, so an angle just short of a full turn that rounds up to 360 still
// passes.
bool IsRightAngle(double angleDeg)
{
    const double a = DuctCore_Round3(KXComn_AngleAptitude(angleDeg));
    return a == 0.0 || a == 90.0 || a == 180.0 || a == 270.0 || a == 360.0;
}

void ShowRefusal(unsigned textId, bool afterLineBreak)
{
    std::wstring text = LoadText(textId);
    if (afterLineBreak)
        text = L"\r\n" + text;
    (void)host::ShowMessageBox({}, text, LoadText(res::kCaption), host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Information);
}

// Where the rubber line, extended, meets the axis through a and b; the foot of point on that
// axis when the two run parallel.
host::Point3d AxisCrossing(const host::Point3d& s, const host::Point3d& e, const host::Point3d& a,
                           const host::Point3d& b, const host::Point3d& point)
{
    const double dx1 = e.x - s.x, dy1 = e.y - s.y;
    const double dx2 = b.x - a.x, dy2 = b.y - a.y;
    // Cross product of the two plan directions: zero when they run parallel, and also when the
    // rubber line has no length yet.
    const double denominator = dx1 * dy2 - dy1 * dx2;
    const double length2 = dx2 * dx2 + dy2 * dy2;
    if (std::fabs(denominator) < 1e-9) {
        // With a and b on one spot there is no axis to drop a foot on, and the division below
        // would be by zero.
        if (length2 < 1e-12)
            return a;
        const double t = ((point.x - a.x) * dx2 + (point.y - a.y) * dy2) / length2;
        return {a.x + t * dx2, a.y + t * dy2, a.z};
    }
    // t runs along the rubber line and is not held to 0..1, so the crossing may lie past the
    // cursor or past the piece's own ends. Example: s (0,0), e (10,0), a (4,-5), b (4,5) give a
    // denominator of 100 and t = 40 / 100 = 0.4, so the point is (4,0). The height is that of s
    // here, but that of a in the parallel case.
    const double t = ((a.x - s.x) * dy2 - (a.y - s.y) * dx2) / denominator;
    return {s.x + t * dx1, s.y + t * dy1, s.z};
}

// The join point on a located part of the given kind; false when none can be found.
bool JoinPointOn(ContinueCall& call, host::ObjectId located, int kind, host::Point3d& joinPoint)
{
    host::Point3d current = call.drag->point;
    if (kind == 1) {
        // Only the piece's axis matters here: the line through its first two connection points,
        // else its route line.
        host::Point3d nearEnd, farEnd;
        const std::vector<host::Point3d> ends = PartPointsOn(located);
        if (ends.size() >= 2) {
            nearEnd = ends[0];
            farEnd = ends[1];
        } else if (RuleComn_rootPoint(located, nearEnd, farEnd, false) != 0) {
            // joinPoint stays as the caller set it; UpdateWithLocatedPart has put the cursor's
            // point there and still ends the drag at it for a straight piece.
            return false;
        }
        joinPoint = AxisCrossing(call.lineStart, current, nearEnd, farEnd, current);
        return true;
    }
    // A part whose nearest point cannot be had still counts as joinable when it has connection
    // points at all.
    return KxComn_GetNearConnectPoint(located, current, joinPoint, nullptr) == 0 ||
           !PartPointsOn(located).empty();
}

}  // namespace

std::vector<host::Point3d> PartPointsOn(host::ObjectId part, const std::wstring* layer)
{
    std::vector<host::Point3d> points;
    if (part.IsNull())
        return points;
    // Callers judge by the number of points alone, so a failed read must leave none behind.
    if (KxComn_GetConnectPoint(part, points, (layer != nullptr ? *layer : KXCONECT_LAYER).c_str(),
                               nullptr) != 0)
        points.clear();
    return points;
}

int LinkKindOfPart(host::ObjectId part)
{
    int kind = -1;
    (void)RootComn_GetBlockRootKind(part, kind);
    return kind;
}

bool SamePoint(const host::Point3d& a, const host::Point3d& b, double tolerance)
{
    // Each axis is tested by itself, limit included: at tolerance 0.5, points 0.4 apart in both x
    // and y are the same, though their distance is about 0.57.
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
           std::fabs(a.z - b.z) <= tolerance;
}

void StopLocate(ContinueCall& call)
{
    call.dragObject->locateClear();
    call.dragObject->SetLocate(0, 0, nullptr, nullptr);
}

unsigned JoinRefusal(host::ObjectId located, const host::ObjectIdList& pieces,
                     const tarvo::duct::DuctPaletteModel* palette, bool sectionDrawing)
{
    // HasRotate3DData answers 0 when the record is there, not when it is missing.
    const bool has3D = HasRotate3DData(located) == 0;
    const bool rising = palette != nullptr && (palette->m_stored3dRotation[0] != 0.0 ||
                                               palette->m_stored3dRotation[1] != 0.0);
    if (!has3D && rising)
        return res::kJoinDuring3DRise;
    // A 3D-rise part may only be joined while it is the route's own last piece; with no pieces yet
    // it is refused.
    if (has3D && (pieces.empty() || pieces.back() != located))
        return res::kJoinTo3DRiseRoute;
    if (!sectionDrawing || DuctCore_GetPartKind(located) != 1)
        return 0;
    const std::vector<host::Point3d> points = PartPointsOn(located);
    if (points.size() >= 2) {
        // The direction of drawing does not matter: a level piece gives 0 one way and 180 the
        // other, and both pass.
        const double angle =
            host::RadToDeg(std::atan2(points[1].y - points[0].y, points[1].x - points[0].x));
        if (!IsRightAngle(angle))
            return res::kJoinSlopedRoute;
    }
    double partAngle = 0.0;
    // A failed angle read does not refuse the join; only an angle that was read and is off the
    // axes does.
    if (GetPartAngleFromConnectPoints(located, partAngle) == 0 && !IsRightAngle(partAngle))
        return res::kJoinToSlopedRoute;
    int side = 0;
    if (!pieces.empty() && DuctCore_GetSectionDirection(pieces.back(), located, side) == 1)
        return res::kJoinNotCoaxial;
    // Tested last, so a piece with too few points that also lies off the axis is reported as not
    // coaxial.
    if (points.size() < 2)
        return res::kJoinFromSection;
    return 0;
}

int UpdateWithLocatedPart(ContinueCall& call)
{
    DuctRouteState& route = DuctEngine().route;
    call.palette->m_dragLimit = {};
    const host::ObjectId located = call.drag->locate.ids.front();
    // The accepted point joins the route to whatever LocatedObject holds, so each way out below
    // that makes no join sets it back to null.
    route.LocatedObject = located;

    if (const unsigned refusal = JoinRefusal(located, *call.pieces, call.palette,
                                             call.sectionDrawing)) {
        const bool riseRefusal =
            refusal == res::kJoinDuring3DRise || refusal == res::kJoinTo3DRiseRoute;
        ShowRefusal(refusal, riseRefusal);
        StopLocate(call);
        // After a rise refusal the preview entities are switched off as well; the other refusals
        // leave them as they are.
        if (riseRefusal)
            for (int i = 0; i < call.dragObject->Length(); ++i)
                call.dragObject->SetEntEnable(i, 0);
        route.LocatedObject = host::ObjectId::kNull;
        return 0;
    }

    // A join is made from the axis, not from an edge, so the palette goes to mode 2 and the base
    // point to the axis end. The block is skipped once the mode is 2, which keeps later updates
    // from overwriting SavedDrawMode.
    if (call.palette->m_nReferenceSide != 2) {
        route.SavedDrawMode = route.PreviousDrawMode;
        call.palette->m_nReferenceSide = 2;
        route.PreviousDrawMode = 2;
        call.dragObject->SetBasePoint(route.LastAxisEnd);
    }
    if (KxceComn_CheckEntityLayerLock(located, false) == 1 ||
        SamePoint(call.lineStart, call.drag->point, kContinuePointTolerance)) {
        // Nothing to join: the accepted point then commits the segment alone.
        StopLocate(call);
        route.LocatedObject = host::ObjectId::kNull;
        return 0;
    }
    // An offset under way is dropped: with RiseActive left at 2, the accepted point would go
    // through TakeFirstOffsetStep and be moved off the join point.
    if (route.RiseMode == 1 || route.RiseMode == 2) {
        route.RiseActive = 0;
        route.RiseMode = 0;
    }
    const int kind = DuctCore_GetPartKind(located);
    host::Point3d joinPoint = call.drag->point;
    const bool made = JoinPointOn(call, located, kind, joinPoint);
    // The route cannot join its own last piece. The drag still ends at the computed point, but the
    // accepted road then goes on without a join.
    if (kind == 1 && !call.pieces->empty() && call.pieces->back() == located)
        route.LocatedObject = host::ObjectId::kNull;
    StopLocate(call);
    // Kinds 0 and 1 end the drag even when no join point was found, at the cursor's point if
    // joinPoint was not changed; another kind without one lets the drag go on unjoined.
    if (kind == 0 || kind == 1 || made) {
        call.dragObject->Terminate();
        call.dragObject->SetTerminatePoint(joinPoint);
    } else {
        route.LocatedObject = host::ObjectId::kNull;
    }
    return 0;
}

int ContinueRoute(dragdata* drag, host::ObjectIdList& pieces,
                  tarvo::duct::DuctPaletteModel* palette, int accepted)
{
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr)
        return -1;
    ContinueCall call;
    call.drag = drag;
    call.dragObject = drag->drag;
    call.pieces = &pieces;
    call.palette = palette;
    call.sectionDrawing = CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
                          CSecCtrl::kSectionDrawingRole;
    const int length = call.dragObject->Length();
    // The rubber line must be the last preview entity; an empty preview or an entity of another
    // type gives null and ends the call with -1.
    call.rubber = length > 0 ? dynamic_cast<host::Line*>(call.dragObject->At(length - 1)) : nullptr;
    if (call.rubber == nullptr)
        return -1;
    call.lineStart = call.rubber->Start();
    call.lineEnd = call.rubber->End();
    call.piecesAtEntry = static_cast<int>(pieces.size());

    // Tested before the locate list: the accepted road takes the part to join from the route
    // state, where an earlier update left it.
    if (accepted != 0)
        return AcceptRoutePoint(call);
    if (!drag->locate.ids.empty())
        return UpdateWithLocatedPart(call);
    return UpdateSegment(call);
}

}  // namespace tarvo::duct

int DuctCore_ContinueRoute(dragdata* drag, host::ObjectIdList& routeObjects,
                           tarvo::duct::DuctPaletteModel* palette, int accepted)
{
    return tarvo::duct::ContinueRoute(drag, routeObjects, palette, accepted);
}
