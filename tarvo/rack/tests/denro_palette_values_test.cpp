// The conduit palette's window-free rules: typed heights, the saved-selection mask, the entity
// filter of the conduit drag and the paths read from the parts-library tables.
#include "tarvo/rack/conduit/denro_palette_values.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::rack::conduit {
namespace {

// Checks the palette's helper functions on strings and on table rows passed in as vectors, so no
// table is read from disk. UpdateSavedSelections changes its first argument, which makes the calls
// in its test a sequence that must keep its order; the other tests are made of independent calls.
// Rows that are short, absent or lead out of their folder give std::nullopt or an empty string,
// which a caller has to check before using the result as a path.
TEST(DenroHeights, ListsTheSixtyTwoHeightsFromHighestToLowest)
{
    const auto heights = DenroHeights();
    ASSERT_EQ(heights.size(), 62u);
    EXPECT_EQ(heights.front(), 4250);
    EXPECT_EQ(heights.back(), -2000);
    // Read from the back, the list must ascend, which means highest first; equal neighbours would
    // pass too.
    EXPECT_TRUE(std::is_sorted(heights.rbegin(), heights.rend()));
    // 62 heights from 4250 to -2000 leave 61 gaps over 6250, no whole step, so the list cannot be
    // replaced by a loop with one even step.
    EXPECT_NE(std::find(heights.begin(), heights.end(), -425), heights.end());
}

TEST(WholeHeightText, KeepsTheWholePartOfATypedHeight)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* kept;
    };
    // The fraction is cut towards zero: -350.9 gives -350, where rounding down would give -351.
    // Text that is no number counts as 0, and 1e30 is held at the largest 32-bit int, since
    // converting a double beyond the range is undefined in C++.
    const Case cases[] = {{L"1250.7", L"1250"}, {L" 2400 ", L"2400"}, {L"-350.9", L"-350"},
                          {L"abc", L"0"},       {L"", L"0"},          {L"1e30", L"2147483647"}};
    for (const Case& c : cases)
        EXPECT_EQ(WholeHeightText(c.typed), c.kept) << "typed: " << ::testing::PrintToString(c.typed);
}

TEST(UpdateSavedSelections, AddsUsageAndSizeAndOrsHeightAndMaterial)
{
    // Usage counts 1, size 2, and height and material share 4. Each call also stores the new
    // values, so the next one compares with those: after CD管 is saved, going back to PF管 with size
    // 22 gives 1 + 2 = 3.
    DenroSelections saved{L"PF管", L"16", L"2400", L"PF"};
    EXPECT_EQ(UpdateSavedSelections(saved, saved), 0);
    EXPECT_EQ(UpdateSavedSelections(saved, {L"CD管", L"16", L"2400", L"PF"}), 1);
    EXPECT_EQ(saved.usage, L"CD管");
    EXPECT_EQ(UpdateSavedSelections(saved, {L"PF管", L"22", L"2400", L"PF"}), 3);
    // Height and material both change here, yet the result is 4 and not 8, because the shared bit
    // is ORed in.
    EXPECT_EQ(UpdateSavedSelections(saved, {L"PF管", L"22", L"3000", L"CD"}), 4);
    EXPECT_EQ(UpdateSavedSelections(saved, {L"PF管", L"28", L"2500", L"CD"}), 6);
    EXPECT_EQ(saved.size, L"28");
    EXPECT_EQ(saved.height, L"2500");
}

TEST(DenroPickAccepts, TakesKindOnePartsAndEquipmentOnlyWhenAllowed)
{
    EXPECT_TRUE(DenroPickAccepts(L"1", L"OFF"));
    EXPECT_TRUE(DenroPickAccepts(L"1", L"ON"));
    EXPECT_FALSE(DenroPickAccepts(L"0", L"OFF"));
    // Only ON lets equipment through; an empty option counts as off.
    EXPECT_FALSE(DenroPickAccepts(L"0", L""));
    EXPECT_TRUE(DenroPickAccepts(L"0", L"ON"));
    EXPECT_FALSE(DenroPickAccepts(L"2", L"ON"));
    EXPECT_FALSE(DenroPickAccepts(std::nullopt, L"ON"));
}

