// CSheetLink's readers on the fixture books made by an independent writer.
#include "sheetlink/sheet_link.h"
#include "sheetlink_test_support.h"

#include <gtest/gtest.h>

namespace {

using sheetlink::testing::FixtureText;
using Lines = std::vector<std::wstring>;

// An object with a fixture book open and a sheet selected.
class SheetLinkReading : public ::testing::Test {
protected:
    // Opens the fixture itself and not a copy, so tests using it must not save. The order is
    // fixed: a book needs the engine, a sheet needs the book. A failed ASSERT here returns only
    // from this helper; the test body goes on.
    void Select(const std::string& book, const wchar_t* sheet)
    {
        ASSERT_TRUE(m_link.Init());
        ASSERT_TRUE(m_link.Open(FixtureText(book)));
        ASSERT_TRUE(m_link.OpenSheet(sheet));
    }
    CSheetLink m_link;
};

TEST_F(SheetLinkReading, CellFormReadsTheShownTextShortened)
{
    Select("sizes.xlsx", L"Sizes");
    struct Case { const wchar_t* reference; const wchar_t* text; };
    // Shortening drops trailing zeros after the decimal point but keeps one digit there: 1.50
    // gives 1.5 and 3.00 gives 3.0, while 400 has no point and stays whole. A range gives a text
    // only when all its cells show the same one.
    const Case cases[] = {
        {L"C4", L"1.5"},     // shown 1.50
        {L"C6", L"3.0"},     // shown 3.00
        {L"B4", L"400"},
        {L"A1", L"Size"},
        {L"E20", L""},       // an empty cell
        {L"B2", L"merged"},
        {L"C4:C5", L""},     // cells showing different texts
        {L"E1:F2", L""},     // all empty
        {L"c4", L"1.5"},     // references are read without regard to case
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.reference));
        // A starting text that no case expects, so an empty result proves the output was written.
        std::wstring text = L"old";
        EXPECT_TRUE(m_link.GetData(c.reference, &text));
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(SheetLinkReading, CellFormRefusesWhatNamesNoCellAndLeavesTheOutput)
{
    Select("sizes.xlsx", L"Sizes");
    struct Case { const wchar_t* reference; int error; };
    // An empty reference is a missing argument and gives 7; a text that names no cell gives 8. XFE
    // is one past XFD, the last column of a sheet, and rows start at 1, which rules out A0.
    const Case cases[] = {{L"", 7}, {L"5", 8}, {L"A0", 8}, {L"1A", 8}, {L"XFE1", 8}, {L"A1:", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.reference));
        std::wstring text = L"old";
        EXPECT_FALSE(m_link.GetData(c.reference, &text));
        EXPECT_EQ(m_link.GetLastError(), c.error);
        EXPECT_EQ(text, L"old");
    }
}

TEST_F(SheetLinkReading, ListFormReadsEveryUsedRowFromRowOne)
{
    Select("list.xlsx", L"List");
    const Lines* lines = nullptr;
    // The separator has two jobs: it splits the list of column letters and joins the texts of each
    // line.
    ASSERT_TRUE(m_link.GetData(L"A,C", &lines, L','));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(*lines, (Lines{L"Code,Qty", L"P1,3", L"P2,2.5", L"P3,-0.125", L"P4,10"}));
}

TEST_F(SheetLinkReading, AKeptListPointerStaysValidAndHoldsTheLatestRead)
{
    Select("list.xlsx", L"List");
    const Lines* first = nullptr;
    ASSERT_TRUE(m_link.GetData(L"A", &first, L','));
    const Lines* second = nullptr;
    ASSERT_TRUE(m_link.GetData(L"B;C", &second, L';'));
    // One array per object: the first pointer is the same array, now holding the second read.
    EXPECT_EQ(first, second);
    ASSERT_EQ(first->size(), 5u);
    EXPECT_EQ((*first)[2], L"Elbow;2.5");
    // A failing read leaves the pointer handed out and the array alive.
    const Lines* third = second;
    // The empty name between the two commas is no column, hence the 8.
    EXPECT_FALSE(m_link.GetData(L"A,,B", &third, L','));
    EXPECT_EQ(m_link.GetLastError(), 8);
    EXPECT_EQ(third, second);
    EXPECT_TRUE(first->empty());  // no line of the failed read was finished; readable, not freed
}

