// The duct palette made from template 400: its start values, the accessors with and without the
// lists made at run time, its size lists, the control states and the vertical-duct questions.
#include "duct_palette_fixture.h"

#include "tarvo/common/records/current_project.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/settings.h"

#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

namespace tarvo::testing {
namespace {

// The values a palette has before any list is filled or route begun. Later tests rely on some of
// them, such as the empty m_strFL that the FL choices replace.
TEST_F(DuctPaletteTest, APaletteFromTemplate400HoldsTheStartValues)
{
    const CDuctView& p = Palette();
    EXPECT_EQ(p.Template().caption, L"ダクト経路作図");
    EXPECT_TRUE(p.m_strSizeD.empty() && p.m_strFL.empty() && p.m_strSizeW.empty());
    EXPECT_EQ(p.m_nHeightMode, 2);
    EXPECT_TRUE(p.m_bFollowDocuments);
    EXPECT_EQ(p.m_pDrag, nullptr);
    EXPECT_EQ(p.m_pAwaitedDocument, nullptr);
    EXPECT_DOUBLE_EQ(p.m_dFloorLevel, 0.0);
    EXPECT_DOUBLE_EQ(p.m_dStandLower, -1200.0);
    EXPECT_DOUBLE_EQ(p.m_dStandUpper, 4000.0);
    EXPECT_FALSE(p.m_bAngleUnlocked);
    EXPECT_TRUE(p.m_routePieceIds.empty());
    // The shared palette pointer leads to this very object, so code that reaches the palette
    // through it works on the one under test.
    EXPECT_EQ(duct::DuctPalette(), &p);
    // Every control of the resource is there; the run-time lists are not.
    for (const int id : {413, 429, 439, 412, 238, 424, 409, 423, 405, 425, 410, 426, 438, 406, 403,
                         435, 237, 443, 460, 498, 458, 459, 407, 499, 436, 452, 449, 446, 421, 390,
                         391, 441, 437, 448, 235, 265, 277, 270, 447, 269, 440, 236, 420, 430, 442,
                         431}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Control(id).Exists());
    }
    // Tests that need one of these lists add it with AddRunTimeList; the accessors must cope with
    // its absence.
    for (const int id : {401, 402, 404, 2600})
        EXPECT_FALSE(Control(id).Exists());
    EXPECT_FALSE(Control(ids::kEqualConnectCheck).IsVisible()) << "hidden until an option shows it";
    EXPECT_TRUE(Control(ids::kFLList).IsVisible());
}

TEST_F(DuctPaletteTest, AccessorsReadTheListsAndGiveMinusOneOrNothingWithoutThem)
{
    CDuctView& p = Palette();
    Fill(ids::kMaterialList, {L"亜鉛鉄板", L"ステンレス", L"SUS304"});
    Choose(ids::kMaterialList, 1);
    Fill(ids::kTypeList, {L"角", L"Flex", L"Silent"});
    Choose(ids::kTypeList, 2);
    Fill(ids::kSystemList, {L"SA-1", L"RA-1"});
    Fill(ids::kHatchPatternList, {L"ANSI31", L"ANSI37"});
    Choose(ids::kHatchPatternList, 1);
    std::wstring text = L"stale";
    struct Case {
        const char* what;
        bool withRunTimeLists;
    };
    // The same checks run twice on one palette. Only the connection shape answers may change with
    // the run-time list; the lists from the template must answer alike both times.
    for (const Case c : {Case{"without the run-time lists", false}, Case{"with them", true}}) {
        SCOPED_TRACE(c.what);
        if (c.withRunTimeLists) {
            AddRunTimeList(ids::kConnectShapeList, {L"Shape1", L"Shape2", L"Shape4"});
            Choose(ids::kConnectShapeList, 2);
        }
        EXPECT_EQ(p.GetConnectShapeIndex(), c.withRunTimeLists ? 2 : -1);
        EXPECT_EQ(p.GetConnectShapeCount(), c.withRunTimeLists ? 3 : 0);
        // The beginning of an entry is enough and case does not count: "sus" finds SUS304 in row
        // 2, and "fl" finds Flex below. The row found need not be the chosen one.
        EXPECT_EQ(p.FindMaterial(L"ス"), 1);
        EXPECT_EQ(p.FindMaterial(L"sus"), 2);
        EXPECT_EQ(p.FindMaterial(L"銅"), -1);
        p.GetMaterialText(text);
        EXPECT_EQ(text, L"ステンレス");
        EXPECT_EQ(p.FindDuctType(L"fl"), 1);
        p.GetDuctTypeText(text);
        EXPECT_EQ(text, L"Silent");
        // text still holds "Silent" from the call before, so the empty result shows that the
        // accessor clears its output when no row is chosen.
        p.GetSystemText(text);
        EXPECT_EQ(text, L"") << "nothing chosen";
        EXPECT_EQ(p.GetHatchPatternIndex(), 1);
    }
    // The name is matched without regard to case, but the member takes the spelling of the list.
    // An unknown name, as in the next call, leaves the chosen row as it was.
    p.SelectHatchPatternByName(L"ansi31");
    EXPECT_EQ(p.GetHatchPatternIndex(), 0);
    EXPECT_EQ(p.m_strHatchPattern, L"ANSI31");
    p.SelectHatchPatternByName(L"none");
    EXPECT_EQ(p.GetHatchPatternIndex(), 0);
    p.EnableHatchPatternList(0);
    EXPECT_FALSE(Control(ids::kHatchPatternList).IsEnabled());
    SetChecked(ids::kSingleDoubleCheck, true);
    EXPECT_EQ(p.IsToolCheckOn(), 1);
    SetChecked(ids::kSingleDoubleCheck, false);
    EXPECT_EQ(p.IsToolCheckOn(), 0);
    // The lists are the model's: a control that is gone takes nothing of them away.
    Control(ids::kMaterialList).Destroy();
    EXPECT_EQ(p.FindMaterial(L"ス"), 1);
    p.GetMaterialText(text);
    EXPECT_EQ(text, L"ステンレス");
    // Here the model itself is emptied, and only now do the search and the text come back with
    // nothing.
    p.m_materialList.Fill({});
    EXPECT_EQ(p.FindMaterial(L"ス"), -1);
    p.GetMaterialText(text);
    EXPECT_EQ(text, L"") << "an empty list";
}

// The suffix depends on the row numbers, not on the row texts: type row 1 and type row 2 each have
// a fixed suffix, and the other rows have none.
TEST_F(DuctPaletteTest, FlexSuffixFollowsTheDivisionAndTypeIndexes)
{
    CDuctView& p = Palette();
    Fill(ids::kTypeList, {L"標準", L"フレキ", L"消音"});
    std::wstring suffix = L"stale";
    struct Case {
        int division;
        int type;
        const wchar_t* expected;
    };
    // The case without a division list has to come first, because the list stays once a later case
    // has made it.
    const Case cases[] = {
        {-1, 1, L"-フレキシブルダクト"},  // no division list: not the first division
        {0, 2, L""},                       // the first division: never a suffix
        {1, 1, L"-フレキシブルダクト"},
        {1, 2, L"-消音フレキシブルダクト"},
        {1, 0, L""},
        {1, -1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.expected) + " division " + std::to_string(c.division));
        // Made once, by the first case that needs it; later cases only change the chosen row.
        if (c.division >= 0 && !Control(ids::kDivisionList).Exists())
            AddRunTimeList(ids::kDivisionList, {L"角ダクト", L"丸ダクト"});
        if (c.division >= 0)
            Choose(ids::kDivisionList, c.division);
        Choose(ids::kTypeList, c.type);
        p.GetFlexSuffix(suffix);
        EXPECT_EQ(suffix, c.expected);
    }
}

