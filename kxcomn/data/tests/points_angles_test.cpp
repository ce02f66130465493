// Points at distances and angles, angles between points and the nearer of two points.
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/segment_feet.h"
#include "kxcomn/data/angle_snap.h"
#include "kxcomn/data/tests/esg_expect.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>

using esgtest::Near;
using host::Point3d;

namespace {
const double kPiAngles = 3.14159265358979323846;
}

TEST(RootComnPointRotation, PlacesPointsByDistanceAndAngle)
{
    struct Case { double distance; double angleDeg; Point3d expected; };
    const Point3d base(1, 2, 3);
    const Case cases[] = {
        {0, 37, base}, {0, -90, base}, {0, 1e9, base},  // distance 0: the base for any angle
        {10, 0, {11, 2, 3}},                           // straight along +X, z kept
        {10, -90, {1, -8, 3}},
        {10, 90, {1, 12, 3}},
        {10, 540, {-9, 2, 3}},                          // normalised to 180
        {2 * std::sqrt(2.0), 45, {3, 4, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " at " + std::to_string(c.angleDeg));
        Point3d point;
        RootComn_PointRotation2(base, c.distance, c.angleDeg, point);
        EXPECT_TRUE(Near(point, c.expected, 1e-9));
    }
    Point3d point;
    RootComn_PointRotation2(Point3d(0, 0, 0), 10, -90, point);
    EXPECT_TRUE(Near(point, Point3d(0, -10, 0), 1e-12));

    double x = 0, y = 0;
    RootComn_PointRotation(1, 1, 2, 180, x, y);
    EXPECT_NEAR(x, -1, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    RootComn_PointRotation(1, 1, 2, -270, x, y);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 3, 1e-12);

    RootComn_PointRotation3(base, 4, kPiAngles / 2, point);
    EXPECT_TRUE(Near(point, Point3d(1, 6, 3), 1e-12));
    RootComn_PointRotation3(base, 4, -kPiAngles, point);
    EXPECT_TRUE(Near(point, Point3d(-3, 2, 3), 1e-12));
}

TEST(RootComnPointRotation4, TakesTheAngleAsGivenWhichIsPeriodicAnyway)
{
    Point3d at450, at90;
    RootComn_PointRotation4(Point3d(0, 0, 0), 10, 450, at450);
    RootComn_PointRotation4(Point3d(0, 0, 0), 10, 90, at90);
    EXPECT_TRUE(Near(at450, Point3d(0, 10, 0), 1e-9));
    EXPECT_TRUE(Near(at450, at90, 1e-9));
    Point3d same;
    RootComn_PointRotation4(Point3d(5, 5, 5), 0, 450, same);
    EXPECT_TRUE(Near(same, Point3d(5, 5, 5)));
}

TEST(RootComn2PointRotation, TurnsAPointAboutACentre)
{
    struct Case { Point3d center; Point3d point; double angleDeg; Point3d expected; };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 90, {0, 10, 0}},
        {{0, 0, 0}, {10, 0, 0}, -90, {0, -10, 0}},
        {{1, 1, 0}, {2, 1, 4}, 180, {0, 1, 4}},       // the point keeps its z
        {{0, 0, 0}, {0, 5, 0}, 720 + 90, {-5, 0, 0}},
        {{2, 2, 0}, {2, 2, 0}, 45, {2, 2, 0}},         // the centre itself stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(esgtest::Show(c.point) + " by " + std::to_string(c.angleDeg));
        Point3d point = c.point;
        EXPECT_EQ(RootComn_2PointRotation(c.center, point, c.angleDeg), 0);
        EXPECT_TRUE(Near(point, c.expected, 1e-9));
    }
}

