/*
 * Checks how the symbol and size data text is split into four lists, each with an optional default
 * item. Most cases pass a text straight to ParseSymbolSizeData(); the last test goes through
 * ReadSymbolSizeData(), which takes a folder and finds the file in it. A header line selects the
 * list that the following lines are added to, and a star at the end of an item makes it that
 * list's default.
 */
#include "AddIn/KXOStdInfo/info/size_data.h"

#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"

#include "host/base/encoding.h"

namespace kxostd_test {
namespace {

using kxostd::ParseSymbolSizeData;
using kxostd::SizeDataList;
using kxostd::SymbolSizeData;

// A text with the one list that the case looks at. The default is an index into that list counted
// from 0, or -1 when no item is marked.
struct SizeDataCase {
    const char* what;
    std::wstring text;
    SizeDataList list;
    host::StringList items;
    int defaultItem;
};

TEST(SymbolSizeData, LinesFollowTheFileRules)
{
    // In the case with two size headers the items join into 25, 40, 50. Both 25 and 40 carry a
    // star, and the later one wins, so the default is index 1 of the joined list. In the case of
    // the unknown header, 9 is dropped and does not end up in the number list before it.
    const SizeDataCase cases[] = {
        {"items before the first header are ignored",
         L"25\n[サイズ]\n50\n",
         SizeDataList::Sizes,
         {L"50"},
         -1},
        {"an indented # line is a comment",
         L"[記号]\n  # P\nP\n",
         SizeDataList::Symbols,
         {L"P"},
         -1},
        {"an item ending in * keeps its blank and is the default",
         L"[サイズ]\n50\n100 *\n",
         SizeDataList::Sizes,
         {L"50", L"100 "},
         1},
        {"* alone is an empty default item",
         L"[台数]\n1\n*\n",
         SizeDataList::Counts,
         {L"1", L""},
         1},
        {"two size headers append and the last mark wins",
         L"[サイズ]\n25*\n[台数]\n1\n[サイズ]\n40*\n50\n",
         SizeDataList::Sizes,
         {L"25", L"40", L"50"},
         1},
        {"an unknown header skips to the next header",
         L"[番号]\n1\n[寸法 ]\n9\n[番号]\n2\n",
         SizeDataList::Numbers,
         {L"1", L"2"},
         -1},
        {"a header with words before the marker still selects its list",
         L"[サイズ記号]\nS\n",
         SizeDataList::Symbols,
         {L"S"},
         -1},
        {"carriage returns and blanks around a line are trimmed",
         L"[番号]\r\n  1  \r\n\r\n",
         SizeDataList::Numbers,
         {L"1"},
         -1},
        {"\\U+XXXX stands for one character, other backslashes stay",
         L"[記号]\n\\U+2460\n\\x\n",
         SizeDataList::Symbols,
         {L"①", L"\\x"},
         -1},
    };
    for (const SizeDataCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SymbolSizeData data = ParseSymbolSizeData(c.text);
        EXPECT_EQ(data.List(c.list), c.items);
        EXPECT_EQ(data.Default(c.list), c.defaultItem);
    }
}

TEST(SymbolSizeData, EmptyOrHeadersOnlyGiveFourEmptyLists)
{
    // Headers without items must give the same result as no text at all: empty lists and no
    // defaults.
    for (const std::wstring text : {L"", L"[記号]\n[番号]\n[サイズ]\n[台数]\n"}) {
        const SymbolSizeData data = ParseSymbolSizeData(text);
        for (int list = 0; list < 4; ++list) {
            EXPECT_TRUE(data.lists[list].empty());
            EXPECT_EQ(data.defaults[list], -1);
        }
    }
}

class SymbolSizeDataFile : public StdInfoFixture {};

TEST_F(SymbolSizeDataFile, TheSampleReadsInItsCodePageAndAMissingOneGivesEmptyLists)
{
    const fs::path sample = fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("標準図");
    const SymbolSizeData data = kxostd::ReadSymbolSizeData(host::PathToText(sample));
    // The checks on the sample stay loose, so its items can change as long as it has symbols,
    // sizes and a default size.
    EXPECT_FALSE(data.List(SizeDataList::Symbols).empty());
    ASSERT_FALSE(data.List(SizeDataList::Sizes).empty());
    EXPECT_GE(data.Default(SizeDataList::Sizes), 0);

    // The test's data folder exists but holds no such file. That and the empty path both give
    // empty lists and raise no error.
    const SymbolSizeData none = kxostd::ReadSymbolSizeData(host::PathToText(DataFolder()));
    EXPECT_TRUE(none.List(SizeDataList::Sizes).empty());
    EXPECT_TRUE(kxostd::ReadSymbolSizeData(L"").List(SizeDataList::Symbols).empty());
}

}  // namespace
}  // namespace kxostd_test
