// The section settings dialog (541): what it stores in KxConfig.ini at OK, also at a failed OK,
// the defaults from the drawing's floor, the symbol group with its files, the letter and scale
// 断面記号作成 needs, the reduced form for the add-in interface and the results the section core
// acts on.
#include "tarvo/routeedit/section/section_with_dialog.h"

#include "tarvo/routeedit/section/section_with_start.h"
#include "tarvo/routeedit/section/tests/basin_route_fixture.h"
#include "tarvo/pipe/common/pipe_section_state.h"

#include "kxcomn/data/settings.h"
#include "tarvo/common/settings_access.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

namespace secwith_ids = section_with;

// Tests queue the answers with On, build a CSecWith or call RunSectionWithDialog, and compare the
// outcome with the settings, the message boxes and the remembered choices. The dialog object loads
// its values when it is constructed, so settings, floor record and symbol files have to be in
// place before that. The pipe section state and the section memory outlive a dialog, so the
// fixture resets both before and after each test.
class SectionSettingsDialogTest : public BasinRouteTest {
protected:
    void SetUp() override
    {
        // Stops here if the base fixture failed, since the resets and the tests build on it.
        ASSERT_NO_FATAL_FAILURE(BasinRouteTest::SetUp());
        section::ResetPipeSectionState();
        section_with::ResetSectionWithMemory();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the shared state first, the base fixture last.
        section::ResetPipeSectionState();
        section_with::ResetSectionWithMemory();
        BasinRouteTest::TearDown();
    }
    // Symbols on, with the symbol files of the sample data but those left out.
    void UseSymbols(std::initializer_list<const char*> leftOut = {})
    {
        // The symbol group needs this setting as well as the files.
        UseSettingsText("", "SECTION_KIGO=1,ON");
        const fs::path from = fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("断面生成");
        const fs::path to = SystemDir() / fs::u8path("断面生成");
        fs::create_directories(to);
        // The names are read as UTF-8 by u8path, and leftOut has to spell them exactly as here to
        // match.
        for (const char* file : {"断面記号.csv", "断面記号左.dxf", "断面記号右.dxf"}) {
            bool skip = false;
            for (const char* out : leftOut)
                skip = skip || std::string(out) == file;
            // Overwriting lets a test call this repeatedly. A left-out file is just not copied;
            // one from an earlier call in the same test would stay.
            if (!skip)
                fs::copy_file(from / fs::u8path(file), to / fs::u8path(file),
                              fs::copy_options::overwrite_existing);
        }
    }
    // Queues one answer for this dialog's template. A click needs no value, a check takes an int,
    // and typed or selected text a wide string.
    static void On(int control, host::UiVerb verb,
                   std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{
            .windowId = secwith_ids::kTemplateId, .controlId = control, .verb = verb, .value = value});
    }
    static std::wstring Config(const wchar_t* key)
    {
        return KxComn_readConfig(nullptr, L"SECTION", key);
    }
    // Gives the boxes of the whole transcript, not just those of the last run, so a count has to
    // be taken before a later run can add to it.
    std::vector<std::wstring> Messages()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(SectionSettingsDialogTest, OkStoresTheLowerLimitTheDirectionAndTheTextSize)
{
    On(secwith_ids::kLowerRangeEdit, host::UiVerb::Set, std::wstring(L"1200.7"));
    On(secwith_ids::kTextSizeEdit, host::UiVerb::Set, std::wstring(L"2.50"));
    On(secwith_ids::kDirectionCombo, host::UiVerb::Select, std::wstring(L"→"));
    On(host::kIdOk, host::UiVerb::Click);
    CSecWith dialog;
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    // The stored limit loses its fraction, while the dialog's own value below keeps 1200.7.
    EXPECT_EQ(Config(L"BOTTOM"), L"1200");
    EXPECT_EQ(Config(L"TXHEIGHT"), L"2.5");
    EXPECT_EQ(Config(L"DIRCTION"), L"→");
    EXPECT_EQ(dialog.m_directionCode, L"D");
    EXPECT_DOUBLE_EQ(dialog.m_values.lowerRange, 1200.7);

    // The next run starts from what was stored.
    On(host::kIdCancel, host::UiVerb::Click);
    // The values are checked before RunModal, as the constructor has already read them. The run
    // that follows uses up the queued Cancel.
    CSecWith again;
    EXPECT_DOUBLE_EQ(again.m_values.lowerRange, 1200.0);
    EXPECT_DOUBLE_EQ(again.m_values.textSize, 2.5);
    (void)again.RunModal();
}

