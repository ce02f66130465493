// Construction lines and rays: no finite extents, splitting into rays and lines, DXF fields.
#include "host/db/entities/xline.h"

#include <gtest/gtest.h>

#include "host/db/entities/line.h"
#include "host/db/entities/ray.h"
#include "host/db/tests/curve_kinds_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {
namespace {

using test::ExpectNear;

// Checks the unbounded curve kinds through their public calls: extents, splitting by parameter,
// closest points, DXF round trips and transforms. Split pieces come back as owned entities in a
// vector, so the tests assert the status and count before casting and dereferencing them.
TEST(Xline, HasNoFiniteExtents)
{
    EXPECT_EQ(Xline(Point3d(), Vector3d::kXAxis).GeomExtents().status(), Status::NullExtents);
    EXPECT_EQ(Ray(Point3d(), Vector3d::kXAxis).GeomExtents().status(), Status::NullExtents);
}

TEST(Xline, SplitsIntoRaysAndLines)
{
    const Xline x(Point3d(1, 1, 0), Vector3d(2, 0, 0));
    std::vector<std::unique_ptr<Entity>> parts;
    // Parameters are distances along the unit direction, whatever the length of the vector given,
    // and may come unsorted: -1 cuts at (0, 1, 0) and 3 at (4, 1, 0).
    ASSERT_EQ(x.SplitAtParams({3.0, -1.0}, parts), Status::Ok);
    ASSERT_EQ(parts.size(), 3u);
    const auto* back = Cast<Ray>(parts[0].get());
    const auto* middle = Cast<Line>(parts[1].get());
    const auto* on = Cast<Ray>(parts[2].get());
    ASSERT_TRUE(back && middle && on);
    ExpectNear(back->BasePoint(), Point3d(0, 1, 0));
    // The piece before the first cut starts at that cut and runs backwards, so its direction is
    // reversed.
    ExpectNear(back->UnitDir(), Vector3d(-1, 0, 0));
    ExpectNear(middle->Start(), Point3d(0, 1, 0));
    ExpectNear(middle->End(), Point3d(4, 1, 0));
    ExpectNear(on->BasePoint(), Point3d(4, 1, 0));
    ExpectNear(on->UnitDir(), Vector3d(1, 0, 0));
    std::vector<std::unique_ptr<Entity>> none;
    // Without a parameter there is nothing to split, which is an error rather than one whole
    // piece.
    EXPECT_EQ(x.SplitAtParams({}, none), Status::InvalidInput);
}

TEST(Xline, RaysSplitIntoLinesAndARay)
{
    const Ray r(Point3d(), Vector3d(0, 1, 0));
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(r.SplitAtParams({2.0, -5.0}, parts), Status::Ok);  // -5 lies before the start
    ASSERT_EQ(parts.size(), 2u);
    ExpectNear(Cast<Line>(parts[0].get())->End(), Point3d(0, 2, 0));
    ExpectNear(Cast<Ray>(parts[1].get())->BasePoint(), Point3d(0, 2, 0));
    EXPECT_EQ(r.PointAtParam(-1.0).status(), Status::InvalidInput);
    // The perpendicular foot (0, -4, 0) lies before the start, so the start itself is nearest
    // unless the ray may be extended.
    ExpectNear(*r.ClosestPointTo(Point3d(3, -4, 0)), Point3d());
    ExpectNear(*r.ClosestPointTo(Point3d(3, -4, 0), true), Point3d(0, -4, 0));
}

TEST(Xline, RoundTripsBaseAndDirection)
{
    Xline x(Point3d(1, 2, 3), Vector3d(0, 3, 4));
    auto copy = test::RoundTrip(x);
    ExpectNear(copy->BasePoint(), Point3d(1, 2, 3));
    // The direction is normalized: (0, 3, 4) has length 5.
    ExpectNear(copy->UnitDir(), Vector3d(0, 0.6, 0.8));
    Ray r(Point3d(-1, 0, 0), Vector3d(1, 1, 0));
    auto rayCopy = test::RoundTrip(r);
    ExpectNear(rayCopy->UnitDir(), r.UnitDir());
    const CodedList bad = {{100, std::wstring(L"AcDbRay")}, {11, Point3d()}};
    EXPECT_EQ(r.ReadDxfFields(DxfRecord(bad)), Status::InvalidInput);
}

TEST(Xline, FollowsNonUniformScaling)
{
    Xline x(Point3d(1, 1, 0), Vector3d(1, 1, 0));
    Matrix3d stretch;
    stretch(0, 0) = 3.0;
    ASSERT_EQ(x.TransformBy(stretch), Status::Ok);
    ExpectNear(x.BasePoint(), Point3d(3, 1, 0));
    ExpectNear(x.UnitDir(), Vector3d(3, 1, 0).Normal());
    Matrix3d flatten;
    // With x and y both scaled to 0, the direction (3, 1, 0) collapses to zero and no line
    // remains.
    flatten(0, 0) = 0.0;
    flatten(1, 1) = 0.0;
    EXPECT_EQ(x.TransformBy(flatten), Status::NotApplicable);
}

}  // namespace
}  // namespace host
