// The supports' plan geometry on the cases the member layouts depend on.
#include "AddIn/KxSupport/geom/plan_geometry.h"

#include "AddIn/KxSupport/geom/placement_record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using host::Point3d;
using namespace kxsupport;

// Angles run from 0 up to a full turn, so a direction below the x axis gives a large positive
// angle: (1,-1) is 2 pi - pi/4, not -pi/4.
TEST(PlanGeometry, PlanAngleCoversEveryQuadrantAndRefusesAZeroLength)
{
    const struct {
        Point3d to;
        double angle;
    } cases[] = {{{0, -1, 0}, 4.712388980384685},           {{-1, 0, 0}, kPi},
                 {{1, -1, 0}, kTwoPi - 0.7853981633974475}, {{0, 1, 0}, 1.570796326794895},
                 {{1, 1, 0}, 0.7853981633974475},           {{1, 0, 0}, 0.0}};
    for (const auto& c : cases) {
        double angle = -1.0;
        EXPECT_TRUE(PlanAngle({0, 0, 0}, c.to, angle)) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(angle, c.angle, 1e-12) << c.to.x << "," << c.to.y;
    }
    // A length of 0.000001 counts as none. The angle is set to 0 even then, so a caller cannot
    // keep its old value through a failed call.
    double angle = -1.0;
    EXPECT_FALSE(PlanAngle({0, 0, 0}, {0.000001, 0, 0}, angle));
    EXPECT_EQ(angle, 0.0);
}

// The result tells where the crossing of the endless lines lies: 4 in both segments, 1 in the
// second only, 2 in the first only, 3 in neither. Parallel lines give 0 and a zeroed point.
TEST(PlanGeometry, IntersectLinesTellsWhichSegmentsHoldThePoint)
{
    Point3d point;
    EXPECT_EQ(IntersectLines({0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 5, 0}, point), 4);
    EXPECT_NEAR(point.x, 5.0, 1e-12);
    EXPECT_NEAR(point.y, 0.0, 1e-12);
    EXPECT_EQ(IntersectLines({0, 0, 0}, {10, 0, 0}, {20, -5, 0}, {20, 5, 0}, point), 1);
    EXPECT_NEAR(point.x, 20.0, 1e-12);
    EXPECT_EQ(IntersectLines({0, 0, 0}, {10, 0, 0}, {5, 8, 0}, {5, 5, 0}, point), 2);
    EXPECT_EQ(IntersectLines({0, 0, 0}, {10, 0, 0}, {20, 8, 0}, {20, 5, 0}, point), 3);
    EXPECT_EQ(IntersectLines({0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 5, 0}, point), 0);
    EXPECT_EQ(point.x, 0.0);
    EXPECT_EQ(point.y, 0.0);
}

// Seen along the line, -1 is left and 1 is right. Points on the line itself are 0 within the
// segment, 2 before its start and 3 past its end.
TEST(PlanGeometry, PointSideAgainstAHorizontalLine)
{
    const struct {
        Point3d p;
        int side;
    } cases[] = {{{5, 5, 0}, -1}, {{5, -5, 0}, 1}, {{5, 0, 0}, 0},
                 {{-5, 0, 0}, 2}, {{15, 0, 0}, 3}, {{0.0005, 0, 0}, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PointSide({0, 0, 0}, {10, 0, 0}, c.p), c.side) << c.p.x << "," << c.p.y;
}

TEST(PlanGeometry, RadToDegRemovesOneTurnOnly)
{
    EXPECT_DOUBLE_EQ(RadToDeg(7.0), (7.0 - 6.28318530717958) / 3.14159265358979 * 180.0);
    // 13 radians is more than two turns. One turn taken off leaves about 6.717, or some 384.8
    // degrees, so the result can still exceed 360.
    EXPECT_DOUBLE_EQ(RadToDeg(13.0), (13.0 - 6.28318530717958) / 3.14159265358979 * 180.0);
    EXPECT_DOUBLE_EQ(RadToDeg(kPi), 180.0);
    EXPECT_DOUBLE_EQ(DegToRad(180.0), kPi);
}

// The height of the input is dropped, not carried over: 30 and 10 both become 0, and the 100
// between the last two points adds nothing to the 3-4-5 distance.
TEST(PlanGeometry, PolarAndMidPointsLieAtHeightZero)
{
    const Point3d polar = PolarPoint({1, 2, 30}, kPi / 2, 5);
    EXPECT_NEAR(polar.x, 1.0, 1e-9);
    EXPECT_NEAR(polar.y, 7.0, 1e-9);
    EXPECT_EQ(polar.z, 0.0);
    const Point3d mid = MidPoint({0, 0, 10}, {4, 2, 10});
    EXPECT_EQ(mid.x, 2.0);
    EXPECT_EQ(mid.y, 1.0);
    EXPECT_EQ(mid.z, 0.0);
    EXPECT_DOUBLE_EQ(PlanDistance({0, 0, 0}, {3, 4, 100}), 5.0);
}

}  // namespace

