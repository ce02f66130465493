// Damaged books: Open fails with 4, the file stays as it was, and the log names the file and
// the part.
#include "sheetlink/book/zip_archive.h"
#include "sheetlink/sheet_link.h"
#include "sheetlink_test_support.h"

#include "host/base/result.h"

#include <gtest/gtest.h>

namespace {

// The log sink is a plain function without state, so the lines are collected here. Each test
// empties the list before installing the sink; otherwise the check for exactly one line would
// count those of earlier cases.
std::vector<std::wstring> g_damagedBookLog;

void KeepDamagedBookLogLine(const std::wstring& line)
{
    g_damagedBookLog.push_back(line);
}

// The two fixtures fail at different depths: one cannot be read as a package at all, so no part is
// named, while the other opens as a package but holds a sheet that is not XML.
TEST(DamagedBook, OpenFailsWith4NamingTheFileAndPart)
{
    struct Case { const char* fixture; const wchar_t* named; };
    const Case cases[] = {
        {"truncated.xlsx", L"not a zip package"},
        {"notxml.xlsx", L"xl/worksheets/sheet1.xml: not XML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Works on a copy, so the fixture itself is not at risk, and keeps its bytes to prove at
        // the end that the failed open did not write to it.
        const std::wstring book = sheetlink::testing::CopyOfFixture(c.fixture);
        const std::string before = sheetlink::testing::FileBytes(host::ToPath(book));
        g_damagedBookLog.clear();
        host::SetLogSink(&KeepDamagedBookLogLine);
        CSheetLink link;
        ASSERT_TRUE(link.Init());
        EXPECT_FALSE(link.Open(book));
        EXPECT_EQ(link.GetLastError(), 4);
        // After a failed Open the object holds no book, so there is no sheet to open either, not
        // even by index.
        EXPECT_FALSE(link.OpenSheet(0));
        EXPECT_TRUE(link.Save());  // no book held: nothing to save
        host::SetLogSink(nullptr);
        // ASSERT and not EXPECT, because the next lines read element 0, which must exist. It also
        // demands a single line: a failure reported twice would fail here.
        ASSERT_EQ(g_damagedBookLog.size(), 1u);
        EXPECT_NE(g_damagedBookLog[0].find(book), std::wstring::npos) << host::ToUtf8(g_damagedBookLog[0]);
        EXPECT_NE(g_damagedBookLog[0].find(c.named), std::wstring::npos) << host::ToUtf8(g_damagedBookLog[0]);
        EXPECT_EQ(sheetlink::testing::FileBytes(host::ToPath(book)), before);
    }
}

// A copy of list.xlsx with one text of its first sheet replaced, written to the test's folder.
std::wstring ListBookWith(const std::string& from, const std::string& to, const std::string& name)
{
    // The fixture is unpacked, one part is changed and everything is packed again, so the package
    // stays valid and a failed open can only come from the changed sheet.
    const std::string bytes =
        sheetlink::testing::FileBytes(sheetlink::testing::FixturePath("list.xlsx"));
    auto entries = sheetlink::book::ReadZip(bytes, L"list.xlsx");
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns one.
    EXPECT_TRUE(entries);
    for (auto& entry : *entries) {
        if (entry.name != "xl/worksheets/sheet1.xml")
            continue;
        // Replaces only the first match. If the fixture no longer contains the text, the check
        // below reports it, so a case cannot pass on an unchanged book.
        const std::size_t at = entry.bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        entry.bytes.replace(at, from.size(), to);
    }
    const auto zipped = sheetlink::book::WriteZip(*entries);
    EXPECT_TRUE(zipped);
    const auto target = sheetlink::testing::OutputFolder() / name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(target, std::ios::binary) << *zipped;
    return host::PathToText(target);
}

// Each damaged row or cell stops the open: a book read in part would be saved back without
// what was left out.
TEST(DamagedBook, ADamagedRowOrCellFailsTheOpenNamingFileSheetAndPlace)
{
    struct Case {
        const char* from;
        const char* to;
        const wchar_t* named;
    };
    // "1e999" is written like a number but is too large for a double, so it must fail like "abc"
    // and "nan". Row 99999999 lies past the last row of a sheet, and "-5" and "x" are no row
    // numbers at all. Index 7 points into a book with no shared strings.
    const Case cases[] = {
        {"<v>2.5</v>", "<v>1e999</v>", L"sheet \"List\" cell C3: not a finite number: \"1e999\""},
        {"<v>2.5</v>", "<v>abc</v>", L"sheet \"List\" cell C3: not a finite number: \"abc\""},
        {"<v>2.5</v>", "<v>nan</v>", L"cell C3: not a finite number"},
        {"<row r=\"3\">", "<row r=\"99999999\">",
         L"sheet \"List\" row \"99999999\": row number outside"},
        {"<row r=\"3\">", "<row r=\"-5\">", L"row \"-5\": row number outside"},
        {"<row r=\"3\">", "<row r=\"x\">", L"row \"x\": row number outside"},
        {"<c r=\"C3\" t=\"n\"><v>2.5</v>", "<c r=\"C3\" t=\"s\"><v>7</v>",
         L"cell C3: no shared string of 0 has index \"7\""},
        {"<c r=\"C3\"", "<c r=\"C3000000\"", L"row 3: cell reference \"C3000000\""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        // The files are numbered because the replaced texts contain characters such as "<" and
        // quotes, which cannot be used in a file name everywhere.
        const std::wstring book =
            ListBookWith(c.from, c.to, "case" + std::to_string(n++) + ".xlsx");
        const std::string before = sheetlink::testing::FileBytes(host::ToPath(book));
        g_damagedBookLog.clear();
        host::SetLogSink(&KeepDamagedBookLogLine);
        CSheetLink link;
        ASSERT_TRUE(link.Init());
        EXPECT_FALSE(link.Open(book));
        EXPECT_EQ(link.GetLastError(), 4);
        host::SetLogSink(nullptr);
        ASSERT_EQ(g_damagedBookLog.size(), 1u);
        const std::wstring& line = g_damagedBookLog[0];
        // The line has to start its message with the full path and the part, and then, by the next
        // check, name the sheet, row or cell, so that a user can find the damaged place.
        EXPECT_NE(line.find(book + L": xl/worksheets/sheet1.xml: "), std::wstring::npos)
            << host::ToUtf8(line);
        EXPECT_NE(line.find(c.named), std::wstring::npos) << host::ToUtf8(line);
        EXPECT_EQ(sheetlink::testing::FileBytes(host::ToPath(book)), before);
    }
}

// Elements nested far deeper than any book's are read past without overflowing the stack, and
// the cells beside them are kept.
TEST(DamagedBook, DeeplyNestedElementsAreReadWithoutRecursing)
{
    // A reader that called itself once per level would need 200,000 nested calls here, far more
    // than a usual stack holds.
    constexpr int kDepth = 200'000;
    std::string nested;
    for (int i = 0; i < kDepth; ++i)
        nested += "<x>";
    for (int i = 0; i < kDepth; ++i)
        nested += "</x>";
    // The nested elements go right after the opening tag, in front of the rows, so the reader has
    // to come all the way back out of them to find any cell.
    const std::wstring book = ListBookWith("<sheetData>", "<sheetData>" + nested, "nested.xlsx");
    CSheetLink link;
    ASSERT_TRUE(link.Init());
    ASSERT_TRUE(link.Open(book));
    ASSERT_TRUE(link.OpenSheet(L"List"));
    std::wstring text;
    // C3 still holds the fixture's 2.5, which proves that the cells after the nested elements were
    // read.
    EXPECT_TRUE(link.GetData(L"C3", &text));
    EXPECT_EQ(text, L"2.5");
    EXPECT_TRUE(link.Save());
}

// The path exists and ends like a book's name, but it is a folder. Open must fail with the same
// code 4 as for a damaged book, so only the log line tells the two apart.
TEST(DamagedBook, AFolderInPlaceOfTheBookIsCalledAFolder)
{
    const auto folder = sheetlink::testing::OutputFolder() / "book.xlsx";
    std::filesystem::create_directories(folder);
    g_damagedBookLog.clear();
    host::SetLogSink(&KeepDamagedBookLogLine);
    CSheetLink link;
    ASSERT_TRUE(link.Init());
    EXPECT_FALSE(link.Open(host::PathToText(folder)));
    EXPECT_EQ(link.GetLastError(), 4);
    host::SetLogSink(nullptr);
    ASSERT_EQ(g_damagedBookLog.size(), 1u);
    // Compared as a whole line, not searched for a part as in the tests above, so a change to this
    // message has to be made here too.
    EXPECT_EQ(g_damagedBookLog[0], host::PathToText(folder) + L": is a folder, not a book");
}

}  // namespace
