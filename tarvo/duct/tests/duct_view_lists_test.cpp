// The palette's list routines: caseless and prefix search, filling combos, number combos kept
// in value order and the numeric sort.
#include "tarvo/duct/palette/duct_view_lists.h"

#include "tarvo/app/tests/duct_palette_fixture.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using DuctViewListsTest = DuctPaletteTest;

// These searches work on a plain list and need no dialog, so the test runs without the palette
// fixture.
TEST(DuctViewLists, SearchesFindTheFirstEntry)
{
    // SA and sa differ only in case, so a caseless search for Sa fits both. The answer 1 shows
    // that the first fit wins, and the matched text takes the list's spelling, not the one
    // searched for.
    const host::StringList list = {L"給気", L"SA", L"sa", L"EA"};
    std::wstring matched = L"before";
    EXPECT_EQ(DuctView_FindNoCase(L"Sa", list, matched), 1);
    EXPECT_EQ(matched, L"SA");
    // Reset so that the failed search can show it leaves the output text as it was.
    matched = L"before";
    EXPECT_EQ(DuctView_FindNoCase(L"RA", list, matched), -1);
    EXPECT_EQ(matched, L"before");
    // An empty list has its own answer, -2, apart from the -1 for a text that is not listed.
    EXPECT_EQ(DuctView_FindNoCase(L"SA", {}, matched), -2);
    EXPECT_EQ(DuctView_IndexOfNoCase(L"ea", list), 3);
    EXPECT_EQ(DuctView_IndexOfNoCase(L"", list), -1);

    // An entry fits when the searched path begins with it. The first path begins with both entry 1
    // and entry 2 and the earlier place wins, so a folder must stand before its parent to be
    // found. The path ending in 配線 begins with the parent alone, entry 2.
    const host::StringList prefixes = {L"\\経路\\配管", L"\\経路\\ダクト", L"\\経路"};
    EXPECT_EQ(DuctView_FindPrefixEntry(prefixes, L"\\経路\\ダクト\\角ダクト"), 1);
    EXPECT_EQ(DuctView_FindPrefixEntry(prefixes, L"\\経路\\配線"), 2);
    EXPECT_EQ(DuctView_FindPrefixEntry({L"\\経路\\DUCT"}, L"\\経路\\duct"), -1) << "case counts";
    EXPECT_EQ(DuctView_FindPrefixEntry(prefixes, L"C:\\x"), -1);
}

