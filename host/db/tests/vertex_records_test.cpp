// VERTEX records of POLYLINE-type entities: counts, handles, fields and the class a POLYLINE
// record's flags choose.
#include "host/db/entities/vertex_records.h"

#include <gtest/gtest.h>

#include "host/db/dxf_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyface_mesh.h"
#include "host/db/entities/polygon_mesh.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"

namespace host {
namespace {

TEST(VertexRecords, ChooseTheClassByPolylineFlags)
{
    struct Case { int flags; const ClassInfo* expected; };
    const Case cases[] = {
        {0, &Polyline2d::Type()},   {1, &Polyline2d::Type()},  {2 | 4, &Polyline2d::Type()},
        {8, &Polyline3d::Type()},   {8 | 1, &Polyline3d::Type()},
        {16, &PolygonMesh::Type()}, {16 | 32, &PolygonMesh::Type()},
        {64, &PolyfaceMesh::Type()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(&PolylineClassForFlags(c.flags), c.expected);
    }
}

TEST(VertexRecords, CountPolyfaceVerticesThenFaces)
{
    PolyfaceMesh mesh;
    for (const Point3d& p : {Point3d(0, 0, 0), Point3d(1, 0, 0), Point3d(1, 1, 0)})
        ASSERT_EQ(mesh.AppendVertex(p), Status::Ok);
    ASSERT_EQ(mesh.AppendFace({1, 2, 3, 0}), Status::Ok);
    ASSERT_EQ(mesh.SetFaceHandleAt(0, Handle(0x7A)), Status::Ok);
    EXPECT_EQ(VertexRecordCount(mesh), 4);
    EXPECT_EQ(VertexRecordHandle(mesh, 3).Value(), 0x7Au);
    EXPECT_TRUE(VertexRecordHandle(mesh, 0).IsNull());
    EXPECT_TRUE(VertexRecordHandle(mesh, 4).IsNull());

    // Every record read into an empty mesh rebuilds it.
    PolyfaceMesh copy;
    for (int i = 0; i < VertexRecordCount(mesh); ++i) {
        CodedList fields;
        ASSERT_EQ(AppendVertexRecordFields(mesh, i, fields), Status::Ok);
        ASSERT_EQ(ReadVertexRecordFields(copy, DxfRecord(fields)), Status::Ok);
    }
    EXPECT_EQ(copy.NumVertices(), 3);
    EXPECT_EQ(copy.NumFaces(), 1);
    CodedList none;
    EXPECT_EQ(AppendVertexRecordFields(mesh, 4, none), Status::InvalidInput);
}

TEST(VertexRecords, AnswerNothingForOtherKinds)
{
    Line line(Point3d(), Point3d(1, 0, 0));
    EXPECT_EQ(VertexRecordCount(line), 0);
    CodedList fields;
    EXPECT_EQ(AppendVertexRecordFields(line, 0, fields), Status::NotApplicable);
    EXPECT_EQ(ReadVertexRecordFields(line, DxfRecord(fields)), Status::NotApplicable);
    Polyline3d p({Point3d(), Point3d(1, 1, 1)}, false);
    ASSERT_EQ(p.SetSeqEndHandle(Handle(0x99)), Status::Ok);
    EXPECT_EQ(SeqEndRecordHandle(p).Value(), 0x99u);
    EXPECT_EQ(VertexRecordCount(p), 2);
}

}  // namespace
}  // namespace host
