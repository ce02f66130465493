// The huge-page advice of large reads is taken only when the read is large and the system has as
// much memory free as the read is expected to build; otherwise malloc's padding stays as it was.
#include "host/dxf/detail/heap_growth.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using host::dxf::detail::HeapGrowthAdvice;

TEST(HeapGrowthAdvice, IsTakenOnlyForLargeReadsWithTheMemoryFree)
{
    struct Case {
        const char* what;
        bool large;
        std::uint64_t expected;
        std::uint64_t free;
        bool on;
    };
    const Case cases[] = {
        {"a large read with room to spare", true, 320u << 20, 4ull << 30, true},
        {"a large read with exactly its room", true, 320u << 20, 320u << 20, true},
        {"a large read on a machine whose page cache holds the memory", true, 320u << 20,
         64u << 20, false},
        {"a small read", false, 1u << 20, 4ull << 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeapGrowthAdvice advice(c.large, c.expected, c.free);
        EXPECT_EQ(advice.On(), c.on);
        advice.Check();
    }
}

// Free blocks of orders 9 and 10 count as whole huge pages; smaller blocks and lines that are
// no zone's do not.
TEST(HeapGrowthAdvice, CountsTheFreeBlocksOfAHugePageOrMore)
{
    const std::string listing =
        "Node 0, zone      DMA      0      0      0      0      0      0      0      0      1      1      3 \n"
        "Node 0, zone    DMA32   3609   1158    505    694    257     93     68     43      5      2      0 \n"
        "Node 0, zone   Normal  46416   4327   1149   1767    615     83      3      1      0      0      1 \n";
    // DMA: 1 x 2 MB + 3 x 4 MB; DMA32: 2 x 2 MB; Normal: 1 x 4 MB.
    EXPECT_EQ(HeapGrowthAdvice::HugePageBytesFree(listing), (2u + 12u + 4u + 4u) << 20);
    EXPECT_EQ(HeapGrowthAdvice::HugePageBytesFree("Node 0, zone Normal 5 5 5\n"), 0u);
    EXPECT_EQ(HeapGrowthAdvice::HugePageBytesFree("not a listing\n"), 0u);
    EXPECT_EQ(HeapGrowthAdvice::HugePageBytesFree(""), 0u);
}

}  // namespace
