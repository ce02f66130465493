// The steel-member palette's value rules: the height table's lists, a typed height inserted in
// numeric order, the angle with the rotate buttons' offset and the heights rounded as read.
#include "AddIn/KXAECMember/palette/palette_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace aecmember {
namespace {

TEST(HeightTable, SectionLinesSendTheirLinesToTheirLists)
{
    const HeightLists lists = SortHeightLines(
        {L"100", L"[始端高さ]", L"1000", L"3000", L"[終端高さ]", L"2000", L"[取り付け高さ]", L"200"});
    EXPECT_EQ(lists.mounting, (host::StringList{L"100", L"200"}));
    EXPECT_EQ(lists.start, (host::StringList{L"1000", L"3000"}));
    EXPECT_EQ(lists.end, (host::StringList{L"2000"}));
}

TEST(HeightTable, WithoutSectionLinesOnlyTheMountingHeights)
{
    const HeightLists lists = SortHeightLines({L"500", L"1000"});
    EXPECT_EQ(lists.mounting, (host::StringList{L"500", L"1000"}));
    EXPECT_TRUE(lists.start.empty());
    EXPECT_TRUE(lists.end.empty());
}

TEST(InsertListValue, KeepsNumericOrder)
{
    struct Case {
        host::StringList list;
        const wchar_t* typed;
        int expected;
        host::StringList after;
    };
    const Case cases[] = {
        {{}, L"2500", 0, {}},                                      // an empty list takes nothing
        {{L"1000", L"3000"}, L"2500", 2, {L"1000", L"2500", L"3000"}},
        {{L"1000", L"3000"}, L"3000.0", 1, {L"1000", L"3000"}},     // the same number
        {{L"1000", L"3000"}, L"4000", 3, {L"1000", L"3000", L"4000"}},
        {{L"1000"}, L"2.50", 2, {L"2.5", L"1000"}},  // shown in the list's form
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        host::StringList list = cases[i].list;
        EXPECT_EQ(InsertListValue(list, cases[i].typed, 8), cases[i].expected);
        EXPECT_EQ(list, cases[i].after);
    }
}

TEST(DeriveList, ElevationsFollowTheHeightsOfTheFloor)
{
    // Floor elevation 3500, start heights 0 and 500 with 0 typed: elevations 3500 and 4000, the
    // current one selected.
    ValueList heights{{L"0", L"500"}, -1, L"0"};
    ValueList elevations;
    DeriveList(2, 3500.0, L"", heights, elevations, 8);
    EXPECT_EQ(elevations.items, (host::StringList{L"3500", L"4000"}));
    EXPECT_EQ(elevations.selection, 0);
    // And back: heights from elevations, the typed 4250 inserted into its list.
    ValueList typed{{L"3500", L"4000"}, -1, L"4250"};
    ValueList back;
    DeriveList(0, 3500.0, L"", typed, back, 8);
    EXPECT_EQ(typed.items, (host::StringList{L"3500", L"4000", L"4250"}));
    EXPECT_EQ(back.items, (host::StringList{L"0", L"500", L"750"}));
    EXPECT_EQ(back.selection, 2);
}

TEST(PaletteAngle, AddsTheRotationOffset)
{
    // Two rotate-left clicks and the angle text 30: 210 degrees.
    EXPECT_NEAR(PaletteAngleRad(L"30", 180.0), 210.0 * 3.14159265358979 / 180.0, 1e-12);
    EXPECT_DOUBLE_EQ(PaletteAngleRad(L"", 0.0), 0.0);
}

TEST(PaletteHeight, RoundsToFourDecimals)
{
    EXPECT_DOUBLE_EQ(PaletteHeight(L"2499.99996"), 2500.0);
    EXPECT_DOUBLE_EQ(PaletteHeight(L"1.23454"), 1.2345);
    EXPECT_DOUBLE_EQ(PaletteHeight(L"abc"), 0.0);
}

TEST(ListedValue, TheNumberToTheDecimalsWithoutAFinalPointZero)
{
    EXPECT_EQ(ListedValue(L"3500", 8), L"3500");
    EXPECT_EQ(ListedValue(L"2.50", 8), L"2.5");
    EXPECT_EQ(ListedValue(L"2.456", 2), L"2.46");
}

}  // namespace
}  // namespace aecmember
