// The customer pattern editor's patterns of a project: the 50-pattern limit and unique names,
// deleting (never the last one; the neighbour becomes current), saving under another name with
// the old pattern read back as stored, the search result kept last, and what goes to the file.
#include "AddIn/OWireBundle/editor/pattern_book.h"

#include <gtest/gtest.h>

namespace {

using namespace owirebundle;

// Builds a pattern in its stored form with exactly one row, so a test can recognise the sheet
// later by the keitou of row 0.
wirebundle::Pattern Stored(const std::wstring& name, const std::wstring& keitou)
{
    wirebundle::Pattern pattern;
    pattern.name = name;
    pattern.rows.resize(1);
    pattern.rows[0].keitou = keitou;
    return pattern;
}

TEST(PatternBook, ANewPatternIsRefusedBesideFiftyOrUnderANameInUse)
{
    PatternBook book;
    // The names run from P0 to P49, so every add succeeds and the book is exactly full. The count
    // checked below also ties kMaxPatterns to 50.
    for (int i = 0; i < wirebundle::kMaxPatterns; ++i)
        ASSERT_TRUE(book.AddPattern(L"P" + std::to_wstring(i)));
    // RefusalForNewName only returns the text to show, while AddPattern applies the same rule
    // itself and returns false. An empty text means that the name may be used.
    EXPECT_EQ(book.RefusalForNewName(L"new"), L"これ以上登録できません。");
    EXPECT_FALSE(book.AddPattern(L"new"));
    EXPECT_EQ(book.Count(), 50);

    PatternBook small;
    ASSERT_TRUE(small.AddPattern(L"A"));
    EXPECT_EQ(small.RefusalForNewName(L"A"), L"入力したパターン名は既に存在します。");
    EXPECT_TRUE(small.RefusalForNewName(L"a").empty());  // names compare exactly
    // Asking about a name adds nothing and leaves the choice alone: A, at index 0, is still
    // current.
    EXPECT_EQ(small.CurrentIndex(), 0);
}

TEST(PatternBook, TheOnlyPatternCannotBeDeleted)
{
    PatternBook book;
    ASSERT_TRUE(book.AddPattern(L"A"));
    // DeleteCurrent returns the reason for a refusal. An empty text means that the pattern is
    // gone, as the next test relies on.
    EXPECT_EQ(book.DeleteCurrent(), L"最後のパターンは削除出来ません。");
    EXPECT_EQ(book.Count(), 1);
}

TEST(PatternBook, DeletingMakesTheNeighbourCurrent)
{
    PatternBook book;
    book.Load({Stored(L"A", L"1"), Stored(L"B", L"2"), Stored(L"C", L"3")});
    ASSERT_TRUE(book.Choose(L"A"));
    EXPECT_TRUE(book.DeleteCurrent().empty());
    // The check stops the test here if no pattern is current, before the pointer is used.
    ASSERT_NE(book.Current(), nullptr);
    EXPECT_EQ(book.Current()->name, L"B");  // the first deleted: the one after it
    // The book now holds B at 0 and C at 1. Deleting index 1 falls back to index 0, as nothing
    // follows C.
    ASSERT_TRUE(book.Choose(L"C"));
    EXPECT_TRUE(book.DeleteCurrent().empty());
    EXPECT_EQ(book.Current()->name, L"B");  // otherwise the one before it
}

TEST(PatternBook, SaveAsKeepsTheEditsInTheNewPatternAndReadsTheOldBack)
{
    PatternBook book;
    book.Load({Stored(L"A", L"as stored")});
    // This lookup ignores case and finds A from "a", whereas a new name is compared exactly.
    ASSERT_TRUE(book.SelectCaseless(L"a"));
    book.Current()->rows[0].fields.keitou = L"edited";
    book.Current()->rows[0].checked = true;
    // The second argument is the old pattern as stored. It replaces the edited sheet A, while the
    // edited rows go on under the name B.
    ASSERT_TRUE(book.SaveCurrentAs(L"B", Stored(L"A", L"as stored")));
    EXPECT_EQ(book.Current()->name, L"B");
    EXPECT_EQ(book.Current()->rows[0].fields.keitou, L"edited");
    // Ticks belong to the editing session of the old sheet, so the copy starts without them.
    EXPECT_FALSE(book.Current()->rows[0].checked);
    EXPECT_EQ(book.Sheets()[0].rows[0].fields.keitou, L"as stored");
    EXPECT_FALSE(book.SaveCurrentAs(L"A", std::nullopt));  // name in use
}

TEST(PatternBook, SaveAsOfANeverSavedPatternLeavesItAsItIs)
{
    PatternBook book;
    ASSERT_TRUE(book.AddPattern(L"A"));
    book.Current()->rows[0].fields.keitou = L"x";
    // With nullopt there is no stored state to go back to, so A keeps its edited row.
    ASSERT_TRUE(book.SaveCurrentAs(L"B", std::nullopt));
    EXPECT_EQ(book.Sheets()[0].rows[0].fields.keitou, L"x");
}

TEST(PatternBook, TheSearchResultIsLastReplacedByTheNextAndNeverStored)
{
    PatternBook book;
    book.Load({Stored(L"A", L"1"), Stored(L"B", L"2")});
    PatternSheet first;
    first.name = wirebundle::kSearchPattern;
    first.rows[0].fields.keitou = L"first";
    book.PlaceSearchResult(first);
    // Choosing A moves the current index away from the search result, so index 2 below proves that
    // placing a result also selects it.
    ASSERT_TRUE(book.Choose(L"A"));
    PatternSheet second = first;
    second.rows[0].fields.keitou = L"second";
    book.PlaceSearchResult(second);
    // Two loaded patterns and one search result make 3. Appending the second result beside the
    // first would give 4.
    ASSERT_EQ(book.Count(), 3);
    EXPECT_EQ(book.CurrentIndex(), 2);
    EXPECT_EQ(book.Current()->rows[0].fields.keitou, L"second");
    // ForFile leaves out the sheet named kSearchPattern, so three sheets give two patterns.
    const auto stored = book.ForFile();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].name, L"B");
}

TEST(PatternBook, TheFileGetsRowsUpToTheLastFilledOne)
{
    PatternSheet sheet;
    sheet.name = L"A";
    sheet.rows[0].fields.keitou = L"1";
    // Rows 1 to 3 stay empty between the filled rows 0 and 4. The last filled index plus one gives
    // 5 rows, so the gaps are kept in the file.
    sheet.rows[4].fields.keitou = L"5";
    EXPECT_EQ(PatternFromSheet(sheet).rows.size(), 5u);
    EXPECT_TRUE(PatternFromSheet(PatternSheet{}).rows.empty());
}

}  // namespace
