// The tooltip combo and list boxes on the test dialog, under the host's virtual clock: a text
// that fits shows no tip, the drop-down button hides it, a long entry shows its tip over it until
// a timer period after the pointer left, and the drop-down list's width follows its entries.
#include "AddIn/KXProject/tests/project_controls_dialog.h"

#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/ui/clock.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/screen_metrics.h"
#include "host/ui/system_colors.h"
#include "host/ui/tool_tip.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kxproject::testing;

const std::wstring kLongEntry = L"亜鉛鉄板スパイラルダクト（保温付き・屋外用）";

class TipBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        ASSERT_TRUE(dialog.Open());
        for (const wchar_t* entry : {L"角", L"丸"})
            (void)dialog.tipCombo.AddString(entry);
        (void)dialog.tipCombo.AddString(kLongEntry);
        for (const wchar_t* entry : {L"亜鉛鉄板", L"SUS"})
            (void)dialog.tipList.AddString(entry);
        (void)dialog.tipList.AddString(kLongEntry);
    }
    void TearDown() override { host::ResetProcessState(); }

    // Moves the pointer to a client point of the control, as the pump would tell it.
    static void MoveOver(host::WindowHandle control, host::PointPx client)
    {
        host::MoveCursorTo(control.ToScreen(client));
        (void)host::Send(control, host::msg::kMouseMove, 0, host::MakeLParam(client.x, client.y));
    }
    static void Wait(std::uint64_t ms)
    {
        host::AdvanceClock(ms);
        host::PumpUntilIdle();
    }
    host::WindowHandle Combo() const { return dialog.tipCombo.Handle(); }
    host::WindowHandle List() const { return dialog.tipList.Handle(); }

    ProjectControlsDialog dialog;
};

TEST_F(TipBoxesTest, AFittingSelectionShowsNoTipAndALongOneShowsItOverTheField)
{
    (void)dialog.tipCombo.SetSelection(0);
    MoveOver(Combo(), {10, 8});
    EXPECT_FALSE(dialog.tipCombo.Tip().IsShown());
    (void)dialog.tipCombo.SetSelection(2);
    MoveOver(Combo(), {10, 8});
    ASSERT_TRUE(dialog.tipCombo.Tip().IsShown());
    const host::WindowHandle tip = dialog.tipCombo.Tip().Handle();
    EXPECT_EQ(tip.Text(), kLongEntry);
    const host::PointPx corner = Combo().ToScreen({0, 0});
    EXPECT_EQ(tip.ScreenRect().TopLeft(), (host::PointPx{corner.x + 1, corner.y + 3}));
    EXPECT_EQ(host::RgbFromValue(
                  static_cast<std::uint32_t>(host::Send(tip, host::msg::kToolTipGetBackColor))),
              host::SystemColor(host::sys_color::kWindow))
        << "the combo has no focus: window colours";
}

TEST_F(TipBoxesTest, ThePointerOnTheDropButtonHidesTheTipAndLeavingEndsItOnTheTimer)
{
    (void)dialog.tipCombo.SetSelection(2);
    MoveOver(Combo(), {10, 8});
    ASSERT_TRUE(dialog.tipCombo.Tip().IsShown());
    const int right = Combo().ClientRect().right;
    MoveOver(Combo(), {right - 3, 8});
    EXPECT_FALSE(dialog.tipCombo.Tip().IsShown()) << "the drop-down button";

    MoveOver(Combo(), {10, 8});
    ASSERT_TRUE(dialog.tipCombo.Tip().IsShown());
    host::MoveCursorTo({1000, 900});  // left without a move message to the combo
    Wait(40);
    EXPECT_TRUE(dialog.tipCombo.Tip().IsShown()) << "before the timer";
    Wait(40);
    EXPECT_FALSE(dialog.tipCombo.Tip().IsShown()) << "within 80 ms";
}

TEST_F(TipBoxesTest, ALongListEntryShowsItsTipOverItUntilThePointerLeavesOrTheListCloses)
{
    const host::RectPx longRow = dialog.tipList.ItemRect(2).value();
    MoveOver(List(), {5, dialog.tipList.ItemRect(0)->top + 2});
    EXPECT_FALSE(dialog.tipList.Tip().IsShown()) << "a short entry";
    MoveOver(List(), {5, longRow.top + 2});
    ASSERT_TRUE(dialog.tipList.Tip().IsShown());
    const host::WindowHandle tip = dialog.tipList.Tip().Handle();
    EXPECT_EQ(tip.Text(), kLongEntry);
    EXPECT_EQ(tip.ScreenRect().TopLeft(), List().ToScreen(longRow.TopLeft()));
    EXPECT_EQ(tip.Style() & host::style::kBorder, 0u);

    const std::string out = KX_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(out);
    EXPECT_EQ(host::RenderWindowWithPopupsToPng(dialog.Handle(),
                                                host::FromUtf8(out + "/project_list_tip.png")),
              host::Status::Ok);

    (void)List().Show(host::ShowCommand::Hide);  // the list closes, the pointer still over it
    Wait(80);
    EXPECT_FALSE(dialog.tipList.Tip().IsShown());
}

TEST_F(TipBoxesTest, TheDropDownListKeepsTheComboWidthUnlessAnEntryIsWider)
{
    const int comboWidth = Combo().ClientRect().Width();
    const int scrollBar = host::SystemMetric(host::metric::kVerticalScrollBarWidth);
    dialog.tipCombo.OnDropDown();
    EXPECT_GT(dialog.tipCombo.DroppedWidth(), comboWidth);
    EXPECT_EQ(dialog.tipCombo.DroppedWidth(), kxcomn::TextWidthIn(Combo(), kLongEntry) + scrollBar);
    dialog.tipCombo.SetDigitAllowance(true);  // as the multiple-wiring pattern editor's lists
    dialog.tipCombo.OnDropDown();
    EXPECT_EQ(dialog.tipCombo.DroppedWidth(), kxcomn::TextWidthIn(Combo(), kLongEntry) + scrollBar +
                                                  kxcomn::TextWidthIn(Combo(), L"0") + 3);
    dialog.tipCombo.SetDigitAllowance(false);
    (void)dialog.tipCombo.DeleteString(2);
    dialog.tipCombo.ShowDropDown(true);  // opening widens it again, now to the combo's width
    EXPECT_EQ(dialog.tipCombo.DroppedWidth(), comboWidth);
}

}  // namespace
