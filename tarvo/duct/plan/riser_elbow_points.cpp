// The points of the riser elbow plan symbols.
#include "tarvo/duct/plan/riser_elbow_points.h"

#include "tarvo/duct/symbols/symbol_crossings.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "kxcomn/data/one_turn_steps.h"
#include "kxcomn/data/points_angles.h"

namespace tarvo::duct::plan {

namespace {

using host::Point3d;
using symbols::kGapHalf;
using symbols::kHalfSquare;
using symbols::kRoundRadius;

// The width of the simple riser elbow's hidden outline either side of the arm.
constexpr double kHideOutlineHalfWidth = 10.0;

Point3d Along(const Point3d& base, double distance, double angleDeg)
{
    Point3d point;
    RootComn_PointRotation2(base, distance, angleDeg, point);
    point.z = 0.0;
    return point;
}

double SectionEdgeX(bool rectangular)
{
    return rectangular ? kHalfSquare : kRoundRadius;
}

// The band's side point moved to where its side first crosses the square (top, right, bottom,
// left edge in that order); kept when the side does not reach the square.
Point3d ClippedToSquare(const Point3d& from, const Point3d& to,
                        const std::array<Point3d, 4>& corners)
{
    const auto& [tl, tr, bl, br] = corners;
    int edge = -1;
    Point3d point = from;
    DuctCore_IntersectQuadEdges(from, to, tl, tr, br, bl, edge, point);
    return point;
}

}  // namespace

SectionArcAngles RiserSectionArcAngles(double armDeg)
{
    return {kxcomn::OnceBelowFullTurn(armDeg + 30.0), kxcomn::OnceBelowFullTurn(armDeg + 330.0)};
}

RiserUpElbowShape RiserUpElbowPoints(bool rectangular, double armDeg, double armLength)
{
    RiserUpElbowShape shape;
    const Point3d origin;
    shape.armEnd = TurnedPoint(armLength, 0.0, armDeg);
    shape.arc = RiserSectionArcAngles(armDeg);
    if (!rectangular) {
        shape.drawn.push_back({origin, shape.armEnd});
        return shape;
    }
    const auto corners = symbols::TurnedCorners(kHalfSquare, kHalfSquare, armDeg);
    const auto& [tl, tr, bl, br] = corners;
    const Point3d openUp = TurnedPoint(kHalfSquare, kGapHalf, armDeg);
    const Point3d openDown = TurnedPoint(kHalfSquare, -kGapHalf, armDeg);
    shape.drawn = {{tl, tr}, {tl, bl}, {tr, openUp}, {br, openDown}, {bl, br}, {origin, shape.armEnd}};

    const double bandDeg = RootComn_Get2PointAngle(shape.armEnd, origin);
    Point3d s1 = Along(origin, kGapHalf, bandDeg + 90.0);
    Point3d s2 = Along(origin, kGapHalf, bandDeg - 90.0);
    const Point3d s3 = Along(shape.armEnd, kGapHalf, bandDeg - 90.0);
    const Point3d s4 = Along(shape.armEnd, kGapHalf, bandDeg + 90.0);
    s1 = ClippedToSquare(s1, s4, corners);
    s2 = ClippedToSquare(s2, s3, corners);
    shape.hidden = {{s1, tr}, {tr, tl}, {tl, bl}, {bl, br}, {br, s2}, {s2, s3}, {s3, s4}, {s4, s1}};
    return shape;
}

RiserDownElbowShape RiserDownElbowPoints(bool rectangular, double armDeg, double armLength)
{
    RiserDownElbowShape shape;
    shape.riserEdge = TurnedPoint(SectionEdgeX(rectangular), 0.0, armDeg);
    shape.armEnd = TurnedPoint(armLength, 0.0, armDeg);
    shape.drawn = {shape.riserEdge, shape.armEnd};
    const double bandDeg = RootComn_Get2PointAngle(shape.armEnd, shape.riserEdge);
    const Point3d p1 = Along(shape.riserEdge, kGapHalf, bandDeg + 90.0);
    const Point3d p2 = Along(shape.riserEdge, kGapHalf, bandDeg - 90.0);
    const Point3d p3 = Along(shape.armEnd, kGapHalf, bandDeg - 90.0);
    const Point3d p4 = Along(shape.armEnd, kGapHalf, bandDeg + 90.0);
    shape.hidden = {{{p1, p2}, {p2, p3}, {p3, p4}, {p4, p1}}};
    return shape;
}

SimpleRiserElbowShape SimpleRiserElbowPoints(bool rectangular, bool branch, int upDown,
                                             double armDeg, double armLength, double narrowSide,
                                             double wideSide)
{
    SimpleRiserElbowShape shape;
    const double startX = upDown != 0 ? SectionEdgeX(rectangular) : 0.0;
    const Point3d armStart = TurnedPoint(startX, 0.0, armDeg);
    shape.armEnd = TurnedPoint(armLength, 0.0, armDeg);
    shape.arc = RiserSectionArcAngles(armDeg);
    if (rectangular) {
        if (upDown != 0) {
            const auto [tl, tr, bl, br] = symbols::TurnedCorners(kHalfSquare, kHalfSquare, armDeg);
            shape.drawn = {{tl, tr}, {tl, bl}, {tr, br}, {bl, br}};
        }
        shape.drawn.push_back({armStart, shape.armEnd});
    } else if (!branch) {
        shape.drawn.push_back({armStart, shape.armEnd});
    }
    const double narrowX = startX + narrowSide / 4.0;
    const double wideX = startX + wideSide;
    const Point3d p1 = TurnedPoint(narrowX, kHideOutlineHalfWidth, armDeg);
    const Point3d p2 = TurnedPoint(wideX, kHideOutlineHalfWidth, armDeg);
    const Point3d p3 = TurnedPoint(wideX, -kHideOutlineHalfWidth, armDeg);
    const Point3d p4 = TurnedPoint(narrowX, -kHideOutlineHalfWidth, armDeg);
    shape.hideOutline = {{{p1, p2}, {p2, p3}, {p3, p4}, {p4, armStart}, {armStart, p1}}};
    return shape;
}

}  // namespace tarvo::duct::plan
