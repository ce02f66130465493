// 2D solids: corners in plane coordinates in DXF, triangles, transformations.
#include "host/db/entities/solid.h"

#include <gtest/gtest.h>

#include "host/db/tests/curve_kinds_test_support.h"
#include "host/geom/matrix.h"

namespace host {
namespace {

using test::ExpectNear;

TEST(Solid, KeepsCornersInPlaneCoordinatesInDxf)
{
    Solid s(Point3d(1, 2, 5), Point3d(3, 2, 5), Point3d(1, 4, 5), Point3d(3, 4, 5));
    ASSERT_EQ(s.SetNormal(Vector3d(0, 0, -1)), Status::Ok);
    ASSERT_EQ(s.SetThickness(2.0), Status::Ok);
    const CodedList fields = test::FieldsOf(s);
    // Seen from below, plane x runs along world -x and plane z along world -z.
    ExpectNear(*PointOf(FindCode(fields, 10)->value), Point3d(-1, 2, -5));
    EXPECT_NE(FindCode(fields, 100), nullptr);
    auto copy = test::RoundTrip(s);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(*copy->PointAt(i), *s.PointAt(i));
    }
    EXPECT_NEAR(copy->Thickness(), 2.0, 0.0);
    ExpectNear(s.GeomExtents()->Min(), Point3d(1, 2, 3));  // thickness along -Z
}

TEST(Solid, ReadsThreeCornersAsATriangle)
{
    const CodedList fields = {{100, std::wstring(L"AcDbTrace")}, {10, Point3d(0, 0, 0)},
                              {11, Point3d(1, 0, 0)}, {12, Point3d(0, 1, 0)}};
    Solid s;
    ASSERT_EQ(s.ReadDxfFields(DxfRecord(fields)), Status::Ok);
    ExpectNear(*s.PointAt(3), Point3d(0, 1, 0));
    EXPECT_EQ(s.PointAt(4).status(), Status::InvalidInput);
}

TEST(Solid, KeepsItsPlaneUnderNonUniformScaling)
{
    Solid s(Point3d(0, 0, 0), Point3d(1, 0, 0), Point3d(0, 1, 0), Point3d(1, 1, 0));
    ASSERT_EQ(s.SetNormal(Vector3d(0, 1, 1)), Status::Ok);
    Matrix3d stretch;
    stretch(1, 1) = 2.0;
    const Point3d expected = stretch * *s.PointAt(3);
    ASSERT_EQ(s.TransformBy(stretch), Status::Ok);
    ExpectNear(*s.PointAt(3), expected);
    // The normal stays perpendicular to the (transformed) edges.
    EXPECT_NEAR((*s.PointAt(1) - *s.PointAt(0)).DotProduct(s.Normal()), 0.0, 1e-12);
}

}  // namespace
}  // namespace host
