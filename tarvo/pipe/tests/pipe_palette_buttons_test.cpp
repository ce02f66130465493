// The pipe palette's command buttons as the user presses them: the command each one queues with
// how it is queued, the level changes and their plus/minus swap, the 45-degree requests and the
// R and real-size checks remembered in the configuration.
#include "pipe_palette_fixture.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/palette/pipe_view_riser_popup.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/file_cache.h"
#include "host/ui/input_queue.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>

namespace tarvo::testing {
namespace {

namespace ids = pipe_ids;

// Presses the palette's buttons by sending it the command message of a click, then reads the
// effect in the document's pending strings, the palette's fields and controls, or the ROUTE
// section of the configuration. The message only reports a press, so a check box has to be given
// its new state beforehand. TakeQueued empties the pending strings as it reads them, which lets a
// test look at one press at a time. The plus/minus mode and the palette outlast a test and are
// reset in TearDown.
class PipePaletteButtonsTest : public PipePaletteTest {
protected:
    void TearDown() override
    {
        AddInSettings().plusMinusMode = 0;
        pipe::ResetPipePalette();
        PipePaletteTest::TearDown();
    }
    // Packs the control id and the click notification into one parameter and passes the control's
    // handle in the other. It does not toggle a check box.
    void Press(int id)
    {
        (void)host::Send(Palette().Handle(), host::msg::kCommand,
                         host::MakeWParam(id, host::notify::kButtonClicked),
                         Control(id).AsLParam());
    }
    // State first, then the press, because the palette's handler must find the new state in the
    // control.
    void Check(int id, bool on)
    {
        duct::controls::SetCheck(Control(id), on);
        Press(id);
    }
    struct Queued {
        std::wstring text;
        bool activate = false;
        bool wrapUp = false;
    };
    // Copies the text and the two options before clearing, so that the next call returns only what
    // was queued since.
    std::vector<Queued> TakeQueued()
    {
        std::vector<Queued> queued;
        for (const auto& pending : doc->PendingStrings())
            queued.push_back(
                {pending.text, pending.options.activate, pending.options.wrapUpInactive});
        doc->PendingStrings().clear();
        return queued;
    }
    std::wstring Route(const wchar_t* key) const
    {
        // The marker keeps a key that was not written apart from one written with an empty value.
        return ReadKey(ConfigFile(), L"ROUTE", key).value_or(L"<none>");
    }
};

TEST_F(PipePaletteButtonsTest, EachCommandButtonQueuesItsCommandAsTheOthersDo)
{
    struct Case {
        const wchar_t* kind;
        int id;
        const wchar_t* command;
        bool activate;
        bool wrapUp;
    };
    // The parts button is the one whose command depends on the kind, hence its two rows. The draw
    // button alone activates the document and does without the wrap-up. The blank closing each
    // command is part of the expected text.
    const Case cases[] = {
        {L"配管", ids::kPartsButton, L"KX_PIPE_PARTS ", false, true},
        {L"電線管", ids::kPartsButton, L"KX_PIPE_WPARTS ", false, true},
        {L"配管", ids::kDirectionButton, L"KX_PIPE_DIRCHG ", false, true},
        {L"配管", ids::kReplaceButton, L"KX_PIPE_CHANGE ", false, true},
        {L"配管", ids::kRConnectButton, L"KX_RCONNECT ", false, true},
        {L"配管", ids::kPartitionButton, L"KX_PIPE_PARTITION ", false, true},
        {L"配管", ids::kHeightPickButton, L"KX_PIPE_HEIGHT ", false, true},
        {L"配管", ids::kDrawButton, L"KX_MAKE_PIPE ", true, false},
    };
    for (const Case& c : cases) {
        // Opened for each case because the kind is chosen on opening. The queue is emptied
        // afterwards, so only the press is counted.
        OpenPalette(c.kind);
        (void)TakeQueued();
        Press(c.id);
        const std::vector<Queued> queued = TakeQueued();
        ASSERT_EQ(queued.size(), 1u) << c.id;
        EXPECT_EQ(queued[0].text, c.command) << c.id;
        EXPECT_EQ(queued[0].activate, c.activate) << c.id;
        EXPECT_EQ(queued[0].wrapUp, c.wrapUp) << c.id;
    }
}

TEST_F(PipePaletteButtonsTest, TheLevelButtonsMoveTheHeightBy500AndAskForTheirChange)
{
    CPipeView& palette = OpenPalette();
    palette.m_strHeight = L"1000";
    Press(ids::kLevelButtons[0]);
    EXPECT_EQ(palette.m_strHeight, L"1500");
    EXPECT_EQ(Chosen(ids::kHeightList), L"1500");
    EXPECT_EQ(palette.m_nLevelChange, 3);
    // Two steps down from 1500 give 500. The change code is 3 after a step up and 4 after a step
    // down.
    Press(ids::kLevelButtons[1]);
    Press(ids::kLevelButtons[1]);
    EXPECT_EQ(palette.m_strHeight, L"500");
    EXPECT_EQ(palette.m_nLevelChange, 4);
    EXPECT_TRUE(TakeQueued().empty()) << "a level change queues no command";
}

TEST_F(PipePaletteButtonsTest, InPlusMinusModeEachLevelButtonActsAsItsOpposite)
{
    CPipeView& palette = OpenPalette();
    palette.m_strHeight = L"1000";
    AddInSettings().plusMinusMode = 1;
    // The first button normally raises. With the mode on it lowers, 1000 to 500, and leaves the
    // code of a step down.
    Press(ids::kLevelButtons[0]);
    EXPECT_EQ(palette.m_strHeight, L"500");
    EXPECT_EQ(palette.m_nLevelChange, 4);
    // The press must not leave the mode altered, or the next button would act the wrong way round.
    EXPECT_EQ(AddInSettings().plusMinusMode, 1) << "the mode is given back";
    Press(ids::kLevelButtons[3]);
    EXPECT_EQ(palette.m_nLevelChange, 1) << "45 down acts as 45 up";
    // A 45-degree request records the height at the moment of the press, here the 500 left by the
    // step before.
    EXPECT_EQ(palette.m_str45Height, L"500");
    AddInSettings().plusMinusMode = 0;
    palette.m_strHeight = L"2000";
    // The same button with the mode off gives its own code 2 and records the height just set.
    Press(ids::kLevelButtons[3]);
    EXPECT_EQ(palette.m_nLevelChange, 2);
    EXPECT_EQ(palette.m_str45Height, L"2000");
}

TEST_F(PipePaletteButtonsTest, TheRAndRealSizeChecksAreRemembered)
{
    CPipeView& palette = OpenPalette();
    Check(ids::kRDrawingCheck, true);
    // The two checks are stored differently: RPIPE as 1 or 0, SDETAIL as ON or OFF.
    EXPECT_EQ(Route(L"RPIPE"), L"1");
    EXPECT_TRUE(Visible(ids::kRadiusList));
    EXPECT_FALSE(Visible(ids::kShapeList));
    Check(ids::kRDrawingCheck, false);
    EXPECT_EQ(Route(L"RPIPE"), L"0");
    EXPECT_FALSE(Visible(ids::kRadiusList));
    EXPECT_TRUE(Visible(ids::kShapeList));

    // A scale other than 1 is set first, so that both the switch to 1 and the return to 50 can be
    // seen.
    CPipeView_SetDrawingScale(palette, 50.0);
    Check(ids::kRealSizeCheck, true);
    EXPECT_EQ(Route(L"SDETAIL"), L"ON");
    EXPECT_DOUBLE_EQ(palette.m_dDrawingScale, 1.0) << "real size draws at scale 1";
    Check(ids::kRealSizeCheck, false);
    EXPECT_EQ(Route(L"SDETAIL"), L"OFF");
    EXPECT_DOUBLE_EQ(palette.m_dDrawingScale, 50.0) << "and gives the scale back";
}

TEST_F(PipePaletteButtonsTest, TheRiserPopupsPickedNameSetsTheConnectionModeCentreFirst)
{
    const fs::path folder = SystemDir() / "立管接続" / "配管";
    // Adds a name that contains both 上 and 中, to show which one decides. The file must exist
    // before the button opens the popup, whose rows are matched by name below.
    fs::copy_file(folder / "中.dxf", folder / "上中.dxf");
    CPipeView& palette = OpenPalette();
    Press(ids::kRiserPositionButton);
    ASSERT_TRUE(palette.m_riserPopup);
    CMyListCtrl& list = *palette.m_riserPopup;
    // Finds a row by its name, so the test does not depend on the popup's order. An unknown name
    // gives -1.
    const auto row = [&](const std::wstring& name) {
        for (int i = 0; i < list.RowCount(); ++i)
            if (list.Rows()[static_cast<std::size_t>(i)] == name)
                return i;
        return -1;
    };
    ASSERT_GE(row(L"下"), 0);
    (void)list.PopupButtonDown(row(L"下"));
    EXPECT_EQ(palette.m_nRiserConnection, 2);
    EXPECT_EQ(Control(ids::kRiserPositionButton).Text(), L"下");
    (void)list.PopupButtonDown(row(L"上中"));
    EXPECT_EQ(palette.m_nRiserConnection, 0) << "中 is looked for first";
    // The button shows the mode's name, not the picked 上中.
    EXPECT_EQ(Control(ids::kRiserPositionButton).Text(), L"中");
    (void)list.PopupButtonDown(row(L"上"));
    EXPECT_EQ(palette.m_nRiserConnection, 1);
    // RowCount() is one past the last valid index, the nearest choice that must change nothing.
    PipeView_OnRiserPopupChoice(palette, list.RowCount());
    EXPECT_EQ(palette.m_nRiserConnection, 1) << "an item outside the list is ignored";
}

TEST_F(PipePaletteButtonsTest, TheSectionRowButtonPressedTwiceFoldsThePaletteBack)
{
    CPipeView& palette = OpenPalette();
    // Taken before the first press, as the size the palette must return to exactly.
    const host::RectPx folded = palette.Handle().PlacedRect();
    EXPECT_EQ(Control(ids::kSectionRowButton).Text(), L"↓");
    Press(ids::kSectionRowButton);
    EXPECT_EQ(Control(ids::kSectionRowButton).Text(), L"↑");
    EXPECT_GT(palette.Handle().PlacedRect().Height(), folded.Height()) << "the row is shown";
    Press(ids::kSectionRowButton);
    EXPECT_EQ(Control(ids::kSectionRowButton).Text(), L"↓");
    EXPECT_EQ(palette.Handle().PlacedRect().Height(), folded.Height());
    EXPECT_EQ(palette.Handle().PlacedRect().Width(), folded.Width());
}

TEST_F(PipePaletteButtonsTest, TheContextMenuNeedsTheBossSettingAndAPlanDocument)
{
    CPipeView& palette = OpenPalette();
    palette.m_bBoss = false;
    CSecCtrl::RegisterPlan({doc, {}, {}});
    // Tells whether a menu appeared: the menu takes the queued answer, so one still in the queue
    // means that none was shown. Clearing first keeps an unused answer from an earlier call out of
    // the result.
    const auto rightClick = [&] {
        host::InputQueue::Get().Clear();
        host::InputQueue::Get().Push(host::MenuAnswer{.commandId = 1});
        (void)host::Send(palette.Handle(), host::msg::kContextMenu, 0, 0);
        return host::InputQueue::Get().IsEmpty();
    };
    WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\nボス直付=OFF\n");
    host::ClearFileCache();
    EXPECT_FALSE(rightClick()) << "no menu without ON";
    EXPECT_FALSE(palette.m_bBoss);
    // Here the ON stands after a comma, and the menu is expected with it in that place.
    WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\nボス直付=,ON\n");
    // Needed after each rewrite, otherwise the settings could still be read from the cached
    // contents.
    host::ClearFileCache();
    EXPECT_TRUE(rightClick()) << "the menu took the answer";
    EXPECT_TRUE(palette.m_bBoss);
    // The setting is still ON, so the missing menu comes from the plan registration alone.
    CSecCtrl::Clear();
    EXPECT_FALSE(rightClick()) << "a drawing that is no plan has no menu";
    // The last right click leaves its answer unused, and it must not reach the next test.
    host::InputQueue::Get().Clear();
}

}  // namespace
}  // namespace tarvo::testing