TEST_F(SheetLinkReading, ListFormWithoutASheetOrColumnsClearsThePointer)
{
    ASSERT_TRUE(m_link.Init());
    const Lines dummy;
    // Starts non-null so that the clearing shows. With no sheet selected the pointer is set to
    // null, unlike the read that fails on a bad column, which leaves it alone.
    const Lines* lines = &dummy;
    EXPECT_FALSE(m_link.GetData(L"A,B", &lines, L','));
    EXPECT_EQ(m_link.GetLastError(), 7);
    EXPECT_EQ(lines, nullptr);
}

TEST_F(SheetLinkReading, RowFormJoinsTheRowToTheUsedRangesEnd)
{
    Select("list.xlsx", L"List");
    std::wstring text;
    // Arguments are row, output, first column and separator. Row 3 from column 1 runs to column 3,
    // where the used range ends.
    ASSERT_TRUE(m_link.GetData(3, &text, 1, L'|'));
    EXPECT_EQ(text, L"P2|Elbow|2.5");
    ASSERT_TRUE(m_link.GetData(3, &text, 4, L'|'));  // beyond the end column
    EXPECT_EQ(text, L"");
    EXPECT_FALSE(m_link.GetData(-1, &text, 1, L'|'));
    EXPECT_EQ(m_link.GetLastError(), 7);
    EXPECT_FALSE(m_link.GetData(0, &text, 1, L'|'));  // row 0 names no cell
    EXPECT_EQ(m_link.GetLastError(), 9);
    // Two letters reach 26 + 26 * 26 = 702 columns, so 703 is the first number refused.
    EXPECT_FALSE(m_link.GetData(1, &text, 703, L'|'));  // no letters beyond ZZ
    EXPECT_EQ(m_link.GetLastError(), 7);
}

TEST_F(SheetLinkReading, CountFormReadsValuesOfTheRow)
{
    Select("list.xlsx", L"List");
    Lines texts;
    // Here the first column comes before the row. Four columns from 2 reach past the used range,
    // and the cells beyond it come back as empty texts, so the list has exactly the count asked
    // for.
    ASSERT_TRUE(m_link.GetRowData2(2, 3, 4, &texts));
    EXPECT_EQ(texts, (Lines{L"Elbow", L"2.5", L"", L""}));  // columns 2 to 5 of row 3
    std::wstring text;
    // A count of 0 means up to the end of the used range. This form reads values and not shown
    // texts, so the 3 that the list form gives as "3" is "3.0" here.
    ASSERT_TRUE(m_link.GetRowData2(1, 2, 0, &text, L','));
    EXPECT_EQ(text, L"P1,Pipe,3.0");  // a value 3 reads 3.0
}

TEST_F(SheetLinkReading, CountFormToTheEndNeedsARangeOfTwoCells)
{
    Select("sizes.xlsx", L"Sizes");  // used range A1:D9
    Lines texts{L"old"};
    // Column 4 is the last used one, so reading to the end would cover a single cell: that fails
    // and empties the list. Starting at 5, already past the end, succeeds with an empty text.
    EXPECT_FALSE(m_link.GetRowData2(4, 5, 0, &texts));
    EXPECT_EQ(m_link.GetLastError(), 8);
    EXPECT_TRUE(texts.empty());
    std::wstring text = L"old";
    EXPECT_TRUE(m_link.GetRowData2(5, 5, 0, &text, L','));
    EXPECT_EQ(text, L"");
}

