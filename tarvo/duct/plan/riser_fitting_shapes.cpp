// Plan shapes of riser elbows and riser tees.
#include "tarvo/duct/plan/riser_fitting_shapes.h"

#include "kxcomn/data/one_turn_steps.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/duct/symbols/symbol_drawing.h"

#include "host/geom/point_vector.h"

namespace tarvo::duct::plan {

namespace {

using host::Point3d;
using symbols::kGapHalf;
using symbols::kHalfSquare;
using symbols::kRoundRadius;

// A section arc leaves an opening of 60 degrees, 30 either side of an arm.
constexpr double kArcOpeningHalfDeg = 30.0;

// (x, y) turned about the origin by angleDeg, when the angle is not zero.
Point3d Turned(double x, double y, double angleDeg)
{
    Point3d p(x, y, 0.0);
    // At exactly 0 the coordinates stay as given, with no rounding from a rotation.
    if (angleDeg != 0.0)
        (void)RootComn_2PointRotation(Point3d(), p, angleDeg);
    return p;
}

// Each end is reduced by itself, so the start may be the larger number. For an arm at 200 the ends
// 230 and 530 become 230 and 170: counter-clockwise the arc passes 0 and leaves 170 to 230 open.
PlanArc SectionArc(double fromDeg, double toDeg)
{
    return {Point3d(), kRoundRadius, kxcomn::OnceBelowFullTurn(fromDeg),
            kxcomn::OnceBelowFullTurn(toDeg)};
}

// The square of side 200 turned by angleDeg, its corners and its gap points at y = +-50.
struct TurnedSquare {
    // Left, right, top and bottom hold for angle 0. After the turn the right side is the one that
    // faces angleDeg.
    Point3d tl, tr, bl, br;
    Point3d leftGapUp, leftGapDown, rightGapUp, rightGapDown;
};

TurnedSquare SquareTurnedBy(double angleDeg)
{
    // The corners are bound as top left, top right, bottom left, bottom right. This is not a walk
    // round the outline, so joining them in sequence would draw a diagonal.
    const auto [tl, tr, bl, br] = symbols::TurnedCorners(kHalfSquare, kHalfSquare, angleDeg);
    return {tl,
            tr,
            bl,
            br,
            Turned(-kHalfSquare, kGapHalf, angleDeg),
            Turned(-kHalfSquare, -kGapHalf, angleDeg),
            Turned(kHalfSquare, kGapHalf, angleDeg),
            Turned(kHalfSquare, -kGapHalf, angleDeg)};
}

// The point where the segment from the origin to end crosses the square's outline.
Point3d SquareCrossing(const TurnedSquare& square, const Point3d& end)
{
    // With the square at angle 0 and an end at (200, 0), the crossing is (100, 0).
    Point3d crossing;
    DuctCore_IntersectLineWithQuad(crossing, Point3d(), square.tl, square.tr, square.bl, square.br,
                                   Point3d(), end);
    return crossing;
}

}  // namespace



// Every point is set out for direction 0 and turned by directionDeg, so the right side of the
// square, its gap and the arm stay together.
PlanSymbolShape RiserElbowRefitShape(bool rectangular, int branch, int updown, double directionDeg,
                                     double armLength, bool tee)
{
    PlanSymbolShape shape;
    const Point3d end = Turned(armLength, 0.0, directionDeg);
    if (rectangular) {
        const TurnedSquare sq = SquareTurnedBy(directionDeg);
        const Point3d edge = Turned(kHalfSquare, 0.0, directionDeg);
        // Only an elbow with updown 0 gets the open square, six lines with the arm from the
        // origin. All else gets the closed square and an arm from its edge, five lines;
        // RefitRiserSymbol counts on five for the tee when it parks the sixth.
        if (updown == 0 && !tee)
            shape.drawnLines = {{sq.tl, sq.tr},           {sq.tl, sq.bl}, {sq.tr, sq.rightGapUp},
                                {sq.br, sq.rightGapDown}, {sq.bl, sq.br}, {Point3d(), end}};
        else
            shape.drawnLines = {
                {sq.tl, sq.tr}, {sq.tl, sq.bl}, {sq.tr, sq.br}, {sq.bl, sq.br}, {edge, end}};
    } else {
        // For direction 90 the arc runs from 120 to 420, reduced to 60, so 60 to 120 stays open
        // around the arm.
        if (updown == 0)
            shape.arcs = {SectionArc(directionDeg + kArcOpeningHalfDeg,
                                     directionDeg + 360.0 - kArcOpeningHalfDeg)};
        // With updown 0 the arm starts at the origin and leaves through the opening; otherwise it
        // starts on the circle. A branch drops the line only: the arm end is still a connection
        // point.
        if (branch == 0)
            shape.drawnLines = {
                {updown == 0 ? Point3d() : Turned(kRoundRadius, 0.0, directionDeg), end}};
    }
    // RefitRiserSymbol and its two callers pick these points by index, so the orders must change
    // together.
    if (tee)
        shape.connectPoints = {Point3d(), end, Point3d()};
    else
        shape.connectPoints = {end, Point3d()};
    return shape;
}

PlanSymbolShape RiserTeeShape(bool up, bool rectangular, int updown, double angle1Deg,
                              double angle2Deg, double angle3Deg, double armLength)
{
    using symbols::Toward;
    PlanSymbolShape shape;
    const Point3d end1 = Toward(Point3d(), angle1Deg, armLength);
    const Point3d end2 = Toward(Point3d(), angle2Deg, armLength);
    if (rectangular) {
        // A nonzero updown is tested before up, so both tees share these eight lines. The square
        // follows angle1 and is open on two sides: arm 1 leaves by the right gap, and arm 2 by the
        // left one when it lies opposite.
        if (updown != 0) {
            const TurnedSquare sq = SquareTurnedBy(angle1Deg);
            shape.drawnLines = {{Point3d(), end1},      {Point3d(), end2},
                                {sq.tl, sq.tr},         {sq.bl, sq.br},
                                {sq.tl, sq.leftGapUp},  {sq.bl, sq.leftGapDown},
                                {sq.tr, sq.rightGapUp}, {sq.br, sq.rightGapDown}};
        } else if (!up) {
            // The arms start where they cross the square's outline. The square itself, turned by
            // angle3, is not among the lines.
            const TurnedSquare sq = SquareTurnedBy(angle3Deg);
            shape.drawnLines = {{SquareCrossing(sq, end1), end1}, {SquareCrossing(sq, end2), end2}};
        } else {
            // The rising tee shows one arm along angle3 through the square's open right side.
            const TurnedSquare sq = SquareTurnedBy(angle3Deg);
            shape.drawnLines = {{Point3d(), Toward(Point3d(), angle3Deg, armLength)},
                                {sq.tl, sq.tr},
                                {sq.tl, sq.bl},
                                {sq.bl, sq.br},
                                {sq.tr, sq.rightGapUp},
                                {sq.br, sq.rightGapDown}};
        }
    } else if (updown != 0) {
        shape.drawnLines = {{Point3d(), end1}, {Point3d(), end2}};
        // With arms at 0 and 180 the arcs run from 30 to 150 and from 210 to 330, which leaves 60
        // degrees open about each arm.
        shape.arcs = {
            SectionArc(angle1Deg + kArcOpeningHalfDeg, angle1Deg + 180.0 - kArcOpeningHalfDeg),
            SectionArc(angle2Deg + kArcOpeningHalfDeg, angle2Deg + 180.0 - kArcOpeningHalfDeg)};
    } else if (!up) {
        // The arms start on the circle, not at the origin, so nothing is drawn inside it.
        shape.drawnLines = {{Toward(Point3d(), angle1Deg, kRoundRadius), end1},
                            {Toward(Point3d(), angle2Deg, kRoundRadius), end2}};
        shape.arcs = {SectionArc(0.0, 0.0), SectionArc(0.0, 0.0)};
    } else {
        shape.drawnLines = {{Point3d(), end1}, {Point3d(), end2}};
        shape.arcs = {
            SectionArc(angle3Deg + kArcOpeningHalfDeg, angle3Deg + 360.0 - kArcOpeningHalfDeg),
            SectionArc(0.0, 0.0)};
    }
    // DrawRiserTee takes the tick positions from the first two points of the second order, and the
    // rising tee's outputs follow the first order.
    if (up)
        shape.connectPoints = {Point3d(), end1, end2};
    else
        shape.connectPoints = {end1, end2, Point3d()};
    return shape;
}

}  // namespace tarvo::duct::plan
