// The nozzle list's rows and shape: rows read from nozzle items and sorted into equipment
// groups, whole numbers, vertical nozzles, the row and column sizes in the picked box, the class
// written only at the ends of a run and the one double arrow over it.
#include "AddIn/KxArgNozzle/list/nozzle_list_layout.h"
#include "AddIn/KxArgNozzle/list/nozzle_list_rows.h"
#include "AddIn/KxArgNozzle/list/nozzle_list_table.h"

#include "host/geom/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using kxnozzle::NozzleListRow;

// Fills the fields that sorting, grouping and the repeat runs look at; the others keep their
// defaults.
NozzleListRow Nozzle(const wchar_t* equipment, const wchar_t* number,
                     const wchar_t* rating = L"10K", const wchar_t* facing = L"RF")
{
    NozzleListRow row;
    row.equipment = equipment;
    row.number = number;
    row.rating = rating;
    row.facing = facing;
    return row;
}

// Makes the lookup function that NozzleListRowOf reads a nozzle through. An id that is not in the
// map gives an empty string, just like a nozzle without that item.
kxnozzle::NozzleItemOf ItemsOf(std::map<std::wstring, std::wstring> items)
{
    // The map is captured by value, because the returned function outlives the parameter.
    return [items](std::wstring_view id) {
        const auto found = items.find(std::wstring(id));
        return found == items.end() ? std::wstring() : found->second;
    };
}

TEST(NozzleListRows, ReadFromTheNozzleItems)
{
    // The table's key is the size written twice, so the nozzle's size "50" has to be matched with
    // "50x50" to give "2".
    const kxnozzle::BSizeTable bSizes{{L"50x50", L"2"}};
    const auto side = ItemsOf({{L"SNN1", L"N1"}, {L"SSP1", L"50"}, {L"RATE", L"10K"},
                               {L"CTYP", L"RFX"}, {L"S401", L"1200.7"}, {L"SPP1", L"P,S,,,50,0,D"},
                               {L"SNZ6", L"600.4"}, {L"SNZ3", L"90"}, {L"SNZ1", L"E-1"}});
    const NozzleListRow row = kxnozzle::NozzleListRowOf(side, false, bSizes);
    EXPECT_EQ(row.number, L"N1");
    EXPECT_EQ(row.size, L"50");
    // The item holds "RFX", but the row keeps just "RF".
    EXPECT_EQ(row.facing, L"RF");
    // 1200.7 becomes 1200 here, and 600.4 becomes 600 below: the fraction is cut, not rounded.
    EXPECT_EQ(row.elevation, L"1200");
    EXPECT_EQ(row.centreToFace, L"600");
    EXPECT_EQ(row.orientation, L"90");
    EXPECT_EQ(row.equipment, L"E-1");
    // With the B-size switch on: the size's B size when B120 is empty.
    EXPECT_EQ(kxnozzle::NozzleListRowOf(side, true, bSizes).size, L"2");

    // This port text makes the nozzle a vertical one. Its SNZ6 value of 100 is there to show that
    // it is not written.
    const auto vertical = ItemsOf({{L"SPP1", L"P,S,,,50,300,E"}, {L"SNZ6", L"100"}});
    const NozzleListRow up = kxnozzle::NozzleListRowOf(vertical, false, bSizes);
    // U+FF0D is the full-width dash that stands where a value does not apply to a vertical nozzle.
    EXPECT_EQ(up.centreToFace, L"\xFF0D");
    EXPECT_EQ(up.orientation, L"\xFF0D");
    // The items have no S401, and a missing elevation is written as 0, not as a blank or a dash.
    EXPECT_EQ(up.elevation, L"0");
}

TEST(NozzleListRows, WholeNumbersAreTheLeadingIntegerPart)
{
    // Cutting goes towards zero, so -3.9 gives -3. For " 007x" the blank is skipped, reading stops
    // at the x and the leading zeros fall away, which leaves 7.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"12.7", L"12"}, {L"-3.9", L"-3"}, {L"", L"0"}, {L"abc", L"0"}, {L" 007x", L"7"}};
    for (const auto& [text, whole] : cases)
        EXPECT_EQ(kxnozzle::WholeNumberText(text), whole) << std::wstring(text);
}

