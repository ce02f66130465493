// The set of handles records keep without objects: bits below the header's bound, a hash set
// above it, one answer either way.
#include "host/dxf/detail/handle_set.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace host::dxf::detail {
namespace {

TEST(HandleSet, AnswersAlikeBelowAndAboveTheDenseBound)
{
    for (const bool dense : {false, true}) {
        SCOPED_TRACE(dense ? "bits below 100" : "hash set only");
        HandleSet set;
        if (dense)
            set.KeepDenseBelow(100);
        EXPECT_EQ(set.Highest(), 0u);
        const std::uint64_t handles[] = {0x1F, 99, 100, 0x2A0};  // below, at and above the bound
        for (std::uint64_t h : handles) {
            EXPECT_FALSE(set.Contains(h));
            EXPECT_TRUE(set.Insert(h));
            EXPECT_TRUE(set.Contains(h));
            EXPECT_FALSE(set.Insert(h));  // taken
        }
        EXPECT_FALSE(set.Contains(0x20));
        EXPECT_FALSE(set.Contains(101));
        EXPECT_EQ(set.Highest(), 0x2A0u);
    }
}

// Bits started after a handle was put in the set would lose it.
TEST(HandleSet, KeepsItsHandlesWhereTheyWereOnceOneIsIn)
{
    HandleSet set;
    ASSERT_TRUE(set.Insert(7));
    set.KeepDenseBelow(100);
    EXPECT_TRUE(set.Contains(7));
    EXPECT_FALSE(set.Insert(7));
    EXPECT_TRUE(set.Insert(8));
    EXPECT_EQ(set.Highest(), 8u);
}

}  // namespace
}  // namespace host::dxf::detail