namespace {

using namespace kxsupport;

TEST(PlanGeometry, DirectionsGiveTheUnitDirectionAndALeaningReference)
{
    // The end is rewritten by the call, so it has to be a variable. Its plan length 5 goes into y
    // and its height becomes 0; the reference runs from the start's height 10 down to that point,
    // as (5, -10) divided by the root of 125.
    host::Point3d end{3, 4, 10};
    host::Vector3d direction;
    host::Vector3d reference;
    ASSERT_TRUE(Directions({0, 0, 10}, end, direction, reference));
    EXPECT_NEAR(direction.x, 0.6, 1e-12);
    EXPECT_NEAR(direction.y, 0.8, 1e-12);
    EXPECT_NEAR(direction.z, 0.0, 1e-12);
    EXPECT_NEAR(end.y, 5.0, 1e-12);
    EXPECT_EQ(end.z, 0.0);
    EXPECT_NEAR(reference.y, 5.0 / std::sqrt(125.0), 1e-12);
    EXPECT_NEAR(reference.z, -10.0 / std::sqrt(125.0), 1e-12);
    // A plan length of 0.01 is already too short to give a direction.
    host::Point3d near{0.01, 0, 0};
    EXPECT_FALSE(Directions({0, 0, 0}, near, direction, reference));
}

TEST(PlanGeometry, SlantEdgeDropOfALevelAndASlopedMember)
{
    // Level: the edge half a width off the axis meets the start's vertical L tan(b) away.
    EXPECT_NEAR(SlantEdgeDrop({0, 0, 0}, {1000, 0, 0}, 100),
                1000.0 * 50.0 / std::sqrt(1000.0 * 1000.0 - 50.0 * 50.0), 1e-6);
    // At 45 degrees the half width 50 is stretched by the root of 2, to about 70.71. For the level
    // member above, the drop is about 50.06, a little more than the half width.
    EXPECT_NEAR(SlantHalfWidth({0, 0, 0}, {1000, 0, 1000}, 100), 50.0 * std::sqrt(2.0), 1e-9);
}

}  // namespace

namespace {

// A copy must keep its own points when the record it was taken from is changed later.
TEST(PlacementRecord, StartsZeroedAndCopiesByValue)
{
    kxsupport::PlacementRecord record;
    for (const host::Point3d& p : record.points)
        EXPECT_TRUE(p.x == 0.0 && p.y == 0.0 && p.z == 0.0);
    record.points[kxsupport::PlacementRecord::kWallPoint] = {1, 2, 0};
    const kxsupport::PlacementRecord copy = record;
    record.points[kxsupport::PlacementRecord::kWallPoint].x = 5;
    EXPECT_EQ(copy.points[kxsupport::PlacementRecord::kWallPoint].x, 1.0);
}

}  // namespace
