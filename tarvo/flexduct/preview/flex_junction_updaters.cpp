// The junction and elbow updaters: a tee or an elbow where the run leaves a route piece, a tee
// whose branch follows the cursor, a tee becoming a cross, an elbow becoming a tee, and an elbow
// re-formed towards the cursor. Each re-forms piece 0 (the plain elbow also the route joint
// behind it) and writes the size table the regenerator chose into the piece's text.
#include "tarvo/flexduct/preview/flex_piece_updaters.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/flexduct/kduct/kduct_connect_geometry.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kregen_inline_redraws.h"
#include "tarvo/flexduct/preview/flex_updater_frame.h"

#include "host/geom/angles.h"

#include <cmath>
#include <string>

namespace tarvo::flexduct::preview {
namespace {

constexpr double kSameDirectionRad = 1e-9;

int DragRouteTeeIn(dragdata* drag, CKDuctView& palette, host::Line* band,
                           host::ObjectId start)
{
    UpdaterFrame frame;
    RouteAxis axis;
    if (!ReadFrame(drag, palette, band, frame) || !ReadRouteAxis(start, frame, axis))
        return 0;
    ReformTeePiece(frame, axis.a, frame.s, axis.b, frame.e);
    return 0;
}

int DragRouteElbowIn(dragdata* drag, CKDuctView& palette, host::Line* band,
                             host::ObjectId start)
{
    UpdaterFrame frame;
    RouteAxis axis;
    if (!ReadFrame(drag, palette, band, frame) || !ReadRouteAxis(start, frame, axis))
        return 0;
    CDrag& pieces = *frame.drag;
    ReformElbowPiece(frame, axis.far, frame.s, frame.e);
    if (pieces.Length() > 1) {
        SetListKind(1);
        host::Point3d out1;
        host::Point3d out2;
        (void)KDuctCore_RedrawRouteJointBlock(pieces.At(1), kRoundShape, frame.dragMode, frame.whisker,
                                              frame.s, axis.routeDeg, out1, out2,
                                              frame.fullLength);
    }
    const auto& state = tarvo::duct::flex::KDuctDragSetupState().drag;
    const bool straight = AlongOrOpposite(axis.routeDeg, axis.dragDeg);
    const bool materialChanged = state.previousMaterialNumber != state.currentMaterialNumber;
    pieces.SetEntEnable(0, straight ? 0 : 1);
    pieces.SetEntEnable(1, straight && materialChanged ? 1 : 0);
    pieces.SetEntEnable(2, frame.fullLength);
    pieces.SetEntEnable(3, frame.fullLength ? 0 : 1);
    return 0;
}

int DragTeeTurnIn(dragdata* drag, CKDuctView& palette, host::Line* band,
                          host::ObjectId start)
{
    UpdaterFrame frame;
    if (!ReadFrame(drag, palette, band, frame))
        return 0;
    const std::vector<host::Point3d> ends = PieceConnectPoints(*frame.drag, 0);
    if (ends.size() < 3)
        return 0;
    ReformTeePiece(frame, ends[0], RuleComn_getInsertPos(start), ends[1], frame.e);
    return 0;
}

int DragTeeToCrossIn(dragdata* drag, CKDuctView& palette, host::Line* band,
                             host::ObjectId start)
{
    UpdaterFrame frame;
    if (!ReadFrame(drag, palette, band, frame) || PartConnectPoints(start).size() < 3)
        return 0;
    double angles[4] = {};
    int otherLines = 0;
    host::Point3d arms[3];
    if (KDuctCore_ReadFittingConnectGeometry(start, angles[0], angles[1], angles[2], angles[3],
                                             otherLines, arms[0], arms[1], arms[2], 0) < 0)
        return 0;
    const host::Point3d centre = RuleComn_getInsertPos(start);
    for (host::Point3d& arm : arms) {
        arm.x += centre.x;
        arm.y += centre.y;
    }
    (void)ReformCrossPiece(frame, arms, centre, frame.current);
    return 0;
}

int DragElbowToTeeIn(dragdata* drag, CKDuctView& palette, host::Line* band,
                             host::ObjectId start)
{
    UpdaterFrame frame;
    if (!ReadFrame(drag, palette, band, frame))
        return 0;
    const std::vector<host::Point3d> ends = PartConnectPoints(start);
    if (ends.size() < 2)
        return 0;
    ReformTeePiece(frame, ends[0], RuleComn_getInsertPos(start), ends[1], frame.current);
    return 0;
}

int DragElbowReshapeIn(dragdata* drag, CKDuctView& palette, host::Line* band,
                               host::ObjectId start)
{
    UpdaterFrame frame;
    if (!ReadFrame(drag, palette, band, frame))
        return 0;
    const std::vector<host::Point3d> ends = PieceConnectPoints(*frame.drag, 0);
    if (ends.size() < 2)
        return 0;
    const host::Point3d corner = RuleComn_getInsertPos(start);
    ReformElbowPiece(frame, ends[0], corner, frame.e);
    // Not rounded to degrees: the cursor on the first leg's line, either side, leaves no elbow
    // to show; the tolerance only absorbs the noise of the points' trigonometry.
    const double leg = host::AngleOf(corner, ends[0]);
    const double cursor = host::AngleOf(corner, frame.e);
    const double apart = std::fabs(std::remainder(leg - cursor, host::kPi));
    const bool onLegLine = apart < kSameDirectionRad;
    frame.drag->SetEntEnable(0, onLegLine ? 0 : 1);
    return 0;
}

}  // namespace
}  // namespace tarvo::flexduct::preview

int KDuctCore_DragRouteTee(dragdata* drag, CKDuctView& palette, host::Line* band, host::ObjectId start)
{
    return tarvo::flexduct::preview::DragRouteTeeIn(drag, palette, band, start);
}

int KDuctCore_DragRouteElbow(dragdata* drag, CKDuctView& palette, host::Line* band, host::ObjectId start)
{
    return tarvo::flexduct::preview::DragRouteElbowIn(drag, palette, band, start);
}

int KDuctCore_DragTeeTurn(dragdata* drag, CKDuctView& palette, host::Line* band, host::ObjectId start)
{
    return tarvo::flexduct::preview::DragTeeTurnIn(drag, palette, band, start);
}

int KDuctCore_DragTeeToCross(dragdata* drag, CKDuctView& palette, host::Line* band, host::ObjectId start)
{
    return tarvo::flexduct::preview::DragTeeToCrossIn(drag, palette, band, start);
}

int KDuctCore_DragElbowToTee(dragdata* drag, CKDuctView& palette, host::Line* band, host::ObjectId start)
{
    return tarvo::flexduct::preview::DragElbowToTeeIn(drag, palette, band, start);
}

int KDuctCore_DragElbowReshape(dragdata* drag, CKDuctView& palette, host::Line* band, host::ObjectId start)
{
    return tarvo::flexduct::preview::DragElbowReshapeIn(drag, palette, band, start);
}
