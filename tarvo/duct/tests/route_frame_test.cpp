// The route frame: offsets from the reference axis, positions along it, and the connection point
// of a part chosen against a point.
#include "tarvo/duct/core/route_frame.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using duct::DuctEngine;

// The frame is a single one held in the engine state and shared by the tests, so each test that
// depends on it writes it first.
class RouteFrameTest : public RouteDrawingTest {};

TEST_F(RouteFrameTest, OffsetFromPointMeasuresSpacingAndSide)
{
    struct Case {
        const char* what;
        host::Point3d origin;
        double angleDeg;
        host::Point3d point;
        // Sides are coded 2 for left of the axis direction, 1 for right and 0 for on the axis.
        int side;
        double spacing;  // the out value
        double kept;     // the frame's spacing
    };
    // For the axis at 90 degrees from (10, 10), the direction is +y, so the point (-20, 500) lies
    // 30 to the left whatever its y: side 2, spacing 30. At 5e-9 off the axis the caller gets 0,
    // but the frame keeps 5e-9.
    const Case cases[] = {
        {"left of an axis along x", {0, 0, 0}, 0, {300, 50, 0}, 2, 50, 50},
        {"right of it", {0, 0, 0}, 0, {300, -50, 0}, 1, 50, 50},
        {"on the axis", {0, 0, 0}, 0, {300, 0, 0}, 0, 0, 0},
        {"within 1e-8 counts as on the axis", {0, 0, 0}, 0, {300, 5e-9, 0}, 0, 0, 5e-9},
        {"behind the origin, left", {0, 0, 0}, 0, {-300, 20, 0}, 2, 20, 20},
        {"an axis at 90 degrees: a point at -x is left", {10, 10, 0}, 90, {-20, 500, 0}, 2, 30, 30},
        {"height plays no part", {0, 0, 0}, 0, {300, 50, 900}, 2, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with a wrong spacing and side, so a call that failed to store either one would
        // show, also in the cases that expect 0.
        DuctEngine().routeFrame = {c.origin, c.angleDeg, 123.0, 1};
        double spacing = -1;
        EXPECT_EQ(DuctCore_SetOffsetFromPoint(c.point, spacing), c.side);
        EXPECT_NEAR(spacing, c.spacing, 1e-9);
        // Tighter than the check on the out value, since the kept 5e-9 has to be told apart from
        // 0.
        EXPECT_NEAR(DuctEngine().routeFrame.spacing, c.kept, 1e-12);
        EXPECT_EQ(DuctEngine().routeFrame.side, c.side);
    }
}

TEST_F(RouteFrameTest, RouteToWorldGoesAlongTheAxisThenToTheSide)
{
    struct Case {
        const char* what;
        duct::RouteFrame frame;
        host::Point3d route;
        host::Point3d world;
    };
    // Frames list origin, angle, spacing and side. At 90 degrees from (10, 10), going 100 along
    // gives (10, 110), and 30 to the left gives (-20, 110). Only the route point's x counts: {120,
    // 7, 9} still lands at y -50, and z comes out 0 even from an origin at height 5.
    const Case cases[] = {
        {"left of an axis along x", {{0, 0, 0}, 0, 50, 2}, {120, 0, 0}, {120, 50, 0}},
        {"right of it", {{0, 0, 0}, 0, 50, 1}, {120, 7, 9}, {120, -50, 0}},
        {"side 0 ignores the spacing", {{0, 0, 0}, 0, 50, 0}, {120, 0, 0}, {120, 0, 0}},
        {"no spacing", {{0, 0, 0}, 0, 0, 2}, {120, 0, 0}, {120, 0, 0}},
        {"an axis at 90 from (10, 10), left", {{10, 10, 5}, 90, 30, 2}, {100, 0, 0}, {-20, 110, 0}},
        {"an axis at 270, right", {{0, 0, 0}, 270, 30, 1}, {100, 0, 0}, {-30, -100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DuctEngine().routeFrame = c.frame;
        const host::Point3d world = DuctCore_RouteToWorld(c.route);
        EXPECT_NEAR(world.x, c.world.x, 1e-9);
        EXPECT_NEAR(world.y, c.world.y, 1e-9);
        EXPECT_EQ(world.z, 0.0);
    }
}

TEST_F(RouteFrameTest, OffsetThenRouteToWorldFindsThePointAgain)
{
    // The frame begins with no spacing and no side, so the 50 to the left can come only from what
    // the offset call stored in it.
    DuctEngine().routeFrame = {{0, 0, 0}, 0, 0, 0};
    double spacing = 0;
    ASSERT_EQ(DuctCore_SetOffsetFromPoint({300, 50, 0}, spacing), 2);
    const host::Point3d world = DuctCore_RouteToWorld({120, 0, 0});
    EXPECT_NEAR(world.x, 120, 1e-9);
    EXPECT_NEAR(world.y, 50, 1e-9);
}

// This does not undo DuctCore_RouteToWorld: a point 70 behind the origin comes back as 70, and its
// distance from the axis is dropped in favour of the value passed in.
TEST_F(RouteFrameTest, WorldToRouteGivesAnUnsignedDistanceAlongTheAxis)
{
    struct Case {
        const char* what;
        duct::RouteFrame frame;
        host::Point3d point;
        double value;
        host::Point3d route;
    };
    // In the last case the axis runs along +y from (10, 10), so (-100, 60, 3) is 50 along it; the
    // -2 goes straight into y.
    const Case cases[] = {
        {"behind the origin is positive too", {{0, 0, 0}, 0, 0, 0}, {-70, 20, 0}, 5, {70, 5, 0}},
        {"ahead", {{0, 0, 0}, 0, 0, 0}, {250, -20, 0}, 0, {250, 0, 0}},
        {"an axis at 90 from (10, 10)", {{10, 10, 0}, 90, 0, 0}, {-100, 60, 3}, -2, {50, -2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DuctEngine().routeFrame = c.frame;
        const host::Point3d route = DuctCore_WorldToRoute(c.point, c.value);
        EXPECT_NEAR(route.x, c.route.x, 1e-9);
        EXPECT_DOUBLE_EQ(route.y, c.route.y);
        EXPECT_EQ(route.z, 0.0);
    }
}

// The point and the index are chosen separately and may name different marks. For distances 5, 3,
// 4, 1 the point is the second mark, while the index, counted from 1, is 4, the nearest. A caller
// must not use the index to look up the returned point.
TEST_F(RouteFrameTest, NearestConnectFollowsTheTwoRunningChoices)
{
    const host::Point3d q(0, 0, 0);
    struct Case {
        const char* what;
        std::vector<host::Point3d> marks;
        host::Point3d expected;
        int index;
    };
    const Case cases[] = {
        {"distances 5, 3, 4, 1: the one at 3, not the nearest",
         {{5, 0, 0}, {0, 3, 0}, {-4, 0, 0}, {0, -1, 0}},
         {0, 3, 0},
         4},
        {"distances 2, 7: the first", {{2, 0, 0}, {0, 7, 0}}, {2, 0, 0}, 1},
        {"two points always give the first", {{7, 0, 0}, {0, 2, 0}}, {7, 0, 0}, 2},
        {"one point", {{0, 9, 0}}, {0, 9, 0}, 1},
        {"distances 1, 5, 3: the first is the nearest, no later change",
         {{1, 0, 0}, {5, 0, 0}, {0, 3, 0}},
         {1, 0, 0},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fitting: a route piece with fewer than two marks would read other points instead.
        const host::ObjectId part = builder->PartAt(L"RB-120", {0, 0, 0}, c.marks, 2);
        // Start values that no case expects, so both outputs are seen to be written.
        host::Point3d point(-1, -1, -1);
        int index = -1;
        ASSERT_EQ(DuctCore_GetNearestConnect(part, q, point, &index), 0);
        EXPECT_TRUE(point.IsEqualTo(c.expected));
        EXPECT_EQ(index, c.index);
    }
}

// On -1 both outputs keep what the caller had in them, so the return value has to be checked
// before they are used.
TEST_F(RouteFrameTest, NearestConnectOfAnUnreadablePartLeavesThePoint)
{
    host::Point3d point(4, 5, 6);
    int index = 9;
    EXPECT_EQ(DuctCore_GetNearestConnect(host::ObjectId(), {0, 0, 0}, point, &index), -1);
    EXPECT_TRUE(point.IsEqualTo({4, 5, 6}));
    EXPECT_EQ(index, 9);
}

// The call still returns 0, and the point is (0, 0, 0), not the part's own place at (30, 40). A
// return of 0 therefore does not prove that the part has connection points. The index argument may
// be left out.
TEST_F(RouteFrameTest, NearestConnectOfAPartWithoutPointsIsTheOrigin)
{
    const host::ObjectId part = builder->PartAt(L"RB-120", {30, 40, 0}, {}, 2);
    host::Point3d point(4, 5, 6);
    EXPECT_EQ(DuctCore_GetNearestConnect(part, {0, 0, 0}, point), 0);
    EXPECT_TRUE(point.IsEqualTo({0, 0, 0}));
}

}  // namespace
}  // namespace tarvo::testing