TEST_F(DuctPaletteTest, SizeListsTakeWholeNumbersInValueOrder)
{
    CDuctView& p = Palette();
    Fill(ids::kWidthList, {L"300", L"400", L"500"});
    // The fraction is cut, not rounded, so 450.7 becomes 450. That value is missing from the list
    // and goes in between 400 and 500, at row 2.
    p.m_strSizeW = L"450.7";
    p.SelectSizeCombo(1);
    EXPECT_EQ(p.m_strSizeW, L"450");
    EXPECT_EQ(Items(ids::kWidthList), (std::vector<std::wstring>{L"300", L"400", L"450", L"500"}));
    EXPECT_EQ(Chosen(ids::kWidthList), 2);
    // 400.0 is already whole, so it selects the row 400 without adding one, and the list keeps its
    // four rows.
    p.m_strSizeW = L"400.0";
    p.SelectSizeCombo(1);
    EXPECT_EQ(p.m_strSizeW, L"400.0") << "a whole value keeps its text";
    EXPECT_EQ(Chosen(ids::kWidthList), 1);
    EXPECT_EQ(Items(ids::kWidthList).size(), 4u);
    p.m_strSizeD = L"125";
    p.SelectSizeCombo(0);
    EXPECT_EQ(Items(ids::kDiameterList), std::vector<std::wstring>{L"125"});
    p.SelectSizeCombo(3);  // no such kind: nothing
    EXPECT_EQ(Items(ids::kHeightList).size(), 0u);

    struct Case {
        const char* what;
        const wchar_t* value;
        const wchar_t* fallback;
        const wchar_t* member;
    };
    // The digits at the start count, then the fallback, then 0. A fallback is used only if the
    // value itself has no leading digits.
    const Case cases[] = {
        {"leading digits", L"250abc", nullptr, L"250"},
        {"no digits, with a fallback", L"abc", L"300", L"300"},
        {"no digits, without one", L"abc", nullptr, L"0"},
        {"a value wins over the fallback", L"1200", L"300", L"1200"},
    };
    // The list is filled once for all cases, so the rows they add pile up and are checked together
    // after the loop.
    Fill(ids::kFLList, {L"100", L"2000"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring member = L"stale";
        EXPECT_EQ(DuctView_SetIntegerCombo(&p, ids::kFLList, c.value, member, c.fallback), 0);
        EXPECT_EQ(member, c.member);
        // Each added row can shift the others, so the selection is compared with the row found by
        // its text rather than with a fixed number. Both sides would also agree on "none", which
        // the check of the rows after the loop rules out.
        EXPECT_EQ(host::Send(Control(ids::kFLList), host::msg::kComboGetCurSel),
                  host::Send(Control(ids::kFLList), host::msg::kComboFindStringExact,
                             static_cast<host::WParam>(-1), host::LParamFromPointer(c.member)));
    }
    // The order is by number: sorted as text, 1200 would stand before 250.
    EXPECT_EQ(Items(ids::kFLList), (std::vector<std::wstring>{L"0", L"100", L"250", L"300",
                                                              L"1200", L"2000"}));
    std::wstring member;
    // A control that does not exist gives -1, yet the member is still set, so the value is not
    // lost with the list.
    EXPECT_EQ(DuctView_SetIntegerCombo(&p, 9999, L"5", member, nullptr), -1);
    EXPECT_EQ(member, L"5");
}

TEST_F(DuctPaletteTest, TheFLChoicesAreTheFiftyFixedHeights)
{
    host::StringList heights;
    Palette().FillFLHeightList(heights);
    // The checks below index into the list and would read past its end if it were shorter.
    ASSERT_EQ(heights.size(), 50u);
    EXPECT_EQ(heights.front(), L"100");
    // The first rows rise by 50: row 17 is 100 + 17 * 50 = 950. Further up the list has gaps, so a
    // row number cannot be worked out from a height there.
    EXPECT_EQ(heights[17], L"950");
    EXPECT_EQ(heights[18], L"1000");
    EXPECT_EQ(heights.back(), L"4250");
    for (const wchar_t* absent : {L"1800", L"1900", L"2000", L"3900"})
        EXPECT_EQ(std::find(heights.begin(), heights.end(), absent), heights.end());
    // Filling the list also presets the member, which was empty at the start.
    EXPECT_EQ(Palette().m_strFL, L"300");
    Fill(ids::kFLList, heights);
    Palette().m_strFL = L"2500";
    Palette().SelectHeightCombo();
    EXPECT_EQ(Chosen(ids::kFLList), 29);
    Palette().m_strFL = L"1850";
    Palette().SelectHeightCombo();
    EXPECT_EQ(Chosen(ids::kFLList), 29) << "no such row: the selection stays";
}

TEST_F(DuctPaletteTest, SizeFieldsFitTheDivision)
{
    struct Case {
        const wchar_t* division;
        bool round;
        bool rectangular;
    };
    const Case cases[] = {
        {L"丸ダクト", true, false}, {L"角ダクト", false, true}, {L"スパイラル", false, false}};
    // The cases share one palette, so each has to hide what the one before showed as well as show
    // its own fields. A division that is neither round nor rectangular by name hides both sets.
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.division));
        Palette().ShowSizeFields(c.division);
        EXPECT_EQ(Control(ids::kDiameterList).IsVisible(), c.round);
        EXPECT_EQ(Control(ids::kDiameterLabel).IsVisible(), c.round);
        for (const int id : {ids::kWidthList, ids::kHeightList, ids::kWidthLabel, ids::kHeightLabel})
            EXPECT_EQ(Control(id).IsVisible(), c.rectangular);
    }
}

