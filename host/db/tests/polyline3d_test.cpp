// 3D polylines: straight-segment queries, splitting, exploding, projection along a view and the
// POLYLINE/VERTEX record fields.
#include "host/db/entities/polyline3d.h"

#include <gtest/gtest.h>

#include "host/db/entities/line.h"
#include "host/db/tests/curve_kinds_test_support.h"
#include "host/geom/matrix.h"

namespace host {
namespace {

using test::ExpectNear;

std::unique_ptr<Polyline3d> Stair()
{
    // The segments are 3, 4 and 12 long, one along each axis, so the vertices lie at distances 0,
    // 3, 7 and 19 from the start.
    return std::make_unique<Polyline3d>(
        std::vector<Point3d>{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {3, 4, 12}}, false);
}

TEST(Polyline3d, WalksSegmentsByParameter)
{
    auto p = Stair();
    EXPECT_NEAR(p->Length(), 19.0, 1e-12);
    EXPECT_NEAR(*p->EndParam(), 3.0, 0.0);
    // The whole part of a parameter picks the segment and the fraction the place on it: 2.5 is
    // half way up the riser.
    ExpectNear(*p->PointAtParam(2.5), Point3d(3, 4, 6));
    // 3 + 4 for the two full segments, then half of 12.
    EXPECT_NEAR(*p->DistAtParam(2.5), 13.0, 1e-12);
    // Distance 5 is 2 past the first vertex, half of the segment of length 4, hence 1 + 0.5.
    EXPECT_NEAR(*p->ParamAtDist(5.0), 1.5, 1e-12);
    EXPECT_NEAR(*p->ParamAtPoint(Point3d(1.5, 0, 0)), 0.5, 1e-12);
    // A point off the path is refused, not moved to the nearest place.
    EXPECT_EQ(p->ParamAtPoint(Point3d(1, 1, 1)).status(), Status::InvalidInput);
    // The derivative is taken by parameter, so it is the full segment vector and not a unit
    // vector.
    ExpectNear(*p->FirstDeriv(2.2), Vector3d(0, 0, 12));
    // The riser begins at z = 0, so below it the middle segment wins: 49 + 9 = 58 squared, against
    // 49 + 4 + 9 = 62 to (3, 4, 0).
    ExpectNear(*p->ClosestPointTo(Point3d(10, 2, -3)), Point3d(3, 2, 0));
    // At z = 3 the riser is 49 + 4 = 53 away, squared, and the middle segment 58.
    ExpectNear(*p->ClosestPointTo(Point3d(10, 2, 3)), Point3d(3, 4, 3));  // the riser is nearer
}

TEST(Polyline3d, ProjectsAlongAViewDirection)
{
    auto p = Stair();
    // Looking down Z the vertical segment is a point: (3, 2, z) meets the middle segment.
    ExpectNear(*p->ClosestPointTo(Point3d(3, 2, 50), Vector3d::kZAxis), Point3d(3, 2, 0));
    // Along X, the point (9, 0, 5) lines up with the vertical segment at height 5 in y-z view
    // only if y matches: y = 4 there, so (9, 4, 5) hits it.
    ExpectNear(*p->ClosestPointTo(Point3d(9, 4, 5), Vector3d::kXAxis), Point3d(3, 4, 5));
    // A default vector gives no direction to project along.
    EXPECT_EQ(p->ClosestPointTo(Point3d(), Vector3d()).status(), Status::InvalidInput);
}

TEST(Polyline3d, SplitsAndExplodes)
{
    auto p = Stair();
    // Closing adds a segment of length 13 from (3, 4, 12) back to the origin, making 32 in all.
    ASSERT_EQ(p->SetClosed(true), Status::Ok);
    std::vector<std::unique_ptr<Entity>> lines;
    ASSERT_EQ(p->Explode(lines), Status::Ok);
    ASSERT_EQ(lines.size(), 4u);  // the closing segment too
    ExpectNear(Cast<Line>(lines[3].get())->End(), Point3d(0, 0, 0));

    std::vector<std::unique_ptr<Entity>> parts;
    // Two cuts make two pieces here, not three, because the closed curve has no ends. The first
    // piece runs from 0.5 to 2.5, the second from 2.5 over the start vertex and back to 0.5.
    ASSERT_EQ(p->SplitAtParams({0.5, 2.5}, parts), Status::Ok);
    ASSERT_EQ(parts.size(), 2u);
    const auto* first = Cast<Polyline3d>(parts[0].get());
    const auto* second = Cast<Polyline3d>(parts[1].get());
    ASSERT_TRUE(first && second);
    ExpectNear(*first->StartPoint(), Point3d(1.5, 0, 0));
    ExpectNear(*first->EndPoint(), Point3d(3, 4, 6));
    // 1.5 + 4 + 6 = 11.5 and 6 + 13 + 1.5 = 20.5, together the full 32.
    EXPECT_NEAR(first->Length() + second->Length(), p->Length(), 1e-12);
    ExpectNear(*second->EndPoint(), Point3d(1.5, 0, 0));
}

TEST(Polyline3d, RoundTripsThePolylineAndItsVertexRecords)
{
    Polyline3d p;
    // The empty braces leave the handle unset; the handles come from the records below.
    ASSERT_EQ(p.AppendVertex({Point3d(0, 0, 0), Vertex3dKind::Control, {}}), Status::Ok);
    ASSERT_EQ(p.AppendVertex({Point3d(1, 2, 3), Vertex3dKind::Fit, {}}), Status::Ok);
    ASSERT_EQ(p.AppendVertex({Point3d(4, 5, 6), Vertex3dKind::Simple, {}}), Status::Ok);
    ASSERT_EQ(p.SetPolyType(Polyline3d::PolyType3d::CubicSpline), Status::Ok);
    const CodedList header = test::FieldsOf(p);
    // 8 marks a 3D polyline and 4 a spline-fit one; 6 in field 75 is the cubic spline.
    EXPECT_EQ(IntOf(FindCode(header, 70)->value), 8 | 4);
    EXPECT_EQ(IntOf(FindCode(header, 75)->value), 6);
    auto copy = test::RoundTrip(p);
    // 32 is on each 3D polyline vertex, with 16 added for a control point and 8 for a fitted one;
    // a simple vertex adds nothing.
    const int expectedFlags[] = {32 | 16, 32 | 8, 32};
    for (int i = 0; i < p.NumVerts(); ++i) {
        SCOPED_TRACE(i);
        // All records share this handle, as the test checks only that the text is read as
        // hexadecimal.
        CodedList fields = {{5, std::wstring(L"1F")}};
        ASSERT_EQ(p.AppendVertexDxfFields(i, fields), Status::Ok);
        EXPECT_EQ(IntOf(FindCode(fields, 70)->value), expectedFlags[i]);
        ASSERT_EQ(copy->ReadVertexDxfFields(DxfRecord(fields)), Status::Ok);
        EXPECT_EQ(copy->Vertices()[i].kind, p.Vertices()[i].kind);
        ExpectNear(copy->Vertices()[i].position, p.Vertices()[i].position);
        EXPECT_EQ(copy->Vertices()[i].handle.Value(), 0x1Fu);
    }
    EXPECT_EQ(copy->PolyType(), Polyline3d::PolyType3d::CubicSpline);
    // The control vertex is not drawn.
    ExpectNear(*copy->StartPoint(), Point3d(1, 2, 3));
}

}  // namespace
}  // namespace host
