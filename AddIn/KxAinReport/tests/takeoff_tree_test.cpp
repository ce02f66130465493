// The take-off tree's records: made empty, released as a whole tree with the work record's root
// emptied, and the path helpers of the take-off: the split of a path and the path of an external
// drawing by its number.
#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/takeoff/item_tree.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/tests/document_fixture.h"

#include <gtest/gtest.h>

namespace kxreport {
namespace {

class TakeOffTreeTest : public ::testing::Test {
protected:
    void TearDown() override { ResetProcessState(); }

    // A group with one child per level down to level 7, whose group holds itemCount items.
    static TakeOffGroup* Branch(const std::wstring& key, int itemCount)
    {
        TakeOffGroup* top = NewGroupNode();
        top->key = key;
        TakeOffGroup* group = top;
        for (int level = 2; level <= kTakeOffLevels; ++level) {
            group->firstChild = NewGroupNode();
            group = group->firstChild;
            group->key = key + std::to_wstring(level);
        }
        TakeOffItem** link = &group->firstItem;
        for (int i = 0; i < itemCount; ++i) {
            *link = NewTakeOffItem();
            (*link)->name = std::wstring(300, L'名');  // longer than any fixed field
            link = &(*link)->next;
        }
        return top;
    }
};

TEST_F(TakeOffTreeTest, NewRecordsAreEmptyWithNullLinks)
{
    TakeOffItem* item = NewTakeOffItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->next, nullptr);
    EXPECT_TRUE(item->name.empty());
    EXPECT_EQ(item->count, 0);
    EXPECT_EQ(item->length, 0.0);
    EXPECT_EQ(item->mark, TakeOffMark::None);
    EXPECT_EQ(item->numbers[9], 0);
    FreeItemChain(item);

    TakeOffGroup* group = NewGroupNode();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->key.empty() && group->title.empty());
    EXPECT_EQ(group->firstChild, nullptr);
    EXPECT_EQ(group->firstItem, nullptr);
    EXPECT_EQ(group->next, nullptr);
    FreeGroupList(group);
}

TEST_F(TakeOffTreeTest, FreeingReleasesEveryLevelAndAFreshTreeStartsAfterwards)
{
    TakeOffWorkRecord& work = TakeOffWork();
    FreeItemTree();  // an empty tree frees to nothing
    EXPECT_EQ(work.root, nullptr);

    work.root = Branch(L"A", 3);
    work.root->next = Branch(L"B", 0);
    work.root->next->next = Branch(L"C", 1);
    FreeItemTree();  // the sanitizer of the test program reports anything left or freed twice
    EXPECT_EQ(work.root, nullptr);
    FreeItemTree();
    EXPECT_EQ(work.root, nullptr);

    work.root = Branch(L"D", 2);
    EXPECT_EQ(work.root->next, nullptr) << "the new run's tree holds none of the old groups";
    EXPECT_EQ(work.root->key, L"D");
    // The add-in's reset (its unload) frees a tree left behind too.
}

TEST_F(TakeOffTreeTest, SplitPathByMode)
{
    const struct {
        int mode;
        const wchar_t* path;
        bool result;
        const wchar_t* out;  // "kept" when the output stays as it was
    } cases[] = {
        {0, L"C:\\a\\b.csv", true, L"b.csv"}, {1, L"C:\\a\\b.csv", true, L"C:\\a\\"},
        {2, L"C:\\a\\b.csv", true, L"C:\\a"}, {0, L"b.csv", false, L"kept"},
        {1, L"b.csv", false, L"kept"},        {3, L"C:\\a\\b.csv", true, L"kept"},
        {-1, L"C:\\a\\b.csv", true, L"kept"}, {0, L"C:\\a\\", true, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        std::wstring out = L"kept";
        EXPECT_EQ(SplitPath(c.mode, c.path, out), c.result);
        EXPECT_EQ(out, c.out);
    }
}

TEST_F(TakeOffTreeTest, NoCurrentDrawingHasNoReferencePath)
{
    std::wstring path = L"kept";
    EXPECT_NE(ReferenceDrawingPath(1, path), 0);
    EXPECT_EQ(path, L"kept");
}

}  // namespace
}  // namespace kxreport

namespace kxreport {
namespace {

class ReferenceDrawingTest : public host::testing::DocumentFixture {
protected:
    void TearDown() override
    {
        ResetProcessState();
        DocumentFixture::TearDown();
    }
    void AddBlock(const wchar_t* name, const wchar_t* path, std::int16_t flags)
    {
        host::Database& db = *host::WorkingDatabase();
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        ASSERT_TRUE(table);
        auto record = std::make_unique<host::BlockRecord>(name);
        ASSERT_EQ(record->SetPathName(path), host::Status::Ok);
        ASSERT_EQ(record->SetBlockFlags(flags), host::Status::Ok);
        ASSERT_TRUE(table->Add(std::move(record)));
    }
};

TEST_F(ReferenceDrawingTest, ReferencesAreNumberedFromOneInTheirListedOrder)
{
    std::wstring path = L"kept";
    EXPECT_EQ(ReferenceDrawingPath(1, path), 1) << "a drawing without references";
    AddBlock(L"FLOOR1", L"refs\\floor1.dwg", host::block_flags::kExternalReference);
    AddBlock(L"BOUND", L"refs\\bound.dwg", 0);  // bound: no longer a reference
    AddBlock(L"FLOOR2", L"refs\\floor2.dwg", host::block_flags::kExternalReference);
    AddBlock(L"NOPATH", L"", host::block_flags::kExternalReference);
    const struct {
        int reference;
        int result;
        const wchar_t* path;
    } cases[] = {
        {1, 0, L"refs\\floor1.dwg"}, {2, 0, L"refs\\floor2.dwg"}, {3, 1, L""}, {4, 1, L"kept"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        path = L"kept";
        EXPECT_EQ(ReferenceDrawingPath(c.reference, path), c.result);
        EXPECT_EQ(path, c.path);
    }
}

}  // namespace
}  // namespace kxreport
