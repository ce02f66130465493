// The symbol rows of the equipment-list workbook read as the import definition names them, and
// each failing step answered by its message with the workbook closed.
#include "AddIn/KxAinKikiNo/app/kikino_texts.h"
#include "AddIn/KxAinKikiNo/import/workbook_import.h"

#include "host/base/paths.h"
#include "sheetlink/sheet_link.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::wstring>>;

std::wstring Book(const char* name)
{
    return host::PathToText(fs::path(KX_TEST_DATA_DIR) / name);
}

// Builds the definition through the real parser, from lines as a definition file has them: start
// row 3, the sheet name, then one "field,column" line for each column.
kikino::ImportDefinition Definition(std::vector<std::wstring> columnLines,
                                    const wchar_t* sheet = L"機器表")
{
    std::vector<std::wstring> lines = {L"取得開始行,3", std::wstring(L"シート名,") + sheet};
    lines.insert(lines.end(), columnLines.begin(), columnLines.end());
    return kikino::ParseImportDefinition(lines);
}

// The book holds nothing open any more: a read without opening again fails.
void ExpectClosed(CSheetLink& book)
{
    // Relies on the cell read failing when no workbook is open; A1 is just a cell to ask for.
    std::wstring text;
    EXPECT_FALSE(book.GetData(L"A1", &text)) << "the workbook is still open";
}

TEST(WorkbookImport, TheListedColumnsFromTheStartRowOfBothBooks)
{
    // The empty third row is kept in its place and not skipped. Each row has four fields, so FAN's
    // spec, split at its comma into "φ300" and "300Pa", takes the last two and leaves no room for
    // the work category.
    const Rows expected = {
        {L"PAC", L"空調機", L"10kW", L"空調"},
        {L"P", L"ポンプ", L"100L/min", L"衛生"},
        {L"", L"", L"", L""},
        // The comma in the spec shifts the work category out.
        {L"FAN", L"送風機", L"φ300", L"300Pa"},
    };
    // Both file formats must give exactly the same rows.
    for (const char* name : {"kikino.xlsx", "kikino.xls"}) {
        SCOPED_TRACE(name);
        CSheetLink book;
        const auto read = kikino::ReadWorkbookRows(
            book, Book(name), Definition({L"記号,B", L"名称,C", L"仕様,E", L"工事区分,F"}));
        EXPECT_EQ(read.failureText, 0u);
        EXPECT_EQ(read.rows, expected);
        ExpectClosed(book);
    }
}

// openpyxl, a reader independent of ours, lists the list sheet's cells as "REF TEXT" lines.
std::string CellsBySecondReader(const std::wstring& book)
{
    // Empty cells are not printed, so each output line has a reference and a text. The path is
    // passed as an argument in single quotes, so blanks in it do not split it.
    const std::string command =
        "/usr/bin/python3 -c \"import sys, openpyxl\n"
        "for row in openpyxl.load_workbook(sys.argv[1])['機器表'].iter_rows():\n"
        "    for c in row:\n"
        "        if c.value is not None: print(c.coordinate, c.value)\" '" +
        host::ToUtf8(book) + "'";
    std::string out;
    // If the command cannot be started the text stays empty, and the caller's first check fails on
    // it.
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return out;
    std::array<char, 512> chunk{};
    // A line longer than the buffer arrives in pieces, which are simply appended and so join up
    // again.
    while (fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr)
        out += chunk.data();
    pclose(pipe);
    return out;
}

TEST(WorkbookImport, ASecondReaderSeesTheCellsWeRead)
{
    const std::string cells = CellsBySecondReader(Book("kikino.xlsx"));
    // Also guards against a Python without openpyxl: its output would be empty, and the loop below
    // would then compare nothing.
    ASSERT_NE(cells.find("B3 PAC"), std::string::npos) << cells;
    CSheetLink book;
    // Here the steps are taken one by one, in the order a cell read needs them: init, open the
    // book, open the sheet.
    ASSERT_TRUE(book.Init());
    ASSERT_TRUE(book.Open(Book("kikino.xlsx")));
    ASSERT_TRUE(book.OpenSheet(std::wstring_view(L"機器表")));
    std::istringstream lines(cells);
    std::string reference, text;
    int checked = 0;
    // The reference ends at the first blank and the rest of the line is the text, so a cell text
    // with blanks inside stays whole.
    while (lines >> reference && std::getline(lines >> std::ws, text)) {
        std::wstring ours;
        ASSERT_TRUE(book.GetData(host::FromUtf8(reference), &ours)) << reference;
        EXPECT_EQ(host::ToUtf8(ours), text) << reference;
        ++checked;
    }
    // The loop ends quietly at the first line it cannot split, so the count makes sure that enough
    // cells were really compared.
    EXPECT_GE(checked, 16);
    EXPECT_TRUE(book.Close());
}

TEST(WorkbookImport, TheDefinitionsOrderNamesTheFields)
{
    CSheetLink book;
    // The name column is listed before the symbol column, the reverse of the test above.
    const auto read =
        kikino::ReadWorkbookRows(book, Book("kikino.xlsx"), Definition({L"名称,C", L"記号,B"}));
    ASSERT_EQ(read.failureText, 0u);
    ASSERT_FALSE(read.rows.empty());
    // The fields follow the definition's order and not the sheet's. With two columns listed the
    // row still has four fields, and the last two repeat the last column's "PAC".
    EXPECT_EQ(read.rows[0], (std::vector<std::wstring>{L"空調機", L"PAC", L"PAC", L"PAC"}));
}

TEST(WorkbookImport, EachFailureGivesItsMessageWithTheBookClosed)
{
    struct Case {
        const char* what;
        std::wstring path;
        kikino::ImportDefinition definition;
        unsigned text;
    };
    // The cases fail one step later each time: path, file, file content, sheet, cells. Column "1"
    // is no column letter, which shows only when cells are read, so it gives the sheet-reading
    // message and not the one for a wrong sheet name.
    const Case cases[] = {
        {"empty path", L"", Definition({L"記号,B"}), kikino::text::kCannotReadFile},
        {"no such file", Book("missing.xlsx"), Definition({L"記号,B"}),
         kikino::text::kCannotReadFile},
        {"not a workbook", Book("make_books.py"), Definition({L"記号,B"}),
         kikino::text::kCannotReadFile},
        {"no such sheet", Book("kikino.xlsx"), Definition({L"記号,B"}, L"無い表"),
         kikino::text::kInvalidSheet},
        {"a column that is none", Book("kikino.xlsx"), Definition({L"記号,1"}),
         kikino::text::kCannotReadSheet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, so that nothing left over from the case before can affect
        // the closed check.
        CSheetLink book;
        const auto read = kikino::ReadWorkbookRows(book, c.path, c.definition);
        EXPECT_EQ(read.failureText, c.text);
        // A failure hands back no rows at all, so a caller cannot take a partly read list for a
        // full one.
        EXPECT_TRUE(read.rows.empty());
        ExpectClosed(book);
    }
}

}  // namespace
