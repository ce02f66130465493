// 2D polylines: the POLYLINE and VERTEX record fields (vertex kinds, tangents, handles), control
// vertices left out of the geometry, mirroring and splitting.
#include "host/db/entities/polyline2d.h"

#include <gtest/gtest.h>

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/tests/curve_kinds_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {
namespace {

using test::ExpectNear;

// Widths, tangent and handle keep their defaults; tests that need them set them on the returned
// vertex.
Vertex2d MakeVertex(double x, double y, double bulge = 0.0,
                    Vertex2dKind kind = Vertex2dKind::Simple)
{
    Vertex2d v;
    v.position = Point3d(x, y, 0);
    v.bulge = bulge;
    v.kind = kind;
    return v;
}

// The POLYLINE record, then its VERTEX records, through fresh objects.
std::unique_ptr<Polyline2d> RoundTripWithVertices(const Polyline2d& source)
{
    // The copy starts from the POLYLINE record alone and gains one vertex for each record read in
    // the loop, so source order becomes vertex order.
    auto copy = test::RoundTrip(source);
    for (int i = 0; i < source.NumVerts(); ++i) {
        // The handle and the entity marker stand first, as in a real VERTEX record, and the vertex
        // appends its own fields after them. Handles A0, A1 and so on are valid hexadecimal and
        // differ, which lets a test see that each one reached its own vertex.
        CodedList fields = {{5, std::wstring(L"A") + std::to_wstring(i)},
                            {100, std::wstring(L"AcDbEntity")}};
        EXPECT_EQ(source.AppendVertexDxfFields(i, fields), Status::Ok);
        EXPECT_EQ(copy->ReadVertexDxfFields(DxfRecord(fields)), Status::Ok);
    }
    return copy;
}

TEST(Polyline2d, RoundTripsThePolylineAndItsVertexRecords)
{
    Polyline2d p;
    // This vertex carries a bulge, a tangent and widths of its own, so the fields that may be
    // absent are exercised next to vertices without them.
    Vertex2d fitted = MakeVertex(2, 0, 0.5, Vertex2dKind::CurveFit);
    fitted.tangentRad = kHalfPi;
    fitted.startWidth = 0.1;
    fitted.endWidth = 0.2;
    ASSERT_EQ(p.AppendVertex(MakeVertex(0, 0)), Status::Ok);
    ASSERT_EQ(p.AppendVertex(fitted), Status::Ok);
    ASSERT_EQ(p.AppendVertex(MakeVertex(4, 1, 0, Vertex2dKind::SplineControl)), Status::Ok);
    ASSERT_EQ(p.AppendVertex(MakeVertex(5, 5, 0, Vertex2dKind::SplineFit)), Status::Ok);
    ASSERT_EQ(p.SetPolyType(Polyline2d::PolyType2d::QuadSpline), Status::Ok);
    ASSERT_EQ(p.SetElevation(2.5), Status::Ok);
    ASSERT_EQ(p.SetClosed(true), Status::Ok);
    // Set after the vertices were appended. Vertex 0 has no width of its own, so it shows below
    // whether the default is used on reading.
    ASSERT_EQ(p.SetDefaultWidths(0.3, 0.4), Status::Ok);

    const CodedList header = test::FieldsOf(p);
    // 66 announces that VERTEX records follow the header.
    EXPECT_EQ(IntOf(FindCode(header, 66)->value), 1);
    // 1 is closed and 4 is spline-fit; the kind of spline goes into 75, where 5 is quadratic.
    EXPECT_EQ(IntOf(FindCode(header, 70)->value), 1 | 4);
    EXPECT_EQ(IntOf(FindCode(header, 75)->value), 5);
    // The header's point is no vertex: its x and y are zero and its z holds the elevation.
    ExpectNear(*PointOf(FindCode(header, 10)->value), Point3d(0, 0, 2.5));

    CodedList vertexFields;
    ASSERT_EQ(p.AppendVertexDxfFields(1, vertexFields), Status::Ok);
    EXPECT_EQ(IntOf(FindCode(vertexFields, 70)->value), 1 | 2);  // curve-fit extra, tangent
    EXPECT_NEAR(*RealOf(FindCode(vertexFields, 50)->value), 90.0, 1e-12);  // degrees in files
    // Four vertices have indices 0 to 3, so 4 is the first one refused.
    EXPECT_EQ(p.AppendVertexDxfFields(4, vertexFields), Status::InvalidInput);

    auto copy = RoundTripWithVertices(p);
    EXPECT_EQ(copy->PolyType(), Polyline2d::PolyType2d::QuadSpline);
    EXPECT_TRUE(copy->IsClosed());
    // A tolerance of 0.0 asks for the exact value, since the elevation is stored without
    // conversion.
    EXPECT_NEAR(copy->Elevation(), 2.5, 0.0);
    ASSERT_EQ(copy->NumVerts(), 4);
    const Vertex2dKind kinds[] = {Vertex2dKind::Simple, Vertex2dKind::CurveFit,
                                  Vertex2dKind::SplineControl, Vertex2dKind::SplineFit};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Vertex2d& v = copy->Vertices()[i];
        EXPECT_EQ(v.kind, kinds[i]);
        ExpectNear(v.position, p.Vertices()[i].position);
        EXPECT_EQ(v.handle.ToText(), L"A" + std::to_wstring(i));
    }
    ASSERT_TRUE(copy->Vertices()[1].tangentRad);
    // The angle went out as degrees and came back as radians, so it gets a small tolerance, unlike
    // the bulge and widths below.
    EXPECT_NEAR(*copy->Vertices()[1].tangentRad, kHalfPi, 1e-12);
    EXPECT_NEAR(copy->Vertices()[1].bulge, 0.5, 0.0);
    EXPECT_NEAR(copy->Vertices()[1].endWidth, 0.2, 0.0);
    EXPECT_NEAR(copy->Vertices()[0].startWidth, 0.3, 0.0);  // the default width
}

TEST(Polyline2d, LeavesControlVerticesOutOfTheGeometry)
{
    Polyline2d p;
    // The control vertices come first and lie far off at (9, 9). If they counted, the length, the
    // extents and the number of exploded parts would all change.
    ASSERT_EQ(p.AppendVertex(MakeVertex(0, 0, 0, Vertex2dKind::SplineControl)), Status::Ok);
    ASSERT_EQ(p.AppendVertex(MakeVertex(9, 9, 0, Vertex2dKind::SplineControl)), Status::Ok);
    ASSERT_EQ(p.AppendVertex(MakeVertex(1, 1, 0, Vertex2dKind::SplineFit)), Status::Ok);
    ASSERT_EQ(p.AppendVertex(MakeVertex(4, 5, 0, Vertex2dKind::SplineFit)), Status::Ok);
    // The one drawn segment runs from (1, 1) to (4, 5), a 3-4-5 triangle.
    EXPECT_NEAR(p.Length(), 5.0, 1e-12);
    ExpectNear(p.GeomExtents()->Max(), Point3d(4, 5, 0));
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(p.Explode(parts), Status::Ok);
    ASSERT_EQ(parts.size(), 1u);
    ExpectNear(Cast<Line>(parts[0].get())->Start(), Point3d(1, 1, 0));
}

TEST(Polyline2d, MirroringFlipsBulgesAndTangents)
{
    // Bulge 1 from left to right is a half circle below the chord, with its middle at (1, -1).
    Polyline2d p({Point3d(0, 0, 0), Point3d(2, 0, 0)}, {1.0, 0.0}, false);
    // Vertices are changed by copying one out, editing the copy and putting it back with
    // SetVertexAt.
    Vertex2d v = p.Vertices()[0];
    v.tangentRad = 0.0;  // along +X
    ASSERT_EQ(p.SetVertexAt(0, v), Status::Ok);
    // The mirror line is the Y axis, so x changes sign and y stays.
    const Matrix3d mirror = Matrix3d::Mirroring(Point3d(0, 0, 0), Point3d(0, 1, 0));
    ASSERT_EQ(p.TransformBy(mirror), Status::Ok);
    // A mirror image turns the other way. Had the bulge stayed at 1 on the chord from (0, 0) to
    // (-2, 0), the half circle would lie above it.
    EXPECT_NEAR(p.Vertices()[0].bulge, -1.0, 0.0);
    // +X becomes -X, an angle of pi.
    EXPECT_NEAR(*p.Vertices()[0].tangentRad, kPi, 1e-12);
    ExpectNear(*p.PointAtParam(0.5), Point3d(-1, -1, 0));  // the half circle still below
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(p.Explode(parts), Status::Ok);
    ASSERT_EQ(parts.size(), 1u);
    ExpectNear(Cast<Arc>(parts[0].get())->Center(), Point3d(-1, 0, 0));
}

TEST(Polyline2d, SplitsSimplePolylinesOnly)
{
    Polyline2d p({Point3d(0, 0, 0), Point3d(2, 0, 0), Point3d(2, 2, 0)}, {}, false);
    ASSERT_EQ(p.SetLayer(L"Cable"), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    // Parameter 1.5 is the middle of the second segment, from (2, 0) to (2, 2), so the cut falls
    // at (2, 1).
    ASSERT_EQ(p.SplitAtParams({1.5}, parts), Status::Ok);
    ASSERT_EQ(parts.size(), 2u);
    const auto* second = Cast<Polyline2d>(parts[1].get());
    ASSERT_NE(second, nullptr);
    ExpectNear(*second->StartPoint(), Point3d(2, 1, 0));
    ExpectNear(*second->EndPoint(), Point3d(2, 2, 0));
    // The pieces take over the source's entity properties, here its layer.
    EXPECT_EQ(second->Layer(), L"Cable");
    ASSERT_EQ(p.SetPolyType(Polyline2d::PolyType2d::FitCurve), Status::Ok);
    // The points and the cut are the same as before; the curve type alone makes the split
    // inapplicable.
    EXPECT_EQ(p.SplitAtParams({1.5}, parts), Status::NotApplicable);
}

TEST(Polyline2d, RefusesBadVertexRecords)
{
    Polyline2d p;
    Vertex2d negative = MakeVertex(0, 0);
    negative.startWidth = -1.0;
    EXPECT_EQ(p.AppendVertex(negative), Status::InvalidInput);
    // Index 1 lies past the end of an empty polyline, so a valid vertex is refused for its place.
    EXPECT_EQ(p.InsertVertexAt(1, MakeVertex(0, 0)), Status::InvalidInput);
    // The subclass markers and the point are in order. "XYZ" is not a hexadecimal number, so the
    // handle is what makes the record fail.
    const CodedList badHandle = {{5, std::wstring(L"XYZ")}, {100, std::wstring(L"AcDbVertex")},
                                 {100, std::wstring(L"AcDb2dVertex")}, {10, Point3d()}};
    EXPECT_EQ(p.ReadVertexDxfFields(DxfRecord(badHandle)), Status::InvalidInput);
    // A failed append, insert or read must leave no partial vertex behind.
    EXPECT_EQ(p.NumVerts(), 0);
}

}  // namespace
}  // namespace host
