// The palette's size, height and riser lists, the clean-up of typed sizes and heights, the
// height-reference combo and the rise/drop fitting style of button 439.
#include "tarvo/app/tests/duct_palette_fixture.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/palette/duct_library_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using DuctViewSizeListsTest = DuctPaletteTest;

// Both settings of ormundVariant go through the same checks. With it on, the width and height
// lists gain a leading "0" row and the three default sizes become "0".
TEST_F(DuctViewSizeListsTest, SizeListsAndTheirDefaults)
{
    for (const bool ormund : {false, true}) {
        SCOPED_TRACE(ormund ? "オルムンド" : "plain");
        duct::DuctPaletteGlobals().ormundVariant = ormund;
        host::StringList widths;
        host::StringList heights;
        host::StringList diameters;
        Palette().FillWidthSizeList(widths);
        Palette().FillHeightSizeList(heights);
        Palette().FillDiameterList(diameters);
        // An assertion that ends the test, since the fixed positions read below would lie outside
        // a shorter list.
        ASSERT_EQ(widths.size(), ormund ? 101u : 100u);
        EXPECT_EQ(heights, widths);
        // Skips the extra "0" row, so the same positions serve both passes. The step is 25 from
        // 100 on, which puts 100 + 96 * 25 = 2500 at first + 96; those 97 rows and the three after
        // 2500 make 100.
        const std::size_t first = ormund ? 1 : 0;
        if (ormund) {
            EXPECT_EQ(widths.front(), L"0");
        }
        EXPECT_EQ(widths[first], L"100");
        EXPECT_EQ(widths[first + 1], L"125");
        EXPECT_EQ(widths[first + 96], L"2500");
        // After 2500 the step is 50.
        EXPECT_EQ((host::StringList(widths.end() - 3, widths.end())),
                  (host::StringList{L"2550", L"2600", L"2650"}));
        EXPECT_EQ(diameters.size(), ormund ? 14u : 13u);
        EXPECT_EQ(diameters.back(), L"500");
        // The test never assigns these members: filling the lists also leaves the default size in
        // them.
        EXPECT_EQ(Palette().m_strSizeW, ormund ? L"0" : L"400");
        EXPECT_EQ(Palette().m_strSizeH, ormund ? L"0" : L"300");
        EXPECT_EQ(Palette().m_strSizeD, ormund ? L"0" : L"150");
    }
    // Runs after the loop, so ormundVariant is still true here.
    host::StringList risers;
    Palette().FillRiserChoices(risers);
    EXPECT_EQ(risers, (host::StringList{L"無", L"有", L"45"}));
    host::StringList references;
    DuctView_GetHeightReferenceList(&Palette(), references);
    EXPECT_EQ(references, (host::StringList{L"上端", L"中心", L"下端"}));
}

