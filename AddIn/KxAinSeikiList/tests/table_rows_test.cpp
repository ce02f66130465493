// The rows of the two air-outlet tables: merging, counting, the airflow and size texts, the sort
// keys, and the room table's grouping by use.
#include "AddIn/KxAinSeikiList/rows/table_rows.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using seikilist::BuildListRows;
using seikilist::BuildRoomRows;
using seikilist::OutletValues;

// An outlet that ends up as size "(300x150)" and airflow 200 unless a test says otherwise. Two
// calls with equal arguments give equal outlets, which is what the merging tests build on.
OutletValues Outlet(const wchar_t* designation, const wchar_t* airflow = L"200",
                    const wchar_t* width = L"300.0", const wchar_t* depth = L"150")
{
    return {.room = L"101会議室",
            .use = L"SA",
            .airflow = airflow,
            .width = width,
            .depth = depth,
            .remarks = L"",
            .kindCode = L"1",
            .designation = designation,
            .grade = L"VHS"};
}

// Reduces the rows to their designations in row order, so that a whole sort order can be compared
// at once.
std::vector<std::wstring> Designations(const std::vector<seikilist::ListRow>& rows)
{
    std::vector<std::wstring> names;
    for (const auto& row : rows)
        names.push_back(row.designation);
    return names;
}

TEST(SizeText, CutsAtThePointAndLeavesAnUnsetDepthOut)
{
    struct Case {
        const wchar_t *width, *depth, *size;
    };
    // The decimals are cut, not rounded: 100.9 becomes 100. A dash counts as unset in its
    // half-width and full-width form alike, and an unset width empties the text even when a depth
    // is given.
    const Case cases[] = {
        {L"300.0", L"150", L"300x150"},  {L"300", L"-", L"300"}, {L"300", L"－", L"300"},
        {L"300", L"", L"300"},           {L"-", L"150", L""},    {L"", L"", L""},
        {L"250.5", L"100.9", L"250x100"}};
    for (const Case& c : cases) {
        // Names the width and depth of the failing case, since all cases share one check.
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.width) + L"/" + c.depth));
        EXPECT_EQ(seikilist::SizeText(c.width, c.depth), c.size);
    }
}

TEST(ListRows, MergesEqualOutletsIntoACountedRowWithTheTotalAirflow)
{
    OutletValues withRemark = Outlet(L"A1");
    withRemark.remarks = L"天井";
    // Four outlets alike but for one remark, which is enough to keep the last from merging with
    // the first three.
    const auto rows = BuildListRows({Outlet(L"A1"), Outlet(L"A1"), Outlet(L"A1"), withRemark});
    ASSERT_EQ(rows.size(), 2u) << "differing remarks: two rows";
    // The merged row comes second: with remarks in descending order, "天井" goes before the empty
    // text.
    EXPECT_EQ(rows[1].count, 3u);
    // The total first, 3 x 200 = 600, then the airflow of one outlet in brackets. A row of a
    // single outlet shows the plain number, as the 200 below.
    EXPECT_EQ(rows[1].airflow, L"600(200)");
    EXPECT_EQ(rows[1].size, L"(300x150)");
    EXPECT_EQ(rows[0].count, 1u);
    EXPECT_EQ(rows[0].airflow, L"200");
    EXPECT_EQ(rows[0].remarks, L"天井") << "remarks descending";
}

TEST(ListRows, AnUnsetAirflowCountsAsZeroAndAnUnsetWidthHasNoSize)
{
    // The depth is still "150" here, so the missing width alone empties the size, brackets
    // included.
    const auto rows = BuildListRows({Outlet(L"A1", L"-", L"-")});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].airflow, L"0");
    EXPECT_EQ(rows[0].size, L"");
}

TEST(ListRows, SortsByRoomKindAndDesignationUpThenSizeAndAirflowDown)
{
    OutletValues otherRoom = Outlet(L"A0");
    otherRoom.room = L"102事務室";
    OutletValues returnKind = Outlet(L"A0");
    returnKind.kindCode = L"2";
    // Given far from the expected order: the outlets of the last room and the last kind come
    // first, and the four A1 rows, which differ only in size or airflow, come last with the
    // largest size at the end.
    const auto rows = BuildListRows({otherRoom, returnKind, Outlet(L"B1"), Outlet(L"A1", L"100"),
                                     Outlet(L"A1", L"300"), Outlet(L"A1", L"100", L"400", L"100"),
                                     Outlet(L"A1", L"100", L"400", L"200")});
    ASSERT_EQ(rows.size(), 7u);
    // A0 is the smallest designation, yet both A0 rows end up last, because room and kind are
    // compared before the designation.
    EXPECT_EQ(Designations(rows),
              (std::vector<std::wstring>{L"A1", L"A1", L"A1", L"A1", L"B1", L"A0", L"A0"}));
    EXPECT_EQ(rows[0].size, L"(400x200)");
    EXPECT_EQ(rows[1].size, L"(400x100)");
    EXPECT_EQ(rows[2].airflow, L"300") << "equal sizes: the larger airflow first";
    EXPECT_EQ(rows[3].airflow, L"100");
    EXPECT_EQ(rows[5].kindCode, L"2") << "room 101 before 102";
    EXPECT_EQ(rows[6].room, L"102事務室");
}