TEST_F(DuctViewListsTest, FillComboShowsEntriesOrTheirFoldersAndSelects)
{
    struct Case {
        const char* what;
        host::StringList entries;
        bool folders;
        const wchar_t* select;
        std::vector<std::wstring> shown;
        // The row selected afterwards: 0 when the text to select is null or not listed, -1 when
        // there are no rows.
        int chosen;
    };
    // With folders on, a path is shown as the folder holding its file, so the one ending in
    // 低圧\\GI.csv appears as 低圧. The text to select is compared with that shown name, which puts 高圧
    // at row 1.
    const Case cases[] = {
        {"the text to select", {L"低圧", L"高圧"}, false, L"高圧", {L"低圧", L"高圧"}, 1},
        {"exact: another case is absent", {L"GI", L"SUS"}, false, L"sus", {L"GI", L"SUS"}, 0},
        {"none given", {L"GI", L"SUS"}, false, nullptr, {L"GI", L"SUS"}, 0},
        {"folder names",
         {L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\給気\\低圧\\GI.csv", L"D:\\a\\高圧\\x.csv"},
         true,
         L"高圧",
         {L"低圧", L"高圧"},
         1},
        {"an empty list", {}, false, L"x", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old entry gives the clearing something to remove.
        Fill(ids::kTypeList, {L"old"});
        DuctView_ClearCombo(&Palette(), ids::kTypeList);
        EXPECT_TRUE(Items(ids::kTypeList).empty());
        DuctView_FillCombo(&Palette(), ids::kTypeList, c.entries, c.folders, c.select);
        EXPECT_EQ(Items(ids::kTypeList), c.shown);
        EXPECT_EQ(Chosen(ids::kTypeList), c.chosen);
    }
    // Nothing is expected of these two calls beyond returning.
    DuctView_FillCombo(nullptr, ids::kTypeList, {L"x"}, false, nullptr);  // no dialog: nothing
    DuctView_FillCombo(&Palette(), 9999, {L"x"}, false, nullptr);         // no combo: nothing
}

TEST_F(DuctViewListsTest, NumbersAreFoundOrInsertedInValueOrder)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> before;
        const wchar_t* text;
        int decimals;
        // The place of the text as it was given or of an equal entry already listed; -1 when the
        // entry had to be inserted in another spelling.
        int index;
        std::vector<std::wstring> after;
    };
    // The decimals code decides the spelling that is inserted: 2500.456 with code 2 becomes
    // 2500.46 and goes behind 2400. The answer is still -1, because no row reads 2500.456.
    const Case cases[] = {
        {"inserted in its place", {L"100", L"150", L"200"}, L"180", 0, 2,
         {L"100", L"150", L"180", L"200"}},
        {"found as it is", {L"100", L"150", L"200"}, L"150", 0, 1, {L"100", L"150", L"200"}},
        {"its whole form inserted, the text itself not listed", {L"100", L"150", L"200"},
         L"180.0", 0, -1, {L"100", L"150", L"180", L"200"}},
        {"its whole form found", {L"100", L"150", L"200"}, L"150.0", 0, 1,
         {L"100", L"150", L"200"}},
        {"code 99 drops a trailing .0", {L"100", L"150"}, L"125.0", 99, -1,
         {L"100", L"125", L"150"}},
        {"code 99 keeps one decimal", {L"100", L"150"}, L"125.5", 99, 1,
         {L"100", L"125.5", L"150"}},
        {"above 99: two decimals", {L"100.00"}, L"12.5", 100, -1, {L"12.50", L"100.00"}},
        {"1 to 98: that many decimals, rounded", {L"2400"}, L"2500.456", 2, -1,
         {L"2400", L"2500.46"}},
        {"numbers, not texts, are ordered", {L"200", L"1000"}, L"150", 0, 0,
         {L"150", L"200", L"1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(ids::kFLList, c.before);
        EXPECT_EQ(DuctView_SelectOrInsertNumber(Control(ids::kFLList), c.text, c.decimals), c.index);
        EXPECT_EQ(Items(ids::kFLList), c.after);
    }
    EXPECT_EQ(DuctView_SelectOrInsertNumber(host::WindowHandle{}, L"1", 0), -1);
    Fill(ids::kFLList, {L"100", L"150", L"200"});
    // The palette's own setter takes a control id and gives the same answers: 180 lands at row 2
    // between 150 and 200, and an id without a control gives -1.
    EXPECT_EQ(Palette().SetSizeText(ids::kFLList, L"180", 0), 2);
    EXPECT_EQ(Palette().SetSizeText(9999, L"180", 0), -1);
}

TEST(DuctViewLists, NumericTextsSortByValue)
{
    struct Case {
        host::StringList texts;
        host::StringList sorted;
    };
    // A text that is no number sorts as 0, which puts abc between -1 and 2.5. Equal values keep
    // their order, so the sort has to be stable.
    const Case cases[] = {
        {{L"200", L"1000", L"150"}, {L"150", L"200", L"1000"}},
        {{L"2.5", L"02.5", L"-1", L"abc"}, {L"-1", L"abc", L"2.5", L"02.5"}},  // equal: kept
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(host::Join(c.texts, L",")));
        // The sort works in place and the cases are const, so it gets a copy.
        host::StringList texts = c.texts;
        DuctView_SortNumericTexts(texts);
        EXPECT_EQ(texts, c.sorted);
    }
}

}  // namespace
}  // namespace tarvo::testing
