// Crossings of lines, segments, circles and arcs in the 2D kernel.
#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/tests/esg_expect.h"

#include <gtest/gtest.h>

#include <cmath>

using esgtest::Near;
using kxcomn::esg::Arcs;
using kxcomn::esg::Circle;
using kxcomn::esg::Line;
using kxcomn::esg::Point;

namespace {
// Runs tables of line, segment, circle and arc pairs through the kernel's intersection calls and
// checks both the result code and the points written. For lines against circles and arcs, 1 means
// two points, 2 means one point held in first, and 0 means none. The circle-to-circle call
// differs: there 0 means the circles meet, and a separate count tells how many points. Inputs are
// copied to local variables because the calls take addresses of non-const records.
constexpr Point kZero{0, 0};
}

TEST(EsgInterL2l, CrossesInfiniteLinesAndTreatsShortOnesAsParallel)
{
    struct Case { Line a; Line b; int result; Point at; };
    // The parallel test depends on length as well as angle, because m is the cross product of the
    // undivided directions. Perpendicular lines of length 0.1 give 0.1 * 0.1 = 0.01 and count as
    // parallel, while length 0.4 gives 0.16 and crosses.
    const Case cases[] = {
        {{{0, 0}, {10, 0}}, {{5, -5}, {5, 5}}, 1, {5, 0}},
        {{{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, 1, {1, 1}},
        {{{0, 0}, {1, 0}}, {{7, 1}, {7, 2}}, 1, {7, 0}},                // beyond both segments
        {{{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, 0, kZero},               // parallel: (0, 0)
        {{{0, 0}, {0.1, 0}}, {{0.05, -0.05}, {0.05, 0.05}}, 0, kZero},  // |m| = 0.01
        {{{0, 0}, {0.4, 0}}, {{0.2, -0.2}, {0.2, 0.2}}, 1, {0.2, 0}},   // |m| = 0.16
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(esgtest::Show(c.b.start));
        Line a = c.a, b = c.b;
        // The starting value differs from every expected point, so the (0, 0) of a parallel pair
        // must have been written by the call.
        Point at{7, 7};
        EXPECT_EQ(Esg_inter_l2l(&a, &b, &at), c.result);
        EXPECT_TRUE(Near(at, c.at, 1e-12));
    }
    Line line{{0, 0}, {10, 0}};
    Line degenerate{{3, 3}, {3, 3}};
    // A zero-length line in either position returns 0 and leaves the output alone, unlike a
    // parallel pair, which resets it to (0, 0).
    Point untouched{7, 7};
    EXPECT_EQ(Esg_inter_l2l(&line, &degenerate, &untouched), 0);
    EXPECT_EQ(Esg_inter_l2l(&degenerate, &line, &untouched), 0);
    EXPECT_TRUE(Near(untouched, Point{7, 7}));
}

TEST(EsgInterI2i, AcceptsCrossingsWithinHalfAUnitOfTheSegments)
{
    // The outcomes fit a limit of 0.5 on the excess of the summed distances to both ends over the
    // segment's length. At x = 10.2 the sum is 10.2 + 0.2 = 10.4, an excess of 0.4; at 10.3 the
    // excess is 0.6. The reach past an end is thus about a quarter unit.
    struct Case { double x; int result; };
    // The second segment is vertical at x; the first runs from 0 to 10 on the x axis.
    const Case cases[] = {{5, 1}, {10, 1}, {10.2, 1}, {10.3, 0}, {-0.2, 1}, {-0.3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Line a{{0, 0}, {10, 0}};
        Line b{{c.x, -5}, {c.x, 5}};
        Point at{};
        EXPECT_EQ(Esg_inter_i2i(&a, &b, &at), c.result);
        // The crossing of the infinite lines is written even when the result is 0, so a caller
        // must test the result before using the point.
        EXPECT_TRUE(Near(at, Point{c.x, 0}, 1e-12));
    }
    Line a{{0, 0}, {10, 0}};
    Line above{{5, 1}, {5, 5}};  // its line crosses the first segment, the segment does not
    Point at{};
    EXPECT_EQ(Esg_inter_i2i(&a, &above, &at), 0);
}

TEST(EsgInterL2c, FindsTwoOneOrNoPointsWithARelativeTouchingBand)
{
    struct Case { Line line; Circle circle; int result; Point first; Point second; };
    // A touching result gives the foot of the perpendicular from the centre, not a point moved
    // onto the circle: the line at y = 9.9996 yields (0, 9.9996). There r^2 - q^2 is about 0.008,
    // inside the band of 0.01, while y = 10.001 gives about -0.02 and misses.
    const Case cases[] = {
        {{{-10, 0}, {10, 0}}, {{0, 0}, 5}, 1, {-5, 0}, {5, 0}},
        {{{10, 0}, {-10, 0}}, {{0, 0}, 5}, 1, {5, 0}, {-5, 0}},   // in the line's direction
        {{{0, 0}, {1, 1}}, {{3, 3}, std::sqrt(8.0)}, 1, {1, 1}, {5, 5}},  // beyond the end: infinite
        {{{-10, 5}, {10, 5}}, {{0, 0}, 5}, 2, {0, 5}, kZero},
        {{{-10, 6}, {10, 6}}, {{0, 0}, 5}, 0, kZero, kZero},
        // Radius 10: band 0.01 on r^2 - q^2.
        {{{-10, 9.9996}, {10, 9.9996}}, {{0, 0}, 10}, 2, {0, 9.9996}, kZero},
        {{{-10, 10.0004}, {10, 10.0004}}, {{0, 0}, 10}, 2, {0, 10.0004}, kZero},
        {{{-10, 10.001}, {10, 10.001}}, {{0, 0}, 10}, 0, kZero, kZero},
        // Radius 0.5: band 0.000015 r^2 = 3.75e-6.
        {{{-1, 0.499998}, {1, 0.499998}}, {{0, 0}, 0.5}, 2, {0, 0.499998}, kZero},
        {{{-1, 0.4999}, {1, 0.4999}}, {{0, 0}, 0.5}, 1,
         {-std::sqrt(0.25 - 0.4999 * 0.4999), 0.4999}, {std::sqrt(0.25 - 0.4999 * 0.4999), 0.4999}},
        {{{3, 3}, {3, 3}}, {{0, 0}, 5}, 0, kZero, kZero},  // degenerate line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(esgtest::Show(c.line.start) + " r " + std::to_string(c.circle.radius));
        Line line = c.line;
        Circle circle = c.circle;
        // Unused outputs are expected to be reset to zero, even for the degenerate line, so both
        // points start elsewhere.
        Point first{7, 7}, second{7, 7};
        EXPECT_EQ(Esg_inter_l2c(&line, &circle, &first, &second), c.result);
        EXPECT_TRUE(Near(first, c.first, 1e-9));
        EXPECT_TRUE(Near(second, c.second, 1e-9));
    }
}

TEST(EsgInterI2c, KeepsThePointsOnTheSegment)
{
    struct Case { Line segment; int result; Point first; };
    // The infinite line gives -5 and 5 on the x axis, then each point is tested against the
    // segment. From 0 to 10 only 5 remains and moves into first, with the same code 2 as a
    // touching line.
    const Case cases[] = {
        {{{-10, 0}, {10, 0}}, 1, {-5, 0}},
        {{{0, 0}, {10, 0}}, 2, {5, 0}},      // only the second: moved into first
        {{{-10, 0}, {0, 0}}, 2, {-5, 0}},    // only the first
        {{{-4.8, 0}, {4.8, 0}}, 1, {-5, 0}}, // 0.2 short of the circle: within 0.5
        {{{-4.7, 0}, {4.7, 0}}, 0, {-5, 0}},
        {{{-1, 0}, {1, 0}}, 0, {-5, 0}},
        {{{-1, 5}, {1, 5}}, 2, {0, 5}},      // touching
        {{{3, 5}, {4, 5}}, 0, {0, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(esgtest::Show(c.segment.start) + "-" + esgtest::Show(c.segment.end));
        Line segment = c.segment;
        Circle circle{{0, 0}, 5};
        Point first{}, second{};
        EXPECT_EQ(Esg_inter_i2c(&segment, &circle, &first, &second), c.result);
        // With result 0 the points carry no promise here, so the table's first point is not
        // compared in those rows.
        if (c.result != 0) {
            EXPECT_TRUE(Near(first, c.first, 1e-9));
        }
    }
}

TEST(EsgInterL2a, KeepsPointsWithinTheArcAcrossZeroAndAboveAFullTurn)
{
    const double s = 5 * std::sqrt(0.5);
    struct Case { Line line; double start; double end; int result; Point first; Point second; };
    // A start above the end means the arc runs through 0 degrees, so 350 to 10 holds the point at
    // 0. The diagonal meets the circle at 225 and 45 degrees; 400 to 420 reduces to 40 to 60,
    // which keeps only 45 and moves it into first.
    const Case cases[] = {
        {{{-10, 0}, {10, 0}}, 0, 180, 1, {-5, 0}, {5, 0}},         // both ends count as inside
        {{{-10, 0}, {10, 0}}, 350, 10, 2, {5, 0}, kZero},          // the arc passes 0 degrees
        {{{10, 0}, {-10, 0}}, 90, 180, 2, {-5, 0}, kZero},         // the second moved to first
        {{{-10, 0}, {10, 0}}, 200, 340, 0, kZero, kZero},
        {{{5, -10}, {5, 10}}, 350, 10, 2, {5, 0}, kZero},          // touching at 0 degrees
        {{{-10, 5}, {10, 5}}, 180, 270, 0, kZero, kZero},          // touching outside the arc
        {{{-10, -10}, {10, 10}}, 370, 390, 0, kZero, kZero},       // 10 to 30: 45 is outside
        {{{-10, -10}, {10, 10}}, 400, 420, 2, {s, s}, kZero},      // 40 to 60 holds 45
        {{{-10, -10}, {10, 10}}, 720, 730, 0, kZero, kZero},       // reduced once only: 360 to 370
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
        Line line = c.line;
        Arcs arc{{0, 0}, 5, c.start, c.end};
        Point first{7, 7}, second{7, 7};
        EXPECT_EQ(Esg_inter_l2a(&line, &arc, &first, &second), c.result);
        EXPECT_TRUE(Near(first, c.first, 1e-9));
        EXPECT_TRUE(Near(second, c.second, 1e-9));
        EXPECT_EQ(arc.startAngle, c.start);  // the caller's record is kept
        EXPECT_EQ(arc.endAngle, c.end);
    }
}

TEST(EsgInterI2a, KeepsPointsOnBothTheSegmentAndTheArc)
{
    Arcs upper{{0, 0}, 5, 0, 180};
    Line whole{{-10, 0}, {10, 0}};
    Line right{{0, 0}, {10, 0}};
    // Both crossings lie on the arc, but each is 4 units past an end of this segment, so the
    // segment test removes them.
    Line inside{{-1, 0}, {1, 0}};
    Point first{}, second{};
    EXPECT_EQ(Esg_inter_i2a(&whole, &upper, &first, &second), 1);
    EXPECT_EQ(Esg_inter_i2a(&right, &upper, &first, &second), 2);
    EXPECT_TRUE(Near(first, Point{5, 0}, 1e-9));
    EXPECT_EQ(Esg_inter_i2a(&inside, &upper, &first, &second), 0);

    Arcs lowerRight{{0, 0}, 5, 270, 360};  // 360 is taken as 0: from 270 round to 0
    // The line x = 3 meets the circle at (3, -4), about 307 degrees, and at (3, 4), about 53
    // degrees. Only the former lies between 270 and 360.
    Line vertical{{3, -10}, {3, 10}};
    EXPECT_EQ(Esg_inter_i2a(&vertical, &lowerRight, &first, &second), 2);
    EXPECT_TRUE(Near(first, Point{3, -4}, 1e-9));
}

TEST(EsgInterC2c, MeetsCirclesInZeroOneOrTwoPoints)
{
    struct Case { Circle a; Circle b; int result; int count; Point first; Point second; };
    // Centres 8 apart with radii 5 put the chord at 4 and its ends at plus and minus sqrt(25 - 16)
    // = 3. With equal centre y the lower y comes first; in the other two-point rows the lower x
    // does. A touching pair has count 1 but writes the same point to both outputs.
    const Case cases[] = {
        {{{0, 0}, 5}, {{0, 0}, 5}, 1, 0, kZero, kZero},         // the same circle
        {{{0, 0}, 5}, {{0, 0}, 5.005}, 1, 0, kZero, kZero},     // radii within 0.01
        {{{0, 0}, 5}, {{0, 0}, 3}, 2, 0, kZero, kZero},         // concentric
        {{{0, 0}, 1}, {{10, 0}, 1}, 3, 0, kZero, kZero},        // apart, equal y
        {{{0, 0}, 1}, {{5, 5}, 1}, 3, 0, kZero, kZero},         // apart
        {{{0, 0}, 5}, {{1, 0}, 1}, 3, 0, kZero, kZero},         // one inside the other
        {{{0, 0}, 5}, {{10, 0}, 5}, 0, 1, {5, 0}, {5, 0}},      // touching, equal y: D = 0
        {{{0, 0}, 5}, {{8, 0}, 5}, 0, 2, {4, -3}, {4, 3}},
        {{{0, 0}, 5}, {{0, 8}, 5}, 0, 2, {-3, 4}, {3, 4}},
        {{{0, 0}, 5}, {{0, 10}, 5}, 0, 1, {0, 5}, {0, 5}},
        {{{0, 0}, 5}, {{6, 8}, 5}, 0, 1, {3, 4}, {3, 4}},       // touching on a slant
        {{{0, 0}, 5}, {{7, 1}, 5}, 0, 2, {3, 4}, {4, -3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(esgtest::Show(c.b.center) + " r " + std::to_string(c.b.radius));
        Circle a = c.a, b = c.b;
        // Starting at -1 proves that the call sets the count to 0 itself when the circles have no
        // separate meeting points.
        int count = -1;
        Point first{}, second{};
        EXPECT_EQ(Esg_inter_c2c(&a, &b, &count, &first, &second), c.result);
        EXPECT_EQ(count, c.count);
        if (c.count > 0) {
            EXPECT_TRUE(Near(first, c.first, 1e-9));
            EXPECT_TRUE(Near(second, c.second, 1e-9));
        }
    }
}
