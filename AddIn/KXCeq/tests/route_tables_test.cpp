/*
 * Looks up keys in the pipe and duct route tables under the fixture's root and checks the result
 * code, the part path and the link text. Both outputs start as "old" before a lookup, so a call
 * that leaves them alone can be told from one that writes them. The first test reads the sample
 * tables; the later ones remove or rewrite the pipe table on disk. Where a refusal must also be
 * reported, the warnings are reset first and the count of reported problems is taken before the
 * lookup, so that only the growth and the newest message matter.
 */
#include "AddIn/KXCeq/tables/route_tables.h"

#include "AddIn/KXCeq/tables/table_lines.h"
#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include "kxcomn/data/data_warnings.h"

#include "host/editor/data_problems.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace kxceq;
using kxceq_test::CeqFixture;
namespace fs = std::filesystem;

namespace {

class RouteTables : public CeqFixture {};

}  // namespace

// The sample tables: pipes "#給水|...", "給水\t |配管\給水\鋼管|給水|鋼管|SGP", a second 給水
// row, "  給湯|...", "消火|配管\消火\鋼管"; ducts "角ダクト排気 |...", "丸ダクト排気|...".
TEST_F(RouteTables, FindTheFirstRowOfTheKeyWithItsPathAndLinkText)
{
    struct Case {
        const char* what;
        int kind;
        const wchar_t* shapeWord;
        const wchar_t* key;
        int result;
        const wchar_t* path;
        const wchar_t* link;
    };
    // A result of 0 does not mean that a row was found: an unknown key also gives 0, and only the
    // unchanged outputs show it. In a found row the path is the text between the first two bars,
    // and the remainder, with its leading bar, goes into the link after the element's digit.
    // "消火|配管\消火\鋼管" has no second bar, so the path is empty and the whole text after the key
    // becomes the remainder. For ducts the row's key is the shape word and the key joined: 角ダクト
    // and 排気 find "角ダクト排気".
    const Case cases[] = {
        {"trailing blanks and tabs of the file's key match; the first of equal keys wins",
         kPipeElement, L"配管", L"給水", 0, L"配管\\給水\\鋼管", L"1000\n1|給水|鋼管|SGP\n"},
        {"a \"#\" row never matches", kPipeElement, L"配管", L"#給水", 0, L"old", L"old"},
        {"leading blanks are part of the file's key", kPipeElement, L"配管", L"給湯", 0, L"old",
         L"old"},
        {"a two-field row gives an empty path and the whole remainder", kPipeElement, L"配管",
         L"消火", 0, L"", L"1000\n1配管\\消火\\鋼管\n"},
        {"a rectangular duct uses its 角ダクト row", kDuctElement, L"角ダクト", L"排気", 0,
         L"ダクト\\角ダクト\\排気", L"1000\n2|角ダクト|排気|亜鉛鉄板\n"},
        {"a round duct uses its 丸ダクト row", kDuctElement, L"丸ダクト", L"排気", 0,
         L"ダクト\\丸ダクト\\排気", L"1000\n2|丸ダクト|排気|スパイラル\n"},
        {"any other word is round, and goes into the link text", kDuctElement, L"ダクト",
         L"排気", 0, L"ダクト\\丸ダクト\\排気", L"1000\n2|ダクト|排気|スパイラル\n"},
        {"no row of the key leaves both outputs", kDuctElement, L"角ダクト", L"還気", 0, L"old",
         L"old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The shape word is part of the lookup's input for ducts, so it has to be set before the
        // call.
        CurrentImport(c.kind).shapeWord = c.shapeWord;
        std::wstring path = L"old", link = L"old";
        EXPECT_EQ(CeqImport_LookupRouteTable(state, c.key, path, link), c.result);
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(link, c.link);
    }
}

// Goes through LookupImportProduct, not the table lookup the other tests call, so the -1 and the
// untouched outputs are checked at that entry as well.
TEST_F(RouteTables, AMissingTableGivesMinusOneAndLeavesTheOutputs)
{
    fs::remove(root / "System/KXCeq/配管経路対応表(読込).csv");
    CurrentImport(kPipeElement);
    std::wstring path = L"old", link = L"old";
    EXPECT_EQ(LookupImportProduct(state, L"給水", path, link), -1);
    EXPECT_EQ(path, L"old");
    EXPECT_EQ(link, L"old");
}

// A correspondence table that is missing, empty or cut short gives no row, and is said once
// with its name; a sound one says nothing.
TEST_F(RouteTables, ADamagedTableIsNamed)
{
    const fs::path table = root / "System/KXCeq/配管経路対応表(読込).csv";
    // A named string, because the first case keeps a pointer into its buffer; it has to outlive
    // the table of cases.
    const std::string sound = "給水|配管\\給水\\鋼管|給水|鋼管|SGP\r\n";
    struct Case {
        const char* what;
        const char* text;  // null: no table
        int result;
        const wchar_t* said;  // empty: nothing said
    };
    // A row may have 2 to 5 fields, or 12 when the last is empty. "給水|配管\給水|a|b|c|d|e|f|g|25|1|"
    // splits into 12 with nothing after the closing bar and passes; the same row ending in "|x"
    // also has 12 but is refused, and "|x|" makes 13. Line numbers in the messages count from 1
    // and include "#" rows, hence ":3" for the second data line. An empty table is reported yet
    // gives 0, unlike the other damaged ones, which give -1.
    const Case cases[] = {
        {"a sound table", sound.c_str(), 0, L""},
        {"no table", nullptr, -1, L"配管経路対応表(読込).csv: not found"},
        {"an empty table", "", 0, L"配管経路対応表(読込).csv: no data line"},
        {"a table cut in its row", "給水|配管\\給", -1,
         L"配管経路対応表(読込).csv: the last line has no line end"},
        {"a path above the parts folder", "給水|..\\..\\配管\\給水|給水|鋼管|SGP\r\n", -1,
         L"配管経路対応表(読込).csv: the row of \"給水\": \"..\\..\\配管\\給水\" leads out of the "
         L"parts folder"},
        {"a drive's path", "給水|C:\\配管\\給水|給水|鋼管|SGP\r\n", -1,
         L"\"C:\\配管\\給水\" leads out of the parts folder"},
        {"a leading separator: the drive's top", "給水|\\配管\\給水|給水|鋼管|SGP\r\n", -1,
         L"\"\\配管\\給水\" leads out of the parts folder"},
        {"two fields more, on the second data line",
         "#用途|経路部品\r\n給湯|配管\\給湯|給湯\r\n給水|配管\\給水|給水|鋼管|SGP|x|x\r\n", -1,
         L"配管経路対応表(読込).csv:3: a row of 7 fields, not 2 to 5"},
        {"a key without its route part", "給水\r\n", -1,
         L"配管経路対応表(読込).csv:1: a row of 1 fields, not 2 to 5"},
        {"a whole link", "給水|配管\\給水|a|b|c|d|e|f|g|25|1|\r\n", 0, L""},
        {"a whole link with a field more", "給水|配管\\給水|a|b|c|d|e|f|g|25|1|x|\r\n", -1,
         L"配管経路対応表(読込).csv:1: a row of 13 fields"},
        {"a whole link without its closing bar", "給水|配管\\給水|a|b|c|d|e|f|g|25|1|x\r\n",
         -1, L"配管経路対応表(読込).csv:1: a row of 12 fields"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed first so that the null case really has no table, not the one the case before it
        // wrote.
        fs::remove(table);
        // Binary mode keeps the "\r\n" and the missing line end exactly as the case spells them.
        if (c.text != nullptr)
            std::ofstream(table, std::ios::binary) << c.text;
        kxcomn::ResetDataWarnings();
        // Taken after the reset, so the comparison holds whether or not the reset empties the
        // list.
        const std::size_t before = host::DataProblemsReported().size();
        CurrentImport(kPipeElement).shapeWord = L"配管";
        std::wstring path = L"old", link = L"old";
        EXPECT_EQ(CeqImport_LookupRouteTable(state, L"給水", path, link), c.result);
        const std::vector<std::wstring> reported = host::DataProblemsReported();
        if (*c.said == L'\0') {
            EXPECT_EQ(reported.size(), before);
        } else {
            // An assertion that stops the test, because back() below must not be called on an
            // empty list. Exactly one new report is wanted.
            ASSERT_EQ(reported.size(), before + 1);
            EXPECT_NE(reported.back().find(c.said), std::wstring::npos)
                << host::ToUtf8(reported.back());
        }
    }
    kxcomn::ResetDataWarnings();
}

// A table grown past any list of codes is refused and named; one under the limit is read.
TEST_F(RouteTables, ATableOfMoreThanAMegabyteIsNotRead)
{
    const fs::path table = root / "System/KXCeq/配管経路対応表(読込).csv";
    // With two or three bytes to a kanji a row takes 35 or 47 bytes, so 40001 rows come to at
    // least 1,400,035 bytes, above the 1,048,576 of the limit, while 1001 rows stay below 50,000.
    for (const int rows : {1000, 40000}) {
        SCOPED_TRACE(rows);
        {
            // The inner block closes the stream before the size is asked for; buffered rows would
            // otherwise be missing from it.
            std::ofstream out(table, std::ios::binary);
            for (int i = 0; i < rows; ++i)
                out << "給湯|配管\\給湯\\鋼管|給湯|鋼管|SGP\r\n";
            // The wanted key comes last, so a reader that stopped part of the way would not find
            // it.
            out << "給水|配管\\給水\\鋼管|給水|鋼管|SGP\r\n";
        }
        const bool large = fs::file_size(table) > 1024 * 1024;
        kxcomn::ResetDataWarnings();
        const std::size_t before = host::DataProblemsReported().size();
        CurrentImport(kPipeElement).shapeWord = L"配管";
        std::wstring path = L"old", link = L"old";
        EXPECT_EQ(CeqImport_LookupRouteTable(state, L"給水", path, link), large ? -1 : 0);
        EXPECT_EQ(path, large ? L"old" : L"配管\\給水\\鋼管");
        const auto reported = host::DataProblemsReported();
        // The count is compared first, so that back() is not reached on an empty list and an older
        // message cannot pass for a new one.
        EXPECT_EQ(reported.size() > before &&
                      reported.back().find(L"a correspondence table is read to") != std::wstring::npos,
                  large);
    }
    kxcomn::ResetDataWarnings();
}

// While a pair is imported its tables are read once: a table changed on disk after the first
// look-up answers as it was read, sound or damaged, until the scope ends; then it is read again.
TEST_F(RouteTables, InsideAReadScopeATableIsReadOnce)
{
    const fs::path table = root / "System/KXCeq/配管経路対応表(読込).csv";
    // Sound, and with another path than any first table, so the path alone tells which reading
    // answered.
    const std::string changed = "給水|配管\\給水\\銅管|給水|銅管|CU\r\n";
    struct Case {
        const char* what;
        const char* first;  // null: no table
        int result;
        const wchar_t* path;
    };
    const Case cases[] = {
        {"a sound table", "給水|配管\\給水\\鋼管|給水|鋼管|SGP\r\n", 0, L"配管\\給水\\鋼管"},
        {"no table", nullptr, -1, L"old"},
        {"a table cut in its row", "給水|配管\\給", -1, L"old"},
        {"a path above the parts folder", "給水|..\\配管|給水|鋼管|SGP\r\n", -1, L"old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(table);
        if (c.first != nullptr)
            std::ofstream(table, std::ios::binary) << c.first;
        kxcomn::ResetDataWarnings();
        // Starts from fresh "old" outputs on every call, so a second answer cannot pass on what
        // the first one left behind.
        const auto lookUp = [&](int expected, const wchar_t* expectedPath) {
            CurrentImport(kPipeElement).shapeWord = L"配管";
            std::wstring path = L"old", link = L"old";
            EXPECT_EQ(CeqImport_LookupRouteTable(state, L"給水", path, link), expected);
            EXPECT_EQ(path, expectedPath);
        };
        {
            // The scope lasts to the closing brace. The lookups before and after the rewrite must
            // agree, also for a missing or refused table: a failure is remembered like a sound
            // reading.
            const TableReadScope scope;
            lookUp(c.result, c.path);
            const std::size_t said = host::DataProblemsReported().size();
            fs::remove(table);
            std::ofstream(table, std::ios::binary) << changed;
            lookUp(c.result, c.path);
            EXPECT_EQ(host::DataProblemsReported().size(), said);  // nothing said again
        }
        // Past the end of the scope the new file is read, so even the cases that gave -1 now find
        // the 銅管 row.
        lookUp(0, L"配管\\給水\\銅管");
    }
    kxcomn::ResetDataWarnings();
}
