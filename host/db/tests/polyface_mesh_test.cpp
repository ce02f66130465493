// Polyface meshes: vertex and face records, invisible edges, exploding into faces.
#include "host/db/entities/polyface_mesh.h"

#include <gtest/gtest.h>

#include "host/db/entities/face.h"
#include "host/db/tests/curve_kinds_test_support.h"

namespace host {
namespace {

using test::ExpectNear;

// A unit square as two triangles; the diagonal edge hidden in both.
std::unique_ptr<PolyfaceMesh> Square()
{
    auto mesh = std::make_unique<PolyfaceMesh>();
    for (const Point3d& p : {Point3d(0, 0, 0), Point3d(1, 0, 0), Point3d(1, 1, 0), Point3d(0, 1, 0)})
        EXPECT_EQ(mesh->AppendVertex(p), Status::Ok);
    // Entries are vertex numbers counted from 1. A minus sign hides the edge that starts at that
    // vertex, so -3 hides the edge from 3 back to 1, and the 0 in fourth place makes the face a
    // triangle.
    EXPECT_EQ(mesh->AppendFace({1, 2, -3, 0}), Status::Ok);
    // -1 hides the edge from 1 to 3, the same diagonal as seen from the second triangle. Both
    // faces must hide it, or it would still be drawn once.
    EXPECT_EQ(mesh->AppendFace({-1, 3, 4, 0}), Status::Ok);
    return mesh;
}

TEST(PolyfaceMesh, RoundTripsVertexAndFaceRecords)
{
    auto mesh = Square();
    const CodedList header = test::FieldsOf(*mesh);
    // Bit 64 marks the POLYLINE as a polyface mesh; 71 and 72 then hold the vertex and face
    // counts.
    EXPECT_EQ(IntOf(FindCode(header, 70)->value), 64);
    EXPECT_EQ(IntOf(FindCode(header, 71)->value), 4);
    EXPECT_EQ(IntOf(FindCode(header, 72)->value), 2);
    // This carries the header alone. The copy gets its vertices and faces from the records read
    // below, so the counts at the end would be too high if the header had already made some.
    auto copy = test::RoundTrip(*mesh);
    for (int i = 0; i < mesh->NumVertices(); ++i) {
        // The handles run from "20" to "23" and are read as hexadecimal, hence 0x23 for the last
        // one.
        CodedList fields = {{5, std::wstring(L"2") + std::to_wstring(i)}};
        ASSERT_EQ(mesh->AppendVertexDxfFields(i, fields), Status::Ok);
        // 192 is 128 + 64, a vertex that holds a position. A face record has 128 without 64, and
        // the same reader has to tell the two apart.
        EXPECT_EQ(IntOf(FindCode(fields, 70)->value), 192);
        ASSERT_EQ(copy->ReadVertexDxfFields(DxfRecord(fields)), Status::Ok);
    }
    for (int i = 0; i < mesh->NumFaces(); ++i) {
        CodedList fields = {{5, std::wstring(L"3") + std::to_wstring(i)}};
        ASSERT_EQ(mesh->AppendFaceDxfFields(i, fields), Status::Ok);
        EXPECT_EQ(IntOf(FindCode(fields, 70)->value), 128);
        EXPECT_EQ(FindCode(fields, 74), nullptr);  // triangles leave the fourth out
        ASSERT_EQ(copy->ReadVertexDxfFields(DxfRecord(fields)), Status::Ok);
    }
    ASSERT_EQ(copy->NumVertices(), 4);
    ASSERT_EQ(copy->NumFaces(), 2);
    // Positions are asked for by index from 0, while faces count from 1: index 2 is the vertex
    // that faces call 3.
    ExpectNear(*copy->VertexAt(2), Point3d(1, 1, 0));
    EXPECT_EQ(copy->FaceAt(1)->vertices, (std::array<int, 4>{-1, 3, 4, 0}));
    EXPECT_EQ(copy->FaceAt(1)->handle.Value(), 0x31u);
    EXPECT_EQ(copy->VertexHandleAt(3).Value(), 0x23u);
}

TEST(PolyfaceMesh, RefusesFacesNamingMissingVertices)
{
    auto mesh = Square();
    // Number 5 is one past the four vertices.
    EXPECT_EQ(mesh->AppendFace({1, 2, 5, 0}), Status::InvalidInput);
    // A 0 is allowed in fourth place, for a triangle, but not among the first three.
    EXPECT_EQ(mesh->AppendFace({1, 2, 0, 0}), Status::InvalidInput);
    // The range applies to the number without its sign, so hiding an edge does not let a missing
    // vertex 9 through.
    EXPECT_EQ(mesh->AppendFace({1, 2, 3, -9}), Status::InvalidInput);
    EXPECT_EQ(mesh->NumFaces(), 2);
}

TEST(PolyfaceMesh, ExplodesIntoFacesWithHiddenEdges)
{
    auto mesh = Square();
    std::vector<std::unique_ptr<Entity>> faces;
    ASSERT_EQ(mesh->Explode(faces), Status::Ok);
    ASSERT_EQ(faces.size(), 2u);
    const auto* first = Cast<Face>(faces[0].get());
    const auto* second = Cast<Face>(faces[1].get());
    ASSERT_TRUE(first && second);
    // Triangle 1-2-3: its third edge (3 back to 1) is the hidden diagonal.
    EXPECT_TRUE(first->IsEdgeVisibleAt(0));
    EXPECT_TRUE(first->IsEdgeVisibleAt(1));
    // The index is 3, not 2, because a face has four corners and a triangle repeats its third.
    // Edge 2 has no length, and edge 3 closes the outline.
    EXPECT_FALSE(first->IsEdgeVisibleAt(3));
    // Triangle 1-3-4: its first edge (1 to 3) is the diagonal.
    EXPECT_FALSE(second->IsEdgeVisibleAt(0));
    EXPECT_TRUE(second->IsEdgeVisibleAt(1));
    // The fourth corner equals the third, vertex 4 of the mesh.
    ExpectNear(*second->PointAt(3), Point3d(0, 1, 0));
}

}  // namespace
}  // namespace host
