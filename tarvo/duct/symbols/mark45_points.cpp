// The points of the 45-degree elbow and tee marks.
#include "tarvo/duct/symbols/mark45_points.h"

#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/geom/point_vector.h"

#include <algorithm>

namespace tarvo::duct::symbols {
namespace {

using host::Point3d;

constexpr double kBoxHalfWidth = 50.0;    // the rectangular box: 100 across its turn ...
constexpr double kBoxHalfLength = 100.0;  // ... and 200 along its sides
constexpr double kOpeningHalf = 50.0;     // the opening in one long side

Point3d EllipseCrossing(double axisDeg, const Point3d& armEnd)
{
    return EllipseCrossingOr(Point3d(), armEnd, kEllipseMajor, kEllipseMinor, axisDeg, Point3d());
}

// Needs mark.boxDeg and mark.arm.end already set by the caller; the other points are worked out
// from them.
void BoxMark(bool up, bool swing, Elbow45Mark& mark)
{
    const Point3d origin;
    mark.corners = TurnedCorners(kBoxHalfWidth, kBoxHalfLength, mark.boxDeg);
    // The opening is on the right when both flags are set or both are clear, otherwise on the
    // left. It takes the middle 100 of the 200 long side, from 50 to -50.
    mark.openRight = up == swing;
    const double sideX = mark.openRight ? kBoxHalfWidth : -kBoxHalfWidth;
    mark.openUp = TurnedPoint(sideX, kOpeningHalf, mark.boxDeg);
    mark.openDown = TurnedPoint(sideX, -kOpeningHalf, mark.boxDeg);
    const auto& [tl, tr, bl, br] = mark.corners;
    if (mark.openRight)
        DuctCore_IntersectLineWithQuad(mark.arm.start, origin, tl, tr, bl, br, origin,
                                       mark.arm.end);
    // Where the box arm leaves the box: the middle of its right side.
    const Point3d boxEnd = TurnedPoint(kBoxHalfWidth, 0.0, mark.boxDeg);
    // first belongs to arm 1 and second to arm 2, whichever of them is drawn as the arm. The box's
    // own point is the origin when the opening is on the right, and boxEnd when it is on the left.
    if (swing) {
        mark.first = up ? origin : boxEnd;
        mark.second = mark.arm.end;
    } else {
        mark.first = mark.arm.end;
        mark.second = up ? boxEnd : origin;
    }
}

void EllipseMark(bool up, bool swing, double markArmDeg, double armLength, AngleFold fold,
                 Elbow45Mark& mark)
{
    const Point3d origin;
    mark.axisDeg = fold(markArmDeg + 90.0);
    const bool openTowardsArm = up != swing;  // the arm then starts at O
    // Both arcs sweep 240 degrees, measured from the axis, which is square to the mark arm. For a
    // mark arm at 0 the axis is 90: 330 to 210 leaves its gap round 270, the mark arm's own
    // direction, and 150 to 30 leaves it on the opposite side.
    mark.startDeg = openTowardsArm ? 150.0 : 330.0;
    mark.endDeg = openTowardsArm ? 30.0 : 210.0;
    if (!openTowardsArm)
        mark.arm.start = EllipseCrossing(mark.axisDeg, mark.arm.end);
    if (!openTowardsArm) {
        mark.first = origin;
        mark.second = mark.arm.end;
        return;
    }
    const Point3d onMark =
        EllipseCrossing(mark.axisDeg, TurnedPoint(armLength, 0.0, markArmDeg));
    // up and swing differ here, so up alone tells which arm was drawn: set means arm 1, whose end
    // is then first.
    mark.first = up ? mark.arm.end : onMark;
    mark.second = up ? onMark : mark.arm.end;
}

}  // namespace

Elbow45Mark Elbow45MarkPoints(bool rectangular, bool upDown, bool swing, double arm1Deg,
                              double arm2Deg, double armLength, AngleFold fold)
{
    Elbow45Mark mark;
    // swing exchanges the roles of the two arms. These fields must be set before the mark is made,
    // since both helpers read them; fold serves the ellipse only.
    mark.armDeg = swing ? arm2Deg : arm1Deg;
    mark.arm.end = TurnedPoint(armLength, 0.0, mark.armDeg);
    mark.boxDeg = swing ? arm1Deg : arm2Deg;
    if (rectangular)
        BoxMark(upDown, swing, mark);
    else
        EllipseMark(upDown, swing, mark.boxDeg, armLength, fold, mark);
    return mark;
}

Tee45Mark Tee45MarkPoints(bool upDown, double arm1Deg, double arm2Deg, double arm3Deg,
                          double armLength, AngleFold fold)
{
    const Point3d origin;
    Tee45Mark mark;
    mark.ends = {TurnedPoint(armLength, 0.0, arm1Deg), TurnedPoint(armLength, 0.0, arm2Deg),
                 TurnedPoint(armLength, 0.0, arm3Deg)};
    const auto& [end1, end2, end3] = mark.ends;
    mark.axisDeg = fold(arm3Deg + 90.0);
    if (!upDown) {
        mark.parts = 1;
        mark.partDeg[0] = {330.0, 210.0};
        // The arms are listed 3, 1, 2 in both cases, while ends keeps 1, 2, 3. Here the gap faces
        // arm 3, which therefore starts at the origin; the other two start on the ellipse.
        mark.arms = {{{origin, end3},
                      {EllipseCrossing(mark.axisDeg, end1), end1},
                      {EllipseCrossing(mark.axisDeg, end2), end2}}};
        return mark;
    }
    // Sorting makes the result the same when arms 1 and 2 are exchanged.
    const double low = std::min(arm1Deg, arm2Deg);   // u
    const double high = std::max(arm1Deg, arm2Deg);  // t
    const double turnDeg = arm3Deg + 90.0;           // w
    // The arc ends lie 30 degrees either side of arms 1 and 2, measured from the axis. Arms at 0
    // and 180 with arm 3 at 90 give h 210, g 330, f 150 and i 30 (modulo 360). The short sweeps
    // are 210 to 330 and 30 to 150, which leave gaps for arms 1 and 2, so those start at the
    // origin and arm 3 on the ellipse.
    double h = fold(low + 30.0 - turnDeg);
    double g = fold(high - 30.0 - turnDeg);
    double f = fold(low - 30.0 - turnDeg);
    double i = fold(high + 30.0 - turnDeg);
    OrderMinorSweep(h, g);
    OrderMinorSweep(f, i);
    mark.parts = 2;
    mark.partDeg = {{{h, g}, {f, i}}};
    mark.arms = {{{EllipseCrossing(mark.axisDeg, end3), end3}, {origin, end1}, {origin, end2}}};
    return mark;
}

}  // namespace tarvo::duct::symbols
