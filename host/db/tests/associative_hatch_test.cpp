// Associative hatches: loops made from boundary objects keep their ids, follow the boundaries
// when evaluated, go with an erased boundary, and link to the copies when a block is copied
// into another drawing.
#include "host/db/entities/hatch.h"

#include <gtest/gtest.h>

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/tests/db_test_support.h"

namespace host {
namespace {

// Exercises hatches whose loops are built from other entities by id. Square makes a closed
// polyline, and HatchOver puts a hatch with one external loop over given boundaries into model
// space, so most tests start from a linked pair. They follow the link both ways: from the loop's
// sources to the boundary, and from the boundary's persistent reactors to the hatch. Changes are
// made through short-lived write handles, and the other side is then opened to see what reached
// it.
std::unique_ptr<Polyline> Square(double x0, double y0, double size)
{
    auto square = std::make_unique<Polyline>();
    // Counter-clockwise from the lower left, so indices 1 and 2 are the right-hand corners that a
    // later test moves.
    const Point2d corners[] = {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(square->AddVertexAt(i, corners[i]), Status::Ok);
    // Closing supplies the fourth side without a repeated vertex, which is why the loop has four
    // vertices and not five.
    EXPECT_EQ(square->SetClosed(true), Status::Ok);
    return square;
}

// A solid associative hatch over the boundaries, in model space.
ObjectId HatchOver(Database& db, const ObjectIdList& boundaries)
{
    // The hatch joins the drawing before it gets its loop, so it already has an id for the
    // boundaries to keep as their reactor.
    const ObjectId hatch = test::AppendToModelSpace(db, std::make_unique<Hatch>());
    auto open = OpenForWrite<Hatch>(hatch);
    // Set before AppendLoop, so the hatch is already associative when the boundary ids reach it.
    EXPECT_EQ(open->SetAssociative(true), Status::Ok);
    EXPECT_EQ(open->AppendLoop(hatch_loop::kExternal, boundaries), Status::Ok);
    return hatch;
}

TEST(AssociativeHatch, KeepsBoundaryIdsAndIsTheirReactor)
{
    Database db = Database::CreateDefault();
    const ObjectId square = test::AppendToModelSpace(db, Square(0, 0, 10));
    const ObjectId hatch = HatchOver(db, {square});
    auto read = OpenForRead<Hatch>(hatch);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsAssociative());
    ASSERT_EQ(read->NumLoops(), 1);
    const HatchLoop loop = *read->LoopAt(0);
    EXPECT_EQ(loop.sources, ObjectIdList{square});
    // A polyline source is kept as vertices; circles and lines are kept as edges.
    EXPECT_TRUE(loop.IsPolyline());
    EXPECT_EQ(loop.vertices.size(), 4u);
    auto boundary = OpenForRead<Polyline>(square);
    // The link back to the hatch, with exactly one entry: the hatch is not registered twice.
    EXPECT_EQ(boundary->PersistentReactors(), ObjectIdList{hatch});
}

TEST(AssociativeHatch, RecomputesItsLoopsOnlyWhenAsked)
{
    Database db = Database::CreateDefault();
    const ObjectId square = test::AppendToModelSpace(db, Square(0, 0, 10));
    const ObjectId hatch = HatchOver(db, {square});
    {
        // The scope closes the polyline before the hatch is opened. Both right-hand corners go
        // from x = 10 to x = 30, so the shape stays a rectangle.
        auto boundary = OpenForWrite<Polyline>(square);
        ASSERT_EQ(boundary->SetPointAt(1, Point2d(30, 0)), Status::Ok);
        ASSERT_EQ(boundary->SetPointAt(2, Point2d(30, 10)), Status::Ok);
    }
    auto open = OpenForWrite<Hatch>(hatch);
    // The edit has not reached the hatch yet: its extents still come from the loop computed when
    // it was appended.
    EXPECT_DOUBLE_EQ(open->GeomExtents()->Max().x, 10.0);
    ASSERT_EQ(open->EvaluateHatch(), Status::Ok);
    // Evaluation went back to the polyline through the loop's sources, so the right edge is now at
    // 30.
    EXPECT_DOUBLE_EQ(open->GeomExtents()->Max().x, 30.0);
}

TEST(AssociativeHatch, MakesEdgeLoopsFromCirclesAndLineChains)
{
    Database db = Database::CreateDefault();
    const ObjectId circle =
        test::AppendToModelSpace(db, std::make_unique<Circle>(Point3d(5, 5, 0), Vector3d::kZAxis, 2));
    // Each line starts where the one before it ends and the last returns to the origin, so the
    // chain encloses an area.
    const ObjectIdList triangle = {
        test::AppendToModelSpace(db, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(4, 0, 0))),
        test::AppendToModelSpace(db, std::make_unique<Line>(Point3d(4, 0, 0), Point3d(0, 3, 0))),
        test::AppendToModelSpace(db, std::make_unique<Line>(Point3d(0, 3, 0), Point3d(0, 0, 0)))};
    const ObjectId round = HatchOver(db, {circle});
    const ObjectId three = HatchOver(db, triangle);
    auto a = OpenForRead<Hatch>(round);
    EXPECT_EQ(a->LoopAt(0)->edges.size(), 1u);
    // Centre 5 less radius 2 gives 3.
    EXPECT_DOUBLE_EQ(a->GeomExtents()->Min().x, 3.0);
    auto b = OpenForRead<Hatch>(three);
    EXPECT_EQ(b->LoopAt(0)->edges.size(), 3u);
    // The sources keep the order in which the lines were handed over.
    EXPECT_EQ(b->LoopAt(0)->sources, triangle);
}

TEST(AssociativeHatch, IsErasedWithItsBoundary)
{
    Database db = Database::CreateDefault();
    const ObjectId square = test::AppendToModelSpace(db, Square(0, 0, 10));
    const ObjectId other = test::AppendToModelSpace(db, Square(20, 0, 10));
    const ObjectId hatch = HatchOver(db, {square});
    // The control case: erasing a square that the hatch does not use must leave the hatch alone.
    OpenForWrite<Entity>(other)->Erase();
    EXPECT_FALSE(OpenForRead<Hatch>(hatch, true)->IsErased());
    // The temporary write handle closes at the end of this statement, so the erasure is complete
    // before the hatch is looked at. The hatch is then opened with true, because a plain open
    // would not reach an erased object.
    OpenForWrite<Entity>(square)->Erase();
    EXPECT_TRUE(OpenForRead<Hatch>(hatch, true)->IsErased());
}

TEST(AssociativeHatch, RefusesWhatMakesNoLoop)
{
    Database db = Database::CreateDefault();
    auto open = std::make_unique<Polyline>();
    EXPECT_EQ(open->AddVertexAt(0, Point2d(0, 0)), Status::Ok);
    EXPECT_EQ(open->AddVertexAt(1, Point2d(1, 0)), Status::Ok);
    const ObjectId hatch = test::AppendToModelSpace(db, std::make_unique<Hatch>());
    auto h = OpenForWrite<Hatch>(hatch);
    // No boundaries at all is bad input, not an empty loop.
    EXPECT_EQ(h->AppendLoop(0, ObjectIdList{}), Status::InvalidInput);
    const ObjectId nested = test::AppendToModelSpace(db, std::make_unique<Hatch>());
    // A hatch has a valid id but is not a kind of entity that can bound a loop, hence the
    // different status.
    EXPECT_EQ(h->AppendLoop(0, ObjectIdList{nested}), Status::WrongKind);
    // Both refusals leave the list of loops as it was.
    EXPECT_EQ(h->NumLoops(), 0);
}

TEST(AssociativeHatch, WritesAndReadsItsBoundaryReferences)
{
    Database db = Database::CreateDefault();
    const ObjectId square = test::AppendToModelSpace(db, Square(0, 0, 10));
    const ObjectId hatch = HatchOver(db, {square});
    CodedList fields;
    OpenForRead<Hatch>(hatch)->AppendDxfFields(fields);
    int refs = 0;
    bool associative = false;
    for (const CodedValue& g : fields) {
        // Code 330 can carry other references as well, such as an owner, so only those that name
        // the square are counted.
        if (g.code == 330 && IdOf(g.value) == square)
            ++refs;
        // In a DXF hatch, code 71 is the associativity flag, with 1 for associative.
        if (g.code == 71)
            associative = IntOf(g.value).value_or(0) == 1;
    }
    EXPECT_EQ(refs, 1);
    EXPECT_TRUE(associative);
    // This hatch belongs to no database, yet it gets the same source back, because the fields
    // carry the id itself.
    Hatch copy;
    ASSERT_EQ(copy.ReadDxfFields(DxfRecord(fields)), Status::Ok);
    EXPECT_TRUE(copy.IsAssociative());
    EXPECT_EQ(copy.LoopAt(0)->sources, ObjectIdList{square});
}

TEST(AssociativeHatch, CopiedBlockHatchFollowsTheCopiedBoundary)
{
    Database source = Database::CreateDefault();
    const ObjectId square = test::AppendToModelSpace(source, Square(0, 0, 10));
    (void)HatchOver(source, {square});
    Database target = Database::CreateDefault();
    // Insert copies the model space of the source into the new block PIECE, so the square and its
    // hatch both get new ids in the target.
    auto block = target.Insert(L"PIECE", source);
    ASSERT_TRUE(block);
    auto record = OpenForRead<BlockRecord>(*block);
    ObjectId copiedHatch, copiedSquare;
    // The copies are told apart by type: opening an id as the wrong class gives a false result.
    for (ObjectId id : record->EntityIds()) {
        if (OpenForRead<Hatch>(id))
            copiedHatch = id;
        else if (OpenForRead<Polyline>(id))
            copiedSquare = id;
    }
    ASSERT_FALSE(copiedHatch.IsNull());
    ASSERT_FALSE(copiedSquare.IsNull());
    // Both directions must name the copies. An id left over from the source would point into
    // another database.
    EXPECT_EQ(OpenForRead<Hatch>(copiedHatch)->LoopAt(0)->sources, ObjectIdList{copiedSquare});
    EXPECT_EQ(OpenForRead<Polyline>(copiedSquare)->PersistentReactors(),
              ObjectIdList{copiedHatch});
}

}  // namespace
}  // namespace host
