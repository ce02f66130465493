// Geometric rules of the route engines: directions, sides, feet, rectangles, the end outside a
// part, the inside test against a hidden-line outline and the corrected-point search.
#include "kxcomn/data/route/route_geometry_rules.h"

#include "hostutil/entities.h"
#include "kxcomn/data/tests/route_rules_fixture.h"

#include "host/db/entities/line.h"

#include <cmath>
#include <numbers>

namespace kxcomn_test {
namespace {

// Feeds hand-computed coordinates to the RuleComn_ geometry functions and checks the codes and
// points they give back. The plain tests need no drawing, while those on RouteGeometryPartTest
// first place parts, because the rules they call take a part's id or entity. At keeps every input
// in the plane z = 0, and Toward supplies directions by angle. The meaning of a result code
// differs from function to function, so each test fixes the codes of its own rule.
host::Point3d At(double x, double y)
{
    return {x, y, 0};
}

// A point at the angle (degrees) seen from the origin.
host::Point3d Toward(double degrees)
{
    // The radius of 100 has no influence on the angle. Cosine and sine leave tiny remainders, so
    // Toward(90) has an x near 0 but not exactly 0.
    const double rad = degrees * std::numbers::pi / 180.0;
    return {100 * std::cos(rad), 100 * std::sin(rad), 0};
}

TEST(RouteGeometryRules, WholeDegreeDirections)
{
    // Two equal points have no direction, and the rule answers 0 for them rather than an error.
    EXPECT_EQ(RuleComn_getIntAngle(At(5, 5), At(5, 5)), 0);
    EXPECT_EQ(RuleComn_getIntAngle(At(0, 0), At(0, 10)), 90);
    EXPECT_EQ(RuleComn_getIntAngle(At(0, 0), At(-10, 0)), 180);
    // 359.7 rounds to 360, which must wrap to 0, so the result stays in 0 to 359. 271.4 rounds
    // down to 271.
    EXPECT_EQ(RuleComn_getIntAngle(At(0, 0), Toward(359.7)), 0);
    EXPECT_EQ(RuleComn_getIntAngle(At(0, 0), Toward(271.4)), 271);
}

TEST(RouteGeometryRules, DirectionsAgreeWithinOneDegree)
{
    struct Case {
        double first, second;
        bool modulo;
        bool agree;
    };
    // With the flag set, opposite directions count as the same, as 90 and 270 do. Across zero, 0.6
    // and 359.3 are 1.3 degrees apart, or 2 once rounded to 1 and 359, so they disagree by either
    // measure.
    const Case cases[] = {
        {90, 270, false, false},    {90, 270, true, true},  {10.4, 11.3, false, true},
        {0.6, 359.3, false, false}, {10, 12, false, false}, {45, 45.2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second << " " << c.modulo);
        EXPECT_EQ(
            RuleComn_isDirection(At(0, 0), Toward(c.first), At(0, 0), Toward(c.second), c.modulo),
            c.agree);
    }
}

TEST(RouteGeometryRules, SidesOfAPoint)
{
    EXPECT_EQ(RuleComn_isSide(At(0, 0), At(10, 0), At(5, 1)), 2);
    // This rule has no answer for "on the line": such a point counts as side 2. RuleComn_isSide1
    // below returns 0 for it.
    EXPECT_EQ(RuleComn_isSide(At(0, 0), At(10, 0), At(5, 0)), 2);
    EXPECT_EQ(RuleComn_isSide(At(0, 0), At(10, 0), At(5, -1)), 1);

    struct Case {
        host::Point3d a, b, p;
        int side;
    };
    // The tolerance for "on the line" lies between 0.05 and 0.2. Reversing the horizontal line
    // from (10, 0) to (0, 0) still gives 2 for a point above it, so there the side does not follow
    // the drawing direction. For the vertical line, 1 is the right and 2 the left.
    const Case cases[] = {
        {At(0, 0), At(10, 0), At(3, 0.05), 0},  {At(0, 0), At(10, 0), At(3, 0.2), 2},
        {At(0, 0), At(10, 0), At(3, -0.2), 1},  {At(10, 0), At(0, 0), At(3, 0.2), 2},
        {At(0, 0), At(0, 10), At(0.2, 3), 1},   {At(0, 0), At(0, 10), At(-0.2, 3), 2},
        {At(0, 0), At(10, 10), At(5.05, 5), 0}, {At(0, 0), At(10, 10), At(8, 5), 1},
        {At(0, 0), At(10, 10), At(2, 5), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(RuleComn_isSide1(c.a, c.b, c.p), c.side);
    }
}

TEST(RouteGeometryRules, PerpendicularFeet)
{
    // One foot on the target segment is enough. The feet here are at x = 5 and x = 50, and 5 lies
    // within 0 to 10.
    EXPECT_TRUE(RuleComn_isLine(At(5, 50), At(50, 50), At(0, 0), At(10, 0)));
    EXPECT_TRUE(RuleComn_isLine(At(-5, 50), At(8, -50), At(0, 0), At(10, 0)));
    // The feet at -5 and 15 span the whole target, yet neither falls on it, so the answer is
    // false.
    EXPECT_FALSE(RuleComn_isLine(At(-5, 50), At(15, -50), At(0, 0), At(10, 0)));
    // Only the foot counts, not the distance: 20 below the line still gives 1 while x stays within
    // 0 to 10.
    EXPECT_EQ(RuleComn_isOnLine(At(0, 0), At(10, 0), At(5, -20)), 1);
    EXPECT_EQ(RuleComn_isOnLine(At(0, 0), At(10, 0), At(12, -20)), 0);
}

TEST(RouteGeometryRules, PointsOnTheRectangleBorderAreOutside)
{
    const host::Extents3d box(At(0, 0), At(10, 10));
    EXPECT_EQ(RuleComn_PtInRect(box, At(5, 5)), 1);
    EXPECT_EQ(RuleComn_PtInRect(box, At(10, 5)), 0);
    EXPECT_EQ(RuleComn_PtInRect(box, At(5, 0)), 0);
    EXPECT_EQ(RuleComn_PtInRect(box, At(11, 5)), 0);
}

TEST(RouteGeometryRules, CorrectPointFansRaysAtTheStep)
{
    // Line A along x; from B1 = (3, 5) rays at 1-degree steps: the one through (3, 0) hits A
    // nearest B0 = (3, -1).
    host::Point3d out(99, 99, 0);
    // Moving one degree off the vertical shifts the hit on A by 5 * tan(1°), about 0.087, so (3,
    // 0) is the hit nearest B0, at distance 1. The preset (99, 99) shows that the output was
    // written.
    EXPECT_EQ(RuleComn_getCorrectPoint(1, {At(0, 0), At(10, 0)}, {At(3, -1), At(3, 5)},
                                       host::Intersect::ExtendBoth, out),
              0);
    EXPECT_NEAR(out.x, 3, 1e-9);
    EXPECT_NEAR(out.y, 0, 1e-9);

    host::Point3d untouched(7, 7, 0);
    // B runs parallel to A here. The call fails with -1 and must leave the output point as the
    // caller set it.
    EXPECT_EQ(RuleComn_getCorrectPoint(1, {At(0, 0), At(10, 0)}, {At(0, 3), At(10, 3)},
                                       host::Intersect::ExtendBoth, untouched),
              -1);
    EXPECT_TRUE(SamePoint(untouched, At(7, 7)));
    EXPECT_EQ(RuleComn_getCorrectPoint(0, {At(0, 0), At(10, 0)}, {At(3, -1), At(3, 5)},
                                       host::Intersect::ExtendBoth, untouched),
              -1);
    // A negative step would never reach the half turn.
    EXPECT_EQ(RuleComn_getCorrectPoint(-1, {At(0, 0), At(10, 0)}, {At(3, -1), At(3, 5)},
                                       host::Intersect::ExtendBoth, untouched),
              -1);
}

TEST(RouteGeometryRules, CorrectPointOverFourPoints)
{
    const std::vector<host::Point3d> p = {At(0, 0), At(10, 0), At(4, 5), At(4, 9)};
    host::Point3d out(1, 1, 0);
    // A step of 0 is refused with -1 in this overload too, before the valid call with step 1.
    EXPECT_EQ(RuleComn_getCorrectPoint(0, p, At(4, 0), 2, host::Intersect::ExtendBoth, out), -1);
    EXPECT_EQ(RuleComn_getCorrectPoint(1, p, At(4, 0), 2, host::Intersect::ExtendBoth, out), 0);
    EXPECT_NEAR(out.x, 4, 1e-9);
    EXPECT_NEAR(out.y, 0, 1e-9);
    // Rays that only meet the line before its start are not collected.
    host::Point3d kept(1, 1, 0);
    const std::vector<host::Point3d> behind = {At(0, 0), At(10, 0), At(-50, 1), At(-50, 9)};
    // Result 1 differs from the -1 for a bad step: the arguments are usable, but no point was
    // found. At 90-degree steps the vertical ray meets the x axis at (-50, 0), 50 before the line
    // starts, and the horizontal one never meets it.
    EXPECT_EQ(
        RuleComn_getCorrectPoint(90, behind, At(0, 0), 2, host::Intersect::OnBothOperands, kept),
        1);
    EXPECT_TRUE(SamePoint(kept, At(1, 1)));
}

class RouteGeometryPartTest : public RouteRulesFixture {};

TEST_F(RouteGeometryPartTest, EndOutsideAPart)
{
    const host::ObjectId valve = Valve(At(50, 0));
    // Written by hand to match the valve, which reaches 5 to each side of its insertion point.
    const host::Extents3d box(At(45, -5), At(55, 5));
    // One end inside: the other one.
    EXPECT_TRUE(SamePoint(RuleComn_IntersectPoint(box, At(50, 0), At(100, 0), valve), At(100, 0)));
    // The inside end comes second and is 2 away from the insertion point, so neither argument
    // order nor an exact hit on the insertion point may matter.
    EXPECT_TRUE(SamePoint(RuleComn_IntersectPoint(box, At(0, 0), At(52, 0), valve), At(0, 0)));
    // Wholly outside and aimed at the insertion point: the end farther from it.
    EXPECT_TRUE(SamePoint(RuleComn_IntersectPoint(box, At(30, 0), At(0, 0), valve), At(0, 0)));
    // Same segment reversed. From the insertion point at x = 50 the ends are 20 and 50 away, so
    // (0, 0) wins in both orders.
    EXPECT_TRUE(SamePoint(RuleComn_IntersectPoint(box, At(0, 0), At(30, 0), valve), At(0, 0)));
    // Starting at the insertion point, along the box's border: the other end, which is outside.
    const host::ObjectId corner = Valve(At(200, 0));
    // The insertion point (200, 0) is a corner of this box, and RuleComn_PtInRect counts border
    // points as outside. The other end lies 15 beyond the top edge at y = 115.
    const host::Extents3d bend(At(85, 0), At(200, 115));
    EXPECT_TRUE(SamePoint(RuleComn_IntersectPoint(bend, At(200, 0), At(200, 130), corner),
                          At(200, 130)));
    EXPECT_TRUE(SamePoint(RuleComn_IntersectPoint(bend, At(200, 130), At(200, 0), corner),
                          At(200, 130)));
    // Missing the box: a.
    EXPECT_TRUE(SamePoint(RuleComn_IntersectPoint(box, At(0, 50), At(10, 50), valve), At(0, 50)));
}

TEST_F(RouteGeometryPartTest, InsideByRayAgainstTheHiddenOutline)
{
    const host::ObjectId valve = Valve(At(50, 0), 10);
    builder.Piece(L"RT-FAR", At(0, 0), At(500, 300), 1);  // reaches far enough for the ray
    // The answer is not a plain yes or no: 1 is inside, 0 outside, -1 an id that names no part,
    // and 2 a separate answer. Testing for nonzero would therefore be wrong.
    EXPECT_EQ(RuleComn_IsinSide(valve, At(50, 0)), 1);
    EXPECT_EQ(RuleComn_IsinSide(valve, At(20, -10)), 2);
    EXPECT_EQ(RuleComn_IsinSide(valve, At(80, 0)), 0);
    EXPECT_EQ(RuleComn_IsinSide(host::ObjectId(), At(80, 0)), -1);
}

TEST_F(RouteGeometryPartTest, InsertionPositionAndCorners)
{
    const host::ObjectId valve = Valve(At(50, 7));
    EXPECT_TRUE(SamePoint(RuleComn_getInsertPos(valve), At(50, 7)));
    // A null id yields the default point, which a caller cannot tell from a part inserted at the
    // origin.
    EXPECT_TRUE(SamePoint(RuleComn_getInsertPos(host::ObjectId()), host::Point3d()));

    host::Line loose(host::Point3d(1, 2, 3), host::Point3d(4, 6, 8));
    std::vector<host::Point3d> corners{At(9, 9)};
    // The list starts with one old point and must end with exactly two, so the rule replaces its
    // content. Both corners lose their z.
    RuleComn_getRang(&loose, &corners);
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_TRUE(SamePoint(corners[0], host::Point3d(1, 2, 0)));
    EXPECT_TRUE(SamePoint(corners[1], host::Point3d(4, 6, 0)));

    auto opened = host::OpenForRead<host::Entity>(valve);
    ASSERT_TRUE(opened);
    RuleComn_getRang(opened.get(), &corners);
    ASSERT_EQ(corners.size(), 2u);
    // The valve sits at (50, 7) and reaches 5 each way, which gives 45 for the lowest x and 12 for
    // the highest y.
    EXPECT_NEAR(corners[0].x, 45, 1e-9);
    EXPECT_NEAR(corners[1].y, 12, 1e-9);
}

}  // namespace
}  // namespace kxcomn_test
