// The region maker over drawing curves: circles, closed polylines with straight and arc
// segments, closed 3D polylines; open and degenerate curves and other kinds are refused.
#include "host/solid/curve_regions.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline3d.h"

#include <gtest/gtest.h>

#include <numbers>

namespace host {
namespace {

constexpr double kRegionPi = std::numbers::pi;

TEST(CurveRegions, ClosedCurvesBoundTheirArea)
{
    Circle circle(Point3d(5, 5, 0), Vector3d(0, 0, 1), 3);
    auto disc = RegionFromCurve(circle);
    ASSERT_TRUE(disc);
    EXPECT_NEAR(disc->Area(), 9 * kRegionPi, 1e-9);

    // A 20 x 10 rectangle whose right end is a half circle of radius 5 (bulge 1).
    Polyline slot;
    ASSERT_EQ(slot.AddVertexAt(0, {0, 0}), Status::Ok);
    ASSERT_EQ(slot.AddVertexAt(1, {20, 0}, 1.0), Status::Ok);
    ASSERT_EQ(slot.AddVertexAt(2, {20, 10}), Status::Ok);
    ASSERT_EQ(slot.AddVertexAt(3, {0, 10}), Status::Ok);
    ASSERT_EQ(slot.SetClosed(true), Status::Ok);
    auto rounded = RegionFromCurve(slot);
    ASSERT_TRUE(rounded);
    EXPECT_NEAR(rounded->Area(), 200 + 12.5 * kRegionPi, 12.5 * kRegionPi * 3e-5);

    // A closed 3D polyline in a sloped plane.
    Polyline3d tilted({{0, 0, 0}, {10, 0, 0}, {10, 10, 10}, {0, 10, 10}}, true);
    auto sloped = RegionFromCurve(tilted);
    ASSERT_TRUE(sloped);
    EXPECT_NEAR(sloped->Area(), 10 * std::sqrt(200.0), 1e-9);

    auto both = RegionsFromCurves({&circle, &tilted});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->size(), 2u);
}

TEST(CurveRegions, OpenDegenerateAndOtherCurvesMakeNoRegion)
{
    Polyline open;
    ASSERT_EQ(open.AddVertexAt(0, {0, 0}), Status::Ok);
    ASSERT_EQ(open.AddVertexAt(1, {10, 0}), Status::Ok);
    ASSERT_EQ(open.AddVertexAt(2, {10, 10}), Status::Ok);
    EXPECT_EQ(RegionFromCurve(open).status(), Status::InvalidInput);
    Polyline3d flat({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, true);
    EXPECT_EQ(RegionFromCurve(flat).status(), Status::InvalidInput);
    Circle point(Point3d(0, 0, 0), Vector3d(0, 0, 1), 0);
    EXPECT_EQ(RegionFromCurve(point).status(), Status::InvalidInput);
    Line line(Point3d(0, 0, 0), Point3d(1, 0, 0));
    EXPECT_EQ(RegionFromCurve(line).status(), Status::NotApplicable);

    Circle circle(Point3d(0, 0, 0), Vector3d(0, 0, 1), 1);
    EXPECT_EQ(RegionsFromCurves({&circle, &open}).status(), Status::InvalidInput);
    EXPECT_EQ(RegionsFromCurves({}).status(), Status::InvalidInput);
    EXPECT_EQ(RegionsFromCurves({nullptr}).status(), Status::InvalidInput);
}

}  // namespace
}  // namespace host
