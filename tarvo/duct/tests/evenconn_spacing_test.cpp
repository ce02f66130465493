// The arrangement of even-connection branches: the new points along a side by each spacing rule,
// the sort that keeps re-routed branches from crossing, the order across the equipment and the
// parallel test of the branch filter.
#include "tarvo/duct/connect/even_branch_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tarvo::duct::OrderBranchesAcross;
using tarvo::duct::SortEvenBranches;
using tarvo::duct::SpaceEvenBranches;

ConnectRecordVector RecordsOfCategory(int count, int category)
{
    ConnectRecordVector records(count);
    for (ConnectRecord& record : records)
        record.category = category;
    return records;
}

// Distances of the new points from the side's start, in record order.
std::vector<double> OffsetsAlong(const ConnectRecordVector& records,
                                 const tarvo::wiring::SideLine& side)
{
    std::vector<double> offsets;
    for (const ConnectRecord& record : records)
        offsets.push_back(record.newPoint.DistanceTo(side.start));
    return offsets;
}

TEST(EvenConnectSpacing, SpreadsBranchesAlongTheSideByEachRule)
{
    // A side of 1200 running along +Y from (1000, -600), and the same turned to run along -X.
    const tarvo::wiring::SideLine sides[] = {{{1000, -600, 0}, {1000, 600, 0}},
                                             {{600, 500, 0}, {-600, 500, 0}}};
    struct Case {
        const char* rule;
        int branches;
        double pitch;
        int mode;
        bool ormund;
        std::vector<double> offsets;
    };
    const Case cases[] = {
        {"equal", 3, 0, 0, false, {300, 600, 900}},
        {"1:2:1", 3, -1, -1, false, {200, 600, 1000}},
        {"pitch 250 centred", 3, 250, 1, false, {350, 600, 850}},
        {"pitch 600 does not fit: equal", 3, 600, 1, false, {300, 600, 900}},
        {"pitch 800 does not fit: equal", 3, 800, 1, false, {300, 600, 900}},
        {"pitch 600 for the Ormund customer: 1:2:1", 3, 600, 1, true, {200, 600, 1000}},
        {"one branch, equal", 1, 0, 0, false, {600}},
        {"one branch, 1:2:1", 1, -1, -1, false, {600}},
        {"one branch, any pitch", 1, 250, 1, false, {600}},
        {"one branch, any pitch, Ormund", 1, 250, 1, true, {600}},
        {"four at pitch 100", 4, 100, 1, false, {450, 550, 650, 750}},
    };
    for (const auto& side : sides) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.rule) + (side.start.x == 1000 ? " along +Y" : " along -X"));
            ConnectRecordVector records = RecordsOfCategory(c.branches, 2);
            SpaceEvenBranches(records, side, c.pitch, c.mode, c.ormund);
            const std::vector<double> offsets = OffsetsAlong(records, side);
            ASSERT_EQ(offsets.size(), c.offsets.size());
            for (std::size_t i = 0; i < offsets.size(); ++i)
                EXPECT_NEAR(offsets[i], c.offsets[i], 1e-6) << "branch " << i;
            for (const ConnectRecord& record : records) {
                // Every new point lies on the side line itself.
                const double across = (record.newPoint.x - side.start.x) * (side.end.y - side.start.y) -
                                      (record.newPoint.y - side.start.y) * (side.end.x - side.start.x);
                EXPECT_NEAR(across, 0.0, 1e-6);
            }
        }
    }
}

TEST(EvenConnectSpacing, SortsByCategoryThenLength)
{
    ConnectRecordVector records(4);
    const int categories[] = {3, 1, 2, 1};
    const double lengths[] = {500, 300, 0, 100};
    for (int i = 0; i < 4; ++i) {
        records[i].category = categories[i];
        records[i].length = lengths[i];
    }
    SortEvenBranches(records);
    const int sortedCategories[] = {1, 1, 2, 3};
    const double sortedLengths[] = {100, 300, 0, 500};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].category, sortedCategories[i]);
        EXPECT_EQ(records[i].length, sortedLengths[i]);
    }
}

