// Lengths, directions, angles, point-and-line relations, parallels, rotation and mirroring of
// the 2D kernel.
#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/tests/esg_expect.h"

#include <gtest/gtest.h>

#include <cmath>

using esgtest::Near;
using esgtest::NearLine;
using kxcomn::esg::Line;
using kxcomn::esg::Point;

// Covers the success and the two refusals: a line without length and a null line share result 1,
// so a caller cannot tell them apart by the code.
TEST(EsgLineLength, MeasuresAndRefusesDegenerateLines)
{
    // Spans 3 across and 4 up, so the length is exactly 5.
    Line line{{1, 1}, {4, 5}};
    double length = -1.0;
    EXPECT_EQ(Esg_line_length(&line, &length), 0);
    EXPECT_DOUBLE_EQ(length, 5.0);

    Line point{{2, 2}, {2, 2}};
    // 99 is no possible length of this line, so finding it afterwards shows that the refusal left
    // the output alone.
    length = 99.0;
    EXPECT_EQ(Esg_line_length(&point, &length), 1);
    EXPECT_EQ(length, 99.0);  // not written
    EXPECT_EQ(Esg_line_length(nullptr, &length), 1);
}

// The direction runs from start to end: from (1, 1) to (2, 0) the offset is (1, -1), which divided
// by its length sqrt(2) gives (h, -h). A line without length returns 1 and leaves the caller's
// unit as it was.
TEST(EsgLineVectle, GivesTheUnitDirectionWithExactAxes)
{
    struct Case { Line line; Point unit; };
    const double h = std::sqrt(0.5);
    const Case cases[] = {
        {{{0, 0}, {3, 4}}, {0.6, 0.8}},   {{{0, 0}, {3, -4}}, {0.6, -0.8}},
        {{{0, 0}, {-3, -4}}, {-0.6, -0.8}}, {{{1, 1}, {2, 0}}, {h, -h}},
        {{{1, 1}, {1, 5}}, {0, 1}},       {{{1, 1}, {1, -5}}, {0, -1}},
        {{{1, 1}, {9, 1}}, {1, 0}},       {{{1, 1}, {-9, 1}}, {-1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(esgtest::Show(c.line.end));
        Line line = c.line;
        Point unit{};
        // An ASSERT leaves the whole test, so a failing row here also skips the rows after it.
        ASSERT_EQ(Esg_line_vectle(&line, &unit), 0);
        EXPECT_TRUE(Near(unit, c.unit, 1e-12));
    }
    Line degenerate{{3, 3}, {3, 3}};
    Point unit{7, 7};
    EXPECT_EQ(Esg_line_vectle(&degenerate, &unit), 1);
    EXPECT_TRUE(Near(unit, Point{7, 7}));
}

// A failing call still writes its output here: the rows with result 1 expect angle 0, not the 123
// set beforehand. That differs from the length and direction calls, which leave the output
// untouched.
TEST(EsgGetAngle, MeasuresDirectionsWithTheVerticalSnapAndTheNearZeroBand)
{
    struct Case { Point to; int result; double angle; };
    // The first row would measure about 89.43 degrees without the snap, and (-0.1, -3) about
    // 268.09 instead of 270. Of the last two rows, the first is about -0.0029 degrees and is
    // returned below zero, while -0.057 degrees is brought up to about 359.943, so callers must
    // accept a slightly negative angle.
    const Case cases[] = {
        {{0.05, 5}, 0, 90},                          // small x difference ignored
        {{0.05, 0.05}, 1, 0},                        // both within 0.1: fails with angle 0
        {{0.1, -0.1}, 1, 0},                         // the band includes 0.1
        {{-0.1, -3}, 0, 270},
        {{1, 1}, 0, 45},
        {{-1, -1}, 0, 225},
        {{-5, 0}, 0, 180},
        {{1, -std::sqrt(3.0)}, 0, 300},
        {{10, -0.0005}, 0, -0.0005 / 10 * 180 / 3.14159265358979323846},  // stays tiny negative
        {{10, -0.01}, 0, 360 + std::atan2(-0.01, 10) * 180 / 3.14159265358979323846},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(esgtest::Show(c.to));
        Point from{0, 0};
        Point to = c.to;
        double angle = 123.0;
        EXPECT_EQ(Esg_get_angle(&from, &to, &angle), c.result);
        EXPECT_NEAR(angle, c.angle, 1e-9);
    }
}

// The measure is start to point plus point to end, less the segment's length, so the tolerance is
// not a distance from the line: (5, 1) lies 1 away and still passes with a tolerance of 0.5.
TEST(EsgCheckOnPnt, ComparesThePathThroughThePointWithTheSegment)
{
    struct Case { Point p; double tolerance; int on; };
    // Past an end the excess counts twice: (10.2, 0) gives 10.2 + 0.2 - 10 = 0.4. For (11, 0) it
    // is 11 + 1 - 10 = 2, which a tolerance of 2.0 refuses and 2.0001 accepts.
    const Case cases[] = {
        {{5, 0}, 1e-6, 1},  {{0, 0}, 1e-6, 1},   {{10, 0}, 1e-6, 1},  // ends lie on it
        {{5, 1}, 0.5, 1},   {{5, 1}, 0.1, 0},                          // 2*sqrt(26) - 10 = 0.198
        {{10.2, 0}, 0.5, 1}, {{10.3, 0}, 0.5, 0},                      // 0.4 and 0.6 beyond
        {{11, 0}, 2.0, 0},  {{11, 0}, 2.0001, 1},                      // strictly below
    };
    for (const auto& c : cases) {
        // The tolerance belongs in the trace because the same point appears in several rows with
        // different answers.
        SCOPED_TRACE(esgtest::Show(c.p) + " tol " + std::to_string(c.tolerance));
        Line segment{{0, 0}, {10, 0}};
        Point p = c.p;
        EXPECT_EQ(Esg_check_onPnt(&segment, &p, c.tolerance), c.on);
    }
    // A segment shrunk to a point still works: at that point both distances and the length are 0,
    // so the excess is 0.
    Line point{{1, 1}, {1, 1}};
    Point at{1, 1};
    EXPECT_EQ(Esg_check_onPnt(&point, &at, 1e-9), 1);
}

// The side comes from the cross product of the line's direction and the offset to the point,
// positive on the left. The rows place the edge of the zero band near 0.1, so the distance that
// counts as on the line shrinks as the line grows.
TEST(EsgJudgePside, UsesAnAreaBandThatScalesWithTheLineLength)
{
    struct Case { Line line; Point p; int side; };
    // With length 1000 the products are 0.09 and 0.11, and with length 0.01 they are 0.0999 and
    // 0.1001, so both pairs straddle the same limit.
    const Case cases[] = {
        {{{0, 0}, {1000, 0}}, {500, 0.00009}, 0},  // 0.09 area: on the line
        {{{0, 0}, {1000, 0}}, {500, 0.00011}, 1},
        {{{0, 0}, {1000, 0}}, {500, -0.00011}, -1},
        {{{0, 0}, {0.01, 0}}, {0, 9.99}, 0},       // a short line: 10 units still count as on it
        {{{0, 0}, {0.01, 0}}, {0, 10.01}, 1},
        {{{0, 0}, {0.01, 0}}, {0, -10.01}, -1},
        {{{0, 0}, {0, 10}}, {-1, 5}, 1},           // left of an upward line
        {{{0, 0}, {0, 10}}, {1, 5}, -1},
        {{{2, 2}, {2, 2}}, {100, -50}, 0},         // degenerate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(esgtest::Show(c.line.end) + " " + esgtest::Show(c.p));
        Line line = c.line;
        Point p = c.p;
        // 42 is none of the three answers, so the degenerate row proves that 0 is really written.
        int side = 42;
        Esg_judge_pside(&line, &p, &side);
        EXPECT_EQ(side, c.side);
    }
}

TEST(EsgProjectP2l, DropsThePerpendicularOnTheInfiniteLine)
{
    struct Case { Point p; Line line; Point foot; };
    // Second row traced: (0, 2) times (2, 2) is 4, over the squared length 8 gives 0.5, and half
    // of (2, 2) is (1, 1).
    const Case cases[] = {
        {{3, 5}, {{0, 0}, {10, 0}}, {3, 0}},
        {{0, 2}, {{0, 0}, {2, 2}}, {1, 1}},
        {{-4, 7}, {{0, 0}, {2, 2}}, {1.5, 1.5}},   // beyond the segment
        {{9, 9}, {{1, 1}, {1, 1}}, {9, 9}},        // degenerate: the point itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(esgtest::Show(c.p));
        Point p = c.p;
        Line line = c.line;
        Point foot{};
        Esg_project_p2l(&p, &line, &foot);
        EXPECT_TRUE(Near(foot, c.foot, 1e-12));
    }
}

// The side point picks the side and nothing else: (5, 3) lies 3 away, yet the offset stays at the
// distance 2. The result keeps the direction of the input line.
TEST(EsgParallelLine, OffsetsTowardsTheSidePointOrToTheRight)
{
    struct Case { Line line; Point side; double distance; Line expected; };
    // The line to (3, 4) has length 5 and left normal (-0.8, 0.6); times 5 that is (-4, 3), which
    // added to both ends gives (-4, 3) and (-1, 7).
    const Case cases[] = {
        {{{0, 0}, {10, 0}}, {5, 3}, 2, {{0, 2}, {10, 2}}},
        {{{0, 0}, {10, 0}}, {5, -3}, 2, {{0, -2}, {10, -2}}},
        {{{0, 0}, {10, 0}}, {5, 0}, 2, {{0, -2}, {10, -2}}},  // on the line: right
        {{{0, 0}, {3, 4}}, {-4, 3}, 5, {{-4, 3}, {-1, 7}}},
        {{{0, 0}, {3, 4}}, {4, -3}, 5, {{4, -3}, {7, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(esgtest::Show(c.side));
        Line line = c.line;
        Point side = c.side;
        Line result{};
        ASSERT_EQ(Esg_parallel_line(&line, &side, c.distance, &result), 0);
        EXPECT_TRUE(NearLine(result, c.expected, 1e-12));
    }

    Line line{{0, 0}, {10, 0}};
    Line degenerate{{1, 1}, {1, 1}};
    Point side{5, 3};
    // Preset so that the last check can show that neither refusal, 1 for the line or 2 for the
    // distance, wrote a result.
    Line result{{7, 7}, {7, 7}};
    EXPECT_EQ(Esg_parallel_line(&degenerate, &side, 2, &result), 1);
    EXPECT_EQ(Esg_parallel_line(&line, &side, 0.0, &result), 2);
    EXPECT_TRUE(NearLine(result, {{7, 7}, {7, 7}}));
}

TEST(EsgRotate, TurnsEveryPointCounterClockwiseAboutTheCentre)
{
    Point center{1, 1};
    Point input[] = {{2, 1}, {1, 1}, {1, 3}};
    Point output[3] = {};
    // Offsets from the centre turn, not the coordinates: (1, 3) is (0, 2) from it, which becomes
    // (-2, 0) and lands on (-1, 1). The second point is the centre and stays put.
    Esg_rotate(90, &center, 3, input, output);
    EXPECT_TRUE(Near(output[0], Point{1, 2}, 1e-12));
    EXPECT_TRUE(Near(output[1], Point{1, 1}, 1e-12));
    EXPECT_TRUE(Near(output[2], Point{-1, 1}, 1e-12));

    Esg_rotate(-90, &center, 1, input, output);
    EXPECT_TRUE(Near(output[0], Point{1, 0}, 1e-12));

    // In place, and nothing for a count of 0.
    Esg_rotate(180, &center, 3, input, input);
    EXPECT_TRUE(Near(input[0], Point{0, 1}, 1e-12));
    EXPECT_TRUE(Near(input[2], Point{1, -1}, 1e-12));
    Point untouched[1] = {{8, 8}};
    // A turn by 45 degrees about (1, 1) would move (8, 8), so an unchanged value means nothing was
    // written.
    Esg_rotate(45, &center, 0, input, untouched);
    EXPECT_TRUE(Near(untouched[0], Point{8, 8}));
}

TEST(EsgMirror, ReflectsAcrossTheAxisOrCopiesForADegenerateOne)
{
    Point input[] = {{2, 0}, {3, 3}, {-1, 4}};
    Point output[3] = {};
    Line diagonal{{0, 0}, {1, 1}};
    // Mirroring across y = x swaps the coordinates, and (3, 3), lying on the axis, maps to itself.
    Esg_mirror(&diagonal, 3, input, output);
    EXPECT_TRUE(Near(output[0], Point{0, 2}, 1e-12));
    EXPECT_TRUE(Near(output[1], Point{3, 3}, 1e-12));
    EXPECT_TRUE(Near(output[2], Point{4, -1}, 1e-12));

    Line vertical{{5, 0}, {5, 1}};
    // Across x = 5 the new x is 2 * 5 - 2 = 8.
    Esg_mirror(&vertical, 1, input, output);
    EXPECT_TRUE(Near(output[0], Point{8, 0}, 1e-12));

    Line degenerate{{5, 5}, {5, 5}};
    // The output still holds (8, 0) and (4, -1) from the calls above, so the comparison passes
    // only if the points are really copied.
    Esg_mirror(&degenerate, 3, input, output);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(output[i], input[i]));
}