TEST(NozzleListRows, SortedByEquipmentThenNumberInGroups)
{
    std::vector<NozzleListRow> rows{Nozzle(L"E-1", L"N2"), Nozzle(L"E-1", L"N1"),
                                    Nozzle(L"E-0", L"N1")};
    kxnozzle::SortNozzleListRows(rows);
    EXPECT_EQ(kxnozzle::EquipmentGroupCount(rows), 2);
    // Each equipment group adds a row of its own before its nozzles, so three nozzles in two
    // groups make five table rows.
    const std::vector<kxnozzle::ListTableRow> table = kxnozzle::ListTableRows(rows);
    std::vector<std::wstring> order;
    for (const auto& row : table)
        order.push_back(row.cells[0]);
    EXPECT_EQ(order, (std::vector<std::wstring>{L"E-0", L"N1", L"E-1", L"N1", L"N2"}));
    // The flag tells the two kinds of row apart, since cell 0 is filled in both.
    EXPECT_TRUE(table[0].group);
    EXPECT_FALSE(table[1].group);
}

TEST(NozzleListLayout, FourEqualClassesStandAtTheEndsWithOneArrowBetween)
{
    // One class for all four; every facing its own.
    const std::vector<NozzleListRow> rows{
        Nozzle(L"E-1", L"N1", L"10K", L"RF"), Nozzle(L"E-1", L"N2", L"10K", L"FF"),
        Nozzle(L"E-1", L"N3", L"10K", L"RJ"), Nozzle(L"E-1", L"N4", L"10K", L"FL")};
    const auto table = kxnozzle::ListTableRows(rows);
    // One group row and four nozzles; the nozzles therefore start at table[1].
    ASSERT_EQ(table.size(), 5u);
    // In a run of equal values the first and last cells keep the text and those between are
    // blanked. The facings differ from row to row, so each of them stays written.
    const wchar_t* rating[] = {L"10K", L"", L"", L"10K"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table[1 + i].cells[kxnozzle::kListRatingColumn], rating[i]) << i;
        EXPECT_EQ(table[1 + i].cells[kxnozzle::kListFacingColumn], rows[i].facing) << i;
    }

    const auto widths = kxnozzle::ListColumnWidths(9000);
    const auto runs = kxnozzle::RepeatRuns(table, widths, 0, 0, 100);
    // The class column gives the one run; the facing column has no equal neighbours and gives
    // none.
    ASSERT_EQ(runs.size(), 1u);
    // Over table rows 7 and 8 (list rows 2 and 3), centred in the class column.
    EXPECT_DOUBLE_EQ(runs[0].x, 1500 + 2000 + 1000);
    // Seven rows of height 100 lie above the arrow: the five header rows, the group row and N1.
    // The two blank rows below them end at -900.
    EXPECT_DOUBLE_EQ(runs[0].top, -700);
    EXPECT_DOUBLE_EQ(runs[0].bottom, -900);

    const auto lines = kxnozzle::RepeatArrowLines(runs);
    ASSERT_EQ(lines.size(), 5u);
    // Barbs of half the 200 run, 25 degrees off it.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const double dx = lines[i].to.x - lines[i].from.x;
        const double dy = lines[i].to.y - lines[i].from.y;
        EXPECT_NEAR(std::hypot(dx, dy), 100, 1e-9);
        // The shaft is vertical, so the sideways part of a barb is its length times the sine of
        // the angle, here about 42.3. The barbs lean to both sides, hence the absolute value.
        EXPECT_NEAR(std::abs(dx), 100 * std::sin(0.4363323129985824), 1e-9);
    }
}

