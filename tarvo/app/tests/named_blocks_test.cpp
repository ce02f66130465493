// Block definitions by name: found (not erased ones), added empty, or either.
#include "tarvo/common/routines/named_blocks.h"

#include "new_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class NamedBlocksTest : public NewDrawingTest {};

TEST_F(NamedBlocksTest, ABlockIsFoundAddedOrBoth)
{
    EXPECT_FALSE(BlockIn(Db(), L"ELB"));
    const auto added = AddBlockTo(Db(), L"ELB");
    ASSERT_TRUE(added);
    auto record = host::OpenForRead<host::BlockRecord>(*added);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Name(), L"ELB");
    EXPECT_TRUE(record->Origin().IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(record->EntityIds().empty());
    record.Close();

    EXPECT_EQ(BlockIn(Db(), L"ELB"), added);
    EXPECT_FALSE(AddBlockTo(Db(), L"ELB")) << "the name is taken";
    EXPECT_EQ(BlockOrNewIn(Db(), L"ELB"), added);
    const auto other = BlockOrNewIn(Db(), L"ELB2");
    ASSERT_TRUE(other);
    EXPECT_NE(*other, *added);
    EXPECT_FALSE(BlockIn(Db(), L""));
    EXPECT_FALSE(AddBlockTo(Db(), L""));
}

TEST_F(NamedBlocksTest, AnErasedBlockIsNotFoundAndItsNameFree)
{
    const auto added = AddBlockTo(Db(), L"GONE");
    ASSERT_TRUE(added);
    {
        auto record = host::OpenForWrite<host::BlockRecord>(*added);
        ASSERT_EQ(record->Erase(), host::Status::Ok);
    }
    EXPECT_FALSE(BlockIn(Db(), L"GONE"));
    const auto again = AddBlockTo(Db(), L"GONE");
    ASSERT_TRUE(again);
    EXPECT_NE(*again, *added);
}

}  // namespace
}  // namespace tarvo::testing
