/*
 * Checks how a size workbook is analysed and found. LayoutOf() opens a test book, runs
 * ReadSheetLayout() on its first sheet and returns the column definition with the messages it
 * raised; a table of books then covers complete, incomplete and oddly arranged sheets. The
 * remaining tests cover the text helpers for headers and rows, the search for a book by sheet
 * number, and the Excel settings with their defaults.
 */
#include "AddIn/KXOStdInfo/size/sheet_layout.h"

#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"
#include "sheetlink/sheet_link.h"

namespace kxostd_test {
namespace {

using kxostd::ColumnDefinition;

fs::path Books()
{
    return fs::path(KX_TEST_DATA_DIR) / "stdinfo" / "books";
}

// The messages are kept beside the definition because an incomplete sheet still gives a partly
// filled definition.
struct Layout {
    ColumnDefinition definition;
    std::vector<std::wstring> messages;
};

Layout LayoutOf(const char* book)
{
    CSheetLink link;
    Layout layout;
    // EXPECT is used because ASSERT needs a function that returns void. The link must be started,
    // then the book opened, then the sheet, before the layout can be read.
    EXPECT_TRUE(link.Init());
    EXPECT_TRUE(link.Open(host::PathToText(Books() / fs::u8path(book))));
    EXPECT_TRUE(link.OpenSheet(0));
    layout.definition = kxostd::ReadSheetLayout(link, kxostd::ExcelSettings{}, layout.messages);
    return layout;
}

TEST(SheetLayout, TheAnalysisFindsTheBlockAndTheInputCellsOfEachCase)
{
    using Strings = std::vector<std::wstring>;
    // The cells and columns are parallel lists: entry i of both belongs to the same field, and a
    // column counts from 1, so C32 goes with 3 and F32 with 6. A column of 0 means none was found,
    // as in no_borders.xlsx, where the input cells are known all the same. In
    // symbol_after_count.xlsx B32 comes before A32, so the entries do not follow the sheet from
    // left to right.
    const struct {
        const char* book;
        Strings cells;
        std::vector<int> columns;
        Strings headers;
        std::wstring start, end;
        Strings messages;
    } cases[] = {
        {"A-1 basic.xlsx",
         {L"A32", L"B32", L"C32", L"D32"},
         {1, 2, 3, 4},
         {L"①", L"②"},
         L"A1",
         L"A5",
         {}},
        {"no_number.xlsx",
         {L"", L""},
         {0, 0},
         {},
         L"",
         L"",
         {kxostd::kWorkbookFormatMessage, kxostd::kDataPositionMessage}},
        {"no_borders.xlsx",
         {L"A32", L"B32", L"C32", L"D32"},
         {0, 0, 0, 0},
         {L"①", L"②"},
         L"A1",
         L"A5",
         {kxostd::kWorkbookFormatMessage}},
        {"repeated_first.xlsx",
         {L"A32", L"B32", L"C32", L"D32"},
         {1, 2, 3, 4},
         {L"①", L"②"},
         L"A1",
         L"A4",
         {}},
        {"second_empty.xlsx",
         {L"A32", L"B32", L"C32", L"D32"},
         {1, 2, 3, 4},
         {L"①", L"②"},
         L"A1",
         L"A5",
         {}},
        {"blank_row.xlsx",
         {L"A32", L"B32", L"C32", L"D32"},
         {1, 2, 3, 4},
         {L"①", L"②"},
         L"A1",
         L"A4",
         {}},
        {"count_above.xlsx",
         {L"A32", L"B32", L"C32", L"D32"},
         {1, 2, 3, 4},
         {L"①", L"②"},
         L"A1",
         L"A5",
         {}},
        {"symbol_after_count.xlsx", {L"B32", L"A32"}, {0, 1}, {}, L"A1", L"A5", {}},
        {"letters.xlsx",
         {L"A32", L"B32", L"C32", L"F32"},
         {1, 2, 3, 6},
         {L"Ａ", L"a"},
         L"A1",
         L"A5",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book);
        const Layout layout = LayoutOf(c.book);
        EXPECT_EQ(layout.definition.inputCells, c.cells);
        EXPECT_EQ(layout.definition.tableColumns, c.columns);
        EXPECT_EQ(layout.definition.sizeHeaders, c.headers);
        EXPECT_EQ(layout.definition.startCell, c.start);
        EXPECT_EQ(layout.definition.endCell, c.end);
        // The order of the messages counts too: a book without a number raises the format message
        // first, then the position message.
        EXPECT_EQ(layout.messages, c.messages);
    }
}

TEST(SheetLayout, SizeHeadersBlanksAndJoinedRows)
{
    // A size header is a single character: a circled number, with ⑮ accepted and ⑯ not, or a Latin
    // letter in either case and either width.
    for (const std::wstring header : {L"①", L"⑮", L"A", L"z", L"Ａ", L"ａ"})
        EXPECT_TRUE(kxostd::IsSizeHeader(header)) << host::ToUtf8(header);
    for (const std::wstring header : {L"⑯", L"AB", L"", L"1", L"記号"})
        EXPECT_FALSE(kxostd::IsSizeHeader(header)) << host::ToUtf8(header);
    // Half-width and full-width blanks both go, inside the text as well as around it.
    EXPECT_EQ(kxostd::RemoveBlanks(L" 台　数 "), L"台数");
    // Numbers are rounded to whole ones, so 1.5 gives 2 and 2.4 gives 2. Other texts pass
    // unchanged, including 1,000 with its own comma, and an empty entry keeps its place between
    // two separators.
    EXPECT_EQ(kxostd::JoinRowData({L"1.5", L"2.4", L"-3", L"1,000", L"", L"P-1", L"3.0"}, L","),
              L"2,2,-3,1,000,,P-1,3");
}

class WorkbookSearch : public StdInfoFixture {};

TEST_F(WorkbookSearch, TheBookStartsWithTheSheetNumberAndEndsInEitherExtension)
{
    // The copy gets an upper case extension, so the search has to match it regardless of case and
    // still return the name as it stands on disk.
    fs::copy_file(Books() / fs::u8path("A-12 説明.xlsx"),
                  DataFolder() / fs::u8path("A-12 説明.XLSX"));
    std::wstring path;
    EXPECT_EQ(kxostd::FindWorkbook(host::PathToText(DataFolder()), L"A-12", path), 0);
    EXPECT_TRUE(path.ends_with(L"A-12 説明.XLSX")) << "its own name: " << host::ToUtf8(path);
    // The result tells the failures apart: -1 when no book in the folder matches, -2 when the
    // folder is empty text.
    EXPECT_EQ(kxostd::FindWorkbook(host::PathToText(DataFolder()), L"A-3", path), -1);
    EXPECT_EQ(kxostd::FindWorkbook(L"", L"A-12", path), -2);
}

TEST_F(WorkbookSearch, TheExcelSettingsDefaultWhenMissing)
{
    // Nothing has been written to the EXCEL section yet, so the header row is the default 30; an
    // empty path gives defaults in the same way.
    EXPECT_EQ(kxostd::ReadExcelSettings(host::PathToText(SettingsFile())).headerRow, 30);
    EXPECT_EQ(kxostd::ReadExcelSettings(L"").quantityColumn, L"AZ");
    ASSERT_TRUE(host::WriteProfileString(SettingsFile(), L"EXCEL", L"サイズヘッダ行", L"12"));
    ASSERT_TRUE(host::WriteProfileString(SettingsFile(), L"EXCEL", L"数量計算セル", L"BA"));
    const kxostd::ExcelSettings settings =
        kxostd::ReadExcelSettings(host::PathToText(SettingsFile()));
    EXPECT_EQ(settings.headerRow, 12);
    EXPECT_EQ(settings.quantityColumn, L"BA");
}

}  // namespace
}  // namespace kxostd_test
