// The drag preview's in-place redraws in the drag's argument shape, each over the fitting's
// in-place redraw, and the record the route commit keeps of its calls.
#include "tarvo/duct/plan/preview_redraw_seams.h"

#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/plan/inplace_redraw.h"
#include "tarvo/duct/plan/inplace_redraw_frame.h"
#include "tarvo/duct/plan/riser45_redraw.h"

#include "host/db/class_info.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"

#include <utility>

namespace {

using host::Point3d;
// The in-place redraws of fittings that stand at a riser keep the reference where it is: the
// drag's preview reference is first moved to the drag's point (and, when given, turned the way
// the symbol stands, which the route tee's calculator measures the arm against).
void PlaceFirst(host::Entity* preview, const Point3d& point, const double* rotationDeg = nullptr)
{
    auto* reference = host::Cast<host::BlockReference>(preview);
    if (reference == nullptr)
        return;
    (void)reference->SetPosition(point);
    if (rotationDeg != nullptr)
        (void)reference->SetRotationRad(KxceComn_DegToRad(*rotationDeg));
}

// The points a riser tee is drawn from: the piece's two ends, the drag's start and the line's
// end.
struct RiserTeePoints {
    const Point3d& end1;
    const Point3d& end2;
    const Point3d& start;
    const Point3d& lineEnd;
};

using RiserTeeRedraw = int (*)(host::Entity*, int, int, int, int, const Point3d&, double, double,
                               double, Point3d&, Point3d&, Point3d&, int, int, int, int, int);

// The riser tee rising (upDown 0) or falling (1) at the drag's start on the piece, its run toward
// the piece's two ends and its branch toward the line's end (arm directions seen from the start,
// as the tee's point entry takes them). The level flag only chose the routine; the T-collar flag
// and the branch mode are its two riser options, the turn class its switch type.
int RedrawRiserTee(RiserTeeRedraw redraw, int upDown, host::Entity* preview,
                   const DuctRedrawPalette& palette, const RiserTeePoints& at, int doubleLine,
                   int typeNumber, int tCollar, int branchMode, int turnClass)
{
    using tarvo::duct::plan::ArmDirection;
    Point3d out1, out2, out3;
    return redraw(preview, palette.rectangular, palette.dragMode, palette.dragValue, upDown,
                  at.start, ArmDirection(at.start, at.end1), ArmDirection(at.start, at.end2),
                  ArmDirection(at.start, at.lineEnd), out1, out2, out3, doubleLine, typeNumber,
                  tCollar, branchMode, turnClass);
}

}  // namespace

int DuctCore_RedrawHopperBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                               const Point3d&, const Point3d& position, double angleDeg,
                               Point3d& out1, Point3d& out2, int doubleLine, int typeNumber,
                               int side, int hopperKind, const DuctHopperBend& bend)
{
    // The drag's reducer is always a fresh one along its own direction: no offset vector, the
    // side as its branch style and the bend's offset, length and angle as its three lengths.
    return DuctCore_RedrawHopperBlock(preview, palette.rectangular, palette.dragMode,
                                      palette.dragValue, 0, position, angleDeg, out1, out2,
                                      doubleLine, typeNumber, side, hopperKind, bend.offset,
                                      bend.length, bend.angleDeg, 0.0, nullptr, nullptr);
}

int DuctCore_Redraw45ElbowBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                const Point3d& point, double routeAngleDeg, double dragAngleDeg,
                                int fittingKind, int secondFlag, int doubleLine, int typeNumber,
                                int turnClass, int)
{
    // The second flag is the elbow's UPDOWN, its fitting kind the SWINGNO and the turn class
    // the SWHTYPE; a 3D raise is already in the two arm angles the drag turned by it.
    Point3d out1, out2;
    return DuctCore_Redraw45ElbowBlock(
        preview, palette.rectangular, palette.dragMode, palette.dragValue, secondFlag, fittingKind,
        point, routeAngleDeg, dragAngleDeg, out1, out2, doubleLine, typeNumber, turnClass);
}

int DuctCore_RedrawRouteJointBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                   const Point3d& point, double angleDeg, int doubleLine,
                                   int typeNumber)
{
    Point3d out1, out2;
    return DuctCore_RedrawRouteJointBlock(preview, palette.rectangular, palette.dragMode,
                                          palette.dragValue, point, angleDeg, out1, out2,
                                          doubleLine, typeNumber);
}

int DuctCore_RedrawSModelBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                               const Point3d& point, double angleDeg, int doubleLine,
                               int typeNumber)
{
    // The drag's offset piece is a fresh one: no reversal, options or lengths of its own.
    Point3d out1, out2;
    return DuctCore_RedrawSModelBlock(preview, palette.rectangular, palette.dragMode,
                                      palette.dragValue, 0, point, angleDeg, out1, out2, doubleLine,
                                      typeNumber, 0, 0, 0, 0.0, 0.0, 0.0);
}

int DuctCore_RedrawSquareCircleBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                     const Point3d& point, double angleDeg, int doubleLine, int,
                                     int sideFlag)
{
    // A transition always joins a rectangular duct to a round one: the engine's side flag is its
    // shape and side; the drag's is a plain conversion without options or eccentric offset.
    Point3d out1, out2;
    return DuctCore_RedrawSquareCircleBlock(preview, sideFlag, palette.dragMode, palette.dragValue,
                                            0, point, angleDeg, out1, out2, doubleLine, 0, 0,
                                            nullptr);
}

