// The renamed 3D view block gets its name back, and the document lock taken before it is
// released, on every way out of the scope.
#include "tarvo/app/double_click_guards.h"

#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <stdexcept>

namespace tarvo::testing {
namespace {

// Renames a block through ScopedBlockRename and reads its name back from the database after a
// normal end, an exception, an early restore and refused renames. Each test makes its own document
// and adds its blocks with AddBlock, which holds the document lock only until it returns, so a
// test takes its own lock before renaming. NameOf opens the record afresh on each call and gives
// an empty name when the record does not open.
class DoubleClickGuardsTest : public TarvoTest {
protected:
    static host::ObjectId AddBlock(host::Document& doc, const wchar_t* name)
    {
        host::DocumentLock lock(doc);
        auto table = host::OpenForWrite<host::SymbolTable>(doc.GetDatabase().BlockTableId());
        EXPECT_TRUE(table);
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId{};
    }
    static std::wstring NameOf(host::ObjectId block)
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        return record ? record->Name() : std::wstring();
    }
};

TEST_F(DoubleClickGuardsTest, TheBlockNameAndTheLockComeBackOnEveryPath)
{
    host::Document& doc = **host::DocumentManager::Get().New();
    const host::ObjectId block = AddBlock(doc, L"_KX_3D2A");
    ASSERT_FALSE(block.IsNull());

    enum class Way { NormalEnd, Exception, EarlyRestore };
    for (const Way way : {Way::NormalEnd, Way::Exception, Way::EarlyRestore}) {
        SCOPED_TRACE(static_cast<int>(way));
        try {
            host::DocumentLock lock(doc);
            ASSERT_EQ(lock.status(), host::Status::Ok);
            // Declared after the lock and so destroyed before it: the name goes back while the
            // document is still locked.
            ScopedBlockRename rename;
            ASSERT_TRUE(rename.Rename(block, L"*U"));
            EXPECT_TRUE(rename.Holds());
            EXPECT_EQ(rename.SavedName(), L"_KX_3D2A");
            // A search with rfind from 0 can match only at the first character, so 0 means that
            // the name begins with *U, whatever follows it.
            EXPECT_EQ(NameOf(block).rfind(L"*U", 0), 0u) << "anonymous while it is held";
            // Unwinding destroys the rename and then the lock before the handler runs, so the
            // checks below the try block cover all three ways alike.
            if (way == Way::Exception)
                throw std::runtime_error("the edit failed");
            if (way == Way::EarlyRestore) {
                EXPECT_TRUE(rename.Restore());
                EXPECT_FALSE(rename.Holds());
                EXPECT_EQ(NameOf(block), L"_KX_3D2A");
                EXPECT_TRUE(rename.Restore()) << "nothing held: nothing to do";
            }
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(NameOf(block), L"_KX_3D2A");
        EXPECT_EQ(doc.CurrentLock(), host::LockMode::NotLocked);
    }
}

TEST_F(DoubleClickGuardsTest, NothingIsHeldWhenTheRenameCannotBeDone)
{
    host::Document& doc = **host::DocumentManager::Get().New();
    const host::ObjectId block = AddBlock(doc, L"_KX_3D2B");
    AddBlock(doc, L"TAKEN");
    host::DocumentLock lock(doc);
    ScopedBlockRename rename;
    EXPECT_FALSE(rename.Rename(host::ObjectId{}, L"*U"));
    EXPECT_FALSE(rename.Rename(block, L"TAKEN")) << "the name belongs to another definition";
    // Neither the null id nor the taken name leaves anything to restore.
    EXPECT_FALSE(rename.Holds());
    EXPECT_EQ(NameOf(block), L"_KX_3D2B");

    // A second rename gives the first name back before it keeps the new one.
    ASSERT_TRUE(rename.Rename(block, L"*U"));
    ASSERT_TRUE(rename.Rename(block, L"OTHER"));
    // Had the first name not gone back in between, the saved name here would be the anonymous one.
    EXPECT_EQ(rename.SavedName(), L"_KX_3D2B");
    EXPECT_TRUE(rename.Restore());
    EXPECT_EQ(NameOf(block), L"_KX_3D2B");
}

}  // namespace
}  // namespace tarvo::testing
