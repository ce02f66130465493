// The drawing extents header variables follow model space.
#include "host/db/drawing_extents.h"

#include "db_test_support.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <numbers>

namespace host {
namespace {

// Builds small drawings in memory and checks the boxes computed around their contents. One path
// goes through the header: entities are appended to model space, the drawing extents are computed,
// and EXTMIN and EXTMAX are read back. The other asks a single entity for its best-fit box under a
// transform and compares that with corners worked out by hand or with the entity's own geometric
// extents. TurnedReference supplies the nested case, a rotated block reference, to both best-fit
// tests.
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
        // The inner scope ends the write access before the extents are computed. Had the erased
        // line still counted, the maximum x would be 900 instead of 20.
        auto line = db.OpenForWrite<Entity>(gone);
        ASSERT_EQ(line->Erase(), Status::Ok);
    }
    const Point3d max = DrawingExtentsMax(db);
    // Each bound may come from a different entity: x 20 and z 2 are the line's end, y 4 is the
    // circle's radius. Likewise the minimum takes x -5 from the line and y -4 from the circle.
    EXPECT_TRUE(max.IsEqualTo(Point3d(20, 4, 2)));
    const auto min = db.HeaderVar(L"EXTMIN");
    ASSERT_TRUE(min);
    EXPECT_TRUE(std::get<Point3d>(min->value).IsEqualTo(Point3d(-5, -4, 0)));
}

// A block of two lines from its origin, 10 along X and 5 along Y, referenced at (100, 0)
// turned a quarter turn: in the world its lines run from (100, 0) up to (100, 10) and left to
// (95, 0).
ObjectId TurnedReference(Database& db)
{
    auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
    auto record = std::make_unique<BlockRecord>();
    (void)record->SetName(L"ARMS");
    const auto block = table->Add(std::move(record));
    // EXPECT, not ASSERT: the ASSERT macros return without a value, which a function returning an
    // ObjectId cannot do.
    EXPECT_TRUE(block);
    table.Close();
    {
        // The lines are added through the id that Add returned, because ownership of the record
        // has already moved into the table.
        auto arms = db.OpenForWrite<BlockRecord>(*block);
        (void)arms->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(10, 0, 0)));
        (void)arms->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(0, 5, 0)));
    }
    auto reference = std::make_unique<BlockReference>(Point3d(100, 0, 0), *block);
    (void)reference->SetRotationRad(std::numbers::pi / 2);
    return test::AppendToModelSpace(db, std::move(reference));
}

TEST(DrawingExtents, BestFitExtentsFollowTheTransform)
{
    Database db = Database::CreateDefault();
    const ObjectId line =
        test::AppendToModelSpace(db, std::make_unique<Line>(Point3d(-5, 1, 0), Point3d(20, 3, 2)));
    const ObjectId circle = test::AppendToModelSpace(
        db, std::make_unique<Circle>(Point3d(0, 0, 0), Vector3d::kZAxis, 4));
    const ObjectId reference = TurnedReference(db);
    Matrix3d stretch;  // twice as wide: no circle can follow it
    // Just one element is set; the expected y range of -4 to 4 relies on a default matrix being
    // the identity.
    stretch(0, 0) = 2;
    struct Case {
        const char* name;
        ObjectId id;
        Matrix3d transform;
        Point3d min, max;
    };
    // The quarter turn maps (x, y) to (-y, x), so (-5, 1) and (20, 3) become (-1, -5) and (-3,
    // 20). Turning the reference back about (100, 0) takes (100, 10) to (110, 0) and (95, 0) to
    // (100, 5).
    const Case cases[] = {
        {"a line as it stands", line, Matrix3d::Identity(), {-5, 1, 0}, {20, 3, 2}},
        {"a line moved", line, Matrix3d::Translation({10, 0, 0}), {5, 1, 0}, {30, 3, 2}},
        {"a line turned a quarter",
         line,
         Matrix3d::Rotation(std::numbers::pi / 2, Vector3d::kZAxis),
         {-3, -5, 0},
         {-1, 20, 2}},
        {"a circle stretched: its box stretched", circle, stretch, {-8, -4, 0}, {8, 4, 0}},
        {"a turned reference as it stands",
         reference,
         Matrix3d::Identity(),
         {95, 0, 0},
         {100, 10, 0}},
        {"a turned reference moved",
         reference,
         Matrix3d::Translation({0, 50, 0}),
         {95, 50, 0},
         {100, 60, 0}},
        {"a turned reference turned back",
         reference,
         Matrix3d::Rotation(-std::numbers::pi / 2, Vector3d::kZAxis, Point3d(100, 0, 0)),
         {100, 0, 0},
         {110, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto entity = db.OpenForRead<Entity>(c.id);
        ASSERT_TRUE(entity);
        const auto box = GeomExtentsBestFit(*entity, c.transform);
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->Min().IsEqualTo(c.min)) << box->Min().x << "," << box->Min().y;
        EXPECT_TRUE(box->Max().IsEqualTo(c.max)) << box->Max().x << "," << box->Max().y;
    }
}

TEST(DrawingExtents, BestFitWithTheIdentityIsTheGeometricExtents)
{
    Database db = Database::CreateDefault();
    const ObjectId ids[] = {
        test::AppendToModelSpace(db, std::make_unique<Line>(Point3d(1, 2, 3), Point3d(-4, 5, 6))),
        test::AppendToModelSpace(db,
                                 std::make_unique<Circle>(Point3d(7, 7, 0), Vector3d::kZAxis, 2)),
        TurnedReference(db),
    };
    for (ObjectId id : ids) {
        auto entity = db.OpenForRead<Entity>(id);
        ASSERT_TRUE(entity);
        const auto plain = entity->GeomExtents();
        const auto bestFit = GeomExtentsBestFit(*entity);
        ASSERT_TRUE(plain);
        ASSERT_TRUE(bestFit);
        EXPECT_TRUE(bestFit->Min().IsEqualTo(plain->Min()));
        EXPECT_TRUE(bestFit->Max().IsEqualTo(plain->Max()));
    }
    // A reference to a block without entities has nothing to enclose either way.
    auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
    auto record = std::make_unique<BlockRecord>();
    (void)record->SetName(L"EMPTY");
    const auto empty = table->Add(std::move(record));
    ASSERT_TRUE(empty);
    table.Close();
    const ObjectId bare =
        test::AppendToModelSpace(db, std::make_unique<BlockReference>(Point3d(), *empty));
    auto entity = db.OpenForRead<Entity>(bare);
    // The two statuses are compared with each other, so no particular code is pinned here.
    EXPECT_EQ(GeomExtentsBestFit(*entity, Matrix3d::Translation({1, 0, 0})).status(),
              entity->GeomExtents().status());
}

}  // namespace
}  // namespace host
