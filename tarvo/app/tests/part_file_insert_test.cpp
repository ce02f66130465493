// Part drawings inserted as blocks under free names: straight from the file, or read once into
// the side database and copied from there, with the error code of a missing drawing.
#include "tarvo/pipe/common/part_file_insert.h"

#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "new_drawing_fixture.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/app/shell.h"
#include "tarvo/common/side_database.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

// Parts are requested by this installed path, while SetUp puts the file into the test's own
// installation folder. Removing it there makes the path fail, which the cache test relies on.
constexpr wchar_t kDrawing[] = L"C:\\kx\\Parts\\ELB-02.dxf";

class PartFileInsertTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        // An ASSERT failing in the base SetUp leaves only that function. This wrapper stops here
        // as well, before files are copied into a folder that may not have been set up.
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        UseSettingsText("");
        fs::copy_file(TestData() / "progparts" / "ELB-02.dxf",
                      Installation() / "Parts" / "ELB-02.dxf");
    }
    void TearDown() override
    {
        // The side database is held outside the fixture, so it has to be dropped here. Otherwise
        // the next test would start with the cache switched on and with drawings already in it.
        tarvo::SideDatabase().reset();
        NewDrawingTest::TearDown();
    }
    // Having a database in this holder is what switches the cache on. While it is empty, drawings
    // are read straight from their files.
    void UseCache()
    {
        tarvo::SideDatabase() = std::make_unique<host::Database>(host::Database::CreateDefault());
    }

    // Gives 0 for a block that cannot be opened, so a comparison of two counts is meaningful only
    // once the blocks are known to exist.
    static std::size_t MemberCount(host::ObjectId block)
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        return record ? record->EntityIds().size() : 0;
    }
    // How many members of the block are on the layer.
    static std::size_t MembersOn(host::ObjectId block, const std::wstring& layer)
    {
        std::size_t count = 0;
        if (auto record = host::OpenForRead<host::BlockRecord>(block))
            for (host::ObjectId id : record->EntityIds())
                if (auto entity = host::OpenForRead<host::Entity>(id))
                    count += entity->Layer() == layer ? 1 : 0;
        return count;
    }
};

TEST_F(PartFileInsertTest, ADrawingBecomesAReferenceToANewBlockAtThePoint)
{
    // The uncached pass has to come first, because UseCache stays in force until TearDown. Both
    // passes expect the same result, so a caller need not know which way the drawing came.
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "through the cache" : "from the file");
        if (cached)
            UseCache();
        std::unique_ptr<host::BlockReference> reference;
        ASSERT_EQ(
            PipeComn_InsertPartFile(reference, kDrawing, L"RBL", {10, 20, 0}, true, 1, nullptr), 0);
        // On success the caller owns a reference that is not yet in the drawing, although its
        // block definition already is and can be opened below.
        ASSERT_NE(reference, nullptr);
        EXPECT_FALSE(reference->IsDatabaseResident()) << "the caller adds it";
        EXPECT_TRUE(reference->Position().IsEqualTo({10, 20, 0}));
        EXPECT_EQ(reference->RotationRad(), 0.0);
        EXPECT_EQ(reference->Linetype(), L"CONTINUOUS");
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        // Just the beginning of the name is fixed. The rest is picked so that the name is free,
        // and here the second pass meets the block made by the first.
        EXPECT_TRUE(block->Name().starts_with(L"RBL")) << host::ToUtf8(block->Name());
        EXPECT_GT(block->EntityIds().size(), 3u);
    }
}

// A missing file gives -2 and leaves the reference null, with and without the cache, so switching
// the cache on does not change the error a caller has to handle.
TEST_F(PartFileInsertTest, AMissingDrawingCannotBeMadeIntoABlock)
{
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "through the cache" : "from the file");
        if (cached)
            UseCache();
        std::unique_ptr<host::BlockReference> reference;
        EXPECT_EQ(PipeComn_InsertPartFile(reference, L"C:\\kx\\Parts\\ELB-09.dxf", L"RBL",
                                          {0, 0, 0}, true, 1, nullptr),
                  -2);
        EXPECT_EQ(reference, nullptr);
    }
}

