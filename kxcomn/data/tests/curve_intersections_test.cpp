// Line crossings with lines, circles, arcs and ellipses, and feet on circles and arcs, through
// the host's intersection.
#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/tests/esg_expect.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using esgtest::Near;
using host::Point3d;

namespace {
const double kPi = 3.14159265358979323846;
// A point that no case yields. Outputs are filled with it beforehand, so a call that leaves its
// output alone can be told from one that writes.
const Point3d kMarker(9, 9, 9);
}  // namespace

TEST(RootComnIntersectionLineAndLine, CrossesBothLinesExtended)
{
    Point3d point = kMarker;
    EXPECT_EQ(RootComn_IntersectionLineAndLine(Point3d(0, 0, 0), Point3d(10, 0, 0),
                                               Point3d(5, -5, 0), Point3d(5, 5, 0), point),
              0);
    EXPECT_TRUE(Near(point, Point3d(5, 0, 0), 1e-9));

    // Short segments far from their crossing, at different heights: flattened and extended.
    EXPECT_EQ(RootComn_IntersectionLineAndLine(Point3d(0, 0, 3), Point3d(1, 0, 3),
                                               Point3d(7, 1, -2), Point3d(7, 2, -2), point),
              0);
    // The crossing (7, 0) lies on neither segment, as the first ends at x = 1 and the second
    // begins at y = 1. The result has height 0, not 3 or -2.
    EXPECT_TRUE(Near(point, Point3d(7, 0, 0), 1e-9));

    // Reset because the calls above wrote to it. Parallel lines have no crossing: the result is 1
    // and the point keeps its old value.
    point = kMarker;
    EXPECT_EQ(RootComn_IntersectionLineAndLine(Point3d(0, 0, 0), Point3d(10, 0, 0),
                                               Point3d(0, 1, 0), Point3d(10, 1, 0), point),
              1);
    EXPECT_TRUE(Near(point, kMarker));
}