// A commit shows in three places, and each row checks all of them: the palette member, the rows of
// the list and the text of the control. A size not yet listed is inserted in value order, a listed
// one is not added twice, and a negative one is replaced by the default before it is placed.
TEST_F(DuctViewSizeListsTest, ATypedSizeIsCommittedAsAWholeNumber)
{
    struct Case {
        const char* what;
        int list;
        const wchar_t* typed;
        bool ormund;
        const wchar_t* member;
        // The rows expected after the commit. The list starts as 300 and 400, so the diameter
        // default 150 lands in front, while the width default 400 adds nothing.
        std::vector<std::wstring> items;
    };
    const Case cases[] = {
        {"a fraction is cut", ids::kWidthList, L"350.7", false, L"350",
         {L"300", L"350", L"400"}},
        {"a negative width is the default", ids::kWidthList, L"-5", false, L"400",
         {L"300", L"400"}},
        {"... 0 with オルムンド", ids::kWidthList, L"-5", true, L"0", {L"0", L"300", L"400"}},
        {"a negative height", ids::kHeightList, L"-1", false, L"300", {L"300", L"400"}},
        {"a negative diameter", ids::kDiameterList, L"-1", false, L"150",
         {L"150", L"300", L"400"}},
        {"a listed size", ids::kHeightList, L"400", false, L"400", {L"300", L"400"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each row because the default that replaces a negative size depends on it: -5 as
        // a width gives 400 without it and 0 with it.
        duct::DuctPaletteGlobals().ormundVariant = c.ormund;
        Fill(c.list, {L"300", L"400"});
        (void)Control(c.list).SetText(c.typed);
        Palette().CommitSizeText(c.list);
        // Lists other than width and height fall through to the diameter, so a row for a further
        // list needs its own branch here.
        const std::wstring& member = c.list == ids::kWidthList    ? Palette().m_strSizeW
                                     : c.list == ids::kHeightList ? Palette().m_strSizeH
                                                                  : Palette().m_strSizeD;
        EXPECT_EQ(member, c.member);
        EXPECT_EQ(Items(c.list), c.items);
        EXPECT_EQ(Control(c.list).Text(), c.member) << "the committed size is chosen";
    }
}

TEST_F(DuctViewSizeListsTest, ATypedSizeIsCommittedWhenItsListLosesTheFocus)
{
    Fill(ids::kWidthList, {L"300", L"400"});
    // The list must hold the focus before the text is typed, or the later move to the height list
    // would not be a loss of focus for it.
    Control(ids::kWidthList).TakeFocus();
    (void)Control(ids::kWidthList).SetText(L"355.5");
    EXPECT_EQ(Palette().m_strSizeW, L"") << "nothing before the focus moves on";
    // This move alone commits the width: 355.5 is cut to 355 and goes between 300 and 400.
    Control(ids::kHeightList).TakeFocus();
    EXPECT_EQ(Palette().m_strSizeW, L"355");
    EXPECT_EQ(Items(ids::kWidthList), (std::vector<std::wstring>{L"300", L"355", L"400"}));
    // A typed FL, ended as a script ends it.
    duct::DuctOptions().realDecimals = 0;
    Fill(ids::kFLList, {L"2500"});
    // No focus is moved by hand here; the Set action both enters the text and commits it, so
    // 2700.8 ends as 2700 in the member and in the list.
    ASSERT_TRUE(Palette().ApplyAction(
        {.controlId = ids::kFLList, .verb = host::UiVerb::Set, .value = std::wstring(L"2700.8")}));
    EXPECT_EQ(Palette().m_strFL, L"2700");
    EXPECT_EQ(Items(ids::kFLList), (std::vector<std::wstring>{L"2500", L"2700"}));
}

// The typed width is compared after its clean-up. 450.4 is cut to 450, equals the advised 450 and
// keeps both equipment texts; 500 differs and empties both.
TEST_F(DuctViewSizeListsTest, ASizeOtherThanTheAdvisedOneDropsTheAdvice)
{
    duct::DuctOptions().rvmVariant = true;
    Fill(ids::kWidthList, {L"400"});
    for (const auto& [typed, kept] : {std::pair{L"450.4", true}, std::pair{L"500", false}}) {
        SCOPED_TRACE(host::ToUtf8(typed));
        (void)DuctCore_RoundValue3(449.6);  // the advised width, 450
        // The advised width and both texts are set anew in each pass, so neither row depends on
        // what the other left behind.
        DuctCore_SetEquipText1(L"SA-1");
        DuctCore_SetEquipText2(L"2400");
        (void)Control(ids::kWidthList).SetText(typed);
        Palette().CommitSizeText(ids::kWidthList);
        EXPECT_EQ(DuctCore_GetEquipText1(), kept ? L"SA-1" : L"");
        EXPECT_EQ(DuctCore_GetEquipText2(), kept ? L"2400" : L"");
    }
}

// FL and EL treat surplus decimals differently. With one decimal, 2650.96 is cut to 2650.9 as an
// FL but rounded to 2651.0 as an EL, which is shown without its trailing zero as 2651.
TEST_F(DuctViewSizeListsTest, ATypedHeightIsFormattedAndPlacedInValueOrder)
{
    struct Case {
        const char* what;
        int list;
        int decimals;
        const wchar_t* typed;
        const wchar_t* text;
        std::vector<std::wstring> items;
    };
    const Case cases[] = {
        {"whole numbers", ids::kFLList, 0, L"2650.9", L"2650", {L"2500", L"2650", L"2800"}},
        {"decimals cut", ids::kFLList, 1, L"2650.96", L"2650.9", {L"2500", L"2650.9", L"2800"}},
        {"EL rounded", ids::kELList, 1, L"2650.96", L"2651", {L"2500", L"2651", L"2800"}},
        {"a listed height", ids::kELList, 0, L"2800", L"2800", {L"2500", L"2800"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctOptions().realDecimals = c.decimals;
        // The new height belongs between these two rows, so adding it at either end would fail the
        // check.
        Fill(c.list, {L"2500", L"2800"});
        (void)Control(c.list).SetText(c.typed);
        Palette().CommitSizeText(c.list);
        EXPECT_EQ(c.list == ids::kFLList ? Palette().m_strFL : Palette().m_strEL, c.text);
        EXPECT_EQ(Items(c.list), c.items);
        EXPECT_EQ(Control(c.list).Text(), c.text);
    }
    // Goes to FL without naming a list. The decimals setting is still 0 from the last row above.
    Palette().SetHeightText(L"2700");
    EXPECT_EQ(Palette().m_strFL, L"2700");
    Palette().CommitSizeText(ids::kRiserList);  // not a size list: nothing
    EXPECT_EQ(Palette().m_strFL, L"2700");
}

// The height reference counts from 1 while the rows of the list count from 0: row 2, 下端, reads as
// 3, and setting 1 chooses 上端.
TEST_F(DuctViewSizeListsTest, TheHeightReferenceListReadsAndSetsItsChoice)
{
    Fill(ids::kHeightReferenceList, {L"上端", L"中心", L"下端"});
    Choose(ids::kHeightReferenceList, 2);
    EXPECT_EQ(Palette().GetHeightReference(), 3);
    Palette().SetHeightReference(1);
    EXPECT_EQ(Palette().GetHeightReference(), 1);
    Palette().SetHeightReference(0);  // not above 0: unchanged
    EXPECT_EQ(Palette().GetHeightReference(), 1);
    (void)Control(ids::kHeightReferenceList).Enable(false);
    // The list was disabled just before, so the enabled state checked below can only come from
    // this call.
    Palette().SetHeightReferenceMode(7);  // another mode only enables
    EXPECT_EQ(Palette().GetHeightReference(), 1);
    EXPECT_TRUE(Control(ids::kHeightReferenceList).IsEnabled());
}

// The style is the position of the choice within its own kind, so the same choice has different
// numbers: 上向きエルボー is 4 for 角直付, 3 for 角二又 and 2 for 丸. The caption follows the direction instead:
// 上 for the first choice, 下 for the last and 中 for those between.
TEST_F(DuctViewSizeListsTest, ThePopupChoiceSetsTheRiseDropStyleAndCaption)
{
    struct Case {
        const wchar_t* kind;
        const wchar_t* choice;
        int style;
        // Null marks a pair that is not known, such as 中心合わせ under 丸; the button must then keep
        // the text it had.
        const wchar_t* caption;
    };
    const Case cases[] = {
        {L"角直付", L"下向きエルボー", 0, L"上"},  {L"角直付", L"下端合わせ", 1, L"中"},
        {L"角直付", L"中心合わせ", 2, L"中"},      {L"角直付", L"上端合わせ", 3, L"中"},
        {L"角直付", L"上向きエルボー", 4, L"下"},  {L"角二又", L"下向きエルボー", 0, L"上"},
        {L"角二又", L"片分岐立下り", 1, L"中"},    {L"角二又", L"片分岐立上り", 2, L"中"},
        {L"角二又", L"上向きエルボー", 3, L"下"},  {L"丸", L"下向きエルボー", 0, L"上"},
        {L"丸", L"チーズ", 1, L"中"},              {L"丸", L"上向きエルボー", 2, L"下"},
        {L"丸", L"中心合わせ", -1, nullptr},       {L"角", L"チーズ", -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.kind) + L" " + c.choice));
        // Style and button text are reset before each call, so a result left by the previous row
        // cannot pass for this one.
        Palette().m_nRiserStyle = -1;
        (void)Control(ids::kLevelFittingButton).SetText(L"?");
        Palette().SetLevelFittingStyle(c.kind, c.choice);
        EXPECT_EQ(Palette().m_nRiserStyle, c.style);
        EXPECT_EQ(Control(ids::kLevelFittingButton).Text(), c.caption != nullptr ? c.caption : L"?");
    }
}

}  // namespace
}  // namespace tarvo::testing
