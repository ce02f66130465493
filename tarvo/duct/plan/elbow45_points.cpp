// The points of the 45-degree elbow and tee plan symbols.
#include "tarvo/duct/plan/elbow45_points.h"

#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "kxcomn/data/one_turn_steps.h"
#include "kxcomn/data/numeric_helpers.h"

#include <algorithm>

namespace tarvo::duct::plan {

namespace {

using host::Point3d;

constexpr double kBoxHalfWidth = 50.0;    // the rectangular box: 100 across its turn ...
constexpr double kBoxHalfLength = 100.0;  // ... and 200 along its sides
constexpr double kOpeningHalf = 50.0;     // the opening in one long side
constexpr double kBoxRayLength = 600.0;   // long enough to leave the box from O
constexpr double kEllipseMajor = 80.0;
constexpr double kEllipseMinor = 40.0;

Point3d EllipseCrossing(double axisDeg, const Point3d& armEnd)
{
    return symbols::EllipseCrossingOr(Point3d(), armEnd, kEllipseMajor, kEllipseMinor, axisDeg,
                                      Point3d());
}

}  // namespace

Elbow45Shape Elbow45Points(bool rectangular, int upDown, int swingNo, double arm1Deg,
                           double arm2Deg, double armLength)
{
    const bool up = upDown != 0;
    const bool swing = swingNo != 0;
    const Point3d origin;
    Elbow45Shape shape;
    shape.armDeg = swing ? arm2Deg : arm1Deg;
    shape.armEnd = TurnedPoint(armLength, 0.0, shape.armDeg);

    if (rectangular) {
        const double boxDeg = swing ? arm1Deg : arm2Deg;  // θ
        const auto [tl, tr, bl, br] = symbols::TurnedCorners(kBoxHalfWidth, kBoxHalfLength, boxDeg);
        const bool openRight = up == swing;
        const double sideX = openRight ? kBoxHalfWidth : -kBoxHalfWidth;
        const Point3d openUp = TurnedPoint(sideX, kOpeningHalf, boxDeg);      // E
        const Point3d openDown = TurnedPoint(sideX, -kOpeningHalf, boxDeg);   // F
        Point3d armStart;                                                     // G
        if (openRight)
            DuctCore_IntersectLineWithQuad(armStart, origin, tl, tr, bl, br, origin, shape.armEnd);
        if (openRight)
            shape.drawn = {{{tl, tr}, {tl, bl}, {tr, openUp}, {br, openDown}, {bl, br},
                            {armStart, shape.armEnd}}};
        else
            shape.drawn = {{{tl, tr}, {tl, openUp}, {openDown, bl}, {tr, br}, {bl, br},
                            {armStart, shape.armEnd}}};
        Point3d boxExit;  // K
        DuctCore_IntersectLineWithQuad(boxExit, origin, tl, tr, bl, br, origin,
                                       TurnedPoint(kBoxRayLength, 0.0, boxDeg));
        if (swing) {
            shape.first = up ? origin : boxExit;
            shape.second = shape.armEnd;
        } else {
            shape.first = shape.armEnd;
            shape.second = up ? boxExit : origin;
        }
        return shape;
    }

    const Point3d end1 = TurnedPoint(armLength, 0.0, arm1Deg);
    const Point3d end2 = TurnedPoint(armLength, 0.0, arm2Deg);
    shape.ellipse.axisDeg = kxcomn::OnceBelowFullTurn((swing ? arm1Deg : arm2Deg) + 90.0);
    const bool openTowardsArm = up != swing;  // the part from 150 to 30, the arm from O
    shape.ellipse.startDeg = openTowardsArm ? 150.0 : 330.0;
    shape.ellipse.endDeg = openTowardsArm ? 30.0 : 210.0;
    const Point3d& armEnd = swing ? end2 : end1;
    const Point3d& otherEnd = swing ? end1 : end2;
    const Point3d otherCrossing = EllipseCrossing(shape.ellipse.axisDeg, otherEnd);
    shape.arm = {openTowardsArm ? origin : EllipseCrossing(shape.ellipse.axisDeg, armEnd), armEnd};
    if (!swing && up)
        shape.first = end1, shape.second = otherCrossing;
    else if (swing && up)
        shape.first = origin, shape.second = end2;
    else if (swing)
        shape.first = otherCrossing, shape.second = end2;
    else
        shape.first = origin, shape.second = end1;
    return shape;
}

Tee45Shape Tee45Points(int upDown, int swingNo, double arm1Deg, double arm2Deg, double arm3Deg,
                       double armLength)
{
    const Point3d origin;
    Tee45Shape shape;
    shape.ellipseParts = upDown != 0 ? 2 : 1;
    if (swingNo != 0) {
        // Nothing is turned: the symbol for a swung tee is not defined beyond this.
        shape.ellipse.fill({0.0, arm3Deg, arm3Deg});
        shape.arms.fill({origin, Point3d(armLength, 0.0, 0.0)});
        shape.points.fill(origin);
        return shape;
    }
    const Point3d end1 = TurnedPoint(armLength, 0.0, arm1Deg);
    const Point3d end2 = TurnedPoint(armLength, 0.0, arm2Deg);
    const Point3d end3 = TurnedPoint(armLength, 0.0, arm3Deg);
    const double axisDeg = kxcomn::OnceBelowFullTurn(arm3Deg + 90.0);
    shape.points = {end1, end2, end3};
    if (upDown == 0) {
        shape.ellipse[0] = {axisDeg, 330.0, 210.0};
        shape.arms = {{{origin, end3},
                       {EllipseCrossing(axisDeg, end1), end1},
                       {EllipseCrossing(axisDeg, end2), end2}}};
        return shape;
    }
    const double low = std::min(arm1Deg, arm2Deg);   // u
    const double high = std::max(arm1Deg, arm2Deg);  // t
    const double turnDeg = arm3Deg + 90.0;           // w
    double h = KXComn_AngleAptitude(low + 30.0 - turnDeg);
    double g = KXComn_AngleAptitude(high - 30.0 - turnDeg);
    double f = KXComn_AngleAptitude(low - 30.0 - turnDeg);
    double i = KXComn_AngleAptitude(high + 30.0 - turnDeg);
    symbols::OrderMinorSweep(h, g);
    symbols::OrderMinorSweep(f, i);
    shape.ellipse = {{{axisDeg, h, g}, {axisDeg, f, i}}};
    shape.arms = {{{EllipseCrossing(axisDeg, end3), end3}, {origin, end1}, {origin, end2}}};
    return shape;
}

}  // namespace tarvo::duct::plan
