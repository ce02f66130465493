// Renaming blocks: anonymous requests get numbered, layouts and host-made names are refused.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

namespace host {
namespace {

ObjectId AddBlock(Database& db, std::wstring_view name)
{
    auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
    auto id = table->Add(std::make_unique<BlockRecord>(name));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId{};
}

// Reports a failure to open the block as the rename's status, so one value covers both steps. The
// record closes on return, before the caller looks at the name.
Status Rename(ObjectId block, std::wstring_view name)
{
    auto record = OpenForWrite<BlockRecord>(block);
    return record ? record->SetName(name) : record.status();
}

std::wstring NameOf(ObjectId block)
{
    auto record = OpenForRead<BlockRecord>(block);
    return record ? record->Name() : L"";
}

TEST(BlockRename, RefusesLayoutBlocksAndHostMadeNames)
{
    Database db = Database::CreateDefault();
    const ObjectId part = AddBlock(db, L"PART");
    AddBlock(db, L"TAKEN");
    struct Case {
        ObjectId block;
        const wchar_t* name;
        Status expected;
    };
    // A leading * is refused for an ordinary block, apart from the anonymous request tested below.
    // The name "taken" collides with TAKEN because names match regardless of case.
    const Case cases[] = {
        {db.ModelSpaceId(), L"MODEL2", Status::Refused},
        {db.PaperSpaceId(), L"PAPER2", Status::Refused},
        {part, L"*Model_Space", Status::Refused},
        {part, L"*Foo", Status::Refused},
        {part, L"taken", Status::DuplicateKey},
        {part, L"BAD|NAME", Status::InvalidInput},
        {part, L"", Status::InvalidInput},
    };
    for (const Case& c : cases) {
        // Each wide character is narrowed by itself, which is enough for these ASCII names.
        SCOPED_TRACE(std::string(c.name, c.name + std::wcslen(c.name)));
        const std::wstring before = NameOf(c.block);
        EXPECT_EQ(Rename(c.block, c.name), c.expected);
        EXPECT_EQ(NameOf(c.block), before);
    }
    auto table = db.OpenForRead<BlockTable>(db.BlockTableId());
    EXPECT_TRUE(table->Has(kModelSpaceName));
    EXPECT_TRUE(table->Has(L"PART"));
}

TEST(BlockRename, AnonymousRequestTakesTheNextNumberAndKeepsTheIndex)
{
    Database db = Database::CreateDefault();
    const ObjectId first = AddBlock(db, L"KK-001");
    const ObjectId second = AddBlock(db, L"KK-002");
    // The request is completed with a number and may be written in either case, so two requests
    // give two different names, both starting with an upper-case *U.
    ASSERT_EQ(Rename(first, L"*U"), Status::Ok);
    ASSERT_EQ(Rename(second, L"*u"), Status::Ok);
    const std::wstring a = NameOf(first);
    const std::wstring b = NameOf(second);
    EXPECT_EQ(a.rfind(L"*U", 0), 0u) << std::string(a.begin(), a.end());
    EXPECT_EQ(b.rfind(L"*U", 0), 0u);
    EXPECT_NE(a, b);
    auto table = db.OpenForRead<BlockTable>(db.BlockTableId());
    // The table has to find each block under its new name and no longer under the old one.
    EXPECT_FALSE(table->Has(L"KK-001"));
    EXPECT_EQ(table->GetId(a).ValueOr({}), first);
    EXPECT_EQ(table->GetId(b).ValueOr({}), second);
    // An anonymous block may take a plain name again.
    table.Close();
    // The table is closed first, as a rename also changes the names by which it finds its blocks.
    EXPECT_EQ(Rename(first, L"KK-003"), Status::Ok);
    EXPECT_EQ(NameOf(first), L"KK-003");
}

}  // namespace
}  // namespace host
