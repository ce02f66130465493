// A drawing read from DXF knows the reference counts of its blocks at once: references in model
// space and inside other blocks, those that name a block defined later in the file, and erased
// ones left out after saving.
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include "host/db/tests/reference_walk.h"

#include <memory>
#include <string>

namespace host {
namespace {

ObjectId NewBlock(Database& db, const wchar_t* name)
{
    auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
    auto added = table->Add(std::make_unique<BlockRecord>(name));
    EXPECT_TRUE(added);
    table.Close();
    auto record = db.OpenForWrite<BlockRecord>(*added);
    EXPECT_TRUE(record->AppendEntity(std::make_unique<Line>(Point3d(), Point3d(1, 0, 0))));
    return *added;
}

ObjectId Place(Database& db, ObjectId space, ObjectId block)
{
    auto record = db.OpenForWrite<BlockRecord>(space);
    auto id = record->AppendEntity(std::make_unique<BlockReference>(Point3d(), block));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId();
}

std::size_t CountOf(const Database& db, const wchar_t* name)
{
    auto table = db.OpenForRead<BlockTable>(db.BlockTableId());
    auto id = table->GetId(name);
    EXPECT_TRUE(id) << ToUtf8(name);
    if (!id)
        return 0;
    auto record = db.OpenForRead<BlockRecord>(*id);
    EXPECT_TRUE(record) << ToUtf8(name);
    if (!record)
        return 0;
    EXPECT_EQ(record->ReferenceCount(), record->BlockReferenceIds(true).size());
    EXPECT_EQ(record->ReferenceCount(), test::WalkedReferenceCount(db, *id));
    return record->ReferenceCount();
}

TEST(BlockReferenceCountRead, IsKnownForEveryBlockOfAReadDrawing)
{
    Database db = Database::CreateDefault();
    // OUTER is defined before INNER, so its reference names a block the file defines later.
    const ObjectId outer = NewBlock(db, L"OUTER");
    const ObjectId inner = NewBlock(db, L"INNER");
    const ObjectId unused = NewBlock(db, L"UNUSED");
    (void)unused;
    Place(db, outer, inner);
    Place(db, db.ModelSpaceId(), inner);
    Place(db, db.ModelSpaceId(), outer);
    const ObjectId erased = Place(db, db.ModelSpaceId(), outer);
    ASSERT_EQ(db.OpenForWrite<DbObject>(erased)->Erase(), Status::Ok);

    auto text = dxf::WriteText(db);
    ASSERT_TRUE(text) << ToUtf8(text.error().message);
    auto read = dxf::ReadText(*text, L"counts.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    EXPECT_EQ(CountOf(read->db, L"INNER"), 2u);
    EXPECT_EQ(CountOf(read->db, L"OUTER"), 1u);
    EXPECT_EQ(CountOf(read->db, L"UNUSED"), 0u);
}

}  // namespace
}  // namespace host