TEST_F(SectionSettingsDialogTest, AFailedOkStoresTheSettingsKeepsWhatWasTypedAndTakesNothing)
{
    On(secwith_ids::kLowerRangeEdit, host::UiVerb::Set, std::wstring(L"1500"));
    On(secwith_ids::kTextSizeEdit, host::UiVerb::Set, std::wstring(L"0.05"));  // below 0.1
    // This OK is refused and leaves the dialog open, so the Cancel after it is what ends the run.
    On(host::kIdOk, host::UiVerb::Click);
    On(host::kIdCancel, host::UiVerb::Click);
    CSecWith failed;
    ASSERT_EQ(failed.RunModal(), host::kIdCancel);
    EXPECT_EQ(Config(L"BOTTOM"), L"1500") << "stored before the check";
    EXPECT_EQ(Config(L"TXHEIGHT"), L"0.05");
    // 1200 is the value the dialog started with; the 1500 went to the settings but not into
    // m_values.
    EXPECT_DOUBLE_EQ(failed.m_values.lowerRange, 1200.0) << "nothing taken half-way";
    EXPECT_EQ(Messages().size(), 1u) << "the range is said once";

    // The typed values stay in the boxes: mending the one out of range is enough.
    On(secwith_ids::kTextSizeEdit, host::UiVerb::Set, std::wstring(L"0.05"));
    On(secwith_ids::kLowerRangeEdit, host::UiVerb::Set, std::wstring(L"1700"));
    On(host::kIdOk, host::UiVerb::Click);
    // Only the text size is typed again after the refused OK. The 1700 has to survive in its box,
    // or the second OK would not return it.
    On(secwith_ids::kTextSizeEdit, host::UiVerb::Set, std::wstring(L"2.5"));
    On(host::kIdOk, host::UiVerb::Click);
    CSecWith mended;
    ASSERT_EQ(mended.RunModal(), host::kIdOk);
    EXPECT_DOUBLE_EQ(mended.m_values.lowerRange, 1700.0);
    EXPECT_DOUBLE_EQ(mended.m_values.textSize, 2.5);
    EXPECT_EQ(Config(L"TXHEIGHT"), L"2.5");
}

TEST_F(SectionSettingsDialogTest, WithoutAProjectTheUpperLimitIsTheFloorsAndTheCeiling2700)
{
    ASSERT_NO_FATAL_FAILURE(Frame());
    // The second string of the floor record, 3500, becomes the upper limit. The record is written
    // before the dialog is constructed, which is when it is read.
    ASSERT_EQ(hostutil::WriteXDataStrings(m_frame, L"KX_FLOOR", {L"2F", L"3500"}),
              hostutil::XDataWrite::Written);
    CSecWith floor;
    EXPECT_DOUBLE_EQ(floor.m_values.upperRange, 3500.0);
    EXPECT_DOUBLE_EQ(floor.m_values.ceiling, 2700.0);
    EXPECT_DOUBLE_EQ(floor.m_values.lowerRange, 1200.0);
    EXPECT_DOUBLE_EQ(floor.m_values.textSize, 2.0);
}

// The dialog's width and its symbol separator's left edge as the dialog opened.
class WidthReadingDialog : public CSecWith {
public:
    bool OnInit() override
    {
        // The base call comes first because it cuts the dialog; measured earlier, the right edge
        // would be that of the full width.
        const bool result = CSecWith::OnInit();
        right = Handle().ScreenRect().right;
        separatorLeft = Item(secwith_ids::kSymbolSeparator).ScreenRect().left;
        return result;
    }
    // The two start values differ, so the comparison for equal edges fails if OnInit never ran.
    int right = 0;
    int separatorLeft = -1;
};

TEST_F(SectionSettingsDialogTest, AMissingSymbolFileIsSaidOnceAndTheDialogIsCut)
{
    // One missing file is enough to turn the whole group off: the left symbol is there, yet its
    // path stays empty below.
    UseSymbols({"断面記号右.dxf"});
    On(secwith_ids::kMakeMarkButton, host::UiVerb::Click);  // refused: the group is off
    On(host::kIdCancel, host::UiVerb::Click);
    WidthReadingDialog dialog;
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
    EXPECT_EQ(dialog.right, dialog.separatorLeft) << "cut at the separator";
    const std::vector<std::wstring> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    // The message names the symbol with the extension .dwg, although the sample files are .dxf.
    EXPECT_EQ(messages[0], SystemFolder() + L"\\断面生成\\断面記号右.dwg" + L"が見つかりません。");
    EXPECT_TRUE(dialog.m_leftSymbolPath.empty());
}

