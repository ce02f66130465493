// The level updaters out of a route piece: the incline pair, the 45-degree rise or drop piece and
// the 90-degree rise and drop pair, and the perpendicular foot the route core measures with.
#include "tarvo/flexduct/preview/flex_piece_updaters.h"

#include "hostutil/drag/drag.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kregen_45_fittings.h"
#include "tarvo/flexduct/kduct/kregen_incline_elbows.h"
#include "tarvo/flexduct/kduct/kregen_riser_tees.h"
#include "tarvo/flexduct/core/flex_connect45_state.h"
#include "tarvo/flexduct/preview/flex_updater_frame.h"
#include "tarvo/flexduct/symbols/flex_corner_sets.h"
#include "tarvo/flexduct/symbols/flex_length_probes.h"

#include "host/geom/angles.h"

#include <cmath>

namespace tarvo::flexduct::preview {

void ReformInclinePair(const UpdaterFrame& frame, int first, const host::Point3d& back,
                       const host::Point3d& corner, const host::Point3d& forward, int flag,
                       int rebuild, int material, int bendClass)
{
    CDrag& pieces = *frame.drag;
    host::Point3d out1, out2;
    for (const int index : {first, first + 1}) {
        SetListKind(index);
        const bool up = (index == first) == (flag != 0);
        if (up)
            KDuctCore_RedrawInclineUpElbowAtPoints(pieces.At(index), 0, kRoundShape,
                                                   frame.dragMode, frame.whisker, flag, back,
                                                   corner, forward, out1, out2, rebuild, material,
                                                   bendClass, 0);
        else
            KDuctCore_RedrawInclineDownElbowAtPoints(pieces.At(index), 0, kRoundShape,
                                                     frame.dragMode, frame.whisker, flag, back,
                                                     corner, forward, out1, out2, rebuild,
                                                     material, bendClass, 0);
    }
}

namespace {

// 1 when the run is along the route piece (gap 0 or 180), 2 at right angles, else 0.
int RunBendClass(double aDeg, double bDeg)
{
    const double gap = std::abs(aDeg - bDeg);
    if (gap == 0.0 || gap == 180.0)
        return 1;
    if (gap == 90.0 || gap == 270.0)
        return 2;
    return 0;
}

int LastChangeWentDown()
{
    return duct::flex::KDuctDragSetupState().drag.descending ? 1 : 0;
}

int RouteInclineIn(dragdata* drag, CKDuctView& palette, host::Line* band, host::ObjectId start)
{
    UpdaterFrame frame;
    RouteAxis axis;
    if (!ReadFrame(drag, palette, band, frame) || !ReadRouteAxis(start, frame, axis))
        return 0;
    frame.drag->SetEntEnable(0, 0);
    ReformInclinePair(frame, 1, axis.far, frame.s, frame.e, LastChangeWentDown(), frame.fullLength,
                      frame.typeValue, RunBendClass(axis.routeDeg, axis.dragDeg));
    return 0;
}

int Route45ElbowIn(dragdata* drag, CKDuctView& palette, host::Line* band, host::ObjectId start,
                   const int* endSelector)
{
    UpdaterFrame frame;
    RouteAxis axis;
    if (!ReadFrame(drag, palette, band, frame) || !ReadRouteAxis(start, frame, axis))
        return 0;
    const double toA = frame.s.DistanceTo(axis.a);
    const double toB = frame.s.DistanceTo(axis.b);
    host::Point3d reference = axis.a;
    if (endSelector == nullptr || *endSelector != 1) {
        if (toA == 0.0 || (toB != 0.0 && toA < toB))
            reference = axis.b;
    }
    const double h = WholeDegrees(frame.s, reference);
    const double l = axis.dragDeg;
    int direction = 0;
    int phase = 1;
    (void)KDuctCore_GetConnect45Side(direction, phase);
    host::Point3d out1, out2;
    (void)KDuctCore_Redraw45ElbowBlock(frame.drag->At(0), kRoundShape, frame.dragMode,
                                       frame.whisker, direction, phase, frame.s, h, l, out1, out2,
                                       frame.fullLength, frame.typeValue, RunBendClass(h, l));
    return 0;
}

int Route90ElbowIn(dragdata* drag, CKDuctView& palette, host::Line* band, host::ObjectId start)
{
    UpdaterFrame frame;
    RouteAxis axis;
    if (!ReadFrame(drag, palette, band, frame) || !ReadRouteAxis(start, frame, axis))
        return 0;
    // Without a connection under way the reader leaves the flag alone: it starts from 0, as the
    // 45-degree piece's does.
    int direction = 0;
    (void)KDuctCore_GetConnect45Offset(direction);
    frame.drag->SetEntEnable(0, 0);
    ReformInclinePair(frame, 1, axis.far, frame.s, frame.e, direction, 0, 0, 0);
    return 0;
}

int RouteTeeInclineIn(dragdata* drag, CKDuctView& palette, host::Line* band,
                      host::ObjectId start)
{
    UpdaterFrame frame;
    RouteAxis axis;
    if (!ReadFrame(drag, palette, band, frame) || !ReadRouteAxis(start, frame, axis))
        return 0;
    (void)ReformTeePiece(frame, axis.a, frame.s, axis.b, frame.e);
    double inner = 0.0;
    double incline = 0.0;
    (void)KDuctCore_GetTeeInnerLength(kRoundShape, frame.typeValue, inner);
    (void)KDuctCore_GetInclineElbowLength(kRoundShape, frame.typeValue, incline);
    const double length = inner + 100.0 + incline;
    CDrag& pieces = *frame.drag;
    SetListKind(1);
    host::Entity* edgeLine = frame.fullLength != 0 ? pieces.At(2) : nullptr;
    double endX = 0.0, endY = 0.0;
    host::Point3d from, finish, end;
    (void)KDuctCore_DrawFittingEdge(pieces.At(1), edgeLine, kRoundShape, frame.fullLength, endX,
                                    endY, length, axis.dragDeg, frame.s, from, finish, frame.s,
                                    end, 0);
    const host::Point3d corner =
        host::PolarPoint(frame.s, host::DegToRad(axis.dragDeg), length);
    ReformInclinePair(frame, frame.fullLength != 0 ? 3 : 2, frame.s, corner, frame.e,
                      LastChangeWentDown(), frame.fullLength, frame.typeValue, 1);
    return 0;
}

int RouteRiserTeeIn(dragdata* drag, CKDuctView& palette, host::Line* band, host::ObjectId start)
{
    UpdaterFrame frame;
    RouteAxis axis;
    if (!ReadFrame(drag, palette, band, frame) || !ReadRouteAxis(start, frame, axis))
        return 0;
    const int down = LastChangeWentDown();
    const int bendClass = RunBendClass(axis.routeDeg, axis.dragDeg);
    CDrag& pieces = *frame.drag;
    SetListKind(0);
    host::Point3d out1, out2, out3;
    const double arm1 = WholeDegrees(frame.s, axis.a);
    const double arm2 = WholeDegrees(frame.s, axis.b);
    const double arm3 = axis.dragDeg;
    if (down != 0)
        (void)KDuctCore_RedrawRiserUpTeeBlock(pieces.At(0), kRoundShape, frame.dragMode,
                                              frame.whisker, down, frame.s, arm1, arm2, arm3, out1,
                                              out2, out3, frame.fullLength, frame.typeValue, 0,
                                              frame.branchStyle, bendClass);
    else
        (void)KDuctCore_RedrawRiserDownTeeBlock(pieces.At(0), kRoundShape, frame.dragMode,
                                                frame.whisker, down, frame.s, arm1, arm2, arm3,
                                                out1, out2, out3, frame.fullLength,
                                                frame.typeValue, 0, frame.branchStyle, bendClass);
    // One incline piece at S towards the cursor: the down form with the flag set and the up form
    // with it clear both point forward.
    SetListKind(1);
    if (down != 0)
        KDuctCore_RedrawInclineDownElbowAtPoints(pieces.At(1), 0, kRoundShape, frame.dragMode,
                                                 frame.whisker, 1, frame.s, frame.s, frame.e, out1,
                                                 out2, frame.fullLength, frame.typeValue, 0, 1);
    else
        KDuctCore_RedrawInclineUpElbowAtPoints(pieces.At(1), 0, kRoundShape, frame.dragMode,
                                               frame.whisker, 0, frame.s, frame.s, frame.e, out1,
                                               out2, frame.fullLength, frame.typeValue, 0, 1);
    return 0;
}

}  // namespace
}  // namespace tarvo::flexduct::preview

