// Whether the route search carries on from one part into the next by their symbol codes.
#include "tarvo/routeedit/rework/rework_pair_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

TEST(ReworkPairTableTest, WithBothSwitchesOffEveryPairContinues)
{
    for (int start = 0; start <= 101; ++start)
        for (int next = 0; next <= 101; ++next)
            ASSERT_EQ(ReworkPairContinues(0, 0, start, next, 0), 1) << start << " " << next;
}

TEST(ReworkPairTableTest, EachTableStopsExactlyWhereItSays)
{
    struct PairCase {
        int first;
        int second;
        int start;
        int next;
        int vsNo;
        int continues;
    };
    const PairCase cases[] = {
        // First table: not symmetric.
        {1, 0, 7, 7, 0, 0},
        {1, 0, 8, 8, 0, 1},
        {1, 0, 7, 101, 0, 0},
        {1, 0, 101, 7, 0, 0},
        {1, 0, 12, 12, 0, 0},
        {1, 0, 35, 30, 0, 0},
        {1, 0, 35, 7, 0, 1},
        {1, 0, 4, 13, 0, 0},
        {1, 0, 4, 12, 0, 1},
        {1, 0, 1, 12, 0, 1},  // start codes it does not list continue
        // The first switch wins over the second.
        {1, 1, 7, 101, 0, 0},
        {1, 1, 35, 13, 0, 1},
        // Second table.
        {0, 1, 7, 101, 0, 1},
        {0, 1, 101, 7, 0, 1},
        {0, 1, 12, 12, 0, 1},
        {0, 1, 35, 13, 0, 0},
        {0, 1, 13, 7, 0, 1},
        {0, 1, 13, 8, 0, 0},
        {0, 1, 3, 14, 0, 0},
        // The tee row follows the start VsNo.
        {0, 1, 4, 13, 1, 0},
        {0, 1, 4, 12, 1, 1},
        {0, 1, 4, 30, 2, 1},
        {0, 1, 4, 12, 3, 0},
        {0, 1, 4, 30, 0, 0},
        {0, 1, 4, 7, 0, 1},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE("switches " + std::to_string(c.first) + "/" + std::to_string(c.second) +
                     " pair " + std::to_string(c.start) + "->" + std::to_string(c.next) +
                     " VsNo " + std::to_string(c.vsNo));
        EXPECT_EQ(ReworkPairContinues(c.first, c.second, c.start, c.next, c.vsNo), c.continues);
    }
}

TEST(ReworkPairTableTest, AStartRowStopsOnlyAtItsListedCodes)
{
    // The first table's row for an elbow (code 3), checked over every next code.
    const int stops[] = {3, 7, 8, 9, 12, 13, 14, 17, 18, 30};
    for (int next = 0; next <= 101; ++next) {
        const bool listed = std::find(std::begin(stops), std::end(stops), next) != std::end(stops);
        EXPECT_EQ(ReworkPairContinues(1, 0, 3, next, 0), listed ? 0 : 1) << next;
    }
}

}  // namespace
