// A block reference that took over another definition and place (a rebuilt route piece) is
// written and read back as that same object: its handle, new definition and place, extended
// data and group, with the old definition left unreferenced.
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace host {
namespace {

// Adds a definition holding one line from the origin along X and returns its id. The table is
// closed before the new record is opened, so the two are never held for write together.
ObjectId BlockWithLine(Database& db, const wchar_t* name, double length)
{
    auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
    auto added = table->Add(std::make_unique<BlockRecord>(name));
    EXPECT_TRUE(added);
    table.Close();
    auto record = db.OpenForWrite<BlockRecord>(*added);
    EXPECT_TRUE(record->AppendEntity(std::make_unique<Line>(Point3d(), Point3d(length, 0, 0))));
    return *added;
}

// Counts the references to the named definition. A missing name is recorded as a failure before 0
// is returned; otherwise the check that expects 0 for RT-OLD would also pass if that definition
// had been lost in the file.
std::size_t ReferencesOf(const Database& db, const wchar_t* name)
{
    auto table = db.OpenForRead<BlockTable>(db.BlockTableId());
    auto id = table->GetId(name);
    EXPECT_TRUE(id) << ToUtf8(name);
    if (!id)
        return 0;
    auto record = db.OpenForRead<BlockRecord>(*id);
    return record ? record->BlockReferenceIds(true).size() : 0;
}

TEST(ReferenceTakeoverFile, TheReferenceKeepsItsHandleDataAndGroupAcrossAWriteAndRead)
{
    Database db = Database::CreateDefault();
    const ObjectId oldBlock = BlockWithLine(db, L"RT-OLD", 1000);
    const ObjectId newBlock = BlockWithLine(db, L"RT-NEW", 600);
    ObjectId piece;
    {
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        piece = *space->AppendEntity(std::make_unique<BlockReference>(Point3d(), oldBlock));
    }
    // The extended data below opens with group 1001, which names its application, so that name is
    // registered first.
    ASSERT_EQ(RegisterApp(db, L"KX_LINK"), Status::Ok);
    const CodedList link{{1001, std::wstring(L"KX_LINK")}, {1000, std::wstring(L"1|0|0|0|01|0")}};
    ASSERT_EQ(db.OpenForWrite<Entity>(piece)->SetXData(link), Status::Ok);
    {
        auto groups = db.OpenForWrite<Dictionary>(db.GroupDictionaryId());
        auto added = groups->SetAt(L"ROUTE1", std::make_unique<Group>(L"route", false));
        ASSERT_TRUE(added);
        groups.Close();
        ASSERT_EQ(db.OpenForWrite<Group>(*added)->Append(piece), Status::Ok);
    }
    // An ObjectId belongs to its own database; the handle is what finds the same object again in
    // the one read back.
    const Handle handle = piece.GetHandle();
    {
        // The takeover changes the existing object in place: nothing is erased or appended, so
        // handle, extended data and group membership have to stay as they were.
        auto reference = db.OpenForWrite<BlockReference>(piece);
        ASSERT_EQ(reference->SetBlockRecordId(newBlock), Status::Ok);
        ASSERT_EQ(reference->SetPosition(Point3d(500, 250, 0)), Status::Ok);
    }

    auto text = dxf::WriteText(db);
    ASSERT_TRUE(text) << ToUtf8(text.error().message);
    auto read = dxf::ReadText(*text, L"takeover.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    Database& back = read->db;

    auto id = back.IdFromHandle(handle);
    ASSERT_TRUE(id) << "the piece keeps its handle";
    auto reference = back.OpenForRead<BlockReference>(*id);
    ASSERT_TRUE(reference);
    auto definition = back.OpenForRead<BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->Name(), L"RT-NEW");
    EXPECT_TRUE(reference->Position().IsEqualTo(Point3d(500, 250, 0)));
    EXPECT_EQ(reference->XData(L"KX_LINK"), link);
    // Membership is checked from both sides: from the piece to its groups here, and from the group
    // to its members below.
    const ObjectIdList groups = GroupsOf(*id);
    ASSERT_EQ(groups.size(), 1u) << "still in its route group";
    auto group = back.OpenForRead<Group>(groups.front());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->AllEntityIds(), (ObjectIdList{*id}));
    reference.Close();
    // The piece was first created on RT-OLD, so a count of 1 there would mean the file still
    // carried the first link.
    EXPECT_EQ(ReferencesOf(back, L"RT-NEW"), 1u);
    EXPECT_EQ(ReferencesOf(back, L"RT-OLD"), 0u) << "the old definition is referenced no more";
}

}  // namespace
}  // namespace host
