// Fillets, circles touching two lines and common tangents of two circles in the 2D kernel.
#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/tests/esg_expect.h"

#include <gtest/gtest.h>

#include <cmath>

using esgtest::DistanceToLine;
using esgtest::Near;
using esgtest::NearLine;
using kxcomn::esg::Arcs;
using kxcomn::esg::Circle;
using kxcomn::esg::Line;
using kxcomn::esg::Point;

namespace {
const double kPI = 3.14159265358979323846;
// Point at the given angle and distance from the origin, which is where the lines of the cases
// using it cross.
Point Dir(double angleDeg, double length)
{
    return {length * std::cos(angleDeg * kPI / 180), length * std::sin(angleDeg * kPI / 180)};
}
}  // namespace

// The pick chooses which of the corners at the crossing is rounded. Both trimmed lines run outward
// from their tangent point, whichever way the input lines ran, as the first two cases show with
// the same expected result.
TEST(EsgFilletL2l, RoundsTheCornerHoldingThePickAndTrimsBothLines)
{
    // The tangent length is radius / tan(half the corner angle): 1 / tan(67.5) is about 0.4142.
    const double e = 1.0 / std::tan(67.5 * kPI / 180);  // corner to tangent point at 135 degrees
    const Point t2Obtuse = Dir(135, e);
    struct Case {
        const char* name; Point pick; Line first; Line second; double radius;
        Arcs arc; Line firstTrimmed; Line secondTrimmed;
    };
    // Arcs run counter-clockwise from start to end angle, so the upper left case goes from 270
    // through to 0. In the last case the pick's foot (-3, 0) is past the corner, off the first
    // line, but the pick's direction of about 126.9 degrees still lies within the 135 degree
    // corner.
    const Case cases[] = {
        {"right angle at the ends", {3, 3}, {{0, 0}, {10, 0}}, {{0, 0}, {0, 10}}, 2,
         {{2, 2}, 2, 180, 270}, {{2, 0}, {10, 0}}, {{0, 2}, {0, 10}}},
        {"lines running into the corner", {3, 3}, {{10, 0}, {0, 0}}, {{0, 10}, {0, 0}}, 2,
         {{2, 2}, 2, 180, 270}, {{2, 0}, {10, 0}}, {{0, 2}, {0, 10}}},
        {"crossing lines, upper left", {-3, 3}, {{-10, 0}, {10, 0}}, {{0, -10}, {0, 10}}, 2,
         {{-2, 2}, 2, 270, 0}, {{-2, 0}, {-10, 0}}, {{0, 2}, {0, 10}}},
        {"obtuse corner, foot outside it", {-3, 4}, {{0, 0}, {10, 0}}, {{0, 0}, {-10, 10}}, 1,
         {{e, 1}, 1, 225, 270}, {{e, 0}, {10, 0}}, {t2Obtuse, {-10, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Point pick = c.pick;
        Line first = c.first, second = c.second;
        Arcs arc{};
        Line firstTrimmed{}, secondTrimmed{};
        ASSERT_EQ(Esg_fillet_l2l(&pick, &first, &second, c.radius, &arc, &firstTrimmed,
                                 &secondTrimmed),
                  0);
        EXPECT_TRUE(Near(arc.center, c.arc.center, 1e-9));
        // Compared exactly, since the radius is expected back just as it was passed in.
        EXPECT_EQ(arc.radius, c.radius);
        EXPECT_NEAR(arc.startAngle, c.arc.startAngle, 1e-9);
        EXPECT_NEAR(arc.endAngle, c.arc.endAngle, 1e-9);
        EXPECT_TRUE(NearLine(firstTrimmed, c.firstTrimmed, 1e-9));
        EXPECT_TRUE(NearLine(secondTrimmed, c.secondTrimmed, 1e-9));
        // The arc touches both lines.
        EXPECT_NEAR(DistanceToLine(arc.center, first.start, first.end), c.radius, 1e-9);
        EXPECT_NEAR(DistanceToLine(arc.center, second.start, second.end), c.radius, 1e-9);
    }
}

// Codes 1 and 2 tell which line has no length, 3 is a radius of 0 and 4 a parallel pair.
TEST(EsgFilletL2l, NamesTheFailingStep)
{
    Point pick{3, 3};
    Line first{{0, 0}, {10, 0}}, second{{0, 0}, {0, 10}};
    Line degenerate{{1, 1}, {1, 1}}, parallel{{0, 5}, {10, 5}};
    Arcs arc{};
    Line a{}, b{};
    EXPECT_EQ(Esg_fillet_l2l(&pick, &degenerate, &second, 2, &arc, &a, &b), 1);
    EXPECT_EQ(Esg_fillet_l2l(&pick, &first, &degenerate, 2, &arc, &a, &b), 2);
    EXPECT_EQ(Esg_fillet_l2l(&pick, &first, &second, 0.0, &arc, &a, &b), 3);
    EXPECT_EQ(Esg_fillet_l2l(&pick, &first, &parallel, 2, &arc, &a, &b), 4);
    Point atCorner{0, 0};  // its foot on the first line is the corner itself
    // Code 1 comes back although both lines are valid, so it does not by itself mean a degenerate
    // first line.
    EXPECT_EQ(Esg_fillet_l2l(&atCorner, &first, &second, 2, &arc, &a, &b), 1);
}

// The centres lie on the two bisectors at radius / sin(half angle) from the crossing. For 60
// degrees that is 1 / sin(30) = 2 in the angle itself and 1 / sin(60), about 1.155, in its
// supplement.
TEST(EsgTangentArcL2l, FindsTheFourCirclesTouchingBothLines)
{
    struct Case { const char* name; Line first; Line second; double radius; Point centers[4]; };
    const double far = 1.0 / std::sin(30 * kPI / 180);   // on the bisector of the 60-degree angle
    const double near = 1.0 / std::sin(60 * kPI / 180);  // on the bisector of its supplement
    const Case cases[] = {
        {"right angle", {{-10, 0}, {10, 0}}, {{0, -10}, {0, 10}}, 2,
         {{2, 2}, {2, -2}, {-2, 2}, {-2, -2}}},
        {"60 degrees", {{-10, 0}, {10, 0}}, {{0, 0}, {5, 5 * std::sqrt(3.0)}}, 1,
         {Dir(30, far), Dir(210, far), Dir(300, near), Dir(120, near)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Line first = c.first, second = c.second;
        Circle circles[4] = {};
        ASSERT_EQ(Esg_tangentArc_l2l(&first, &second, c.radius, circles), 0);
        // Compared index by index, so the order is fixed too: 45, 315, 135, 225 degrees in the
        // first case and 30, 210, 300, 120 in the second.
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Near(circles[i].center, c.centers[i], 1e-9));
            EXPECT_EQ(circles[i].radius, c.radius);
            EXPECT_NEAR(DistanceToLine(circles[i].center, first.start, first.end), c.radius, 1e-9);
            EXPECT_NEAR(DistanceToLine(circles[i].center, second.start, second.end), c.radius,
                        1e-9);
        }
    }
}

TEST(EsgTangentArcL2l, NamesTheFailingStep)
{
    Line first{{-10, 0}, {10, 0}}, second{{0, -10}, {0, 10}};
    Line degenerate{{1, 1}, {1, 1}}, parallel{{0, 5}, {10, 5}};
    // Both offsets are 0.05, inside the 0.1 band in which Esg_get_angle fails.
    Line tiny{{0, 0}, {0.05, 0.05}};  // long enough to cross, too short for an angle
    // Both read as exactly vertical, yet far from parallel by their cross product.
    Line nearlyUp{{0, 0}, {0.1, 10}}, nearlyUpOther{{0, 0}, {-0.1, 10}};
    Circle circles[4] = {};
    EXPECT_EQ(Esg_tangentArc_l2l(&degenerate, &second, 1, circles), 1);
    EXPECT_EQ(Esg_tangentArc_l2l(&first, &degenerate, 1, circles), 2);
    EXPECT_EQ(Esg_tangentArc_l2l(&first, &second, 0, circles), 3);
    EXPECT_EQ(Esg_tangentArc_l2l(&first, &second, -1, circles), 3);
    EXPECT_EQ(Esg_tangentArc_l2l(&first, &parallel, 1, circles), 4);
    // Against this 100 long line the cross product of the tiny one is 0.05 * 100 = 5, so the call
    // gets past code 4 and reaches 5.
    Line longUp{{0, -50}, {0, 50}};
    EXPECT_EQ(Esg_tangentArc_l2l(&tiny, &longUp, 1, circles), 5);
    EXPECT_EQ(Esg_tangentArc_l2l(&nearlyUp, &nearlyUpOther, 1, circles), 6);
}

namespace {

// Each line runs from a point of the first circle to a point of the second and touches both.
void ExpectTangents(const Circle& a, const Circle& b, const Line* lines, int count)
{
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const Line& l = lines[i];
        EXPECT_NEAR(esgtest::Distance(l.start, a.center), a.radius, 1e-9);
        EXPECT_NEAR(esgtest::Distance(l.end, b.center), b.radius, 1e-9);
        // Circles touching from inside have tangents shrunk to the touching point, here (5, 0).
        // Such a line has no direction to measure a distance from.
        if (esgtest::Distance(l.start, l.end) > 1e-9) {
            EXPECT_NEAR(DistanceToLine(a.center, l.start, l.end), a.radius, 1e-9);
            EXPECT_NEAR(DistanceToLine(b.center, l.start, l.end), b.radius, 1e-9);
        }
    }
}

// Which side of the line a point lies: +1, -1.
int SideOf(const Line& l, Point p)
{
    // Cross product of the line's direction and the offset to the point, positive on the left.
    const double c = (l.end.x - l.start.x) * (p.y - l.start.y) -
                     (l.end.y - l.start.y) * (p.x - l.start.x);
    // A point exactly on the line falls to -1, so callers must pass points clearly off it.
    return c > 0 ? 1 : -1;
}

}  // namespace

TEST(EsgTangentLineC2c, GivesOuterTangentsAndCrossingOnesForCirclesApart)
{
    struct Case { const char* name; Circle a; Circle b; int count; };
    // Four lines need a centre distance above the sum of the radii: sqrt(74), about 8.6, against 3
    // in the second case. At 10 against 10 the crossing pair is already dropped. From a point
    // circle just two different tangents exist, so the four lines there coincide in pairs.
    const Case cases[] = {
        {"apart, equal radii", {{0, 0}, 1}, {{10, 0}, 1}, 4},
        {"apart, other radii", {{0, 0}, 2}, {{7, 5}, 1}, 4},
        {"overlapping", {{0, 0}, 5}, {{6, 0}, 5}, 2},
        {"touching", {{0, 0}, 5}, {{10, 0}, 5}, 2},
        {"touching inside", {{0, 0}, 5}, {{4, 0}, 1}, 2},
        {"a point and a circle", {{0, 0}, 0}, {{10, 0}, 2}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Circle a = c.a, b = c.b;
        Line lines[4] = {};
        int count = -1;
        ASSERT_EQ(Esg_tangentLine_c2c(&a, &b, lines, &count), 0);
        // Must stop here on a mismatch, because the count bounds the reading of the lines below.
        ASSERT_EQ(count, c.count);
        ExpectTangents(a, b, lines, count);
        // With radius 0 the tangents start at the centre of a itself, so the side of that centre
        // would be decided by rounding.
        if (count == 4 && a.radius > 0) {
            // Outer tangents keep both centres on one side, crossing ones run between them.
            EXPECT_EQ(SideOf(lines[0], a.center), SideOf(lines[0], b.center));
            EXPECT_EQ(SideOf(lines[1], a.center), SideOf(lines[1], b.center));
            EXPECT_NE(SideOf(lines[2], a.center), SideOf(lines[2], b.center));
            EXPECT_NE(SideOf(lines[3], a.center), SideOf(lines[3], b.center));
        }
    }
    // The outer tangents of equal circles lie at the circles' tops and bottoms.
    Circle a{{0, 0}, 1}, b{{10, 0}, 1};
    Line lines[4] = {};
    int count = 0;
    ASSERT_EQ(Esg_tangentLine_c2c(&a, &b, lines, &count), 0);
    // The order is fixed: looking from the first circle to the second, the left outer tangent
    // comes first.
    EXPECT_TRUE(NearLine(lines[0], {{0, 1}, {10, 1}}, 1e-12));
    EXPECT_TRUE(NearLine(lines[1], {{0, -1}, {10, -1}}, 1e-12));
}

// All the causes share result 1, and the count keeps its preset 7, so a caller must check the
// result before using the count.
TEST(EsgTangentLineC2c, FailsWithoutACommonTangent)
{
    struct Case { const char* name; Circle a; Circle b; };
    // A single tiny radius is no reason to refuse, as radius 0 beside 2 works above; here both are
    // tiny. In the last two cases the centre distance 1 is below the radius difference 4, tried in
    // both orders.
    const Case cases[] = {
        {"same centre", {{3, 3}, 1}, {{3, 3}, 2}},
        {"radii too small", {{0, 0}, 0.004}, {{10, 0}, 0.005}},
        {"centres too close for an angle", {{0, 0}, 1}, {{0.05, 0.05}, 1}},
        {"one inside the other", {{0, 0}, 5}, {{1, 0}, 1}},
        {"the other inside the one", {{1, 0}, 1}, {{0, 0}, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Circle a = c.a, b = c.b;
        Line lines[4] = {};
        int count = 7;
        EXPECT_EQ(Esg_tangentLine_c2c(&a, &b, lines, &count), 1);
        EXPECT_EQ(count, 7);
    }
}
