// The set of slots the database's indexes keep: checked against a plain ordered set through runs
// of inserts and erases that stay short, grow past the list into bits, and reach beyond the slot
// count the bits were sized for.
#include "host/db/detail/slot_set.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace host::detail {
namespace {

std::vector<std::uint32_t> Listed(const SlotSet& slots)
{
    std::vector<std::uint32_t> listed;
    slots.ForEach([&](std::uint32_t slot) { listed.push_back(slot); });
    return listed;
}

void ExpectSame(const SlotSet& slots, const std::set<std::uint32_t>& model, std::uint32_t range)
{
    EXPECT_EQ(slots.Size(), model.size());
    EXPECT_EQ(slots.Empty(), model.empty());
    EXPECT_EQ(Listed(slots), std::vector<std::uint32_t>(model.begin(), model.end()));
    for (std::uint32_t slot = 0; slot < range + 70; ++slot)
        ASSERT_EQ(slots.Contains(slot), model.count(slot) != 0) << "slot " << slot;
}

struct RunCase {
    const char* name;
    std::uint32_t slotCount;  // what the database tells the set it has
    std::uint32_t range;      // slots are drawn below this
    int operations;
    int insertPercent;
    bool rising;  // slots handed out in rising order, as a drawing's objects are
};

TEST(SlotSet, AgreesWithAnOrderedSetThroughRunsOfChanges)
{
    const RunCase cases[] = {
        {"few slots, mixed", 40, 40, 400, 60, false},
        {"a large drawing, mostly inserts", 2000, 2000, 3000, 90, false},
        {"a large drawing, rising", 5000, 5000, 4000, 100, true},
        {"slots beyond the count told", 100, 3000, 3000, 80, false},
        {"inserts and erases even", 1000, 1000, 5000, 50, false},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(17);
        std::uniform_int_distribution<std::uint32_t> pick(0, c.range - 1);
        std::uniform_int_distribution<int> percent(0, 99);
        SlotSet slots;
        std::set<std::uint32_t> model;
        std::uint32_t next = 0;
        for (int i = 0; i < c.operations; ++i) {
            if (percent(random) < c.insertPercent) {
                const std::uint32_t slot = c.rising ? next++ % c.range : pick(random);
                ASSERT_EQ(slots.Insert(slot, c.slotCount), model.insert(slot).second) << i;
            } else {
                const std::uint32_t slot = pick(random);
                ASSERT_EQ(slots.Erase(slot), model.erase(slot) != 0) << i;
            }
        }
        ExpectSame(slots, model, c.range);
    }
}

TEST(SlotSet, EmptiedSetHoldsNothingAndTakesSlotsAgain)
{
    for (const std::uint32_t count : {10u, 500u}) {
        SCOPED_TRACE(count);
        SlotSet slots;
        std::set<std::uint32_t> model;
        for (std::uint32_t slot = 0; slot < count; ++slot)
            ASSERT_TRUE(slots.Insert(slot * 3, count * 3));
        for (std::uint32_t slot = 0; slot < count; ++slot)
            ASSERT_TRUE(slots.Erase(slot * 3));
        EXPECT_FALSE(slots.Erase(0));
        ExpectSame(slots, model, count * 3);
        ASSERT_TRUE(slots.Insert(count * 3 + 5, count * 3));
        model.insert(count * 3 + 5);
        ExpectSame(slots, model, count * 3 + 5);
    }
}

}  // namespace
}  // namespace host::detail
