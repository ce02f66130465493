// CreateBook: new books from separated rows, read back by an independent reader.
#include "sheetlink/book/engine.h"
#include "sheetlink/sheet_link.h"
#include "sheetlink_test_support.h"

#include <gtest/gtest.h>

namespace {

using sheetlink::testing::OutputFolder;
using sheetlink::testing::ReadBack;

// Stands in for an engine that cannot start: installed as the factory, it hands back no engine.
std::unique_ptr<sheetlink::book::Engine> NoEngine()
{
    return nullptr;
}

// Checks the book twice, once through ReadBack and once through CSheetLink. The empty third row
// still takes up row 3, which is why "12.5;x" is expected in row 4.
TEST(CreateBook, PutsTheFieldsOfEachRowIntoItsRow)
{
    const auto book = OutputFolder() / "new book.xlsx";
    CSheetLink link;
    ASSERT_TRUE(link.Init());
    const std::vector<std::wstring> rows{L"a;b", L"c;;d", L"", L"12.5;x"};
    ASSERT_TRUE(link.CreateBook(host::PathToText(book), L"Parts", &rows, L';'));
    // The whole set is compared, so a value that should not be there fails the test just as a
    // missing one does.
    const std::set<std::string> expected{"sheets Parts",       "value Parts!A1 a",  "value Parts!B1 b",
                                         "value Parts!A2 c",   "value Parts!C2 d",  "value Parts!A4 12.5",
                                         "value Parts!B4 x"};
    EXPECT_EQ(ReadBack(book), expected);  // B2 holds the empty text: no value
    // The object's own state is untouched, and the new book opens in it.
    ASSERT_TRUE(link.Open(host::PathToText(book)));
    // The sheet was created as "Parts"; opening it as "parts" shows that the name is matched
    // without regard to case.
    ASSERT_TRUE(link.OpenSheet(L"parts"));
    std::wstring text;
    // The separator for reading is independent of the one used to create the book: rows split at
    // ";" come back joined with ",", and the empty B2 keeps its place.
    ASSERT_TRUE(link.GetData(2, &text, 1, L','));
    EXPECT_EQ(text, L"c,,d");
}

// An empty array is valid input, in contrast to a null pointer, which the next test expects to
// fail with 21.
TEST(CreateBook, AnEmptyRowArrayGivesOneEmptySheetOfTheName)
{
    const auto book = OutputFolder() / "empty.xlsx";
    CSheetLink link;
    ASSERT_TRUE(link.Init());
    const std::vector<std::wstring> rows;
    ASSERT_TRUE(link.CreateBook(host::PathToText(book), L"空のシート", &rows, L','));
    EXPECT_EQ(ReadBack(book), (std::set<std::string>{"sheets 空のシート"}));
}

// The cases sit just past the limits: 27 fields where 26 is the last count that fits, and a name
// of 32 characters where 31 are allowed. A bad sheet name gives 20; the other failures here give
// 21.
TEST(CreateBook, FailuresLeaveNoFileAndSayWhy)
{
    const auto folder = OutputFolder();
    const std::vector<std::wstring> wide{L"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27"};
    const std::vector<std::wstring> fine{L"a,b"};
    struct Case { const char* what; bool init; const wchar_t* sheet; const std::vector<std::wstring>* rows; int error; };
    const Case cases[] = {
        {"27 fields", true, L"S", &wide, 21},
        {"a name of 32 characters", true, L"abcdefghijklmnopqrstuvwxyz012345", &fine, 20},
        {"a name with a colon", true, L"a:b", &fine, 20},
        {"a name with a slash", true, L"a/b", &fine, 20},
        {"a name with a star", true, L"a*b", &fine, 20},
        {"a name with a bracket", true, L"a[b", &fine, 20},
        {"an empty name", true, L"", &fine, 20},
        {"no Init", false, L"S", &fine, 21},
        {"no rows", true, L"S", nullptr, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes to a file named after itself, so a file left by one case cannot be
        // taken for that of another.
        const auto book = folder / (std::string(c.what) + ".xlsx");
        // A new object for each case, so the error code read below cannot come from the case
        // before.
        CSheetLink link;
        if (c.init)
            ASSERT_TRUE(link.Init());
        EXPECT_FALSE(link.CreateBook(host::PathToText(book), c.sheet, c.rows, L','));
        EXPECT_EQ(link.GetLastError(), c.error);
        EXPECT_FALSE(std::filesystem::exists(book));
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));  // no temporary file left either
}

TEST(CreateBook, AnEngineThatCannotStartOrAMissingFolderGives21)
{
    const auto folder = OutputFolder();
    const std::vector<std::wstring> rows{L"a"};
    CSheetLink link;
    ASSERT_TRUE(link.Init());
    // The subfolder is never created. The last check of the test also proves that the failed call
    // did not create it.
    EXPECT_FALSE(link.CreateBook(host::PathToText(folder / "no folder" / "x.xlsx"), L"S", &rows, L','));
    EXPECT_EQ(link.GetLastError(), 21);
    // The factory is replaced only after Init has succeeded, so the failure must arise when
    // CreateBook needs an engine, not earlier.
    sheetlink::book::SetEngineFactory(&NoEngine);
    EXPECT_FALSE(link.CreateBook(host::PathToText(folder / "x.xlsx"), L"S", &rows, L','));
    EXPECT_EQ(link.GetLastError(), 21);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// The second book has to replace the first, not be merged into it: a leftover "old" or a second
// sheet would break the comparison of the full set.
TEST(CreateBook, ReplacesAnExistingFileWhole)
{
    const auto book = OutputFolder() / "again.xlsx";
    CSheetLink link;
    ASSERT_TRUE(link.Init());
    const std::vector<std::wstring> first{L"old"};
    const std::vector<std::wstring> second{L"new"};
    ASSERT_TRUE(link.CreateBook(host::PathToText(book), L"S", &first, L','));
    ASSERT_TRUE(link.CreateBook(host::PathToText(book), L"S", &second, L','));
    EXPECT_EQ(ReadBack(book), (std::set<std::string>{"sheets S", "value S!A1 new"}));
}

}  // namespace