int DuctCore_RedrawInclineElbowBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                     const Point3d& point, double angleDeg, int flag,
                                     int doubleLine, int typeNumber)
{
    // The drag's flag is clear only for the downward elbow (connection mode 0): that elbow
    // falls (UPDOWN 1), every other connection rises from the symbol.
    const int upDown = flag == 0 ? 1 : 0;
    PlaceFirst(preview, point);
    Point3d out1, out2;
    return DuctCore_RedrawInclineElbowBlock(preview, palette.rectangular, palette.dragMode,
                                            palette.dragValue, upDown, angleDeg, out1, out2,
                                            doubleLine, typeNumber, 0);
}

int DuctCore_RedrawRiseElbowBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                  const Point3d& point, double angleDeg, int down, int,
                                  int doubleLine, int typeNumber)
{
    // Turning down is the elbow into a riser below (UPDOWN 1), else the riser-up elbow (UPDOWN
    // 0); the drag passes no switch type or incline option.
    Point3d out1, out2;
    if (down != 0)
        return DuctCore_RedrawRiserDownElbowBlock(preview, palette.rectangular, palette.dragMode,
                                                  palette.dragValue, 1, point, angleDeg, out1, out2,
                                                  doubleLine, typeNumber, 0, 0);
    return DuctCore_RedrawRiserUpElbowBlock(preview, palette.rectangular, palette.dragMode,
                                            palette.dragValue, point, angleDeg, out1, out2,
                                            doubleLine, typeNumber, 0, 0, 0);
}

int DuctCore_RedrawRouteTeeBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                 const Point3d& point, double angleDeg, double symbolAngleDeg,
                                 int connectionMode, int doubleLine, int typeNumber)
{
    // The tee leaves the riser at its own level (UPDOWN 0); the connection mode is its riser
    // option.
    PlaceFirst(preview, point, &symbolAngleDeg);
    Point3d out1, out2, out3;
    return DuctCore_RedrawRouteTeeBlock(preview, palette.rectangular, palette.dragMode,
                                        palette.dragValue, typeNumber, 0, angleDeg, out1, out2,
                                        out3, doubleLine, connectionMode);
}

int DuctCore_RedrawInclineUpElbowBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                       int direction, const Point3d& first, const Point3d& corner,
                                       const Point3d& end, Point3d& out1, Point3d& out2,
                                       int doubleLine, int typeNumber, int turnClass, int lastFlag)
{
    // The riser-up elbow at the corner, its arm toward the first point with the direction flag
    // set and toward the end point with it clear, the flag handed on as its UPDOWN (as the
    // elbow's point entry does); the turn class is its switch type, the last flag its incline
    // option.
    const double armDeg = tarvo::duct::plan::ArmDirection(corner, direction != 0 ? first : end);
    return DuctCore_RedrawRiserUpElbowBlock(preview, palette.rectangular, palette.dragMode,
                                            palette.dragValue, corner, armDeg, out1, out2,
                                            doubleLine, typeNumber, direction, turnClass, lastFlag);
}

int DuctCore_RedrawInclineDownElbowBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                         int direction, const Point3d& first, const Point3d& corner,
                                         const Point3d& end, Point3d& out1, Point3d& out2,
                                         int doubleLine, int typeNumber, int turnClass,
                                         int lastFlag)
{
    // The elbow turning down (UPDOWN 1) at the corner, its arm toward the end point with the
    // direction flag set and toward the first point with it clear; switch type and incline
    // option as for the rising one.
    const double armDeg = tarvo::duct::plan::ArmDirection(corner, direction != 0 ? end : first);
    return DuctCore_RedrawRiserDownElbowBlock(preview, palette.rectangular, palette.dragMode,
                                              palette.dragValue, 1, corner, armDeg, out1, out2,
                                              doubleLine, typeNumber, turnClass, lastFlag);
}

int DuctCore_RedrawRiserUpTeeBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                   const Point3d& end1, const Point3d& end2, const Point3d& start,
                                   const Point3d& lineEnd, int, int doubleLine, int typeNumber,
                                   int tCollar, int branchMode, int turnClass)
{
    return RedrawRiserTee(&DuctCore_RedrawRiserUpTeeBlock, 0, preview, palette,
                          {end1, end2, start, lineEnd}, doubleLine, typeNumber, tCollar, branchMode,
                          turnClass);
}

int DuctCore_RedrawRiserDownTeeBlock(host::Entity* preview, const DuctRedrawPalette& palette,
                                     const Point3d& end1, const Point3d& end2, const Point3d& start,
                                     const Point3d& lineEnd, int, int doubleLine, int typeNumber,
                                     int tCollar, int branchMode, int turnClass)
{
    return RedrawRiserTee(&DuctCore_RedrawRiserDownTeeBlock, 1, preview, palette,
                          {end1, end2, start, lineEnd}, doubleLine, typeNumber, tCollar, branchMode,
                          turnClass);
}