int KDuctCore_DragRouteIncline(dragdata* drag, CKDuctView& palette, host::Line* band,
                               host::ObjectId start)
{
    return tarvo::flexduct::preview::RouteInclineIn(drag, palette, band, start);
}

int KDuctCore_DragRoute45Elbow(dragdata* drag, CKDuctView& palette, host::Line* band,
                               host::ObjectId start, const int* endSelector)
{
    return tarvo::flexduct::preview::Route45ElbowIn(drag, palette, band, start, endSelector);
}

int KDuctCore_DragRoute90Elbow(dragdata* drag, CKDuctView& palette, host::Line* band,
                               host::ObjectId start)
{
    return tarvo::flexduct::preview::Route90ElbowIn(drag, palette, band, start);
}

int KDuctCore_PerpendicularFoot(const host::Point3d& point, const host::Point3d& a,
                                const host::Point3d& b, host::Point3d& foot)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0.0) {
        foot = point;
        return 0;
    }
    const double t = ((point.x - a.x) * dx + (point.y - a.y) * dy) / lengthSquared;
    foot = host::Point3d{a.x + t * dx, a.y + t * dy, point.z};
    return 0;
}

int KDuctCore_DragRouteTeeIncline(dragdata* drag, CKDuctView& palette, host::Line* band,
                                  host::ObjectId start)
{
    return tarvo::flexduct::preview::RouteTeeInclineIn(drag, palette, band, start);
}

int KDuctCore_DragRouteRiserTee(dragdata* drag, CKDuctView& palette, host::Line* band,
                                host::ObjectId start)
{
    return tarvo::flexduct::preview::RouteRiserTeeIn(drag, palette, band, start);
}
