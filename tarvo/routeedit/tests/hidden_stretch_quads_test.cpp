// The plan geometry of hidden-stretch quadrilaterals: growing one by a margin on every side and
// mirroring points onto one side of a line.
#include "tarvo/routeedit/edit/hidden_stretch_quads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

void ExpectQuadPointNear(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST(HiddenStretchQuads, ARectangleGrowsByTheMarginOnEverySideAboutItsCentre)
{
    // 10 along x by 4 across, centred on (5, 2); and the same turned by 30 degrees.
    const double turn = std::numbers::pi / 6;
    for (double angle : {0.0, turn}) {
        SCOPED_TRACE(angle);
        auto at = [angle](double x, double y) {
            return host::Point3d(x * std::cos(angle) - y * std::sin(angle),
                                 x * std::sin(angle) + y * std::cos(angle), 0.0);
        };
        std::vector<host::Point3d> quad{at(0, 0), at(10, 0), at(10, 4), at(0, 4)};
        GrowQuad(quad, 1.0);
        ASSERT_EQ(quad.size(), 4u);
        ExpectQuadPointNear(quad[0], at(-1, -1));
        ExpectQuadPointNear(quad[1], at(11, -1));
        ExpectQuadPointNear(quad[2], at(11, 5));
        ExpectQuadPointNear(quad[3], at(-1, 5));
    }
}

TEST(HiddenStretchQuads, OnlyAFourPointListIsGrown)
{
    for (std::size_t count : {0u, 3u, 5u, 8u}) {
        SCOPED_TRACE(count);
        std::vector<host::Point3d> points;
        for (std::size_t i = 0; i < count; ++i)
            points.push_back({double(i), double(i * i), 0.0});
        const std::vector<host::Point3d> before = points;
        GrowQuad(points, 2.0);
        ASSERT_EQ(points.size(), before.size());
        for (std::size_t i = 0; i < count; ++i)
            ExpectQuadPointNear(points[i], before[i]);
    }
}

TEST(HiddenStretchQuads, PointsOffTheSideAreMirroredAcrossTheLine)
{
    // The line from (0, 0) to (10, 0): side 2 is on or left of it (y >= 0), side 1 right of it.
    const host::Point3d b{0, 0, 0}, c{10, 0, 0};
    std::vector<host::Point3d> points{{3, 4, 7}, {5, -2, 7}, {-4, -1, 0}, {8, 0, 1}};
    MirrorPointsToSide(2, b, c, points);
    ExpectQuadPointNear(points[0], {3, 4, 7});   // already on side 2: kept, z too
    ExpectQuadPointNear(points[1], {5, 2, 0});   // mirrored, z 0
    ExpectQuadPointNear(points[2], {-4, 1, 0});  // beyond the line's end: the line is extended
    ExpectQuadPointNear(points[3], {8, 0, 1});   // on the line counts as side 2

    std::vector<host::Point3d> others{{3, 4, 0}, {5, -2, 0}};
    MirrorPointsToSide(1, b, c, others);
    ExpectQuadPointNear(others[0], {3, -4, 0});
    ExpectQuadPointNear(others[1], {5, -2, 0});
}

TEST(HiddenStretchQuads, MirroringAcrossASlantedLine)
{
    // Across y = x, (4, 0) lies right of (0,0)->(1,1) (side 1) and becomes (0, 4).
    std::vector<host::Point3d> points{{4, 0, 0}};
    MirrorPointsToSide(2, {0, 0, 0}, {1, 1, 0}, points);
    ExpectQuadPointNear(points[0], {0, 4, 0});
}

}  // namespace
