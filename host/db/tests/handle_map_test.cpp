#include "host/db/detail/handle_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

namespace host::detail {
namespace {

// Every handle of the reference answers its slot, and handles near them answer nothing.
void ExpectSame(const HandleMap& map, const std::map<std::uint64_t, std::uint32_t>& reference)
{
    EXPECT_EQ(map.size(), reference.size());
    for (const auto& [handle, slot] : reference) {
        const std::uint32_t* found = map.Find(handle);
        ASSERT_NE(found, nullptr) << handle;
        EXPECT_EQ(*found, slot) << handle;
        for (std::uint64_t near : {handle - 1, handle + 1}) {
            if (near != 0 && !reference.contains(near)) {
                EXPECT_EQ(map.Find(near), nullptr) << near;
            }
        }
    }
}

TEST(HandleMap, FindsWhatWasInsertedWhateverTheNumbering)
{
    struct Case {
        const char* name;
        std::uint64_t first;
        std::uint64_t step;
    };
    // Dense from 1, with gaps, starting high, and spread over the whole 64-bit range.
    const Case cases[] = {
        {"dense", 1, 1},
        {"gaps", 5, 3},
        {"high start", 0x100000, 1},
        {"spread", 0x9E3779B97F4A7C1, 0x9E3779B97F4A7C1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandleMap map;
        std::map<std::uint64_t, std::uint32_t> reference;
        std::uint64_t handle = c.first;
        for (std::uint32_t slot = 0; slot < 5000; ++slot, handle += c.step) {
            ASSERT_TRUE(map.Insert(handle, slot));
            reference[handle] = slot;
        }
        ExpectSame(map, reference);
    }
}

TEST(HandleMap, RefusesNullAndRepeatedHandlesAndKeepsTheFirstSlot)
{
    HandleMap map;
    EXPECT_FALSE(map.Insert(0, 1));
    EXPECT_EQ(map.Find(0), nullptr);
    EXPECT_TRUE(map.Insert(7, 1));
    EXPECT_FALSE(map.Insert(7, 2));
    // A handle far beyond the array goes to the hash; once the array grows over it, it is
    // still found, and still refused a second time.
    EXPECT_TRUE(map.Insert(100000, 3));
    for (std::uint32_t h = 1; h < 60000; ++h) {
        if (h != 7) {
            ASSERT_TRUE(map.Insert(h, 10 + h));
        }
    }
    EXPECT_FALSE(map.Insert(100000, 4));
    EXPECT_TRUE(map.Insert(100001, 5));
    ASSERT_NE(map.Find(7), nullptr);
    EXPECT_EQ(*map.Find(7), 1u);
    ASSERT_NE(map.Find(100000), nullptr);
    EXPECT_EQ(*map.Find(100000), 3u);
    EXPECT_EQ(*map.Find(100001), 5u);
    EXPECT_EQ(map.size(), 60001u);
    EXPECT_EQ(map.count(59999), 1u);
    EXPECT_EQ(map.count(60000), 0u);
}

TEST(HandleMap, MixedOrderMatchesAReferenceMap)
{
    std::mt19937_64 random(11);
    HandleMap map;
    map.Reserve(1000);
    std::map<std::uint64_t, std::uint32_t> reference;
    for (std::uint32_t slot = 0; slot < 20000; ++slot) {
        // Mostly small handles in any order, some far out.
        const std::uint64_t handle =
            slot % 10 == 0 ? random() : 1 + random() % 30000;
        const bool fresh = !reference.contains(handle) && handle != 0;
        EXPECT_EQ(map.Insert(handle, slot), fresh);
        if (fresh)
            reference[handle] = slot;
    }
    ExpectSame(map, reference);
}

}  // namespace
}  // namespace host::detail
