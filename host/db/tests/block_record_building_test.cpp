// Block definitions built before they join a drawing: entities appended to a record outside the
// database, then brought in when the record is added, or freed with it; and references made
// outside the drawing, transformed and then appended.
#include "host/db/block_record.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/db/tests/db_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace host {
namespace {

// Follows a block record that is filled outside a drawing. AppendEntity takes ownership and holds
// the entities as unadded, without ids, until AddToBlockTable moves the record into the table;
// there they get ids, or are left out if the drawing cannot take them. Discarding the entities or
// dropping the record ends them instead. LineOn makes lines whose length tells them apart after
// the move. The last test does the same for a block reference, which is transformed before it has
// an id.
std::unique_ptr<Line> LineOn(std::wstring_view layer, double length)
{
    auto line = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(length, 0, 0));
    EXPECT_EQ(line->SetLayer(layer), Status::Ok);
    return line;
}

// Takes over the record and returns the table's result unchecked, so callers must test it before
// using the id. The write handle on the table is released on return, which lets them open the new
// block at once.
Result<ObjectId> AddToBlockTable(Database& db, std::unique_ptr<BlockRecord> record)
{
    auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
    return table->Add(std::move(record));
}

TEST(BlockRecordBuilding, EntitiesAppendedBeforeTheAddJoinTheDrawingInOrder)
{
    Database db = Database::CreateDefault();
    auto record = std::make_unique<BlockRecord>(L"PART1");
    auto first = record->AppendEntity(LineOn(L"FITTING", 10.0));
    // Success and id are separate questions here: the append worked although the id it returns is
    // null.
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsNull());  // no id before the drawing gives one
    ASSERT_TRUE(record->AppendEntity(std::make_unique<Circle>(Point3d(1, 2, 0), Vector3d(0, 0, 1), 5.0)));
    EXPECT_EQ(record->UnaddedEntityCount(), 2u);
    // Waiting entities show only in UnaddedEntityCount; EntityIds stays empty until they have ids.
    EXPECT_TRUE(record->EntityIds().empty());

    auto added = AddToBlockTable(db, std::move(record));
    ASSERT_TRUE(added);
    auto block = db.OpenForRead<BlockRecord>(*added);
    // The add empties the waiting list: 2 unadded become 0, and EntityIds goes from 0 to 2 with
    // the line first.
    EXPECT_EQ(block->UnaddedEntityCount(), 0u);
    const ObjectIdList ids = block->EntityIds();
    ASSERT_EQ(ids.size(), 2u);
    auto line = db.OpenForRead<Line>(ids[0]);
    ASSERT_TRUE(line);
    // The owner is the id the record got from the add, which did not exist when the line was
    // appended.
    EXPECT_EQ(line->OwnerId(), *added);
    EXPECT_EQ(line->EndPoint()->x, 10.0);
    EXPECT_TRUE(db.OpenForRead<Circle>(ids[1]));
    // The layer the line names is made as an append in the drawing would make it.
    auto layers = db.OpenForRead<LayerTable>(db.LayerTableId());
    EXPECT_TRUE(layers->Has(L"FITTING"));
}

TEST(BlockRecordBuilding, ADroppedRecordFreesItsEntitiesAndAddsNothing)
{
    Database db = Database::CreateDefault();
    const std::size_t blocks = db.OpenForRead<BlockTable>(db.BlockTableId())->Records().size();
    {
        auto record = std::make_unique<BlockRecord>(L"PART2");
        ASSERT_TRUE(record->AppendEntity(LineOn(L"0", 1.0)));
        ASSERT_TRUE(record->AppendEntity(LineOn(L"0", 2.0)));
        // Discarding empties the waiting list but leaves the record usable, as the next append
        // shows.
        record->DiscardUnaddedEntities();
        EXPECT_EQ(record->UnaddedEntityCount(), 0u);
        ASSERT_TRUE(record->AppendEntity(LineOn(L"0", 3.0)));
    }  // dropped: the line goes with it (LSan)
    EXPECT_EQ(db.OpenForRead<BlockTable>(db.BlockTableId())->Records().size(), blocks);

    // A record emptied this way can still be added, and makes a block without entities.
    auto emptied = std::make_unique<BlockRecord>(L"PART3");
    ASSERT_TRUE(emptied->AppendEntity(LineOn(L"0", 1.0)));
    emptied->DiscardUnaddedEntities();
    auto added = AddToBlockTable(db, std::move(emptied));
    ASSERT_TRUE(added);
    EXPECT_TRUE(db.OpenForRead<BlockRecord>(*added)->EntityIds().empty());
}

