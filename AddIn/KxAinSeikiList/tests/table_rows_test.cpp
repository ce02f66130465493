// The rows of the two air-outlet tables: merging, counting, the airflow and size texts, the sort
// keys, and the room table's grouping by use.
#include "AddIn/KxAinSeikiList/rows/table_rows.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

namespace {

using seikilist::BuildListRows;
using seikilist::BuildRoomRows;
using seikilist::OutletValues;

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
            .specification = L"VHS"};
}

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
    const Case cases[] = {
        {L"300.0", L"150", L"300x150"},  {L"300", L"-", L"300"}, {L"300", L"－", L"300"},
        {L"300", L"", L"300"},           {L"-", L"150", L""},    {L"", L"", L""},
        {L"250.5", L"100.9", L"250x100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.width) + L"/" + c.depth));
        EXPECT_EQ(seikilist::SizeText(c.width, c.depth), c.size);
    }
}

TEST(ListRows, MergesEqualOutletsIntoACountedRowWithTheTotalAirflow)
{
    OutletValues withRemark = Outlet(L"A1");
    withRemark.remarks = L"天井";
    const auto rows = BuildListRows({Outlet(L"A1"), Outlet(L"A1"), Outlet(L"A1"), withRemark});
    ASSERT_EQ(rows.size(), 2u) << "differing remarks: two rows";
    EXPECT_EQ(rows[1].count, 3u);
    EXPECT_EQ(rows[1].airflow, L"600(200)");
    EXPECT_EQ(rows[1].size, L"(300x150)");
    EXPECT_EQ(rows[0].count, 1u);
    EXPECT_EQ(rows[0].airflow, L"200");
    EXPECT_EQ(rows[0].remarks, L"天井") << "remarks descending";
}

TEST(ListRows, AnUnsetAirflowCountsAsZeroAndAnUnsetWidthHasNoSize)
{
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
    const auto rows = BuildListRows({otherRoom, returnKind, Outlet(L"B1"), Outlet(L"A1", L"100"),
                                     Outlet(L"A1", L"300"), Outlet(L"A1", L"100", L"400", L"100"),
                                     Outlet(L"A1", L"100", L"400", L"200")});
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(Designations(rows),
              (std::vector<std::wstring>{L"A1", L"A1", L"A1", L"A1", L"B1", L"A0", L"A0"}));
    EXPECT_EQ(rows[0].size, L"(400x200)");
    EXPECT_EQ(rows[1].size, L"(400x100)");
    EXPECT_EQ(rows[2].airflow, L"300") << "equal sizes: the larger airflow first";
    EXPECT_EQ(rows[3].airflow, L"100");
    EXPECT_EQ(rows[5].kindCode, L"2") << "room 101 before 102";
    EXPECT_EQ(rows[6].room, L"102事務室");
}

TEST(RoomRows, AreGroupedByTheUsesInListOrderThenTheDash)
{
    OutletValues ra = Outlet(L"R1", L"150");
    ra.use = L"RA";
    OutletValues dash = Outlet(L"D1", L"-");
    dash.use = L"-";
    OutletValues unknown = Outlet(L"X1");
    unknown.use = L"EA";
    const auto rows =
        BuildRoomRows({Outlet(L"S1"), unknown, dash, ra, Outlet(L"S1")}, {L"RA", L"", L"SA"});
    ASSERT_EQ(rows.size(), 3u) << "use EA is no entry of the list: left out";
    EXPECT_EQ(rows[0].use, L"RA");
    EXPECT_EQ(rows[1].use, L"SA");
    EXPECT_EQ(rows[1].count, 2u);
    EXPECT_EQ(rows[1].airflow, L"200CMH");
    EXPECT_EQ(rows[1].size, L"(300x150)");
    EXPECT_EQ(rows[2].use, L"-");
    EXPECT_EQ(rows[2].airflow, L"0CMH");
    // An entry given twice takes its rows twice.
    EXPECT_EQ(BuildRoomRows({ra}, {L"RA", L"RA"}).size(), 2u);
}

TEST(RoomRows, SortByDesignationThenAirflowDown)
{
    const auto rows =
        BuildRoomRows({Outlet(L"B1"), Outlet(L"A1", L"100"), Outlet(L"A1", L"300")}, {L"SA"});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].airflow, L"300CMH");
    EXPECT_EQ(rows[1].airflow, L"100CMH");
    EXPECT_EQ(rows[2].designation, L"B1");
}

}  // namespace
