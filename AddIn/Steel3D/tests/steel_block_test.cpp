// A new block with its reference: each under the next free name of its prefix, empty, and the
// reference at the point outside any space until the caller adds it.
#include "AddIn/Steel3D/records/steel_block.h"

#include "AddIn/Steel3D/tests/steel_test_support.h"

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

}  // namespace
}  // namespace steel3d::test
