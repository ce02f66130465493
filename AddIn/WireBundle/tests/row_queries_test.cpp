// What the customer commands read from the pattern editor: ticked rows, a row's nine texts with
// the work code, the list rows, the row for a set of panel names, and the system-number search.
#include "AddIn/OWireBundle/editor/row_queries.h"

#include <gtest/gtest.h>

namespace {

using namespace owirebundle;

TEST(RowQueries, CheckedRowsAreTheTickedNonEmptyRowsInOrder)
{
    PatternSheet sheet;
    sheet.rows[3].fields.keitou = L"a";
    sheet.rows[3].checked = true;
    sheet.rows[25].fields.keitou = L"b";
    sheet.rows[25].checked = true;
    sheet.rows[30].checked = true;  // ticked but empty
    sheet.rows[40].fields.keitou = L"c";
    EXPECT_EQ(CheckedRows(sheet), (std::vector<int>{3, 25}));
}

TEST(RowQueries, RowFieldsTranslateTheWorkItemAndShowTheRack)
{
    PatternSheet sheet;
    sheet.trunk = false;
    wirebundle::PatternRow& f = sheet.rows[0].fields;
    f = {L"動力", L"P-1", L"A,B", L"CV 5.5sq", L"E19", L"G22", L"", 1, L"memo"};
    wirebundle::WorkItems trunk, general;
    trunk.codes = {L"1"};
    trunk.names = {L"電灯"};
    general.codes = {L"7"};
    general.names = {L"動力"};
    const auto texts = RowFields(sheet, 0, trunk, general);
    ASSERT_TRUE(texts);
    EXPECT_EQ(*texts, (host::StringList{L"7", L"P-1", L"A,B", L"CV 5.5sq", L"E19", L"G22", L"",
                                        L"○", L"memo"}));
    EXPECT_FALSE(RowFields(sheet, 100, trunk, general));
    EXPECT_FALSE(RowFields(sheet, -1, trunk, general));
}

TEST(RowQueries, ListRowsStopAtTheFirstEmptyRowAndKeepTheName)
{
    PatternSheet sheet;
    sheet.rows[0].fields.kouji = L"動力";
    sheet.rows[1].fields.keitou = L"P-2";
    sheet.rows[3].fields.keitou = L"after the gap";
    const auto rows = ListRows(sheet);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], L"動力");
    EXPECT_EQ(rows[1][1], L"P-2");
    EXPECT_EQ(rows[1][7], L"");
}

TEST(RowQueries, PanelNamesMatchAsASetIgnoringCaseOnATickedRow)
{
    struct Case {
        const wchar_t* rowNames;
        bool checked;
        const wchar_t* given;
        std::optional<int> found;
    };
    const Case cases[] = {
        {L"b,a", true, L"A,B", 1},
        {L" b , A ", true, L"a,b", 1},
        {L"b,a", true, L"A", std::nullopt},  // no row holds "A" alone
        {L"A", true, L"A,B", 2},  // one name short: the next row is the match
        {L"b,a", false, L"A,B", std::nullopt},  // the first match is not ticked: no result
    };
    for (const Case& c : cases) {
        PatternSheet sheet;
        sheet.rows[0].fields.ban = L"X";
        sheet.rows[0].checked = true;
        sheet.rows[1].fields.ban = c.rowNames;
        sheet.rows[1].checked = c.checked;
        sheet.rows[2].fields.ban = L"a,b";  // ticked, reached only when row 1 does not match
        sheet.rows[2].checked = true;
        EXPECT_EQ(FindRowByPanelNames(sheet, c.given), c.found) << c.rowNames << " / " << c.given;
    }
}

TEST(RowQueries, SearchFindsTheTextAnywhereInUpperCaseAndClearsTicks)
{
    PatternSheet sheet;
    sheet.name = L"A";
    sheet.trunk = false;
    sheet.pipeSel = 2;
    const wchar_t* numbers[] = {L"P-12", L"Q-1", L"ap-1", L"P-2"};
    for (int i = 0; i < 4; ++i) {
        sheet.rows[i].fields.keitou = numbers[i];
        sheet.rows[i].checked = true;
    }
    sheet.rows[6].fields.keitou = L"P-1 beyond the gap";
    const auto result = SearchSystemNumber(sheet, L"  p-1 ");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->IsSearchResult());
    EXPECT_FALSE(result->trunk);
    EXPECT_EQ(result->pipeSel, 2);
    EXPECT_EQ(result->rows[0].fields.keitou, L"P-12");
    EXPECT_EQ(result->rows[1].fields.keitou, L"ap-1");
    EXPECT_TRUE(result->rows[2].Empty());
    EXPECT_FALSE(result->rows[0].checked);
    EXPECT_FALSE(SearchSystemNumber(sheet, L"zz"));
    EXPECT_FALSE(SearchSystemNumber(sheet, L"   "));
}

}  // namespace
