/*
 * Checks closest points on lines and segments, the crossing of two lines seen in XY, and
 * projection onto a plane along a chosen direction, against points worked out by hand. The first
 * two tests run a loop over a table of named cases, with the name put in the failure trace; the
 * third states its calls one by one. Points are compared through Near, and a result that may not
 * exist is tested for presence before its value counts.
 */
#include "host/geom/lines.h"

#include "host/geom/plane.h"
#include "host/geom/tests/geom_expect.h"

using namespace host;
using geomtest::Near;

TEST(ClosestPoint, OnLinesAndSegments)
{
    struct Case {
        const char* name;
        // onLine may lie past a or b, while onSegment stops at the nearer end: for p = (5, 1, 0)
        // and a segment from x = 0 to x = 2 they are (5, 0, 0) and (2, 0, 0).
        Point3d p, a, b, onLine, onSegment;
    };
    const Case cases[] = {
        {"above the middle", {1, 5, 0}, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 0}},
        {"beyond the end", {5, 1, 0}, {0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {2, 0, 0}},
        {"before the start", {-3, -1, 0}, {0, 0, 0}, {2, 0, 0}, {-3, 0, 0}, {0, 0, 0}},
        {"slanted in space", {0, 0, 3}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
        {"coinciding ends", {4, 4, 4}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(ClosestPointOnLine(c.p, c.a, c.b), c.onLine));
        EXPECT_TRUE(Near(ClosestPointOnSegment(c.p, c.a, c.b), c.onSegment));
        // The 2D overloads match the 3D answer only when the points lie in z = 0. In the slanted
        // case the foot in space is (1, 1, 1), but p without its z is (0, 0), which is already on
        // the flattened line.
        if (c.p.z == 0 && c.a.z == 0 && c.b.z == 0) {
            EXPECT_TRUE(
                Near(ClosestPointOnLine(c.p.ConvertTo2d(), c.a.ConvertTo2d(), c.b.ConvertTo2d()),
                     c.onLine.ConvertTo2d()));
            EXPECT_TRUE(
                Near(ClosestPointOnSegment(c.p.ConvertTo2d(), c.a.ConvertTo2d(), c.b.ConvertTo2d()),
                     c.onSegment.ConvertTo2d()));
        }
    }
}

TEST(IntersectLines2d, FindsTheCrossingOrSaysThereIsNone)
{
    struct Case {
        const char* name;
        Point3d a1, a2, b1, b2;
        // With extend the inputs are endless lines; without it the crossing must lie within both
        // segments, ends included. (0, 0)-(1, 1) reaches (2, 2) only at twice its length, so that
        // pair is found or not by this flag alone.
        bool extend;
        bool found;
        // Read only when found is true, so the cases without a crossing leave it empty.
        Point3d expected;
    };
    // Crossings are sought in XY and z is taken from the first line: x = 1 is a quarter of the way
    // to (4, 0, 10), which gives z = 2.5 whatever the second line's heights are.
    const Case cases[] = {
        {"crossing segments", {0, 0, 0}, {4, 4, 0}, {0, 4, 0}, {4, 0, 0}, false, true, {2, 2, 0}},
        {"crossing outside, extended",
         {0, 0, 0},
         {1, 1, 0},
         {0, 4, 0},
         {1, 3, 0},
         true,
         true,
         {2, 2, 0}},
        {"crossing outside, not extended",
         {0, 0, 0},
         {1, 1, 0},
         {0, 4, 0},
         {1, 3, 0},
         false,
         false,
         {}},
        {"touching at an end", {0, 0, 0}, {2, 0, 0}, {2, -1, 0}, {2, 1, 0}, false, true, {2, 0, 0}},
        {"parallel", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 1, 0}, true, false, {}},
        {"collinear", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, true, false, {}},
        {"zero-length line", {1, 1, 0}, {1, 1, 0}, {0, 0, 0}, {2, 2, 0}, true, false, {}},
        {"z follows the first line",
         {0, 0, 0},
         {4, 0, 10},
         {1, -1, 99},
         {1, 1, -99},
         false,
         true,
         {1, 0, 2.5}},
        {"parallel in XY though skew in space",
         {0, 0, 0},
         {1, 0, 5},
         {0, 1, 0},
         {1, 1, -5},
         true,
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto crossing = IntersectLines2d(c.a1, c.a2, c.b1, c.b2, c.extend);
        // An ASSERT, because the crossing is dereferenced below; a mismatch ends the test and the
        // remaining cases do not run.
        ASSERT_EQ(crossing.has_value(), c.found);
        if (c.found) {
            EXPECT_TRUE(Near(*crossing, c.expected));
        }
    }
}

TEST(ProjectOntoPlane, MovesAlongTheGivenDirection)
{
    // This is the plane z = 1: neither the length of the normal nor the x and y of the plane's
    // point affects the results below.
    const Plane floor{Point3d(9, 9, 1), Vector3d(0, 0, 2)};
    EXPECT_TRUE(Near(ProjectOntoPlane(Point3d(1, 2, 5), floor, Vector3d(0, 0, 1)).value(),
                     Point3d(1, 2, 1)));
    // Going down 4 in z along (1, 0, 1) also takes 4 off x, so x = 1 - 4 = -3.
    EXPECT_TRUE(Near(ProjectOntoPlane(Point3d(1, 2, 5), floor, Vector3d(1, 0, 1)).value(),
                     Point3d(-3, 2, 1)));
    // The direction points away from the plane, so the point moves against it: -2 times (0, 0, -3)
    // lifts z from -5 to 1.
    EXPECT_TRUE(Near(ProjectOntoPlane(Point3d(1, 2, -5), floor, Vector3d(0, 0, -3)).value(),
                     Point3d(1, 2, 1)));
    EXPECT_FALSE(ProjectOntoPlane(Point3d(1, 2, 5), floor, Vector3d(1, 1, 0)));  // parallel
    // A zero direction has no projection, and neither has a plane with a zero normal.
    EXPECT_FALSE(ProjectOntoPlane(Point3d(1, 2, 5), floor, Vector3d()));
    EXPECT_FALSE(
        ProjectOntoPlane(Point3d(1, 2, 5), Plane{Point3d(), Vector3d()}, Vector3d(0, 0, 1)));
}