TEST(RootComnIntersectionCircleAndLine, AppendsCrossingsByMode)
{
    // In mode, 0 extends nothing, 1 the circle or arc, 2 the line and 3 both. The field added
    // counts the crossings that the call puts behind the marker.
    struct Case { const char* name; Point3d p1; Point3d p2; int mode; size_t added; };
    const Case cases[] = {
        {"segment inside, not extended", {-1, 0, 0}, {1, 0, 0}, 0, 0},
        {"segment inside, line extended", {-1, 0, 0}, {1, 0, 0}, 2, 2},
        {"segment inside, both extended", {-1, 0, 0}, {1, 0, 0}, 3, 2},
        {"segment across", {-10, 0, 0}, {10, 0, 0}, 0, 2},
        {"segment reaching one side", {0, 0, 0}, {10, 0, 7}, 0, 1},
        {"line missing the circle", {-10, 6, 0}, {10, 6, 0}, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Point3d> points{kMarker};
        // The circle lies at height 4 and one segment climbs to 7, yet they cross, because
        // everything is flattened first. That segment runs from the centre out to x = 10 and so
        // passes the radius of 5 once.
        EXPECT_EQ(RootComn_IntersectionCircleAndLine(Point3d(0, 0, 4), 5, c.p1, c.p2, points,
                                                     c.mode),
                  0);
        ASSERT_EQ(points.size(), 1 + c.added);
        EXPECT_TRUE(Near(points[0], kMarker));  // appended, not replaced
        for (size_t i = 1; i < points.size(); ++i) {
            // The order of the two crossings is left open: each must lie on the circle and at the
            // height in Y of its segment, which is level in all the rows.
            EXPECT_NEAR(std::hypot(points[i].x, points[i].y), 5, 1e-9);
            EXPECT_NEAR(points[i].y, c.p1.y, 1e-9);
            EXPECT_EQ(points[i].z, 0.0);
        }
    }
    std::vector<Point3d> points;
    // An unknown mode gives -1 and appends nothing, whereas a line that merely misses gives 0.
    EXPECT_EQ(RootComn_IntersectionCircleAndLine(Point3d(), 5, Point3d(-10, 0, 0),
                                                 Point3d(10, 0, 0), points, 4),
              -1);
    EXPECT_TRUE(points.empty());
}

TEST(RootComnIntersectionArcAndLine, KeepsCrossingsOnTheArcUnlessItIsExtended)
{
    std::vector<Point3d> points;
    // The arc spans 45 to 135 degrees, given in radians. The upright line meets its circle at (0,
    // 5), which is 90 degrees and on the arc, and at (0, -5), which is 270 degrees and off it.
    EXPECT_EQ(RootComn_IntersectionArcAndLine(Point3d(0, 0, 0), 5, kPi / 4, 3 * kPi / 4,
                                              Point3d(0, -10, 0), Point3d(0, 10, 0), points, 0),
              0);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_TRUE(Near(points[0], Point3d(0, 5, 0), 1e-9));

    points.clear();
    // Mode 1 extends the arc to its full circle, so the crossing at 270 degrees counts as well.
    EXPECT_EQ(RootComn_IntersectionArcAndLine(Point3d(0, 0, 0), 5, kPi / 4, 3 * kPi / 4,
                                              Point3d(0, -10, 0), Point3d(0, 10, 0), points, 1),
              0);
    EXPECT_EQ(points.size(), 2u);
}

TEST(RootComnIntersectionEllipseAndLine, CrossesTheWholeTurnedEllipse)
{
    // The angle is in degrees here, unlike the radians of the arc calls.
    struct Case { double angleDeg; Point3d p1; Point3d p2; double expectedX; double expectedY; };
    // The radii are 10 and 5. Turned by 90 degrees, the major axis lies on Y, so a line along X
    // crosses at 5 and -5 and a line along Y at 10 and -10.
    const Case cases[] = {
        {0, {-20, 0, 0}, {20, 0, 0}, 10, 0},   // along the major axis
        {90, {-20, 0, 0}, {20, 0, 0}, 5, 0},   // turned: the minor axis lies on X
        {90, {0, -20, 0}, {0, 20, 0}, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angleDeg);
        // With two markers in the list, appending would give four points. Left in place, the
        // markers would fail the coordinate checks.
        std::vector<Point3d> points{kMarker, kMarker};
        ASSERT_EQ(RootComn_IntersectionEllipseAndLine(Point3d(0, 0, 2), 10, 5, c.angleDeg, c.p1,
                                                      c.p2, points, 0),
                  0);
        ASSERT_EQ(points.size(), 2u);  // emptied first
        for (const auto& p : points) {
            // The crossings lie opposite each other about the centre, so comparing sizes without
            // signs accepts them in either order.
            EXPECT_NEAR(std::fabs(p.x), c.expectedX, 1e-9);
            EXPECT_NEAR(std::fabs(p.y), c.expectedY, 1e-9);
        }
    }
    // Radii that make no ellipse are refused with -1, starting with a major radius of zero.
    std::vector<Point3d> points{kMarker};
    EXPECT_EQ(RootComn_IntersectionEllipseAndLine(Point3d(), 0, 5, 0, Point3d(-20, 0, 0),
                                                  Point3d(20, 0, 0), points, 0),
              -1);
    EXPECT_EQ(RootComn_IntersectionEllipseAndLine(Point3d(), 5, 10, 0, Point3d(-20, 0, 0),
                                                  Point3d(20, 0, 0), points, 0),
              -1);  // minor radius above the major one
}

TEST(RootComnVerticalLeg, DropsAFootOnTheCircleOrArcTowardsTheCentre)
{
    Point3d foot = kMarker;
    // The distance is measured in plan: from (10, 0, 7) to the foot (5, 0, 0) it is 5, where in
    // space it would be about 8.6.
    EXPECT_DOUBLE_EQ(RootComn_VerticalLegPointCircleAndLine(Point3d(0, 0, 0), 5,
                                                            Point3d(10, 0, 7), foot, 0),
                     5);
    EXPECT_TRUE(Near(foot, Point3d(5, 0, 0), 1e-9));

    // Inside the circle the segment to the centre meets nothing; extended it does.
    foot = kMarker;
    EXPECT_EQ(RootComn_VerticalLegPointCircleAndLine(Point3d(0, 0, 0), 5, Point3d(1, 0, 0), foot,
                                                     0),
              -1);
    EXPECT_TRUE(Near(foot, kMarker));
    // Extended, the line meets the circle on both sides, 4 and 6 away from the point. The test
    // accepts either foot, provided the returned distance belongs to it.
    const double inside =
        RootComn_VerticalLegPointCircleAndLine(Point3d(0, 0, 0), 5, Point3d(1, 0, 0), foot, 2);
    EXPECT_NEAR(std::hypot(foot.x, foot.y), 5, 1e-9);
    EXPECT_NEAR(inside, std::hypot(foot.x - 1, foot.y), 1e-9);

    // The point lies at 45 degrees, so its foot has both coordinates at 5 * sqrt(0.5), about 3.54,
    // and the distance is 14.14 - 5, about 9.14.
    const double s = 5 * std::sqrt(0.5);
    foot = kMarker;
    EXPECT_NEAR(RootComn_VerticalLegPointArcAndLine(Point3d(0, 0, 0), 5, 0, kPi / 2,
                                                    Point3d(10, 10, 0), foot, 0),
                std::hypot(10, 10) - 5, 1e-9);
    EXPECT_TRUE(Near(foot, Point3d(s, s, 0), 1e-9));

    foot = kMarker;
    // This arc covers 180 to 270 degrees, but the way to the centre crosses the circle at 45
    // degrees. That is a miss: -1, with the foot untouched.
    EXPECT_EQ(RootComn_VerticalLegPointArcAndLine(Point3d(0, 0, 0), 5, kPi, 1.5 * kPi,
                                                  Point3d(10, 10, 0), foot, 0),
              -1);
    EXPECT_TRUE(Near(foot, kMarker));
    EXPECT_NEAR(RootComn_VerticalLegPointArcAndLine(Point3d(0, 0, 0), 5, kPi, 1.5 * kPi,
                                                    Point3d(10, 10, 0), foot, 1),
                std::hypot(10, 10) - 5, 1e-9);  // the arc extended to its circle

    // Unlike a miss, this failure does write to the foot, so a caller has to look at the result
    // and not at whether the foot changed.
    foot = kMarker;
    EXPECT_EQ(RootComn_VerticalLegPointCircleAndLine(Point3d(), 5, Point3d(10, 0, 0), foot, 9),
              -1);  // a mode the host does not know: the foot is the point
    EXPECT_TRUE(Near(foot, Point3d(10, 0, 0)));
}
