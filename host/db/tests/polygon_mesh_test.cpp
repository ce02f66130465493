// Polygon meshes: the vertex grid through POLYLINE and VERTEX records, exploding into faces.
#include "host/db/entities/polygon_mesh.h"

#include <gtest/gtest.h>

#include "host/db/entities/face.h"
#include "host/db/tests/curve_kinds_test_support.h"

namespace host {
namespace {

using test::ExpectNear;

// Points come row by row with the N index running fastest. The height i * j keeps the grid from
// being flat; Grid(3, 2) ends with i = 2, j = 1, the point (2, 1, 2).
std::vector<Point3d> Grid(int m, int n)
{
    std::vector<Point3d> points;
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < n; ++j)
            points.emplace_back(i, j, i * j);
    }
    return points;
}

TEST(PolygonMesh, RoundTripsTheGridThroughItsRecords)
{
    PolygonMesh mesh;
    // The two flags are closed in M and closed in N, in that order; only N is closed here, so a
    // swap of the two would show.
    ASSERT_EQ(mesh.Set(3, 2, Grid(3, 2), false, true), Status::Ok);
    ASSERT_EQ(mesh.SetSurfaceType(PolygonMesh::SurfaceType::CubicSpline), Status::Ok);
    const CodedList header = test::FieldsOf(mesh);
    // 16 marks a polygon mesh and 32 says that it is closed in N; closed in M would be bit 1.
    EXPECT_EQ(IntOf(FindCode(header, 70)->value), 16 | 32);
    EXPECT_EQ(IntOf(FindCode(header, 71)->value), 3);
    EXPECT_EQ(IntOf(FindCode(header, 72)->value), 2);
    // 6 stands for the cubic B-spline surface.
    EXPECT_EQ(IntOf(FindCode(header, 75)->value), 6);
    auto copy = test::RoundTrip(mesh);
    // The records carry no row or column, so their order alone places them: record i goes to row i
    // / 2, column i % 2. Record 5 becomes (2, 1), which is checked below.
    for (int i = 0; i < 6; ++i) {
        CodedList fields;
        ASSERT_EQ(mesh.AppendVertexDxfFields(i, fields), Status::Ok);
        EXPECT_EQ(IntOf(FindCode(fields, 70)->value), 64);
        ASSERT_EQ(copy->ReadVertexDxfFields(DxfRecord(fields)), Status::Ok);
    }
    // The grid is full: a seventh vertex is refused.
    CodedList extra;
    ASSERT_EQ(mesh.AppendVertexDxfFields(0, extra), Status::Ok);
    EXPECT_EQ(copy->ReadVertexDxfFields(DxfRecord(extra)), Status::InvalidInput);
    EXPECT_TRUE(copy->IsClosedN());
    EXPECT_FALSE(copy->IsClosedM());
    EXPECT_EQ(copy->GetSurfaceType(), PolygonMesh::SurfaceType::CubicSpline);
    ExpectNear(*copy->VertexAt(2, 1), Point3d(2, 1, 2));
    ExpectNear(copy->GeomExtents()->Max(), Point3d(2, 1, 2));
}

TEST(PolygonMesh, ExplodesIntoAFacePerCell)
{
    PolygonMesh mesh;
    // Nine points do not fit a 3 by 2 grid, which needs exactly six.
    EXPECT_EQ(mesh.Set(3, 2, Grid(3, 3)), Status::InvalidInput);
    ASSERT_EQ(mesh.Set(3, 3, Grid(3, 3)), Status::Ok);
    std::vector<std::unique_ptr<Entity>> faces;
    ASSERT_EQ(mesh.Explode(faces), Status::Ok);
    // An open 3 by 3 grid has 2 * 2 cells.
    ASSERT_EQ(faces.size(), 4u);
    const auto* last = Cast<Face>(faces[3].get());
    ASSERT_NE(last, nullptr);
    // The last cell starts at row 1, column 1, with height 1 * 1. Corners 0 and 2 lie opposite
    // each other, so corner 2 is row 2, column 2, with height 4.
    ExpectNear(*last->PointAt(0), Point3d(1, 1, 1));
    ExpectNear(*last->PointAt(2), Point3d(2, 2, 4));
    // Closing N adds a column of cells that wraps back to the first column.
    ASSERT_EQ(mesh.Set(3, 3, Grid(3, 3), false, true), Status::Ok);
    // Emptied so that the next count covers the second explosion alone.
    faces.clear();
    ASSERT_EQ(mesh.Explode(faces), Status::Ok);
    // M stays open with 2 rows of cells, while N now has 3 columns: 2 * 3 = 6.
    EXPECT_EQ(faces.size(), 6u);
}

}  // namespace
}  // namespace host