TEST_F(SheetLinkReading, CountFormRefusesIndexesOutsideItsRange)
{
    Select("list.xlsx", L"List");
    struct Case { int start, row, count; };
    // Indexes start at 1 and 32768 is one above the largest signed 16-bit number. In the last case
    // the start alone is in range, but ten columns from 32760 run to 32769.
    const Case cases[] = {{0, 1, 1}, {1, 0, 1}, {1, 1, -1}, {32768, 1, 1}, {1, 32768, 1}, {32760, 1, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "," << c.row << "," << c.count);
        Lines texts;
        EXPECT_FALSE(m_link.GetRowData2(c.start, c.row, c.count, &texts));
        EXPECT_EQ(m_link.GetLastError(), 7);
    }
}

TEST_F(SheetLinkReading, RangeFormsReadByLetters)
{
    Select("list.xlsx", L"List");
    std::wstring text;
    ASSERT_TRUE(m_link.GetRowData(L"B", 4, 0, &text, L','));
    EXPECT_EQ(text, L"Tee,-0.125");
    Lines texts{L"old"};
    // A refused read still empties the caller's list, so old texts cannot be taken for a result.
    EXPECT_FALSE(m_link.GetRowData(L"C", 2, 2, &texts));
    EXPECT_EQ(m_link.GetLastError(), 9);
    EXPECT_TRUE(texts.empty());
    ASSERT_TRUE(m_link.GetRowData(L"A", 5, 2, &texts));
    EXPECT_EQ(texts, (Lines{L"P4", L"Cap"}));
}

TEST_F(SheetLinkReading, BooleansAndErrorsReadAsTheirShownText)
{
    Select("list.xlsx", L"Extra");
    std::wstring text;
    ASSERT_TRUE(m_link.GetData(L"A1", &text));
    EXPECT_EQ(text, L"TRUE");
    Lines values;
    ASSERT_TRUE(m_link.GetRowData2(1, 1, 2, &values));
    EXPECT_EQ(values, (Lines{L"", L""}));  // values of Booleans and errors give no text
}

TEST_F(SheetLinkReading, RowCountIsTheUsedRangesAndZeroWithoutASheet)
{
    ASSERT_TRUE(m_link.Init());
    ASSERT_TRUE(m_link.Open(FixtureText("sizes.xlsx")));
    // The failed selection leaves no sheet and the number 6, which the count must not replace
    // although it has nothing to count.
    ASSERT_FALSE(m_link.OpenSheet(L"missing"));
    EXPECT_EQ(m_link.GetRowCount(), 0);
    EXPECT_EQ(m_link.GetLastError(), 6);  // no number stored by the count
    ASSERT_TRUE(m_link.OpenSheet(0));
    EXPECT_EQ(m_link.GetRowCount(), 9);
}

TEST_F(SheetLinkReading, FileDataReadsAndClosesOrLeavesTheBookOpenWithoutTheSheet)
{
    ASSERT_TRUE(m_link.Init());
    const Lines* lines = nullptr;
    // Opens the book, finds the sheet without regard to case, reads and closes again, so the next
    // OpenSheet finds no book. The lines stay readable after the close.
    ASSERT_TRUE(m_link.GetFileData(FixtureText("list.xlsx"), L"LIST", L"B", &lines, L','));
    EXPECT_EQ(lines->size(), 5u);
    EXPECT_FALSE(m_link.OpenSheet(0));  // closed again
    EXPECT_EQ(m_link.GetLastError(), 5);
    // When the sheet is not found the book is not closed; a caller that gets false with 6 still
    // has it open.
    EXPECT_FALSE(m_link.GetFileData(FixtureText("sizes.xlsx"), L"List", L"A", &lines, L','));
    EXPECT_EQ(m_link.GetLastError(), 6);
    EXPECT_TRUE(m_link.OpenSheet(L"Sizes"));  // the book stayed open
    EXPECT_TRUE(m_link.GetSheetData(L"sizes", L"A", &lines, L','));
    EXPECT_EQ(lines->size(), 9u);
    EXPECT_FALSE(m_link.GetData(L"A1", nullptr));  // GetSheetData closed the sheet
}

}  // namespace
