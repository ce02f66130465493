// The drawing extents header variables follow model space.
#include "host/db/drawing_extents.h"

#include "db_test_support.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

namespace host {
namespace {

TEST(DrawingExtents, EmptyModelSpaceKeepsTheHeader)
{
    Database db = Database::CreateDefault();
    EXPECT_EQ(ModelSpaceExtents(db).status(), Status::NullExtents);
    const auto before = db.HeaderVar(L"EXTMAX");
    EXPECT_EQ(UpdateDrawingExtents(db), Status::Ok);
    EXPECT_TRUE(db.HeaderVar(L"EXTMAX") == before);
}

TEST(DrawingExtents, ExtentsTakeInEveryEntityButErasedOnes)
{
    Database db = Database::CreateDefault();
    test::AppendToModelSpace(db, std::make_unique<Line>(Point3d(-5, 1, 0), Point3d(20, 3, 2)));
    test::AppendToModelSpace(db, std::make_unique<Circle>(Point3d(0, 0, 0), Vector3d::kZAxis, 4));
    const ObjectId gone =
        test::AppendToModelSpace(db, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(900, 0, 0)));
    {
        auto line = db.OpenForWrite<Entity>(gone);
        ASSERT_EQ(line->Erase(), Status::Ok);
    }
    const Point3d max = DrawingExtentsMax(db);
    EXPECT_TRUE(max.IsEqualTo(Point3d(20, 4, 2)));
    const auto min = db.HeaderVar(L"EXTMIN");
    ASSERT_TRUE(min);
    EXPECT_TRUE(std::get<Point3d>(min->value).IsEqualTo(Point3d(-5, -4, 0)));
}

}  // namespace
}  // namespace host