TEST_F(SectionSettingsDialogTest, MakingASymbolNeedsALetterAndAScale)
{
    UseSymbols();
    {
        On(host::kIdCancel, host::UiVerb::Click);
        // A run with all the files comes first for comparison and shows no message, so the count
        // below covers the refused click alone.
        WidthReadingDialog whole;
        (void)whole.RunModal();
        EXPECT_GT(whole.right, whole.separatorLeft) << "with its files the dialog is whole";
    }
    // An emptied scale makes the button show a message and leave the dialog open, so a Cancel has
    // to follow.
    On(secwith_ids::kMarkScaleCombo, host::UiVerb::Set, std::wstring(L""));
    On(secwith_ids::kMakeMarkButton, host::UiVerb::Click);
    On(host::kIdCancel, host::UiVerb::Click);
    CSecWith withoutScale;
    EXPECT_EQ(withoutScale.RunModal(), host::kIdCancel);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], L"縮尺の設定がされていません。");
    EXPECT_TRUE(section_with::SectionWithMemories().SectionSymbolLetter.empty())
        << "nothing is remembered";

    On(secwith_ids::kLetterCombo, host::UiVerb::Select, std::wstring(L"B"));
    On(secwith_ids::kMarkScaleCombo, host::UiVerb::Select, std::wstring(L"50"));
    On(secwith_ids::kMakeMarkButton, host::UiVerb::Click);
    SectionWithChoices choices;
    // With letter and scale chosen the same button ends the dialog, so no OK or Cancel is queued
    // after it.
    EXPECT_EQ(RunSectionWithDialog(choices), SectionWithStart::MarkCommandQueued);
    EXPECT_EQ(section_with::SectionWithMemories().SectionSymbolLetter, L"B");
    EXPECT_EQ(section_with::SectionWithMemories().SectionSymbolScale, L"50");
    // The path of the left symbol is handed on in the fourth of the mark texts.
    EXPECT_EQ(section::PipeSections().markTexts[3], SystemFolder() + L"\\断面生成\\断面記号左.dwg");
}

TEST_F(SectionSettingsDialogTest, EachButtonGivesTheResultTheSectionCoreActsOn)
{
    struct Case {
        const char* name;
        int button;
        SectionWithStart start;
    };
    const Case cases[] = {
        {"OK", host::kIdOk, SectionWithStart::FromPoints},
        {"断面記号作成", secwith_ids::kMakeMarkButton, SectionWithStart::MarkCommandQueued},
        {"生成（記号）", secwith_ids::kFromMarkButton, SectionWithStart::FromMark},
        {"Cancel", host::kIdCancel, SectionWithStart::Ended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The files are there for every row, as two of the buttons belong to the symbol group. No
        // letter or scale is chosen, so what the dialog starts with has to be enough for 断面記号作成.
        UseSymbols();
        On(c.button, host::UiVerb::Click);
        SectionWithChoices choices;
        EXPECT_EQ(RunSectionWithDialog(choices), c.start);
    }
    // 生成（記号） remembers the side of the symbol texts.
    EXPECT_EQ(section_with::SectionWithMemories().SectionTextSide, 1);
    // Without a choice the side was 1; the upper side is remembered as 0, replacing the earlier
    // value.
    On(secwith_ids::kUpperSideRadio, host::UiVerb::Check, 1);
    On(secwith_ids::kFromMarkButton, host::UiVerb::Click);
    SectionWithChoices choices;
    EXPECT_EQ(RunSectionWithDialog(choices), SectionWithStart::FromMark);
    EXPECT_EQ(section_with::SectionWithMemories().SectionTextSide, 0);
}

TEST_F(SectionSettingsDialogTest, TheReducedFormOffersNoArbitraryDirectionAndNoSymbols)
{
    UseSymbols();
    // The flag has to be set before the dialog runs. The symbols are switched on as well, so it is
    // the flag and not a missing file that takes them away.
    section::PipeSections().addinSectionFlag = 1;
    On(secwith_ids::kDirectionCombo, host::UiVerb::Select, std::wstring(L"任意"));
    // If this click were accepted the run would end with MarkCommandQueued; it has no effect, and
    // the OK after it gives FromPoints.
    On(secwith_ids::kMakeMarkButton, host::UiVerb::Click);
    On(host::kIdOk, host::UiVerb::Click);
    SectionWithChoices choices;
    EXPECT_EQ(RunSectionWithDialog(choices), SectionWithStart::FromPoints);
    EXPECT_EQ(choices.letter, L"A") << "任意 is not among the directions";
}

}  // namespace
}  // namespace tarvo::testing
