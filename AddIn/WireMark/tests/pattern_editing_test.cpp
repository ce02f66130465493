// The palette's edits of rows and patterns: insertion at the limit, deletion of the last row,
// moves across a page, and pattern names compared ignoring case.
#include "AddIn/WireMark/palette/pattern_editing.h"

#include <gtest/gtest.h>

namespace {

using wiremark::EditRefusal;
using wiremark::PatternRow;
using wiremark::WiringPattern;

// The number in the size text is the row's starting position counted from 1, so after a move a
// test can tell where a row came from.
PatternRow Full(int n)
{
    return PatternRow{L"S" + std::to_wstring(n), 0, L""};
}

// Row index i holds S(i + 1) and the rows after the filled ones stay empty. A pattern has 100
// rows, so the count must not exceed that.
WiringPattern Filled(int rows)
{
    WiringPattern pattern;
    for (int i = 0; i < rows; ++i)
        pattern.rows[i] = Full(i + 1);
    return pattern;
}

TEST(InsertRow, IsRefusedWhenRow100HoldsAnythingAndPushesRow99Down)
{
    WiringPattern onlyLast;
    onlyLast.rows[99].linetype = 2;  // a linetype alone, no size text
    // Insertion would push the last row out, so it is refused as long as that row holds anything,
    // and the pattern stays as it was.
    EXPECT_EQ(wiremark::InsertRow(onlyLast, 0), EditRefusal::RowsFull);
    EXPECT_EQ(onlyLast.rows[99].linetype, 2);

    // With 99 rows filled there is room for one more: S1 moves to index 1 and S99 to index 99.
    // That fills the last row, so the next insertion is refused.
    WiringPattern pattern = Filled(99);
    EXPECT_EQ(wiremark::InsertRow(pattern, 0), EditRefusal::None);
    EXPECT_TRUE(pattern.rows[0].IsEmpty());
    EXPECT_EQ(pattern.rows[1].sizeText, L"S1");
    EXPECT_EQ(pattern.rows[99].sizeText, L"S99");
    EXPECT_EQ(wiremark::InsertRow(pattern, 5), EditRefusal::RowsFull);
    // This pattern has plenty of room, so the refusal can come from the missing selection alone.
    WiringPattern few = Filled(3);
    EXPECT_EQ(wiremark::InsertRow(few, -1), EditRefusal::NoRowSelected);
}

TEST(DeleteRow, EmptiesRow100AndMovesTheRestUp)
{
    WiringPattern full = Filled(100);
    // Nothing lies below the last row to move up, so it is emptied and S99 above it keeps its
    // place.
    EXPECT_EQ(wiremark::DeleteRow(full, 99), EditRefusal::None);
    EXPECT_TRUE(full.rows[99].IsEmpty());
    EXPECT_EQ(full.rows[98].sizeText, L"S99");
    // Now S2 moves to the top and the others follow, which leaves the last row empty again.
    EXPECT_EQ(wiremark::DeleteRow(full, 0), EditRefusal::None);
    EXPECT_EQ(full.rows[0].sizeText, L"S2");
    EXPECT_TRUE(full.rows[99].IsEmpty());
    EXPECT_EQ(wiremark::DeleteRow(full, -1), EditRefusal::NoRowSelected);
}

TEST(MoveRow, CrossesToTheNextPageAndStopsAtTheEnds)
{
    WiringPattern pattern = Filled(12);
    // The row changes places with its neighbour and the new index is returned. With ten rows to a
    // page, index 10 is page 1, place 0, both counted from 0.
    const int moved = wiremark::MoveRow(pattern, 9, 1);  // "↓" on row 10
    EXPECT_EQ(moved, 10);                                // row 11
    EXPECT_EQ(wiremark::PageOfRow(moved), 1);            // page 2
    EXPECT_EQ(wiremark::PlaceOfRow(moved), 0);           // its first radio
    EXPECT_EQ(pattern.rows[10].sizeText, L"S10");
    EXPECT_EQ(pattern.rows[9].sizeText, L"S11");
    // -1 means that there is no neighbour on that side; the limit is the index range and not the
    // last filled row.
    EXPECT_EQ(wiremark::MoveRow(pattern, 0, -1), -1);
    EXPECT_EQ(wiremark::MoveRow(pattern, 99, 1), -1);
}

TEST(AddPattern, ComparesNamesWholeIgnoringCase)
{
    wiremark::PatternList list;
    ASSERT_EQ(wiremark::AddPattern(list, L"AB"), EditRefusal::None);
    EXPECT_EQ(wiremark::AddPattern(list, L"ab"), EditRefusal::NameTaken);
    wiremark::PatternList other;
    ASSERT_EQ(wiremark::AddPattern(other, L"abc"), EditRefusal::None);
    // A name that merely begins another one is no clash.
    EXPECT_EQ(wiremark::AddPattern(other, L"ab"), EditRefusal::None);
    // The pattern just added becomes the current one.
    EXPECT_EQ(other.current, 1);
    EXPECT_DOUBLE_EQ(other.patterns[1].textHeight, 2.5);
    // Starts at 2 because two patterns are already in the list. The name tried afterwards is
    // unused, so its refusal comes from the limit.
    for (int i = 2; i < wiremark::kMaxPatterns; ++i)
        ASSERT_EQ(wiremark::AddPattern(other, L"p" + std::to_wstring(i)), EditRefusal::None);
    EXPECT_EQ(wiremark::AddPattern(other, L"one more"), EditRefusal::PatternsFull);
}

TEST(DeletePattern, MakesThePreviousPatternCurrentAndKeepsTheLastOne)
{
    wiremark::PatternList list;
    for (const wchar_t* name : {L"P1", L"P2", L"P3"})
        ASSERT_EQ(wiremark::AddPattern(list, name), EditRefusal::None);
    list.patterns[0].textHeight = 3.5;
    // P3 was current as the last one added; deleting index 1 moves the selection to index 0.
    ASSERT_EQ(wiremark::DeletePattern(list, 1), EditRefusal::None);
    EXPECT_EQ(list.patterns[list.current].name, L"P1");
    EXPECT_DOUBLE_EQ(list.patterns[list.current].textHeight, 3.5);  // what the fields then show
    // The first pattern has none before it, so P3, which has moved up to index 0, becomes current.
    // The last remaining pattern cannot be deleted.
    ASSERT_EQ(wiremark::DeletePattern(list, 0), EditRefusal::None);
    EXPECT_EQ(list.patterns[list.current].name, L"P3");
    EXPECT_EQ(wiremark::DeletePattern(list, 0), EditRefusal::LastPattern);
    EXPECT_EQ(list.patterns.size(), 1u);
}

}  // namespace
