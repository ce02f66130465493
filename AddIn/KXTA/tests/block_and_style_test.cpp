// Text style look-up, the block brought in from a drawing file once, and the point sum.
#include "AddIn/KXTA/util/block_and_style.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/text_style_record.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class KxtaBlockStyleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        // A folder named after the running test keeps the tests' files apart, and emptying it
        // removes what an earlier run left behind.
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "blocks" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    host::Database& Db() { return m_doc->GetDatabase(); }
    // A drawing file holding that many lines.
    fs::path WriteMarkFile(int lines)
    {
        // The lines go into a database of their own, so writing the file adds nothing to the
        // document under test.
        host::Database source = host::Database::CreateDefault();
        {
            // The inner scope closes model space again before the database is written out.
            auto space = host::OpenForWrite<host::BlockRecord>(source.ModelSpaceId());
            for (int i = 0; i < lines; ++i)
                (void)space->AppendEntity(std::make_unique<host::Line>(
                    host::Point3d{0, double(i), 0}, host::Point3d{1, double(i), 0}));
        }
        // The name is the same on every call within a test, so a second call replaces the first
        // file.
        const fs::path file = m_folder / "干渉マーク.dxf";
        // A fatal assertion cannot be used in a function that returns a value, so a failed write
        // is reported and the path is still returned.
        EXPECT_TRUE(host::dxf::Write(source, file));
        return file;
    }
    std::size_t EntitiesOf(host::ObjectId block)
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        // A block that cannot be opened counts as 0, the same as an empty one.
        return record ? record->EntityIds().size() : 0;
    }
    host::Document* m_doc = nullptr;
    fs::path m_folder;
};

TEST_F(KxtaBlockStyleTest, TextStyleNamesMatchWithoutRegardToCase)
{
    {
        // The lock and the open table both end with this scope, before the look-up starts.
        host::DocumentLock lock(*m_doc);
        auto table = host::OpenForWrite<host::TextStyleTable>(Db().TextStyleTableId());
        ASSERT_TRUE(table->Add(std::make_unique<host::TextStyleRecord>(L"Kx_Sleeve")));
    }
    host::ObjectId id;
    // The result is a number, 1 for found and 0 for not found, and in the second case the id stays
    // null.
    EXPECT_EQ(kxta::KxTa_FindTextStyle(L"KX_SLEEVE", id), 1);
    EXPECT_FALSE(id.IsNull());
    host::ObjectId none;
    EXPECT_EQ(kxta::KxTa_FindTextStyle(L"KX_NOTHERE", none), 0);
    EXPECT_TRUE(none.IsNull());
}

TEST_F(KxtaBlockStyleTest, ABlockAlreadyDefinedIsNeverReadAgain)
{
    const fs::path file = WriteMarkFile(1);
    host::ObjectId block;
    ASSERT_TRUE(kxta::KxTa_InsertBlockFromDwg(file, L"BIN001", {5, 5, 0}, L"0", block, 0.5));
    ASSERT_FALSE(block.IsNull());
    EXPECT_EQ(EntitiesOf(block), 1u);
    (void)WriteMarkFile(3);  // the file changes; the drawing's block stays
    host::ObjectId again;
    ASSERT_TRUE(kxta::KxTa_InsertBlockFromDwg(file, L"BIN001", {6, 6, 0}, L"0", again, 0));
    // The same id and a count still at 1, although the file now holds three lines, show that the
    // existing definition was used.
    EXPECT_EQ(again, block);
    EXPECT_EQ(EntitiesOf(block), 1u);
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    const auto placed = space->EntityIds();
    // The definition is shared, but the second call still places a reference of its own.
    ASSERT_EQ(placed.size(), 2u);
    auto first = host::OpenForRead<host::BlockReference>(placed[0]);
    ASSERT_TRUE(first);
    // The last argument of the insert is the rotation in radians.
    EXPECT_DOUBLE_EQ(first->RotationRad(), 0.5);
}

TEST_F(KxtaBlockStyleTest, AnUnreadableFileDefinesNothing)
{
    host::ObjectId block;
    // The file was never written and SetUp emptied the folder, so the read must fail. Neither a
    // definition nor a reference may be left behind, or a later insert would find the name taken
    // by an empty block.
    EXPECT_FALSE(kxta::KxTa_InsertBlockFromDwg(m_folder / "missing.dxf", L"ARR001", {0, 0, 0},
                                               L"0", block, 0));
    auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
    EXPECT_FALSE(table->Has(L"ARR001"));
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    EXPECT_TRUE(space->EntityIds().empty());
}

TEST(KxtaPoints, SumOfTwoPoints)
{
    const host::Point3d sum = kxta::KxTa_AddPoints({1, 2, 3}, {-4, 0.5, 10});
    // All three coordinates are summed, z included: 1 - 4 = -3, 2 + 0.5 = 2.5, 3 + 10 = 13. These
    // values are exact in binary, so plain equality is enough.
    EXPECT_EQ(sum.x, -3.0);
    EXPECT_EQ(sum.y, 2.5);
    EXPECT_EQ(sum.z, 13.0);
}

}  // namespace