TEST(BlockRecordBuilding, WhatADrawingWouldRefuseIsRefusedOrLeftOut)
{
    Database db = Database::CreateDefault();
    auto record = std::make_unique<BlockRecord>(L"PART4");
    // Outside a drawing a caller cannot ask for a particular handle; the request is refused rather
    // than ignored.
    EXPECT_EQ(record->AppendEntity(LineOn(L"0", 1.0), Handle(0x4F0)).status(),
              Status::InvalidInput);
    EXPECT_EQ(record->AppendEntity(nullptr).status(), Status::InvalidInput);
    auto dashed = LineOn(L"0", 4.0);
    // The unknown name is accepted while the line is in no drawing. It only matters at the add,
    // when there is a drawing to look it up in.
    ASSERT_EQ(dashed->SetLinetype(L"NO_SUCH_TYPE"), Status::Ok);
    ASSERT_TRUE(record->AppendEntity(std::move(dashed)));
    ASSERT_TRUE(record->AppendEntity(LineOn(L"0", 5.0)));
    auto added = AddToBlockTable(db, std::move(record));
    // The add succeeds as a whole even though an entity is dropped, so its status does not tell
    // that all of them joined: 2 went in and 1 comes out.
    ASSERT_TRUE(added);
    // The line of a linetype the drawing lacks is left out; the other one joins.
    const ObjectIdList ids = db.OpenForRead<BlockRecord>(*added)->EntityIds();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(db.OpenForRead<Line>(ids[0])->EndPoint()->x, 5.0);
}

TEST(BlockRecordBuilding, AReferenceMadeOutsideTheDrawingKeepsItsTransformWhenAppended)
{
    Database db = Database::CreateDefault();
    auto block = std::make_unique<BlockRecord>(L"PART5");
    ASSERT_TRUE(block->AppendEntity(LineOn(L"0", 10.0)));
    auto blockId = AddToBlockTable(db, std::move(block));
    // The block has to be in the drawing first, because the reference is built from its id.
    ASSERT_TRUE(blockId);

    auto reference = std::make_unique<BlockReference>(Point3d(0, 0, 0), *blockId);
    // The product applies from right to left: a quarter turn about the origin, then the move by
    // (100, 50). In the other order the offset would be turned too, and the insertion point would
    // land at (-50, 100).
    ASSERT_EQ(reference->TransformBy(Matrix3d::Translation(Vector3d(100, 50, 0)) *
                                     Matrix3d::Rotation(kHalfPi, Vector3d(0, 0, 1), Point3d())),
              Status::Ok);
    const ObjectId id = test::AppendToModelSpace(db, std::move(reference));
    auto placed = db.OpenForRead<BlockReference>(id);
    ASSERT_TRUE(placed);
    EXPECT_NEAR(placed->Position().x, 100.0, 1e-9);
    EXPECT_NEAR(placed->Position().y, 50.0, 1e-9);
    EXPECT_NEAR(placed->RotationRad(), kHalfPi, 1e-12);
    // The far end of the block's line, (10, 0), turns to (0, 10) and then moves to (100, 60).
    const Point3d end = placed->BlockTransform() * Point3d(10, 0, 0);
    EXPECT_NEAR(end.x, 100.0, 1e-9);
    EXPECT_NEAR(end.y, 60.0, 1e-9);
}

}  // namespace
}  // namespace host