TEST_F(DuctPaletteTest, ControlStatesFollowTheKindTheDivisionAndTheOptions)
{
    AddRunTimeList(ids::kDivisionList, {L"角ダクト"});
    Fill(ids::kRiserList, {L"なし", L"上", L"45"});
    const std::vector<int> all = {265, 447, 401, 431, 430, 406, 409, 410, 405, 435,
                                  460, 443, 421, 446, 498, 407};
    // One call of EnableControls with the state it depends on. The kind chooses the group of
    // controls, and the division, the options, the riser row and the equal connection check narrow
    // it down.
    struct Case {
        const char* what;
        int enable;
        int kind;
        bool rectangular;
        int equalConnect;
        bool systemMode;
        int riser;
        bool equalChecked;
        std::vector<int> enabled;  // of all, after starting with all disabled
        bool doubleLine;           // 412 checked afterwards
    };
    // For an "off" case the list names the controls that are left enabled, since those cases start
    // with all enabled. Kind 1 off thus disables 265, 447, 431, 430, 406 and 435. In the "on"
    // cases 498 needs riser row 0, and 407 needs 498 to be checked as well.
    const Case cases[] = {
        {"kind 0 on", 1, 0, true, 0, false, 0, false, {265, 447}, false},
        {"kind 1 on, rectangular", 1, 1, true, 0, false, 0, false,
         {265, 447, 401, 431, 430, 406, 409, 410, 405, 435}, false},
        {"kind 1 on, round: no height reference", 1, 1, false, 0, false, 0, false,
         {265, 447, 401, 430, 406, 409, 410, 405, 435}, false},
        {"kind 1 on in the system mode", 1, 1, true, 0, true, 0, false,
         {265, 447, 401, 431, 430, 409, 410, 405, 435}, false},
        {"kind 1 off leaves the division list and checks double line", 0, 1, true, 0, false, 0,
         false, {401, 409, 410, 405, 460, 443, 421, 446, 498, 407}, true},
        {"kind 2 on with equal connection, riser row 0, checked", 1, 2, true, 1, false, 0, true,
         {265, 447, 401, 431, 430, 409, 410, 405, 435, 421, 446, 498, 407}, false},
        {"kind 2 on with equal connection, unchecked", 1, 2, true, 2, false, 0, false,
         {265, 447, 401, 431, 430, 409, 410, 405, 435, 421, 446, 498}, false},
        {"kind 2 on, another riser row clears equal connection", 1, 2, true, 1, false, 1, true,
         {265, 447, 401, 431, 430, 409, 410, 405, 435, 421, 446}, false},
        {"kind 2 off disables the division list too", 0, 2, true, 1, false, 0, true,
         {409, 410, 405, 460, 443, 421, 446}, true},
        {"kind 3 does nothing", 1, 3, true, 1, false, 0, false, {}, false},
        {"kind 4 on", 1, 4, true, 0, false, 0, false, {430}, false},
        {"kind 5 on", 1, 5, true, 1, false, 0, true, {498}, false},
        {"kind 5 on, another riser row", 1, 5, true, 1, false, 2, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whether the height reference 431 comes on is decided by this member, not by the division
        // list, which holds the rectangular entry throughout.
        Palette().m_strDivision = c.rectangular ? L"角ダクト" : L"丸ダクト";
        duct::DuctOptions().equalConnect = c.equalConnect;
        Settings().keitouMode = c.systemMode;
        Choose(ids::kRiserList, c.riser);
        // EnableControls changes both checks itself, so they are put back before each case.
        SetChecked(ids::kSingleDoubleCheck, false);
        SetChecked(ids::kEqualConnectCheck, c.equalChecked);
        // Controls a case leaves alone keep their state: start off all disabled for "on" cases
        // and all enabled for "off" cases, so both directions show.
        for (const int id : all)
            (void)Control(id).Enable(c.enable == 0);
        Palette().EnableControls(c.enable, c.kind);
        for (const int id : all) {
            SCOPED_TRACE(id);
            const bool expected =
                std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
            EXPECT_EQ(Control(id).IsEnabled(), expected);
        }
        EXPECT_EQ(Checked(ids::kSingleDoubleCheck), c.doubleLine);
        // Kind 3 is left out because it touches nothing, so a check set before the call would
        // rightly remain.
        if (c.equalConnect != 0 &&
            std::find(c.enabled.begin(), c.enabled.end(), 498) == c.enabled.end() && c.kind != 3) {
            EXPECT_FALSE(Checked(ids::kEqualConnectCheck)) << "disabled means cleared";
        }
    }
}

TEST_F(DuctPaletteTest, TheEndOfARouteUnlocksTheHeightLists)
{
    CDuctView& p = Palette();
    // Each control starts in the state opposite to the one expected, so a call that did nothing
    // would fail: 416 to 419 are enabled and the three height lists disabled.
    for (const int id : {416, 417, 418, 419, ids::kFLList, ids::kELList, ids::kFloorList})
        (void)Control(id).Enable(id >= 416 && id <= 419);
    duct::DuctOptions().elRoute = true;
    CurrentProjectName() = L"P1";
    p.EndRouteDrawing();
    for (const int id : {416, 417, 418, 419})
        EXPECT_FALSE(Control(id).IsEnabled());
    for (const int id : {ids::kFLList, ids::kELList, ids::kFloorList})
        EXPECT_TRUE(Control(id).IsEnabled());
    EXPECT_EQ(p.m_pDrag, nullptr);

    // The system mode puts FL to 0 and posts the FL clean-up to the palette.
    Settings().keitouMode = true;
    p.EndRouteDrawing();
    EXPECT_EQ(p.m_strFL, L"0");
    EXPECT_EQ(Control(ids::kFLList).Text(), L"0");
    // The clean-up is posted, not sent, so it waits in the queue until it is fetched here. It has
    // the form of a notification from the FL list losing the focus: the control id in the low
    // word, the notification code in the high word.
    host::Message posted{};
    ASSERT_TRUE(host::PeekNext(posted, p.Handle(), host::msg::kCommand, host::msg::kCommand));
    EXPECT_EQ(host::LowWord(posted.wParam), static_cast<unsigned>(ids::kFLList));
    EXPECT_EQ(host::HighWord(posted.wParam), static_cast<unsigned>(host::notify::kComboKillFocus));
}

TEST_F(DuctPaletteTest, TheBaseAngleTextGoesToTheAngleEdit)
{
    // The angle is written with one decimal. After the view direction list is gone, the new 45
    // must not reach the edit, which keeps the old text.
    duct::DuctEngine().baseAngleDeg = 30.0;
    Palette().ResetBaseAngleText();
    EXPECT_EQ(Control(ids::kCornerAngleEdit).Text(), L"30.0");
    Control(ids::kViewDirectionList).Destroy();
    duct::DuctEngine().baseAngleDeg = 45.0;
    Palette().ResetBaseAngleText();
    EXPECT_EQ(Control(ids::kCornerAngleEdit).Text(), L"30.0") << "only with both controls";
}

// Adds the stand length option to the palette fixture. The ini file is set through a free function
// and not on the palette, so it is undone here, before the base class tears down its own part.
class DuctStandLengthsTest : public DuctPaletteTest {
protected:
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        DuctPaletteTest::TearDown();
    }
    // Writes the option in its two places; the stand lengths are asked only if both have it. The
    // settings text comes first because the last line passes on the settings file's path. An empty
    // argument leaves the entry out of its file.
    void UseOption(const std::string& main, const std::string& config)
    {
        UseSettingsText("", main.empty() ? "" : "STAND_LENGTH=" + main);
        WriteBytes(SystemDir() / "KxConfig.ini",
                   config.empty() ? "[ｵﾌﾟｼｮﾝ]\n" : "[ｵﾌﾟｼｮﾝ]\nSTAND_LENGTH=" + config + "\n");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
};

TEST_F(DuctStandLengthsTest, AsksLengthsOrHeightsAsTheOptionSays)
{
    struct Case {
        const char* what;
        std::string main;
        std::string config;
        int kind;
        std::vector<host::InputEvent> answers;
        int result;
        // lower and upper are the values after the call, which both takes and changes them. The
        // results are their counterparts measured from FL, for the side that was asked; the other
        // side passes its value through.
        double lower, upper, lowerResult, upperResult;
        const wchar_t* prompt;  // part of the transcript; null: nothing asked
    };
    // With FL 2500, lowerResult is 2500 - lower and upperResult is upper - 2500 for a side that is
    // asked. Heights: Enter keeps -1200 and gives 3700. Lengths: Enter takes 2500 + 1200 = 3700 as
    // the lower length, whose result is -1200 again, and a typed 800 gives 1700. Kind 1 asks for
    // the lower side, kind 2 for the upper, kind 3 for both.
    const Case cases[] = {
        {"ON in the settings file, none in KxConfig.ini: nothing asked", "ON", "", 1, {}, 0,
         -1200, 4000, -1200, 4000, nullptr},
        {"missing: nothing asked", "", "ON", 1, {}, 0, -1200, 4000, -1200, 4000, nullptr},
        {"heights, kind 1, Enter", "ON", "ON,H", 1, {host::EnterKey{}}, 2, -1200, 4000, 3700,
         4000, L"下高さ[Enter:高さ-1200] <-1200.00>:"},
        {"heights, kind 2, a number", "ON", "ON,H", 2, {host::TypedText{L"3000"}}, 2, -1200,
         3000, -1200, 500, L"上高さ[Enter:高さ4000] <4000.00>:"},
        {"lengths, kind 3, Enter twice", "ON", "ON", 3, {host::EnterKey{}, host::EnterKey{}}, 1,
         3700, 1500, -1200, -1000, L"下長さ"},
        {"lengths, kind 1, a number, then cancel keeps the value", "ON", "ON", 1,
         {host::TypedText{L"800"}}, 1, 800, 4000, 1700, 4000, L"下長さ"},
        {"lengths, kind 2, cancelled", "ON", "ON", 2, {host::EscapeKey{}}, 1, -1200, 4000,
         -1200, 1500, L"上長さ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseOption(c.main, c.config);
        // Transcript and input queue are shared by all cases: an old prompt would satisfy a later
        // search, and an answer left unread would go to the next question.
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        for (const host::InputEvent& answer : c.answers)
            host::InputQueue::Get().Push(answer);
        Palette().m_strFL = L"2500";
        // The results start at 0, so the -1200 and 4000 expected where nothing is asked show that
        // they are written even then.
        double lower = -1200, upper = 4000, lowerResult = 0, upperResult = 0;
        EXPECT_EQ(Palette().AskStandLengths(c.kind, lower, upper, lowerResult, upperResult),
                  c.result);
        EXPECT_DOUBLE_EQ(lower, c.lower);
        EXPECT_DOUBLE_EQ(upper, c.upper);
        EXPECT_DOUBLE_EQ(lowerResult, c.lowerResult);
        EXPECT_DOUBLE_EQ(upperResult, c.upperResult);
        const std::wstring said = host::Transcript::Get().Text();
        // The return value alone does not show whether the user was asked, so the transcript is
        // searched: for no prompt at all, or for the wording of the expected one.
        if (c.prompt == nullptr)
            EXPECT_EQ(said.find(L"Enter:"), std::wstring::npos);
        else
            EXPECT_NE(said.find(c.prompt), std::wstring::npos) << host::ToUtf8(said);
    }
}

}  // namespace
}  // namespace tarvo::testing