TEST(NozzleListLayout, TheNarrowHeaderWordsReadUpwards)
{
    const auto list = kxnozzle::MakeNozzleList({Nozzle(L"E-1", L"N1")}, 100,
                                               host::Point3d(0, 0, 0), host::Point3d(9000, 5000, 0));
    ASSERT_NE(list.table, nullptr);
    const host::Table& table = *list.table;
    struct Case {
        int column;
        const wchar_t* text;
        double turn;
    };
    // In a box 9000 wide, columns 3 and 4 are 500 wide against 2000 for CLASS, so these two words
    // are turned by a quarter circle.
    const Case cases[] = {{2, L"CLASS", 0.0}, {3, L"FACING", host::kHalfPi},
                          {4, L"COMP'N", host::kHalfPi}};
    for (const Case& c : cases) {
        EXPECT_EQ(table.TextString(1, c.column), c.text);
        EXPECT_DOUBLE_EQ(table.CellTextRotation(1, c.column), c.turn) << c.column;
    }
    // The body's cells stay level.
    EXPECT_DOUBLE_EQ(table.CellTextRotation(6, 3), 0.0);
}

TEST(NozzleListLayout, BodyTextsStandLeftInsideAMarginOfTheScaleButTheDashAndGroupCentred)
{
    NozzleListRow vertical = Nozzle(L"E-1", L"N1");
    vertical.size = L"50";
    // Both fields hold the dash, which is why columns 6 and 7 are expected centred below while
    // column 5 of the same row stands left.
    vertical.centreToFace = kxnozzle::kNotApplicable;
    vertical.orientation = kxnozzle::kNotApplicable;
    const auto list = kxnozzle::MakeNozzleList({vertical}, 100, host::Point3d(0, 0, 0),
                                               host::Point3d(9000, 5000, 0));
    ASSERT_NE(list.table, nullptr);
    const host::Table& table = *list.table;
    // The margin equals the scale handed to MakeNozzleList, here 100.
    EXPECT_DOUBLE_EQ(table.HorizontalCellMargin(), 100);
    using host::MTextAttachment;
    struct Case {
        int row, column;
        MTextAttachment alignment;
    };
    const Case cases[] = {
        {1, 0, MTextAttachment::MiddleCenter},  // header
        {5, 0, MTextAttachment::MiddleCenter},  // the group's equipment number
        {6, 0, MTextAttachment::MiddleLeft},    {6, 1, MTextAttachment::MiddleLeft},
        {6, 2, MTextAttachment::MiddleLeft},    {6, 3, MTextAttachment::MiddleLeft},
        {6, 5, MTextAttachment::MiddleLeft},    {6, 6, MTextAttachment::MiddleCenter},
        {6, 7, MTextAttachment::MiddleCenter},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.CellAlignment(c.row, c.column), c.alignment) << c.row << "," << c.column;
}

TEST(NozzleListLayout, ColumnWidthsFollowTheBoxWidth)
{
    // These widths add up to 9500, so they also stand in a box of 9000: the columns are not
    // narrowed to fit.
    const std::array<double, 8> fixed{1500, 2000, 2000, 500, 500, 1000, 1000, 1000};
    EXPECT_EQ(kxnozzle::ListColumnWidths(9000), fixed);
    // In a wider box the remaining 10500 is spread over the columns, though not evenly: the first
    // gains 1675, the narrow ones 675 each. The sum is then exactly the box width of 20000.
    const std::array<double, 8> wide{3175, 3375, 3375, 1175, 1175, 2575, 2575, 2575};
    const auto widths = kxnozzle::ListColumnWidths(20000);
    for (int c = 0; c < 8; ++c)
        EXPECT_NEAR(widths[c], wide[c], 1e-9) << c;
}

TEST(NozzleListLayout, RowsShareTheBoxHeightWhenTheyDoNotFit)
{
    struct Case {
        double scale;
        int rows;
        double boxHeight;
        double row, text;
    };
    // At 4000 the ten rows get 400 each and the text 280. At 1000 a share would be 100 with text
    // 70, but the text does not go below the scale of 100 nor the row below 140, so the rows need
    // 1400 and run past the box.
    const Case cases[] = {
        {100, 10, 5000, 500, 350},    // 5·S each fits
        {100, 10, 4000, 400, 280},    // shared, text 0.7 of it
        {100, 10, 1000, 140, 100},    // shared below the least row
    };
    for (const Case& c : cases) {
        const auto heights = kxnozzle::ListHeightsFor(c.scale, c.rows, c.boxHeight);
        EXPECT_DOUBLE_EQ(heights.row, c.row) << c.boxHeight;
        EXPECT_DOUBLE_EQ(heights.text, c.text) << c.boxHeight;
    }
}

}  // namespace
