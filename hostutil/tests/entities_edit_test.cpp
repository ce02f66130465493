// Copying, transformed copies into model space, moving and mirroring, redrawing and refreshing.
#include "hostutil/entities.h"
#include "hostutil/tests/entities_fixture.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/layer_record.h"
#include "host/db/object.h"
#include "host/db/reactors.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace hostutil::testing {
namespace {

using host::Point3d;
using host::Vector3d;

using EditTest = WorkingDrawingTest;

TEST(MoveEntity, MovesOrMirrorsByTypeAndKind)
{
    struct Case {
        const char* what;
        int type;
        std::vector<Point3d> points;  // empty: none given
        int kind;
        Point3d start, end;  // expected afterwards
    };
    const Case cases[] = {
        {"type 0 moves by the vector", 0, {{3, -2, 1}}, 0, {3, -2, 1}, {13, 3, 1}},
        {"type 1 does nothing", 1, {{3, -2, 1}}, 0, {0, 0, 0}, {10, 5, 0}},
        {"type 2 mirrors about the given line",
         2,
         {{0, 0, 0}, {0, 1, 0}},
         0,
         {0, 0, 0},
         {-10, 5, 0}},
        {"kind 1: the top edge", 2, {}, 1, {0, 10, 0}, {10, 5, 0}},
        {"kind 2: the bottom edge", 2, {}, 2, {0, 0, 0}, {10, -5, 0}},
        {"kind 3: the right edge", 2, {}, 3, {20, 0, 0}, {10, 5, 0}},
        {"kind 4: the left edge", 2, {}, 4, {0, 0, 0}, {-10, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Line line(Point3d(0, 0, 0), Point3d(10, 5, 0));
        EXPECT_EQ(
            ApiComn_MoveEntity(&line, c.points.empty() ? nullptr : c.points.data(), c.type, c.kind),
            0);
        EXPECT_TRUE(line.Start().IsEqualTo(c.start));
        EXPECT_TRUE(line.End().IsEqualTo(c.end));
    }
}

TEST(MoveEntity, RefusesWhatItCannotDo)
{
    host::Line line(Point3d(0, 0, 0), Point3d(10, 5, 0));
    const Point3d by(1, 1, 0);
    EXPECT_EQ(ApiComn_MoveEntity(&line, &by, 3, 0), -1);      // no such type
    EXPECT_EQ(ApiComn_MoveEntity(&line, nullptr, 0, 0), -1);  // nothing to move by
    EXPECT_EQ(ApiComn_MoveEntity(&line, nullptr, 2, 5), -1);  // no such edge
    EXPECT_EQ(ApiComn_MoveEntity(nullptr, &by, 0, 0), -1);
    EXPECT_TRUE(line.Start().IsEqualTo(Point3d(0, 0, 0)));
    EXPECT_TRUE(line.End().IsEqualTo(Point3d(10, 5, 0)));
}

TEST_F(EditTest, MovingAnEntityOpenForReadIsRefused)
{
    const host::ObjectId id =
        Append(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
    auto line = Db().OpenForRead<host::Line>(id);
    const Point3d by(5, 0, 0);
    EXPECT_EQ(ApiComn_MoveEntity(line.get(), &by, 0, 0), -1);
    EXPECT_TRUE(line->Start().IsEqualTo(Point3d(0, 0, 0)));
}

TEST_F(EditTest, CopyEntityCopiesEntitiesOnly)
{
    host::Line line(Point3d(1, 1, 0), Point3d(2, 2, 0));
    host::Entity* copy = nullptr;
    ASSERT_EQ(ApiComn_CopyEntity(&line, &copy), 0);
    ASSERT_NE(copy, nullptr);
    std::unique_ptr<host::Entity> owner(copy);
    auto* copiedLine = host::Cast<host::Line>(copy);
    ASSERT_NE(copiedLine, nullptr);
    EXPECT_NE(copiedLine, &line);
    EXPECT_TRUE(copiedLine->End().IsEqualTo(Point3d(2, 2, 0)));
    EXPECT_TRUE(ModelSpaceIds().empty());

    host::LayerRecord layer(L"NotAnEntity");
    copy = owner.get();
    ASSERT_EQ(ApiComn_CopyEntity(&layer, &copy), 0);
    EXPECT_EQ(copy, nullptr);
}

TEST_F(EditTest, CloneAddsATransformedCopyToModelSpace)
{
    host::Circle circle(Point3d(1, 1, 0), Vector3d::kZAxis, 2.0);
    ASSERT_EQ(ApiComn_Clone(&circle, host::Matrix3d::Translation(Vector3d(10, 0, 0))), 0);
    const auto ids = ModelSpaceIds();
    ASSERT_EQ(ids.size(), 1u);
    auto copy = Db().OpenForRead<host::Circle>(ids[0]);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->Center().IsEqualTo(Point3d(11, 1, 0)));
    EXPECT_TRUE(circle.Center().IsEqualTo(Point3d(1, 1, 0)));  // the source stays

    host::SetWorkingDatabase(nullptr);
    EXPECT_EQ(ApiComn_Clone(&circle, host::Matrix3d()), -1);
}

TEST_F(EditTest, ClonedPolylinesKeepTheirVertexKindsAndClosedFlag)
{
    // A cubic spline-fit 3D polyline: two control vertices of the frame, two fitted ones.
    host::Polyline3d spline3d;
    ASSERT_EQ(spline3d.SetPolyType(host::Polyline3d::PolyType3d::CubicSpline), host::Status::Ok);
    const host::Vertex3dKind kinds3d[] = {host::Vertex3dKind::Control, host::Vertex3dKind::Control,
                                          host::Vertex3dKind::Fit, host::Vertex3dKind::Fit};
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(spline3d.AppendVertex({Point3d(i, i * i, 1), kinds3d[i], {}}), host::Status::Ok);
    ASSERT_EQ(spline3d.SetClosed(true), host::Status::Ok);
    ASSERT_EQ(spline3d.SetLayer(L"SPLINES"), host::Status::Ok);

    // A quadratic spline-fit 2D polyline with its control frame and a fitted vertex.
    host::Polyline2d spline2d;
    ASSERT_EQ(spline2d.SetPolyType(host::Polyline2d::PolyType2d::QuadSpline), host::Status::Ok);
    const host::Vertex2dKind kinds2d[] = {host::Vertex2dKind::SplineControl,
                                          host::Vertex2dKind::SplineControl,
                                          host::Vertex2dKind::SplineFit};
    for (int i = 0; i < 3; ++i) {
        host::Vertex2d vertex;
        vertex.position = Point3d(i * 2.0, 1, 0);
        vertex.kind = kinds2d[i];
        ASSERT_EQ(spline2d.AppendVertex(vertex), host::Status::Ok);
    }
    ASSERT_EQ(spline2d.SetColorIndex(4), host::Status::Ok);

    const host::Matrix3d shift = host::Matrix3d::Translation(Vector3d(100, 0, 0));
    ASSERT_EQ(ApiComn_Clone(&spline3d, shift), 0);
    ASSERT_EQ(ApiComn_Clone(&spline2d, shift), 0);
    const auto ids = ModelSpaceIds();
    ASSERT_EQ(ids.size(), 2u);

    auto copy3d = Db().OpenForRead<host::Polyline3d>(ids[0]);
    ASSERT_TRUE(copy3d);
    EXPECT_EQ(copy3d->PolyType(), host::Polyline3d::PolyType3d::CubicSpline);
    EXPECT_TRUE(copy3d->IsClosed());
    EXPECT_EQ(copy3d->Layer(), L"SPLINES");
    ASSERT_EQ(copy3d->NumVerts(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(copy3d->Vertices()[i].kind, kinds3d[i]);
        EXPECT_TRUE(copy3d->Vertices()[i].position.IsEqualTo(Point3d(100 + i, i * i, 1)));
    }

    auto copy2d = Db().OpenForRead<host::Polyline2d>(ids[1]);
    ASSERT_TRUE(copy2d);
    EXPECT_EQ(copy2d->PolyType(), host::Polyline2d::PolyType2d::QuadSpline);
    EXPECT_FALSE(copy2d->IsClosed());
    EXPECT_EQ(copy2d->ColorIndex(), 4);
    ASSERT_EQ(copy2d->NumVerts(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(copy2d->Vertices()[i].kind, kinds2d[i]);
        auto world = copy2d->VertexPosition(i);
        ASSERT_TRUE(world);
        EXPECT_TRUE(world->IsEqualTo(Point3d(100 + i * 2.0, 1, 0)));
    }
}

TEST_F(EditTest, DrawEntityRedrawsOrBlanksWhatIsInTheDrawing)
{
    const host::ObjectId id =
        Append(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
    auto line = Db().OpenForWrite<host::Entity>(id);
    const int before = Doc().Counters().redraws;
    EXPECT_EQ(ApiComn_DrawEntity(line.get(), true), 0);
    EXPECT_EQ(ApiComn_DrawEntity(line.get(), false), 0);
    EXPECT_EQ(Doc().Counters().redraws, before + 2);

    host::Line loose;
    EXPECT_EQ(ApiComn_DrawEntity(&loose, true), -1);
    EXPECT_EQ(ApiComn_DrawEntity(nullptr, true), -1);
}

// Counts the modified notifications of one object.
class ModifiedCounter : public host::ObjectReactor {
public:
    int modified = 0;
    void OnModified(const host::DbObject&) override { ++modified; }
};

TEST_F(EditTest, BlockRefreshMarksTheEntityModified)
{
    const host::ObjectId id =
        Append(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
    ModifiedCounter counter;
    {
        auto line = Db().OpenForRead<host::Entity>(id);
        line->AddReactor(&counter);
    }
    EXPECT_EQ(ApiComn_BlockRefresh(id), 0);
    EXPECT_EQ(counter.modified, 1);
    {
        auto line = Db().OpenForRead<host::Entity>(id);
        line->RemoveReactor(&counter);
        // Open for read: a write open is refused.
        EXPECT_EQ(ApiComn_BlockRefresh(id), 1);
    }
    EXPECT_EQ(ApiComn_BlockRefresh(host::ObjectId()), 1);
}

}  // namespace
}  // namespace hostutil::testing