// The rows come out as repeated adjacent swaps (each pass up to the last unsorted row) put the
// merged rows: rows whose keys all tie ("200" and "200.0" read as the same airflow) keep their
// collection order, which their counts tell apart.
TEST(ListRows, FollowTheAdjacentSwapOrder)
{
    // One outlet of airflow "200.0" before three of "200": two rows whose keys all tie.
    std::vector<OutletValues> outlets = {Outlet(L"C", L"200.0", L"-")};
    // The outlets differ in the airflow's text, so they stay two rows, counted 1 and 3. Should the
    // sort turn the tied rows round, the counts would come out as 3 and 1.
    for (int i = 0; i < 3; ++i)
        outlets.push_back(Outlet(L"C", L"200", L"-"));
    const wchar_t* rooms[] = {L"102", L"101"};
    const wchar_t* airflows[] = {L"200.0", L"200", L"150", L"200"};
    // Each run of four outlets shares a room and takes the airflow indexes 0, 3, 2, 1 in turn,
    // while designation and kind change in steps of three and five. Outlet 5, for example, is an A
    // of kind 2 in room 101 with airflow "200". The mix gives repeated outlets as well as tied
    // rows.
    for (int i = 0; i < 40; ++i) {
        OutletValues outlet = Outlet(i % 3 == 0 ? L"B" : L"A", airflows[(i * 7) % 4], L"-");
        outlet.room = rooms[(i / 4) % 2];
        outlet.kindCode = i % 5 == 0 ? L"2" : L"1";
        outlets.push_back(outlet);
    }
    // The merged rows in collection order, as the table counts them.
    std::vector<seikilist::ListRow> swapped;
    // Grade and remarks are the same for all these outlets and every width is unset, so the search
    // below can leave grade, remarks and size out of its comparison.
    for (const OutletValues& o : outlets) {
        const seikilist::ListRow row{.room = o.room,
                                     .kindCode = o.kindCode,
                                     .designation = o.designation,
                                     .grade = o.grade,
                                     .size = L"",
                                     .count = 1,
                                     .airflow = o.airflow,
                                     .remarks = o.remarks};
        auto same = std::find_if(swapped.begin(), swapped.end(), [&](const auto& r) {
            return r.room == row.room && r.kindCode == row.kindCode &&
                   r.designation == row.designation && r.airflow == row.airflow;
        });
        // The first outlet of a kind fixes the row's place in the collection order; later ones
        // only raise its count.
        if (same == swapped.end())
            swapped.push_back(row);
        else
            ++same->count;
    }
    // Swaps only when the lower row comes strictly before the upper one, so tied rows never pass
    // each other. Adding 1 to the pass, instead of subtracting 1 from the unsigned size, also
    // keeps the loop from running on an empty list.
    for (std::size_t pass = 0; pass + 1 < swapped.size(); ++pass)
        for (std::size_t k = 0; k + 1 < swapped.size() - pass; ++k)
            if (seikilist::ListRowBefore(swapped[k + 1], swapped[k]))
                std::swap(swapped[k], swapped[k + 1]);
    const auto rows = BuildListRows(outlets);
    ASSERT_EQ(rows.size(), swapped.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].room + rows[i].kindCode + rows[i].designation,
                  swapped[i].room + swapped[i].kindCode + swapped[i].designation);
        // The airflow texts can't be compared, as a merged row shows its total too while the rows
        // built here keep the text of one outlet. The count tells the tied rows apart instead.
        EXPECT_EQ(rows[i].count, swapped[i].count);
    }
}

TEST(RoomRows, AreGroupedByTheUsesInListOrderThenTheDash)
{
    OutletValues ra = Outlet(L"R1", L"150");
    ra.use = L"RA";
    OutletValues dash = Outlet(L"D1", L"-");
    dash.use = L"-";
    OutletValues unknown = Outlet(L"X1");
    unknown.use = L"EA";
    // The list order decides, not the order of the outlets: RA comes first although it was
    // collected after SA. The blank entry adds no row, and the dash needs no entry of its own.
    const auto rows =
        BuildRoomRows({Outlet(L"S1"), unknown, dash, ra, Outlet(L"S1")}, {L"RA", L"", L"SA"});
    ASSERT_EQ(rows.size(), 3u) << "use EA is no entry of the list: left out";
    EXPECT_EQ(rows[0].use, L"RA");
    EXPECT_EQ(rows[1].use, L"SA");
    EXPECT_EQ(rows[1].count, 2u);
    // Two outlets are counted here, yet the airflow stays that of one, unlike the total in the
    // list table.
    EXPECT_EQ(rows[1].airflow, L"200CMH");
    EXPECT_EQ(rows[1].size, L"(300x150)");
    EXPECT_EQ(rows[2].use, L"-");
    EXPECT_EQ(rows[2].airflow, L"0CMH");
    // An entry given twice takes its rows twice.
    EXPECT_EQ(BuildRoomRows({ra}, {L"RA", L"RA"}).size(), 2u);
}

TEST(RoomRows, SortByDesignationThenAirflowDown)
{
    // The A1 rows precede B1 although B1 was collected first, and among them 300 goes before 100.
    const auto rows =
        BuildRoomRows({Outlet(L"B1"), Outlet(L"A1", L"100"), Outlet(L"A1", L"300")}, {L"SA"});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].airflow, L"300CMH");
    EXPECT_EQ(rows[1].airflow, L"100CMH");
    EXPECT_EQ(rows[2].designation, L"B1");
}

}  // namespace