// Traces one drawing through the cache: the first insert stores it in the side database, the
// second is served from there after the file is deleted, and the third fails once the database is
// dropped.
TEST_F(PartFileInsertTest, TheCacheReadsEachFileOnceAndHandsOutCopies)
{
    UseCache();
    // Set before the first insert because the inserted members are drawn on the current layer. The
    // counts on PIPE further down depend on it.
    KxComn_SetCurLayer(L"PIPE", 0);
    std::unique_ptr<host::BlockReference> first;
    ASSERT_EQ(PipeComn_InsertPartFile(first, kDrawing, L"RBL", {0, 0, 0}, true, 1, nullptr), 0);
    const auto cached = tarvo::pipe::CachedDrawingBlock(*tarvo::SideDatabase(), kDrawing);
    ASSERT_TRUE(cached) << "kept under its path";
    // The cached block and the inserted one live in different databases, so their sizes are
    // compared and not their ids.
    EXPECT_EQ(MemberCount(*cached), MemberCount(first->BlockRecordId()));

    // With the file gone the same path (written otherwise) still comes from the cache.
    fs::remove(Installation() / "Parts" / "ELB-02.dxf");
    std::unique_ptr<host::BlockReference> second;
    ASSERT_EQ(PipeComn_InsertPartFile(second, L"c:/KX/parts/elb-02.DXF", L"RBL", {0, 0, 0}, true,
                                      1, nullptr),
              0);
    // The cache hands out a new definition per insert. Changing the members of one inserted part
    // therefore leaves the other as it is.
    EXPECT_NE(second->BlockRecordId(), first->BlockRecordId());
    EXPECT_EQ(MemberCount(second->BlockRecordId()), MemberCount(first->BlockRecordId()));
    EXPECT_EQ(MembersOn(second->BlockRecordId(), L"PIPE"),
              MembersOn(first->BlockRecordId(), L"PIPE"));
    EXPECT_GT(MembersOn(second->BlockRecordId(), L"PIPE"), 0u) << "drawn on the current layer";

    // With the file already removed, dropping the database takes away the last source. The -2 also
    // confirms that the second insert was not served by some other copy of the file.
    tarvo::SideDatabase().reset();
    std::unique_ptr<host::BlockReference> third;
    EXPECT_EQ(PipeComn_InsertPartFile(third, kDrawing, L"RBL", {0, 0, 0}, true, 1, nullptr), -2)
        << "without the cache the file is needed";
}

// The key lowers the case and turns backslashes into forward slashes, and changes nothing else.
// Dropping punctuation or the folder would make the last two pairs collide and insert the wrong
// drawing.
TEST(PartCacheKey, OneFileHasOneKeyWhateverItsSpellingAndTwoFilesNeverShareOne)
{
    using tarvo::pipe::PartCacheKey;
    EXPECT_EQ(PartCacheKey(L"C:\\kx\\Parts\\ELB-02.dxf"), L"c:/kx/parts/elb-02.dxf");
    EXPECT_EQ(PartCacheKey(L"c:/KX/parts/ELB-02.DXF"), L"c:/kx/parts/elb-02.dxf");
    EXPECT_NE(PartCacheKey(L"C:\\kx\\Parts\\A-1.dxf"), PartCacheKey(L"C:\\kx\\Parts\\A1.dxf"));
    EXPECT_NE(PartCacheKey(L"C:\\kx\\SGP\\SGP50.dwg"), PartCacheKey(L"C:\\kx\\VLP\\SGP50.dwg"));
    // The block name in the cache keeps the key apart from keys of other characters.
    using tarvo::pipe::PartCacheBlockName;
    // Characters such as the colon, the slash and the percent sign are written as a percent sign
    // and their hex code: ":" becomes %3A, "/" becomes %2F and "%" becomes %25.
    EXPECT_EQ(PartCacheBlockName(L"c:/a%b.dxf"), L"c%3A%2Fa%25b.dxf");
    // Shows why the percent sign itself is escaped. Without that, both keys would give "c%3A%2Fa";
    // with it, the second becomes "c%253A%2Fa".
    EXPECT_NE(PartCacheBlockName(L"c:/a"), PartCacheBlockName(L"c%3A/a"));
}

}  // namespace
}  // namespace tarvo::testing