TEST(IsRelativeBelow, RefusesComponentsThatLeaveTheFolder)
{
    EXPECT_TRUE(IsRelativeBelow(L"ジョイント"));
    EXPECT_TRUE(IsRelativeBelow(L"電路 ジョイント\\X"));
    EXPECT_FALSE(IsRelativeBelow(L""));
    EXPECT_FALSE(IsRelativeBelow(L"..\\X"));
    EXPECT_FALSE(IsRelativeBelow(L"\\X"));
    EXPECT_FALSE(IsRelativeBelow(L"C:\\X"));
    EXPECT_FALSE(IsRelativeBelow(L"a\\\\b"));
    // The forward slash separates components too, and a lone dot is refused like an empty
    // component.
    EXPECT_FALSE(IsRelativeBelow(L"a/./b"));
}

TEST(RouteMarkDrawingOf, NamesTheSixthFieldOfTheSizeRowIgnoringCase)
{
    // The first field is the size and the sixth the drawing's name. The row for 28 is too short to
    // have one and the row for 36 leads out of the folder; both end as nullopt, just like 42,
    // which has no row.
    const std::vector<host::StringList> rows = {{L"16", L"21", L"21", L"0", L"0", L"PF16", L""},
                                                {L"e22", L"27", L"27", L"0", L"0", L"PF22"},
                                                {L"28", L"34"},
                                                {L"36", L"1", L"1", L"0", L"0", L"..\\x"}};
    EXPECT_EQ(RouteMarkDrawingOf(rows, L"16", L"S:\\sys"), L"S:\\sys\\材質\\PF16.dwg");
    EXPECT_EQ(RouteMarkDrawingOf(rows, L"E22", L"S:\\sys"), L"S:\\sys\\材質\\PF22.dwg");
    EXPECT_EQ(RouteMarkDrawingOf(rows, L"28", L"S:\\sys"), std::nullopt);
    EXPECT_EQ(RouteMarkDrawingOf(rows, L"36", L"S:\\sys"), std::nullopt);
    EXPECT_EQ(RouteMarkDrawingOf(rows, L"42", L"S:\\sys"), std::nullopt);
    EXPECT_EQ(RouteMarkDrawingOf(rows, L"16", L""), std::nullopt);
}

TEST(JointValuesOf, ReadsTheFirstRowAndDropsAFolderOutsideTheIndex)
{
    const DenroJointValues values = JointValuesOf({{L"PF", L"電路 ジョイント", L"1"}, {L"x", L"y"}});
    EXPECT_EQ(values.folder, L"電路 ジョイント");
    EXPECT_EQ(values.value2, L"1");
    // Only the unsafe folder is dropped, to an empty string; rows that are short or absent give
    // empty values as well.
    EXPECT_EQ(JointValuesOf({{L"PF", L"..\\..\\etc", L"1"}}).folder, L"");
    EXPECT_EQ(JointValuesOf({{L"PF"}}).folder, L"");
    EXPECT_EQ(JointValuesOf({}).value2, L"");
}

TEST(UsageFolder, JoinsPlainNamesOnly)
{
    EXPECT_EQ(UsageFolder(L"P:\\parts", L"電灯", L"PF管"), L"P:\\parts\\経路\\電路\\電灯\\PF管");
    EXPECT_EQ(UsageFolder(L"P:\\parts", L"..", L"PF管"), L"");
    // Stricter than IsRelativeBelow, which accepts a folder with a subfolder: here each name has
    // to be a single component.
    EXPECT_EQ(UsageFolder(L"P:\\parts", L"電灯", L"a\\b"), L"");
    EXPECT_EQ(UsageFolder(L"", L"電灯", L"PF管"), L"");
    // The table is named after the last folder of the path, so the usage name appears twice.
    EXPECT_EQ(UsageTablePath(L"P:\\parts\\経路\\電路\\電灯\\PF管"),
              L"P:\\parts\\経路\\電路\\電灯\\PF管\\PF管.csv");
}

}  // namespace
}  // namespace tarvo::rack::conduit
