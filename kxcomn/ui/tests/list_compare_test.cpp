// The sortable list's rules: numbers, year/month/day dates and text, empty cells first, the
// header click cycle and the shortened cell text.
#include "kxcomn/ui/list_compare.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kxcomn {
namespace {

// The number test is strict about its input: a minus counts only in front of digits, a lone plus
// passes, and a leading space fails because nothing is trimmed here. CompareListCells trims its
// cells itself, which is why padded cells still compare as numbers below.
TEST(ListCompare, TellsNumbersFromOtherTexts)
{
    struct Case {
        const wchar_t* text;
        bool number;
    } cases[] = {{L"10", true},  {L"-12", true}, {L"1+2", true}, {L"+", true},
                 {L"-", false},  {L"1-2", false}, {L"1.5", false}, {L"", false},
                 {L"12a", false}, {L" 1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsListNumber(c.text), c.number) << host::ToUtf8(c.text);
}

// The last argument is the direction: true gives ascending order, and false turns the sign round,
// so 9 against 10 changes from -1 to 1.
TEST(ListCompare, NumbersCompareByValueAndAPlusEndsTheNumber)
{
    EXPECT_EQ(CompareListCells(L"9", L"10", true), -1) << "9 before 10";
    EXPECT_EQ(CompareListCells(L"9", L"10", false), 1);
    EXPECT_EQ(CompareListCells(L"-12", L"3", true), -1);
    // Both cells read as 1, so the result is 0 although the texts differ.
    EXPECT_EQ(CompareListCells(L"1+2", L"1", true), 0) << "read up to the plus sign";
    EXPECT_EQ(CompareListCells(L" 7 ", L"7", true), 0) << "cells are trimmed";
}

TEST(ListCompare, EmptyCellsCompareAsTextAndComeFirst)
{
    EXPECT_EQ(CompareListCells(L"", L"5", true), -1);
    EXPECT_EQ(CompareListCells(L"5", L"", true), 1);
    // Descending order turns the empty cell round as well, so it moves behind the filled one.
    EXPECT_EQ(CompareListCells(L"5", L"", false), -1);
    EXPECT_EQ(CompareListCells(L"  ", L"a", true), -1);
}

TEST(ListCompare, YearMonthDayDatesCompareByTime)
{
    EXPECT_TRUE(IsListDate(L"2026/2/5"));
    EXPECT_TRUE(IsListDate(L"2026/10/01 9:30"));
    // The day is checked against its month, so 30 February is refused and would sort as text.
    EXPECT_FALSE(IsListDate(L"2026/2/30"));
    EXPECT_FALSE(IsListDate(L"2026/13/1"));
    EXPECT_FALSE(IsListDate(L"1.5"));
    EXPECT_FALSE(IsListDate(L"2026/2"));
    // The texts first differ at the sixth character, where 2 is greater than 1; the date
    // comparison gives the opposite answer.
    EXPECT_EQ(ListStringCompare(L"2026/2/5", L"2026/10/1"), 1) << "as texts October first";
    EXPECT_EQ(CompareListCells(L"2026/2/5", L"2026/10/1", true), -1) << "as dates February";
    // The time of day counts too: as text, 9:30 would come after 10:00.
    EXPECT_EQ(CompareListCells(L"2026/10/1 9:30", L"2026/10/1 10:00", true), -1);
    EXPECT_EQ(CompareListCells(L"2026/2/5", L"abc", true), ListStringCompare(L"2026/2/5", L"abc"))
        << "a cell that is no date: as text";
    double days = 0;
    ASSERT_TRUE(ParseListDate(L"1899/12/31", days));
    // Days are counted from 1899/12/30 as day 0, with the time as a fraction: 2000/1/1 is 36526,
    // 60 days more reach 1 March, and noon adds 0.5.
    EXPECT_DOUBLE_EQ(days, 1.0);
    ASSERT_TRUE(ParseListDate(L"2000/3/1 12:00", days));
    EXPECT_DOUBLE_EQ(days, 36586.5);
}

TEST(ListCompare, TextComparesByCharacterCode)
{
    EXPECT_EQ(CompareListCells(L"B", L"a", true), -1) << "upper case before lower case";
    EXPECT_EQ(CompareListCells(L"abc", L"abc", true), 0);
    std::vector<std::wstring> rows{L"10", L"", L"9", L"100"};
    std::sort(rows.begin(), rows.end(), [](const std::wstring& a, const std::wstring& b) {
        // Equal cells give 0 and so false, as std::sort requires of its ordering.
        return CompareListCells(a, b, true) < 0;
    });
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"", L"9", L"10", L"100"}));
}

TEST(ListCompare, ThreeHeaderClicksSortAscendingDescendingAscending)
{
    ListSortState state;
    ClickListHeader(state, 1, 3);
    EXPECT_EQ(state.column, 1);
    EXPECT_TRUE(state.ascending);
    ClickListHeader(state, 1, 3);
    EXPECT_FALSE(state.ascending);
    ClickListHeader(state, 1, 3);
    EXPECT_TRUE(state.ascending);
    // This fourth click leaves column 1 descending, so the ascending state after the click on
    // column 2 must come from a reset and not from the toggle.
    ClickListHeader(state, 1, 3);
    ClickListHeader(state, 2, 3);
    EXPECT_EQ(state.column, 2);
    EXPECT_TRUE(state.ascending) << "a new column starts ascending";
    // With a count of 3 the valid columns are 0 to 2, so both 3 and -1 fall outside.
    ClickListHeader(state, 3, 3);
    ClickListHeader(state, -1, 3);
    EXPECT_EQ(state.column, 2) << "columns outside the counter are ignored";
}

TEST(ListCompare, AWideTextIsCutWithAnEllipsis)
{
    const auto tenPerCharacter = [](std::wstring_view text) { return static_cast<int>(text.size()) * 10; };
    EXPECT_EQ(MakeListShortString(L"ABCDEF", 60, tenPerCharacter), L"ABCDEF");
    // Five characters take 50 and fit in 59; keeping the C as well would take 60.
    EXPECT_EQ(MakeListShortString(L"ABCDEF", 59, tenPerCharacter), L"AB...");
    // The result is 40 wide and exceeds the limit of 10, because the first character is kept
    // whatever the width.
    EXPECT_EQ(MakeListShortString(L"ABCDEF", 10, tenPerCharacter), L"A...") << "one character left";
    EXPECT_EQ(MakeListShortString(L"", 0, tenPerCharacter), L"");
}

}  // namespace
}  // namespace kxcomn
