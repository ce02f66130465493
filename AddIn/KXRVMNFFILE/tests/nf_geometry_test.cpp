// The NF geometry services: plan angles, coincidence within 0.5, ranges, unit vectors, part axes,
// shared ends, block axis lines and line crossings.
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"

#include "AddIn/KXRVMNFFILE/tests/nf_drawing_fixture.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using host::Point3d;
// Checks the NfGeo services with literal points whose results can be worked out by hand. Only the
// block axis lines need a drawing, so they have a fixture of their own at the end.
constexpr double kPi = std::numbers::pi;

TEST(NfGeometry, PlanAnglesOfTheAxisDirections)
{
    const Point3d origin;
    // Angles run counterclockwise from 0 towards 2 pi, so a point straight below gives 3 pi / 2
    // and not a negative angle.
    EXPECT_DOUBLE_EQ(NfGeo_PlanAngle(origin, {0, -100, 0}), 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(NfGeo_PlanAngle(origin, {-100, 0, 0}), kPi);
    EXPECT_DOUBLE_EQ(NfGeo_PlanAngle(origin, {0.3, 0.3, 0}), 0.0);  // closer than 0.5
    EXPECT_DOUBLE_EQ(NfGeo_PlanAngle(origin, {100, -100, 0}), 7 * kPi / 4);
    // Preset to 5 to show that the output is overwritten with 0 even when the points are too close
    // for a direction.
    double angle = 5;
    EXPECT_EQ(NfGeo_PlanAngleChecked(origin, {0.1, 0, 0}, angle), 0);
    EXPECT_EQ(angle, 0.0);
}

TEST(NfGeometry, ComparesPointsWithinHalfAUnitByMode)
{
    // In plan the points are about 0.57 apart, yet mode 0 matches them, so x and y are each held
    // against 0.5 rather than the distance. Mode 0 also ignores the 9 in height. An unknown mode
    // such as 7 matches nothing, not even a point with itself.
    const Point3d p(0, 0, 0), q(0.4, 0.4, 9);
    EXPECT_EQ(NfGeo_SamePoint(p, q, 0), 1);
    EXPECT_EQ(NfGeo_SamePoint(p, q, 1), 0);
    EXPECT_EQ(NfGeo_SamePoint(p, q, 2), 0);
    EXPECT_EQ(NfGeo_SamePoint(p, p, 7), 0);
}

TEST(NfGeometry, BetweenIsStrictOrHalfAUnitWide)
{
    struct Case { double a, b, c; bool strict; bool expected; };
    // The bounds are given high end first, so their order does not matter. Strict excludes the
    // bound itself; otherwise 10.4 still passes and 10.6 does not.
    const Case cases[] = {
        {5, 10, 0, true, true}, {10, 10, 0, true, false}, {10.4, 10, 0, false, true},
        {10.6, 10, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(NfGeo_Between(c.a, c.b, c.c, c.strict), c.expected);
    }
}

TEST(NfGeometry, UnitVectorNeedsHalfAUnit)
{
    host::Vector3d v(7, 7, 7);
    EXPECT_FALSE(NfGeo_UnitVector({0, 0, 0}, {0.4, 0, 0}, v));
    // A refused vector keeps its earlier value, so callers must check the result before using it.
    EXPECT_EQ(v.x, 7.0);
    EXPECT_TRUE(NfGeo_UnitVector({0, 0, 0}, {0, 0, 5}, v));
    EXPECT_DOUBLE_EQ(v.z, 1.0);
}

TEST(NfGeometry, PartAxesOfAnUprightAndALyingPart)
{
    host::Vector3d x, y;
    Point3d a, b;
    ASSERT_TRUE(NfGeo_PartAxes(0.0, {0, 0, 1}, x, y, a, b));
    EXPECT_NEAR(x.x, 1.0, 1e-12);
    EXPECT_NEAR(y.y, 1.0, 1e-12);
    // For the lying part y is the normal crossed with x: (1,0,0) x (0,0,1) = (0,-1,0). A rotation
    // of 0.3 about the same normal is refused.
    ASSERT_TRUE(NfGeo_PartAxes(kPi / 2, {1, 0, 0}, x, y, a, b));
    EXPECT_NEAR(x.z, 1.0, 1e-12);
    EXPECT_NEAR(y.x, 0.0, 1e-12);
    EXPECT_NEAR(y.y, -1.0, 1e-12);
    EXPECT_FALSE(NfGeo_PartAxes(0.3, {1, 0, 0}, x, y, a, b));
}

TEST(NfGeometry, SharedEndsGiveTheIndicesOfBothLists)
{
    // Preset to 9, which is no valid index here, so that both a match and the -1 written on
    // failure show up.
    int first = 9, second = 9;
    EXPECT_TRUE(NfGeo_SharedEndPlan({{0, 0, 0}, {100, 0, 0}}, {{100, 0, 0}, {100, 50, 0}}, &first,
                                    &second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(NfGeo_SharedEndPlan({{0, 0, 0}, {100, 0, 0}}, {{200, 0, 0}, {300, 0, 0}}, &first,
                                     &second));
    EXPECT_EQ(first, -1);
    // The plan test ignores the 500 in height and accepts null for indices the caller does not
    // need. The 3D test refuses the same points.
    EXPECT_TRUE(NfGeo_SharedEndPlan({{0, 0, 0}, {100, 0, 0}}, {{0, 0, 500}, {9, 9, 9}}, nullptr,
                                    nullptr));
    EXPECT_FALSE(NfGeo_SharedEnd3d({{0, 0, 0}, {100, 0, 0}}, {{0, 0, 500}, {9, 9, 9}}, &first,
                                   &second));
}

TEST(NfGeometry, ParallelLinesDoNotMeetAndLeaveTheOutputAlone)
{
    Point3d x(5, 5, 5);
    EXPECT_FALSE(NfGeo_IntersectLines({0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 5, 0}, x));
    EXPECT_EQ(x.x, 5.0);
    EXPECT_TRUE(NfGeo_IntersectLines({0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 5, 0}, x));
    EXPECT_NEAR(x.x, 5.0, 1e-9);
    EXPECT_NEAR(x.y, 0.0, 1e-9);
}

class NfBlockAxisLines : public ::testing::Test {
protected:
    host::ObjectId PlaceBlock(const std::wstring& name, int connectionPoints)
    {
        std::vector<Point3d> connections;
        for (int i = 0; i < connectionPoints; ++i)
            connections.emplace_back(i * 100.0, 0, 0);
        // One line runs along the connection points at y = 50, the other crosses at the first
        // connection point. They come back in that order with flags 0 and 1.
        const host::ObjectId block =
            drawing.Block(name, connections, {{{0, 50, 0}, {100, 50, 0}}, {{0, -50, 0}, {0, 50, 0}}});
        return drawing.Reference(block, {1000, 0, 0});
    }

    nf_test::NfDrawing drawing;
};

TEST_F(NfBlockAxisLines, TakesTheLinesAlongAndAtTheTwoConnectionPoints)
{
    std::vector<Point3d> starts, ends;
    std::vector<int> flags;
    EXPECT_EQ(NfGeo_BlockAxisLines(PlaceBlock(L"AXIS2", 2), starts, ends, flags), 2);
    EXPECT_EQ(flags, (std::vector<int>{0, 1}));
    // The line starts at x = 0 in the block and the reference stands at 1000, so the results are
    // in drawing coordinates.
    EXPECT_DOUBLE_EQ(starts[0].x, 1000.0);
    EXPECT_EQ(NfGeo_BlockAxisLines(PlaceBlock(L"AXIS3", 3), starts, ends, flags), -1);
    EXPECT_EQ(NfGeo_BlockAxisLines(host::ObjectId{}, starts, ends, flags), -1);
}

}  // namespace
