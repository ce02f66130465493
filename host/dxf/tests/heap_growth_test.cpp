// The huge-page advice of large reads is taken only when the read is large and the system has as
// much memory free as the read is expected to build; otherwise malloc's padding stays as it was,
// and a large read has the heap's growth made resident instead.
#include "host/dxf/detail/heap_growth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using host::dxf::detail::HeapGrowthAdvice;

// Moves the break from where it is (before) to the next page start, so that the pages the heap
// grows by next are new.
bool BreakOnAPageOfItsOwn(void* before, std::size_t page)
{
    const auto misalign = reinterpret_cast<std::uintptr_t>(before) % page;
    return ::sbrk(static_cast<intptr_t>(misalign != 0 ? page - misalign : 0)) !=
           reinterpret_cast<void*>(-1);
}

TEST(HeapGrowthAdvice, IsTakenOnlyForLargeReadsWithTheMemoryFree)
{
    struct Case {
        const char* what;
        bool large;
        std::uint64_t expected;
        std::uint64_t free;
        HeapGrowthAdvice::Way way;
    };
    using Way = HeapGrowthAdvice::Way;
    const Case cases[] = {
        {"a large read with room to spare", true, 320u << 20, 4ull << 30, Way::HugePages},
        {"a large read with exactly its room", true, 320u << 20, 320u << 20, Way::HugePages},
        {"a large read on a machine whose page cache holds the memory", true, 320u << 20,
         64u << 20, Way::Populated},
        {"a small read", false, 1u << 20, 4ull << 30, Way::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeapGrowthAdvice advice(c.large, c.expected, c.free);
        EXPECT_EQ(advice.Taken(), c.way);
        advice.Check();
    }
}

// The pages the heap grows by while the growth is made resident are resident before they are
// first touched. The heap is grown by hand, as malloc grows it (where malloc uses another heap, as
// under the address sanitizer, the break is the program's alone).
TEST(HeapGrowthAdvice, MakesTheHeapsGrowthResident)
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    constexpr std::size_t kGrowth = 64;  // pages
    const auto residentPages = [&](void* start) {
        std::array<unsigned char, kGrowth> resident{};  // no allocation while the break is moved
        if (::mincore(start, kGrowth * page, resident.data()) != 0)
            return std::size_t{0};
        return static_cast<std::size_t>(
            std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; }));
    };
    struct Case {
        const char* what;
        std::uint64_t free;
        bool resident;
    };
    const Case cases[] = {
        {"made resident", 0, true},
        {"advised for huge pages instead", 4ull << 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The break on a page of its own, so the pages grown by are new.
        void* const before = ::sbrk(0);
        ASSERT_TRUE(BreakOnAPageOfItsOwn(before, page));
        HeapGrowthAdvice advice(true, 1u << 20, c.free);
        void* const start = ::sbrk(static_cast<intptr_t>(kGrowth * page));
        ASSERT_NE(start, reinterpret_cast<void*>(-1));
        advice.Check();
        const std::size_t resident = residentPages(start);
        // Back as it was before the next case, and before any failure is told.
        ASSERT_EQ(::brk(before), 0);
        if (c.resident)
            EXPECT_EQ(resident, kGrowth);
        else
            EXPECT_LT(resident, kGrowth);
    }
}

// An allocator with a heap of its own is asked for huge pages while a large read with the memory
// free lasts, and asked nothing otherwise; the break's heap is left alone (nothing of it made
// resident).
std::vector<bool> g_switched;

TEST(HeapGrowthAdvice, AsksAnAllocatorWithAHeapOfItsOwnForHugePages)
{
    struct Case {
        const char* what;
        bool large;
        std::uint64_t free;
        bool asked;
    };
    const Case cases[] = {
        {"a large read with room", true, 4ull << 30, true},
        {"a large read without room", true, 0, false},
        {"a small read", false, 4ull << 30, false},
    };
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_switched.clear();
        g_switched.reserve(4);  // no allocation while the break is moved below
        void* const before = ::sbrk(0);
        ASSERT_TRUE(BreakOnAPageOfItsOwn(before, page));
        unsigned char resident = 0;
        {
            HeapGrowthAdvice advice(c.large, 1u << 20, c.free,
                                    [](bool on) { g_switched.push_back(on); });
            void* const start = ::sbrk(static_cast<intptr_t>(page));
            ASSERT_NE(start, reinterpret_cast<void*>(-1));
            advice.Check();
            (void)::mincore(start, page, &resident);
            EXPECT_EQ(g_switched, (c.asked ? std::vector<bool>{true} : std::vector<bool>{}));
        }
        ASSERT_EQ(::brk(before), 0);
        EXPECT_EQ(resident & 1, 0);
        EXPECT_EQ(g_switched, (c.asked ? std::vector<bool>{true, false} : std::vector<bool>{}));
    }
}

// The populated way hands an allocator with a heap of its own a reservation of its own, aligned
// for its segments and sized for the read, and keeps it when the allocator takes it; the huge-page
// way, a small read or a refusal hands over nothing that stays.
struct HandedOver {
    void* start = nullptr;
    std::size_t bytes = 0;
    int calls = 0;
};
HandedOver g_handedOver;

TEST(HeapGrowthAdvice, HandsAnAllocatorWithAHeapOfItsOwnMemoryMadeResidentAhead)
{
    struct Case {
        const char* what;
        bool large;
        std::uint64_t free;
        bool takes;
        int calls;
        bool kept;
    };
    const Case cases[] = {
        {"a large read without room, taken", true, 0, true, 1, true},
        {"a large read without room, refused", true, 0, false, 1, false},
        {"a large read with room (huge pages instead)", true, 4ull << 30, true, 0, false},
        {"a small read", false, 0, true, 0, false},
    };
    constexpr std::uint64_t kExpected = 3ull << 30;  // a sixteenth: 192 MB, three blocks
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_handedOver = {};
        const auto takes = [](void* start, std::size_t bytes) {
            g_handedOver = {start, bytes, g_handedOver.calls + 1};
            return true;
        };
        const auto refuses = [](void* start, std::size_t bytes) {
            g_handedOver = {start, bytes, g_handedOver.calls + 1};
            return false;
        };
        unsigned char* kept = nullptr;
        {
            HeapGrowthAdvice advice(
                c.large, kExpected, c.free, [](bool) {}, c.takes ? +takes : +refuses);
            EXPECT_EQ(g_handedOver.calls, c.calls);
            EXPECT_EQ(advice.AllocatorArena() != nullptr, c.kept);
            if (c.calls == 0)
                continue;
            EXPECT_EQ(g_handedOver.bytes, HeapGrowthAdvice::AllocatorArenaBytes(kExpected));
            EXPECT_EQ(g_handedOver.bytes, 3 * HeapGrowthAdvice::kAllocatorArenaAlignment);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(g_handedOver.start) %
                          HeapGrowthAdvice::kAllocatorArenaAlignment,
                      0u);
            for (int i = 0; i < 5000; ++i)
                advice.Check();  // looks at the allocator's front now and then: none of it there
            if (c.kept) {
                // Zeroed and writable, as the allocator was told.
                kept = static_cast<unsigned char*>(g_handedOver.start);
                EXPECT_EQ(kept[0], 0);
                kept[0] = 7;
            }
        }
        // Kept after the read: what the allocator placed there stays.
        if (kept != nullptr)
            EXPECT_EQ(kept[0], 7);
    }
    EXPECT_EQ(HeapGrowthAdvice::AllocatorArenaBytes(1), HeapGrowthAdvice::kAllocatorArenaAlignment);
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
