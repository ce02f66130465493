// Colour texts: the seven names and decimal indexes.
#include "AddIn/KxXrefCommands/layersets/colour_text.h"

#include <gtest/gtest.h>

namespace {

// Names match only in their exact case: "Red" is no name, so it is read as a number and gives 0,
// as the empty text does. Reading a number passes over leading blanks and stops at the first other
// character, so " 12x" gives 12. No range is enforced: 256 and -3 come back as they are.
TEST(ColourText, NamesAndNumbersGiveTheirIndexes)
{
    struct Case {
        const wchar_t* text;
        int index;
    };
    const Case cases[] = {{L"red", 1},   {L"yellow", 2},  {L"green", 3}, {L"cyan", 4},
                          {L"blue", 5},  {L"magenta", 6}, {L"white", 7}, {L"Red", 0},
                          {L"256", 256}, {L" 12x", 12},   {L"", 0},      {L"-3", -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(kxxref::ColorIndexOfText(c.text), c.index);
    }
}

TEST(ColourText, IndexesOneToSevenAreWrittenByName)
{
    EXPECT_EQ(kxxref::TextOfColorIndex(1), L"red");
    EXPECT_EQ(kxxref::TextOfColorIndex(7), L"white");
    EXPECT_EQ(kxxref::TextOfColorIndex(8), L"8");
    EXPECT_EQ(kxxref::TextOfColorIndex(0), L"0");
    for (int index = 1; index <= 7; ++index)
        EXPECT_EQ(kxxref::ColorIndexOfText(kxxref::TextOfColorIndex(index)), index);
}

TEST(ColourText, TrueColoursGoThroughTheStandardIndexColours)
{
    const host::Rgb red = kxxref::TrueColorOfText(L"red");
    EXPECT_EQ(red, (host::Rgb{255, 0, 0}));
    std::wstring text;
    // The return value is the index and the second argument receives its text, so one call gives
    // both forms.
    EXPECT_EQ(kxxref::TextOfTrueColor(red, text), 1);
    EXPECT_EQ(text, L"red");
    EXPECT_EQ(kxxref::TextOfTrueColor(kxxref::TrueColorOfText(L"30"), text), 30);
    EXPECT_EQ(text, L"30");
    // {250, 5, 5} is none of the index colours; red, {255, 0, 0}, lies nearest.
    EXPECT_EQ(kxxref::TextOfTrueColor({250, 5, 5}, text), 1) << "the nearest index";
}

}  // namespace
