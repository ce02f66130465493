// The customer build's list table laid out: its height from the record count, ditto marks only
// for general patterns, the wire size split at its first blank, equal conduit columns, the rack
// column sized by its header, and the scale that fits the table into a rectangle.
#include "AddIn/WireBundle/common/note/list_table_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace wirebundle;

// Every character as wide as the text is high times the width factor.
double CharCount(const std::wstring& text, double height, double widthFactor)
{
    return static_cast<double>(text.size()) * height * widthFactor;
}

host::StringList Record(const std::wstring& load, const std::wstring& size = L"CV 5.5sq")
{
    return {L"動力", L"P-1", load, size, L"E19", L"G22", L"", L"○", L"memo"};
}

TEST(ListTableLayout, TheTableIsRecordsPlusThreeRowsHigh)
{
    ListTableSettings defaults;
    const auto two = LayOutListTable({Record(L"A"), Record(L"B")}, true, defaults, CharCount);
    ASSERT_TRUE(two);
    EXPECT_DOUBLE_EQ(two->height, 25.0);

    ListTableSettings scaled;
    scaled.rowHeight = 4.0;
    scaled.scale = 2.0;
    const std::vector<host::StringList> four(4, Record(L"A"));
    const auto layout = LayOutListTable(four, true, scaled, CharCount);
    ASSERT_TRUE(layout);
    EXPECT_DOUBLE_EQ(layout->height, 7 * 8.0);
    EXPECT_FALSE(LayOutListTable({}, true, defaults, CharCount));
}

TEST(ListTableLayout, GeneralPatternsDittoARepeatedLoadNameTrunkOnesNever)
{
    const std::vector<host::StringList> records = {Record(L"A"), Record(L"A"), Record(L"B"),
                                                   Record(L"A")};
    const auto general = ListTableCells(records, false);
    const auto trunk = ListTableCells(records, true);
    const std::wstring expected[] = {L"A", kDittoMark, L"B", L"A"};
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(general[i][1], expected[i]) << i;
        EXPECT_EQ(trunk[i][1], records[i][2]) << i;
    }
    EXPECT_EQ(general[0][0], L"動力");  // general: the work item first
    EXPECT_EQ(trunk[0][0], L"P-1");    // trunk: the system number first
}

TEST(ListTableLayout, TheWireSizeSplitsAtItsFirstBlank)
{
    struct Case {
        const wchar_t* size;
        const wchar_t* head;
        const wchar_t* rest;
    };
    const Case cases[] = {{L"CV 5.5sq", L"CV", L"5.5sq"},
                          {L"CV   5.5 sq", L"CV", L"5.5 sq"},
                          {L" CV 5.5sq", L" CV 5.5sq", L""},
                          {L"IV2.0", L"IV2.0", L""},
                          {L"", L"", L""}};
    for (const Case& c : cases) {
        const auto [head, rest] = SplitWireSize(c.size);
        EXPECT_EQ(head, c.head) << c.size;
        EXPECT_EQ(rest, c.rest) << c.size;
    }
}

TEST(ListTableLayout, ConduitColumnsShareTheWidestWidthAndTheRackColumnItsHeader)
{
    host::StringList wide = Record(L"A");
    wide[5] = L"a very long outdoor conduit";
    wide[7] = L"○○○○○○○○○○○○○○○○○○○○";
    ListTableSettings settings;
    const auto layout = LayOutListTable({Record(L"A"), wide}, true, settings, CharCount);
    ASSERT_TRUE(layout);
    const double h = settings.textHeight, f = settings.WidthFactor();
    EXPECT_DOUBLE_EQ(layout->widths[6], 27 * h * f + 2 * settings.margin1);
    EXPECT_DOUBLE_EQ(layout->widths[5], layout->widths[6]);
    EXPECT_DOUBLE_EQ(layout->widths[7], layout->widths[6]);
    EXPECT_DOUBLE_EQ(layout->widths[4], 8 * h * f + h * f);  // "ｹｰﾌﾞﾙﾗｯｸ" and one character
    EXPECT_DOUBLE_EQ(layout->Width(), layout->x[8] + layout->widths[8]);
}

TEST(ListTableLayout, RowTextsSitInTheMiddleOfTheirBand)
{
    ListTableSettings settings;
    const auto layout = LayOutListTable({Record(L"A", L"CV 5.5sq")}, true, settings, CharCount);
    ASSERT_TRUE(layout);
    auto find = [&](const std::wstring& text) -> const TableText* {
        for (const TableText& t : layout->texts)
            if (t.text == text)
                return &t;
        return nullptr;
    };
    const TableText* size = find(L"5.5sq");
    ASSERT_NE(size, nullptr);
    EXPECT_DOUBLE_EQ(size->y, -3.5 * settings.rowHeight);
    EXPECT_DOUBLE_EQ(size->x, layout->x[3] + settings.margin1);
    EXPECT_FALSE(size->centred);
    const TableText* rack = find(L"○");
    ASSERT_NE(rack, nullptr);
    EXPECT_TRUE(rack->centred);
    EXPECT_DOUBLE_EQ(rack->widthFactor, 1.0);
    EXPECT_DOUBLE_EQ(rack->x, layout->x[4] + layout->widths[4] / 2);
    const TableText* pipes = find(L"管　　路");
    ASSERT_NE(pipes, nullptr);
    EXPECT_DOUBLE_EQ(pipes->y, -0.5 * settings.rowHeight);
}

TEST(ListTableLayout, TheFitTakesTheSmallerRatioAndRefusesFlatRectangles)
{
    EXPECT_EQ(FitScale(0, 0, 100, -50, 200, 25), 0.5);
    EXPECT_EQ(FitScale(0, 0, 0, -50, 200, 25), std::nullopt);
    EXPECT_EQ(FitScale(0, 0, 100, 0, 200, 25), std::nullopt);
    EXPECT_EQ(FitScale(0, 0, 10, -50, 200, 25), std::nullopt);  // below 0.1
    EXPECT_EQ(FitScale(0, 0, 100, -50, 0, 25), std::nullopt);
}

}  // namespace