TEST(EvenConnectSpacing, LongerRightHandBranchesComeFirstAndMiddleOnesKeepTheirOrder)
{
    // Lengths tell the records apart; category-2 records keep the order they came in even when
    // category-1 records lay between or after them.
    struct Case {
        const char* name;
        std::vector<std::pair<int, double>> entry;  // category, length
        std::vector<double> sortedLengths;
    };
    const Case cases[] = {
        {"category 3, longer first", {{3, 100}, {3, 400}, {3, 250}}, {400, 250, 100}},
        {"category 1, shorter first", {{1, 400}, {1, 100}, {1, 250}}, {100, 250, 400}},
        {"category 2 between category 1", {{2, 10}, {1, 5}, {2, 20}, {1, 3}}, {3, 5, 10, 20}},
        {"category 2 after all", {{2, 30}, {2, 20}, {3, 7}, {2, 10}, {1, 1}}, {1, 30, 20, 10, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectRecordVector records;
        for (const auto& [category, length] : c.entry) {
            ConnectRecord record;
            record.category = category;
            record.length = length;
            records.push_back(record);
        }
        SortEvenBranches(records);
        ASSERT_EQ(records.size(), c.sortedLengths.size());
        for (std::size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(records[i].length, c.sortedLengths[i]) << "position " << i;
    }
}

TEST(EvenConnectSpacing, ParallelTestFoldsHalfTurnsOnly)
{
    struct Case {
        int a, b;
        bool parallel;
    };
    const Case cases[] = {
        {0, 179, false}, {1, 181, true}, {0, 180, true}, {90, 91, true},
        {90, 92, false}, {270, 89, true}, {0, 359, false},  // 359 folds to 179, not to -1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        EXPECT_EQ(tarvo::duct::IsParallelForEvenConnect(c.a, c.b), c.parallel);
    }
}

TEST(EvenConnectOrder, OrdersLeftToRightLookingOutFromTheEquipment)
{
    // Equipment at the origin, three branches leaving along +X at y 300, -200 and 100. Looking
    // out along +X, left is +Y: 300, 100, -200.
    ConnectRecordVector records(3);
    records[0].length = 300;
    records[1].length = -200;
    records[2].length = 100;
    const std::vector<tarvo::duct::PieceEnds> ends = {{{500, 300, 0}, {2000, 300, 0}},
                                                      {{500, -200, 0}, {2000, -200, 0}},
                                                      {{2500, 100, 0}, {500, 100, 0}}};
    OrderBranchesAcross({0, 0, 0}, records, ends);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].length, 300);
    EXPECT_EQ(records[1].length, 100);
    EXPECT_EQ(records[2].length, -200);

    // Leaving along -Y, left is +X.
    ConnectRecordVector down(2);
    down[0].length = -50;
    down[1].length = 80;
    OrderBranchesAcross({0, 0, 0}, down, {{{-50, -400, 0}, {-50, -900, 0}}, {{80, -400, 0}, {80, -900, 0}}});
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].length, 80);
    EXPECT_EQ(down[1].length, -50);
}

TEST(EvenConnectOrder, LeavesOutPiecesWithoutTwoConnectionPoints)
{
    ConnectRecordVector records(3);
    records[0].length = 1;
    records[1].length = 2;
    records[2].length = 3;
    OrderBranchesAcross({0, 0, 0}, records,
                        {{{500, 300, 0}, {2000, 300, 0}}, {{500, 0, 0}}, {{500, -300, 0}, {900, -300, 0}}});
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].length, 1);
    EXPECT_EQ(records[1].length, 3);

    // Without two points on the first record's piece there is no direction to order by.
    ConnectRecordVector none(2);
    OrderBranchesAcross({0, 0, 0}, none, {{}, {{500, -300, 0}, {900, -300, 0}}});
    EXPECT_TRUE(none.empty());
}

}  // namespace
