// A new block with its reference: each under the next free name of its prefix, empty, and the
// reference at the point outside any space until the caller adds it; a placed steel block whose
// building fails leaves no block behind.
#include "AddIn/Steel3D/records/steel_block.h"

#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/entities/line.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

namespace steel3d::test {
namespace {

using SteelBlockTest = SteelTest;

TEST_F(SteelBlockTest, EachNewBlockTakesTheNextFreeNameAndItsReferenceIsInNoSpace)
{
    host::ObjectId firstBlock;
    auto first = Steel3D_NewBlockWithReference(L"AAAA", 4, {100, 200, 300}, &firstBlock);
    auto second = Steel3D_NewBlockWithReference(L"AAAA", 4, {0, 0, 0});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->BlockName(), second->BlockName());
    EXPECT_EQ(first->BlockName().rfind(L"AAAA", 0), 0u) << host::ToUtf8(first->BlockName());
    EXPECT_FALSE(first->IsDatabaseResident()) << "the caller adds the reference";
    ExpectSamePoint(first->Position(), {100, 200, 300});
    EXPECT_EQ(first->RotationRad(), 0.0);
    auto block = host::OpenForRead<host::BlockRecord>(firstBlock);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Name(), first->BlockName());
    EXPECT_TRUE(block->EntityIds().empty());
}

TEST_F(SteelBlockTest, ABlockWhoseBuildingFailsIsErasedAndOneBuiltIsPlacedWithItsRecords)
{
    const auto blocks = [this] {
        return host::OpenForRead<host::BlockTable>(Db().BlockTableId())->RecordCount();
    };
    const std::size_t before = blocks();
    SteelBlockPlacement at;
    at.blockPrefix = L"AAAA";
    at.counterWidth = 4;
    at.at = {10, 20, 1200};
    int written = 0;
    const auto fill = [](host::BlockRecord& block) {
        return block
            .AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)))
            .HasValue();
    };
    const host::ObjectId none = Steel3D_PlaceSteelBlockOrNothing(
        at,
        [&](host::BlockRecord& block) {
            (void)fill(block);
            return false;  // the piece after the first one fails
        },
        [&](host::ObjectId) { ++written; });
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(blocks(), before) << "the half-built block is erased";
    EXPECT_EQ(written, 0);

    const host::ObjectId placed = Steel3D_PlaceSteelBlockOrNothing(
        at, fill, [&](host::ObjectId id) { written += id.IsNull() ? 0 : 1; });
    ASSERT_FALSE(placed.IsNull());
    EXPECT_EQ(written, 1);
    auto reference = host::OpenForRead<host::BlockReference>(placed);
    ASSERT_TRUE(reference);
    ExpectSamePoint(reference->Position(), {10, 20, 1200});
}

}  // namespace
}  // namespace steel3d::test