TEST(RootComnGet2PointAngle, MeasuresFromTheSecondPointToTheFirst)
{
    struct Case { Point3d a; Point3d b; double angleDeg; };
    const Case cases[] = {
        {{0, 1, 0}, {0, 0, 0}, 90},  {{0, 0, 0}, {0, 1, 0}, 270}, {{1, 1, 5}, {0, 0, 0}, 45},
        {{-1, 0, 0}, {0, 0, 0}, 180}, {{3, 3, 0}, {3, 3, 9}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(esgtest::Show(c.a) + " from " + esgtest::Show(c.b));
        EXPECT_NEAR(RootComn_Get2PointAngle(c.a, c.b), c.angleDeg, 1e-12);
        EXPECT_NEAR(RootComn_Get2PointRadian(c.a, c.b), c.angleDeg * kPiAngles / 180, 1e-12);
    }
    // Just below +X stays below a full turn.
    const double nearlyFull = RootComn_Get2PointAngle(Point3d(1, -1e-17, 0), Point3d(0, 0, 0));
    EXPECT_GE(nearlyFull, 0.0);
    EXPECT_LT(nearlyFull, 360.0);
    const double nearlyFullRad = RootComn_Get2PointRadian(Point3d(1, -1e-17, 0), Point3d());
    EXPECT_GE(nearlyFullRad, 0.0);
    EXPECT_LT(nearlyFullRad, 2 * kPiAngles);
}

TEST(RootComnGetNearPointToPoint, PrefersTheFirstOnATie)
{
    struct Case { Point3d a; Point3d b; int choice; };
    const Case cases[] = {
        {{1, 0, 0}, {2, 0, 0}, 0}, {{3, 0, 0}, {2, 0, 0}, 1}, {{1, 0, 0}, {0, 1, 0}, 0},
        {{0, 0, 2}, {1.5, 0, 0}, 1},  // distances in space
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(esgtest::Show(c.a) + " or " + esgtest::Show(c.b));
        int choice = -1;
        EXPECT_EQ(RootComn_GetNearPointToPoint(Point3d(0, 0, 0), c.a, c.b, choice), 0);
        EXPECT_EQ(choice, c.choice);
    }
}

TEST(RoundToMultiple, TakesTheNearestMultipleAndAHalfGoesDown)
{
    struct Case { double value, step, expected; };
    const Case cases[] = {
        {44, 30, 30}, {45, 30, 30}, {46, 30, 60}, {359, 60, 360},
        {0, 30, 0},   {17, 0, 17},  {17, -5, 17},  // 0, or no step: the value itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " by " << c.step);
        EXPECT_DOUBLE_EQ(kxcomn::RoundToMultiple(c.value, c.step), c.expected);
    }
}

TEST(SnapToAngleStep, TurnsThePointToTheNearestStepKeepingItsDistanceAndZ)
{
    // The point at 100 from the base in the direction angleDeg, z 7: where it snaps to.
    struct Case { double angleDeg, stepDeg, snappedDeg; };
    const Case cases[] = {
        {7, 15, 0},    {8, 15, 15},  {353, 15, 360},  // 360 is drawn where 0 is
        {5, 10, 0},    {50, 60, 60}, {0, 15, 0},      // an exact half goes down
        {123, 0, 123},                                // no step: whole degrees kept
    };
    const Point3d base(10, 20, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.angleDeg << " by " << c.stepDeg);
        const double rad = c.angleDeg * kPiAngles / 180;
        const Point3d point(base.x + 100 * std::cos(rad), base.y + 100 * std::sin(rad), 7);
        const Point3d snapped = kxcomn::SnapToAngleStep(base, point, c.stepDeg);
        const double snappedRad = c.snappedDeg * kPiAngles / 180;
        EXPECT_NEAR(snapped.x, base.x + 100 * std::cos(snappedRad), 1e-9);
        EXPECT_NEAR(snapped.y, base.y + 100 * std::sin(snappedRad), 1e-9);
        EXPECT_EQ(snapped.z, 7.0);
    }
}

TEST(RootComnIsFootWithinSegment, CountsTheSegmentsCrossingWithTheNormalFromThePoint)
{
    struct Case { Point3d start, end, point; int expected; };
    const Case cases[] = {
        {{0, 0, 0}, {100, 0, 0}, {30, 0, 0}, 1},
        {{0, 0, 0}, {100, 0, 0}, {0, 0, 0}, 1},      // an end counts
        {{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, 1},
        {{0, 0, 0}, {100, 0, 0}, {150, 0, 0}, 0},    // beyond the end
        {{100, 0, 0}, {0, 0, 0}, {-1, 0, 0}, 0},     // before the start, drawn backwards
        {{0, 0, 0}, {0, -100, 0}, {0, -40, 0}, 1},
        {{0, 0, 0}, {0, -100, 0}, {0, 10, 0}, 0},
        {{0, 0, 0}, {50, 86.602540378, 0}, {25, 43.301270189, 0}, 1},
        {{5, 5, 0}, {5, 5, 0}, {5, 5, 0}, 0},        // no segment
    };
    for (const auto& c : cases)
        EXPECT_EQ(RootComn_IsFootWithinSegment(c.start, c.end, c.point), c.expected)
            << c.start.x << "," << c.start.y << " " << c.end.x << "," << c.end.y << " at "
            << c.point.x << "," << c.point.y;
}

TEST(KxComnSnapAngle, NearestMultipleWithHalvesGoingDown)
{
    struct Case { double step, angle, expected; };
    const Case cases[] = {
        {30, 40, 30}, {30, 45, 30}, {30, 46, 60}, {30, 0, 0}, {30, 359, 360},
        {30, -10, 360},   // one turn up first: 350 is nearer 360
        {30, 370, 0},     // one turn down first
        {45, 22.5, 0}, {45, 22.6, 45},
        {0, 37.3, 37.3}, {-5, 37.3, 37.3},  // no step: the angle itself
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(KxComn_SnapAngle(c.step, c.angle), c.expected) << c.step << " " << c.angle;
}
