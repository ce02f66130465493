// The plan geometry functions over their edge cases, one table per function.
#include "AddIn/KXTA/geom/plan_geometry.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

using kxta::Point3d;
constexpr double kPi = std::numbers::pi;

TEST(KxtaPlanGeometry, PlanDirectionOnAxesQuadrantsAndDegenerate)
{
    struct Case {
        Point3d a, b;
        double angle;
    };
    // Angles run from 0 up to a full turn, never negative: (1,-1) gives 7 pi / 4, not -pi / 4.
    // Only x and y count, so two points one above the other have no direction and give 0.
    const Case cases[] = {
        {{0, 0, 0}, {-1, 0, 0}, kPi},         {{0, 0, 0}, {0, -1, 0}, 3 * kPi / 2},
        {{3, 4, 0}, {3, 4, 9}, 0.0},          {{0, 0, 0}, {1, 0, 0}, 0.0},
        {{0, 0, 0}, {0, 2, 0}, kPi / 2},      {{0, 0, 0}, {1, 1, 0}, kPi / 4},
        {{0, 0, 0}, {-1, 1, 0}, 3 * kPi / 4}, {{0, 0, 0}, {-1, -1, 0}, 5 * kPi / 4},
        {{0, 0, 0}, {1, -1, 0}, 7 * kPi / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(kxta::PlanDirection(c.a, c.b), c.angle, 1e-12) << c.b.x << "," << c.b.y;
}

TEST(KxtaPlanGeometry, ReduceToHalfTurn)
{
    struct Case {
        double in, out;
    };
    // Half turns are taken off until the angle is below pi: 7 pi / 3 needs two to reach pi / 3. An
    // angle a hair below pi, here by 1e-6, becomes 0, so nearly equal directions don't end up at
    // opposite ends of the range. Small and negative angles are left alone.
    const Case cases[] = {
        {3 * kPi / 2, kPi / 2}, {kPi, 0.0}, {kPi - 1e-6, 0.0}, {5e-6, 5e-6}, {-2.0, -2.0},
        {kPi / 3, kPi / 3},     {7 * kPi / 3, kPi / 3},
    };
    for (const Case& c : cases) {
        double angle = c.in;
        kxta::ReduceToHalfTurn(angle);
        EXPECT_NEAR(angle, c.out, 1e-9) << c.in;
    }
    Point3d at;
    double direction = 0;
    // A route drawn downwards has direction 3 pi / 2, reduced to pi / 2, the same as one drawn
    // upwards. The position handed in keeps its z.
    kxta::RouteDirection({0, 0, 0}, {0, -5, 0}, {1, 2, 3}, at, direction);
    EXPECT_NEAR(direction, kPi / 2, 1e-12);
    EXPECT_EQ(at.z, 3.0);
}

TEST(KxtaPlanGeometry, DistancesPolarHeightAndMidpoint)
{
    EXPECT_DOUBLE_EQ(kxta::HeightAtX({10, 0, 100}, {0, 0, 200}, 5), 100.0);  // b.x below a.x
    // Halfway along x gives half the rise: 100 + 5 / 10 * 100 = 150. With the ends in falling x,
    // as above, the height of the first point comes back instead.
    EXPECT_DOUBLE_EQ(kxta::HeightAtX({0, 0, 100}, {10, 0, 200}, 5), 150.0);
    EXPECT_DOUBLE_EQ(kxta::Distance3D({0, 0, 0}, {2, 3, 6}), 7.0);
    Point3d out;
    // Two units along a quarter turn lead from (1,1) to (1,3); the z of the start is carried over,
    // unlike in PlanMidpoint, which sets it to 0.
    kxta::PolarPoint({1, 1, 7}, kPi / 2, 2, out);
    EXPECT_NEAR(out.x, 1.0, 1e-12);
    EXPECT_NEAR(out.y, 3.0, 1e-12);
    EXPECT_EQ(out.z, 7.0);
    kxta::PlanMidpoint({0, 0, 5}, {4, 2, 9}, out);
    EXPECT_EQ(out.x, 2.0);
    EXPECT_EQ(out.y, 1.0);
    EXPECT_EQ(out.z, 0.0);
    // The tolerance lies between 5e-6 and 2e-5, and the height difference of 50 is ignored.
    EXPECT_TRUE(kxta::SamePlanPoint({1, 1, 0}, {1 + 5e-6, 1, 50}));
    EXPECT_FALSE(kxta::SamePlanPoint({1, 1, 0}, {1 + 2e-5, 1, 0}));
    const std::vector<double> values = {3, -1, 7};
    EXPECT_EQ(kxta::MinMax(values), (std::pair<double, double>{-1, 7}));
    // An empty input gives a pair of zeros, which can't be told from a list of zeros.
    EXPECT_EQ(kxta::MinMax({}), (std::pair<double, double>{0, 0}));
}

TEST(KxtaPlanGeometry, IntersectSegmentsCodes)
{
    struct Case {
        Point3d p3, p4;
        int code;
        double x, y;
    };
    const Point3d p1{0, 0, 0}, p2{10, 0, 0};
    // Code 4 means the crossing lies on both segments, 1 on the second only, 2 on the first only,
    // 3 on neither: at x 20 the first segment, ending at 10, is missed. The point is given in all
    // four. Parallel lines give 0 and leave the output as it was.
    const Case cases[] = {
        {{5, -5, 0}, {5, 5, 0}, 4, 5, 0},    {{20, -5, 0}, {20, 5, 0}, 1, 20, 0},
        {{5, 1, 0}, {5, 5, 0}, 2, 5, 0},     {{20, 1, 0}, {20, 5, 0}, 3, 20, 0},
        {{0, 1, 0}, {10, 1, 0}, 0, -99, -99},
    };
    for (const Case& c : cases) {
        Point3d out{-99, -99, 5};
        EXPECT_EQ(kxta::IntersectSegments2D(p1, p2, c.p3, c.p4, out), c.code) << c.p3.x;
        EXPECT_NEAR(out.x, c.x, 1e-9);
        EXPECT_NEAR(out.y, c.y, 1e-9);
    }
    const host::Line first({0, 0, 3}, {10, 0, 3});
    const host::Line second({5, -5, 3}, {5, 5, 3});
    Point3d out;
    EXPECT_EQ(kxta::IntersectLineEntities(first, second, out), 4);
    // Both lines lie at z 3, yet the crossing is a plan point with z 0; a caller that needs a
    // height must work it out itself.
    EXPECT_EQ(out.z, 0.0);
}

TEST(KxtaPlanGeometry, ClassifyPointToSegment)
{
    struct Case {
        Point3d p;
        int side;
    };
    // 0 is on the segment, ends included, 2 before its start, 3 past its end. Seen from start to
    // end, -1 is the left side and 1 the right. A distance of 0.001 still counts as on it, and z
    // is ignored.
    const Case cases[] = {
        {{5, 0.001, 0}, 0}, {{15, 0, 0}, 3},  {{5, 1, 0}, -1}, {{5, -1, 0}, 1},
        {{-3, 0, 0}, 2},    {{0, 0, 9}, 0},   {{10, 0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kxta::ClassifyPointToSegment({0, 0, 0}, {10, 0, 0}, c.p), c.side)
            << c.p.x << "," << c.p.y;
}

TEST(KxtaPlanGeometry, PointInPolygonAndAngles)
{
    const std::vector<Point3d> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::vector<Point3d> closed = square;
    closed.push_back(square.front());
    struct Case {
        Point3d p;
        int result;
    };
    // 1 is inside, -1 outside, 0 on the edge, whether or not the first corner is repeated at the
    // end.
    const Case cases[] = {{{0.5, 0.5, 0}, 1}, {{2, 2, 0}, -1}, {{1, 0.5, 0}, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(kxta::PointInPolygon(square, c.p), c.result) << c.p.x;
        EXPECT_EQ(kxta::PointInPolygon(closed, c.p), c.result) << "closed " << c.p.x;
    }
    // Two points make no polygon, and the answer is 0, the same as for a point on the edge.
    EXPECT_EQ(kxta::PointInPolygon(std::span(square).first(2), {0.5, 0.5, 0}), 0);
    // Set to 1 so that the 0 written on failure shows. The point is only 0.0001 from the first
    // end, too near for a direction.
    double angle = 1;
    EXPECT_FALSE(kxta::AngleAtPoint({0, 0, 0}, {1, 0, 0}, {0, 0.0001, 0}, angle));
    EXPECT_EQ(angle, 0.0);
    EXPECT_TRUE(kxta::AngleAtPoint({-1, 0, 0}, {1, 0, 0}, {0, 0, 0}, angle));
    EXPECT_NEAR(angle, kPi, 1e-12);
}

TEST(KxtaPlanGeometry, FootOnLine)
{
    struct Case {
        Point3d p;
        int result;
        double x, y;
    };
    // 2 means the foot lies within the segment, 1 that it lies on its extension, as x 12 past the
    // end at 10; the foot is given in both cases. A line without length gives 0.
    const Case cases[] = {{{5, 3, 0}, 2, 5, 0}, {{12, 3, 0}, 1, 12, 0}};
    for (const Case& c : cases) {
        Point3d out;
        EXPECT_EQ(kxta::FootOnLine({0, 0, 0}, {10, 0, 0}, c.p, out), c.result);
        EXPECT_NEAR(out.x, c.x, 1e-9);
        EXPECT_NEAR(out.y, c.y, 1e-9);
    }
    Point3d out;
    EXPECT_EQ(kxta::FootOnLine({1, 1, 0}, {1, 1, 0}, {5, 5, 0}, out), 0);
    Point3d unit;
    // (3,4) has length 5, so the unit is (0.6, 0.8); the quarter turn goes counter-clockwise, (x,
    // y) to (-y, x), giving (-0.8, 0.6).
    EXPECT_TRUE(kxta::PlanUnitDirection({0, 0, 0}, {3, 4, 0}, unit));
    EXPECT_DOUBLE_EQ(unit.x, 0.6);
    kxta::QuarterTurn(unit, out);
    EXPECT_DOUBLE_EQ(out.x, -0.8);
    EXPECT_DOUBLE_EQ(out.y, 0.6);
}

}  // namespace
