// The shape library's own kernel routines at project factor 1 and 10.
#include "ductform/geom/kernel.h"

#include "ductform/geom/detail/kernel_math.h"

#include "ductform/model/entity_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

using kxcomn::esg::Arcs;
using kxcomn::esg::Circle;
using kxcomn::esg::Line;
using kxcomn::esg::Point;

// The default for computed points; checks that need a tighter or looser bound name their own.
constexpr double kNear = 1e-6;

void ExpectPoint(Point actual, double x, double y, double tolerance = kNear)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

TEST(ShapeKernel, PointOnSegmentFollowsTheProjectFactor)
{
    struct Case {
        const char* what;
        // A code, not the factor itself: the rows pair code 1 with factor 1 and code 2 with factor
        // 10.
        int projectCode;
        Point point;
        int expected;
    };
    // The rows enclose the band from both sides: between 0.005 and 0.02 at factor 1, between 0.05
    // and 0.2 at factor 10. A point 0.5 beyond the end fails at both factors, so the wider band
    // does not stretch the segment that far.
    const Case cases[] = {
        {"0.005 off at factor 1", 1, {5.0, 0.005}, 1},
        {"0.02 off at factor 1", 1, {5.0, 0.02}, 0},
        {"0.05 off at factor 10", 2, {5.0, 0.05}, 1},
        {"0.2 off at factor 10", 2, {5.0, 0.2}, 0},
        {"on the carrier beyond the end", 1, {10.5, 0.0}, 0},
        {"on the carrier beyond the end, factor 10", 2, {10.5, 0.0}, 0},
        {"an end point", 1, {10.0, 0.0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The factor reaches the check through library state and not as an argument, so each row
        // must set it before the call.
        KXSetProject(c.projectCode);
        Line segment{{0.0, 0.0}, {10.0, 0.0}};
        Point point = c.point;
        EXPECT_EQ(Esg_check_onSeg(&segment, &point), c.expected);
    }
}

TEST(ShapeKernel, ALineCrossingNearAnArcEndCountsWithinTheEndBand)
{
    struct Case {
        const char* what;
        int projectCode;
        double lineX;  // a vertical line x = lineX, just past the arc's end at 90 degrees
        int expected;
    };
    // On radius 10 an x of -0.05 is about 0.29 degrees past the end. The line's other crossing,
    // near (-0.05, -10), is far outside the quarter arc, so at most one point can count.
    const Case cases[] = {
        {"0.05 past the end, factor 1", 1, -0.05, 2},
        {"0.2 past the end, factor 1", 1, -0.2, 0},
        {"0.2 past the end, factor 10", 2, -0.2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KXSetProject(c.projectCode);
        Line line{{c.lineX, -20.0}, {c.lineX, 20.0}};
        Arcs arc{{0.0, 0.0}, 10.0, 0.0, 90.0};
        // Preset to a value no case produces, so that the (0, 0) expected in the second slot
        // proves the call wrote it.
        Point first{9.0, 9.0}, second{9.0, 9.0};
        EXPECT_EQ(Esg_cross_l2a(&line, &arc, &first, &second), c.expected);
        // A result of 2 means one point, as in the other arc crossings here, where 1 means two.
        if (c.expected == 2) {
            // The point stays where the line meets the full circle and is not pulled to the arc's
            // end: for x = -0.2 its y is sqrt(99.96), about 9.998.
            ExpectPoint(first, c.lineX, std::sqrt(100.0 - c.lineX * c.lineX));
            ExpectPoint(second, 0.0, 0.0);
        }
        // The record keeps its own values.
        EXPECT_EQ(arc.endAngle, 90.0);
    }
}

TEST(ShapeKernel, CircleCrossingsByCaseOfTheCentres)
{
    struct Case {
        const char* what;
        Circle first;
        Circle second;
        // The result classes the position of the circles: 0 when they meet, 1 the same circle, 2
        // concentric, 3 apart. The number of points comes back separately in count.
        int result;
        int count;
    };
    const Case cases[] = {
        {"centres 0.05 apart, equal radii: the same circle", {{0, 0}, 5}, {{0.04, 0.03}, 5}, 1, 0},
        {"centres 0.05 apart, radii 5 and 6: concentric", {{0, 0}, 5}, {{0.04, 0.03}, 6}, 2, 0},
        {"touching on the x axis", {{0, 0}, 5}, {{10, 0}, 5}, 0, 1},
        {"apart", {{0, 0}, 5}, {{20, 3}, 5}, 3, 0},
        {"crossing at (3, +-4)", {{0, 0}, 5}, {{6, 0}, 5}, 0, 2},
        {"crossing, centres on a vertical", {{0, 0}, 5}, {{0, 6}, 5}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Circle first = c.first, second = c.second;
        // Starting at -1 shows that count is also written when the circles do not meet.
        int count = -1;
        Point p1{}, p2{};
        EXPECT_EQ(Esg_cross_c2c(&first, &second, &count, &p1, &p2), c.result);
        EXPECT_EQ(count, c.count);
        // Each point is judged by its distance from both centres, so the order of the two does not
        // matter: (3, 4) is 5 from (0, 0) and 5 from (6, 0).
        for (int i = 0; i < count; ++i) {
            const Point p = i == 0 ? p1 : p2;
            EXPECT_NEAR(std::hypot(p.x - first.center.x, p.y - first.center.y), first.radius, 1e-9);
            EXPECT_NEAR(std::hypot(p.x - second.center.x, p.y - second.center.y), second.radius,
                        1e-9);
        }
    }
    Circle first{{0, 0}, 5}, second{{10, 0}, 5};
    int count = 0;
    Point p1{}, p2{};
    // Touching circles give a count of 1, yet both slots receive the point.
    Esg_cross_c2c(&first, &second, &count, &p1, &p2);
    ExpectPoint(p1, 5.0, 0.0);
    ExpectPoint(p2, 5.0, 0.0);
}

TEST(ShapeKernel, CirclesThroughTwoPoints)
{
    struct Case {
        double radius;
        int result;
        int count;
        Point first;   // first centre, left of P1 -> P2
        Point second;  // second centre, mirrored about the chord
    };
    const double rise = std::sqrt(64.0 - 25.0);
    // The points are 10 apart, so a circle needs a radius of 5. A diameter of 9.6 is still
    // accepted and 9.4 is not, which puts the allowance between 0.4 and 0.6.
    const Case cases[] = {
        {5.0, 0, 1, {5.0, 0.0}, {}},
        {4.8, 0, 1, {5.0, 0.0}, {}},  // the points 0.4 too far apart: still the midpoint
        {4.7, 1, 0, {}, {}},
        {8.0, 0, 2, {5.0, rise}, {5.0, -rise}},
        {0.4, 1, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        Point p1{0.0, 0.0}, p2{10.0, 0.0};
        Circle circles[2]{};
        int count = -1;
        const int result = Esg_circle_2p(&p1, &p2, c.radius, circles, &count);
        EXPECT_EQ(result, c.result);
        // After a refusal neither the circles nor the count are looked at.
        if (result != 0)
            continue;
        EXPECT_EQ(count, c.count);
        // The angles go through pi taken as 3.141592, so centres carry a tiny drift.
        ExpectPoint(circles[0].center, c.first.x, c.first.y, 1e-4);
        // The radius comes back as asked even when it is too small: at 4.8 the circle about the
        // midpoint misses both points by 0.2.
        EXPECT_EQ(circles[0].radius, c.radius);
        if (c.count == 2)
            ExpectPoint(circles[1].center, c.second.x, c.second.y, 1e-4);
    }
}

TEST(ShapeKernel, CircleThroughAPointTangentToALine)
{
    Point point{5.0, 4.3};  // 2r + 0.3 from the line
    Line line{{0.0, 0.0}, {10.0, 0.0}};
    Circle circles[2]{};
    int count = 0;
    ASSERT_EQ(Esg_circle_p2l(&point, &line, 2.0, circles, &count), 0);
    EXPECT_EQ(count, 1);
    // The allowance goes to the line, not the point: the centre is exactly 2 below the point and
    // 2.3 above the line.
    ExpectPoint(circles[0].center, 5.0, 2.3);
    // A gap of 0.6 is too much, where 0.3 was accepted.
    Point far{5.0, 4.6};
    EXPECT_EQ(Esg_circle_p2l(&far, &line, 2.0, circles, &count), 1);
    Point near{5.0, 3.0};
    ASSERT_EQ(Esg_circle_p2l(&near, &line, 2.0, circles, &count), 0);
    // The loop below reads both slots, so a smaller count has to stop the test here. The centres
    // lie at x = 5 +- sqrt(3), about 3.27 and 6.73.
    ASSERT_EQ(count, 2);
    for (const Circle& circle : circles) {
        EXPECT_NEAR(circle.center.y, 2.0, 1e-9);  // touches the line
        EXPECT_NEAR(std::hypot(circle.center.x - 5.0, circle.center.y - 3.0), 2.0, 1e-9);
    }
}

TEST(ShapeKernel, NormalisedAngles)
{
    struct Case {
        double angle;
        double expected;
    };
    // Results fall in 0 to below 360, and values within 0.004 of a full turn become 0, while
    // 359.995 stays. Several turns are taken off at once: -725 + 1080 = 355.
    const Case cases[] = {
        {-0.004, 0.0},  {720.0, 0.0},    {-30.0, 330.0}, {359.995, 359.995},
        {360.004, 0.0}, {-725.0, 355.0}, {45.0, 45.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        double angle = c.angle;
        EXPECT_EQ(Esg_norm_angle(&angle), 0);
        EXPECT_NEAR(angle, c.expected, 1e-9);
    }
    EXPECT_EQ(Esg_norm_angle(nullptr), 1);
    // At this size subtracting 360 leaves a double unchanged, so repeated subtraction would never
    // finish. Neighbouring doubles are far more than 360 apart, so only the range of the answer
    // can be checked.
    double huge = 1e300;
    EXPECT_EQ(Esg_norm_angle(&huge), 0);  // ends
    EXPECT_GE(huge, 0.0);
    EXPECT_LT(huge, 360.0);
}

TEST(ShapeKernel, SideOfAPointHasNoBand)
{
    struct Case {
        Point point;
        int side;
    };
    // Left of the line's direction is 1 and right is -1, even at 1e-9. The point (-3, 0) lies
    // before the start and still gives 0: the side is taken from the endless line, not the
    // segment.
    const Case cases[] = {{{5.0, 1e-9}, 1}, {{5.0, -1e-9}, -1}, {{5.0, 0.0}, 0}, {{-3.0, 0.0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.y);
        Line line{{0.0, 0.0}, {10.0, 0.0}};
        Point point = c.point;
        int side = 9;
        EXPECT_EQ(Esg_side_p2l(&line, &point, &side), 0);
        EXPECT_EQ(side, c.side);
    }
    // A line of no length has no direction. The side is then 0, as for a point on the line, so
    // only the return value tells the two apart.
    Line degenerate{{1.0, 1.0}, {1.0, 1.0}};
    Point point{0.0, 0.0};
    int side = 9;
    EXPECT_EQ(Esg_side_p2l(&degenerate, &point, &side), 1);
    EXPECT_EQ(side, 0);
}

TEST(ShapeKernel, TangentsFromAPoint)
{
    Circle circle{{0.0, 0.0}, 5.0};
    Line lines[2]{};
    int count = 0;
    Point onCircle{5.3, 0.0};  // R + 0.3: counts as on the circle
    ASSERT_EQ(Esg_tangentLine_p2c(&onCircle, &circle, 10.0, lines, &count), 0);
    EXPECT_EQ(count, 1);
    // For a point on the circle the tangent is centred on the point itself, with the given length
    // of 10 split into 5 each way. It stands at x = 5.3, not at the circle's 5.
    ExpectPoint(lines[0].start, 5.3, 5.0);
    ExpectPoint(lines[0].end, 5.3, -5.0);

    // From outside, each line ends at its contact point, here (2.5, +-4.33), about 8.66 away; the
    // length of 10 plays no part.
    Point outside{10.0, 0.0};
    ASSERT_EQ(Esg_tangentLine_p2c(&outside, &circle, 10.0, lines, &count), 0);
    EXPECT_EQ(count, 2);
    for (const Line& line : lines) {
        ExpectPoint(line.start, 10.0, 0.0);
        EXPECT_NEAR(std::hypot(line.end.x, line.end.y), 5.0, 1e-9);
        // Square to the radius at the point of contact.
        const double dot =
            (line.end.x - line.start.x) * line.end.x + (line.end.y - line.start.y) * line.end.y;
        EXPECT_NEAR(dot, 0.0, 1e-9);
    }
    EXPECT_LT(lines[0].end.y, 0.0);  // the direction to the centre (180) turned counter-clockwise
    // A point 4 inside the circle is beyond the allowance and has no tangent.
    Point inside{1.0, 0.0};
    EXPECT_EQ(Esg_tangentLine_p2c(&inside, &circle, 10.0, lines, &count), 1);
}

TEST(ShapeKernel, SegmentAgainstArcKeepsTheCrossingOnTheSegment)
{
    // The segment runs toward -x and ends between the two crossings (4, 3) and (-4, 3): the
    // first crossing along it lies behind its start, so the second moves into the first slot.
    Line segment{{0.0, 3.0}, {-10.0, 3.0}};
    Arcs upperHalf{{0.0, 0.0}, 5.0, 0.0, 180.0};
    Point first{}, second{};
    EXPECT_EQ(Esg_cross_i2a(&segment, &upperHalf, &first, &second), 2);
    ExpectPoint(first, -4.0, 3.0);
    // With both crossings on the segment the result is 1, and the points follow the segment's
    // direction, from -x to +x.
    Line through{{-10.0, 3.0}, {10.0, 3.0}};
    EXPECT_EQ(Esg_cross_i2a(&through, &upperHalf, &first, &second), 1);
    ExpectPoint(first, -4.0, 3.0);
    ExpectPoint(second, 4.0, 3.0);
    // The crossings lie at about 36.87 and 143.13 degrees, both outside 180 to 360.
    Arcs lowerHalf{{0.0, 0.0}, 5.0, 180.0, 360.0};
    EXPECT_EQ(Esg_cross_i2a(&through, &lowerHalf, &first, &second), 0);
}

TEST(ShapeKernel, SegmentCrossings)
{
    Line a{{0.0, 0.0}, {10.0, 10.0}};
    Line b{{0.0, 10.0}, {10.0, 0.0}};
    Line c{{20.0, 0.0}, {30.0, -10.0}};
    Point crossing{};
    // Between two straight items 1 means one crossing, unlike the circle and arc calls, where one
    // point is 2.
    EXPECT_EQ(Esg_cross_i2i(&a, &b, &crossing), 1);
    ExpectPoint(crossing, 5.0, 5.0);
    // The carrier of c meets a at (10, 10), but c itself only starts at (20, 0).
    EXPECT_EQ(Esg_cross_i2i(&a, &c, &crossing), 0);
    EXPECT_EQ(Esg_cross_l2i(&c, &a, &crossing), 1);  // the line through c meets a at (10, 10)
    ExpectPoint(crossing, 10.0, 10.0);
    Line parallel{{0.0, 1.0}, {10.0, 11.0}};
    EXPECT_EQ(Esg_cross_i2i(&a, &parallel, &crossing), 0);
    // The slot still held (10, 10) from the call before, so this shows that parallel segments
    // reset it to the origin.
    ExpectPoint(crossing, 0.0, 0.0);
    Circle circle{{5.0, 0.0}, 2.0};
    Line axis{{0.0, 0.0}, {6.0, 0.0}};
    Point p1{}, p2{};
    // The axis stops at x = 6 inside the circle, so (3, 0) counts and (7, 0) does not.
    EXPECT_EQ(Esg_cross_i2c(&axis, &circle, &p1, &p2), 2);
    ExpectPoint(p1, 3.0, 0.0);
}

TEST(ShapeKernel, AngleHelpers)
{
    double sweep = -1.0;
    // The first argument gives the turning direction: 350 to 10 is 20 counter-clockwise with 1,
    // and 340 clockwise with 0.
    EXPECT_EQ(Esg_sweep_angle(1, 350.0, 10.0, &sweep), 0);
    EXPECT_DOUBLE_EQ(sweep, 20.0);
    EXPECT_EQ(Esg_sweep_angle(0, 350.0, 10.0, &sweep), 0);
    EXPECT_DOUBLE_EQ(sweep, 340.0);
    // Angles 0.005 apart count as equal and give no sweep.
    EXPECT_EQ(Esg_sweep_angle(1, 10.0, 10.005, &sweep), 1);
    int flag = -1;
    // The return value is only the status; the answer is in flag. The range runs counter-clockwise
    // from the first angle to the second, so 350 to 10 passes through 0 and holds 5, while 10 to
    // 350 does not.
    EXPECT_EQ(Esg_check_inRange(350.0, 10.0, 5.0, &flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(Esg_check_inRange(10.0, 350.0, 5.0, &flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(Esg_check_inRange(10.0, 10.0, 5.0, &flag), 1);
    // Counter-clockwise from 350 to 100 is 110 degrees, less than half a turn; from 100 to 350 it
    // is 250.
    EXPECT_EQ(Esg_check_ccwMinor(350.0, 100.0, &flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(Esg_check_ccwMinor(100.0, 350.0, &flag), 0);
    EXPECT_EQ(flag, 0);
    Line a{{0.0, 0.0}, {10.0, 0.0}};
    // This runs almost opposite to a, about 0.29 degrees off, and still counts as parallel.
    Line b{{5.0, 5.0}, {-5.0, 5.05}};
    EXPECT_EQ(Esg_check_parallel(&a, &b, 0.5, &flag), 0);
    EXPECT_EQ(flag, 1);
    Line degenerate{{1.0, 1.0}, {1.0, 1.0}};
    EXPECT_EQ(Esg_check_parallel(&a, &degenerate, 0.5, &flag), 1);
}

// The inline least and greatest values stand in for std::fmin and std::fmax in the tables of the
// inside test and the clipping: the same value for every pair, a NaN giving way to a number.
TEST(ShapeKernel, LesserAndGreaterAnswerAsFminAndFmax)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double a, b;
    };
    const Case cases[] = {
        {"a below b", -3.5, 2.0},        {"a above b", 7.0, -1.0},
        {"equal", 4.25, 4.25},            {"NaN first", nan, 3.0},
        {"NaN second", -2.0, nan},        {"both NaN", nan, nan},
        {"infinities", -inf, inf},        {"infinity and NaN", inf, nan},
        {"tiny apart", 1e-300, 2e-300},   {"large apart", 1e15, -1e15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both orders are tried because a comparison with NaN is false: a plain "a < b ? a : b"
        // would answer correctly with the NaN first and wrongly with it second.
        for (const auto& [a, b] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
            const double least = ductform::geom::Lesser(a, b);
            const double greatest = ductform::geom::Greater(a, b);
            // NaN is not equal even to itself, so EXPECT_EQ could not confirm it. Only the row
            // with two NaNs comes here.
            if (std::isnan(std::fmin(a, b))) {
                EXPECT_TRUE(std::isnan(least));
            } else {
                EXPECT_EQ(least, std::fmin(a, b));
            }
            if (std::isnan(std::fmax(a, b))) {
                EXPECT_TRUE(std::isnan(greatest));
            } else {
                EXPECT_EQ(greatest, std::fmax(a, b));
            }
        }
    }
}

}  // namespace
