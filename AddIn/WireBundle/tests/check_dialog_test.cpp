// The check dialog "設定確認" of both builds as a user runs it: one window at a time, pure red
// again after a close, its place beside or over the owner, the colour swatch, and its two
// buttons running the check and the recovery.
#include "AddIn/WireBundle/common/check_dialog.h"

#include "AddIn/WireBundle/common/color_marks.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/ui/aci_match.h"
#include "host/ui/screen_metrics.h"
#include "host/ui/window_render.h"

namespace {

namespace fs = std::filesystem;
using wirebundle::BuildKind;

class CheckDialog : public wirebundle_test::WireBundleFixture {
protected:
    void TearDown() override
    {
        // The check dialog is released before the window it was opened over is destroyed.
        wirebundle::ReleaseCheckDialog();
        m_owner.reset();
        WireBundleFixture::TearDown();
    }
    // A window standing for the main dialog, at the screen rectangle given.
    host::Window* Owner(host::RectPx at)
    {
        // Replaces the previous owner and thereby destroys it, so a check dialog opened over that
        // one has to be released first.
        m_owner = std::make_unique<host::Dialog>(host::DialogTemplate{.id = 900,
                                                                      .caption = L"owner",
                                                                      .style = host::style::kPopup,
                                                                      .rectDlu = {0, 0, 100, 80}});
        EXPECT_TRUE(m_owner->CreateModeless(nullptr));
        EXPECT_TRUE(m_owner->Handle().Place(at));
        return m_owner.get();
    }
    static void Press(CCheckDlg& dialog, int control)
    {
        EXPECT_TRUE(dialog.ApplyAction(host::UiAction{.controlId = control}));
    }

    std::unique_ptr<host::Dialog> m_owner;
};

// Changes the colour, reopens without closing and then closes, to tell a reused window, which
// keeps its state, from a new one, which starts red.
TEST_F(CheckDialog, ASecondOpenReusesTheWindowAndAReopenIsRedAgain)
{
    const BuildKind build = BuildKind::General;
    host::Window* owner = Owner({100, 100, 300, 260});
    CCheckDlg* dialog = wirebundle::OpenCheckDialog(build, owner);
    ASSERT_NE(dialog, nullptr);
    // The expected index is looked up from pure red instead of being written as a number, so it
    // follows the host's own colour matching.
    const std::wstring red = std::to_wstring(host::NearestColorIndex({255, 0, 0}));
    EXPECT_EQ(dialog->MarkingText(), red);
    EXPECT_EQ(dialog->Handle().Text(), L"設定確認");
    EXPECT_EQ(host::RenderWindowToPng(dialog->Handle(), host::PathToText(Folder() / "check.png")),
              host::Status::Ok);
    // The answer is queued before the press, because the colour prompt opened by the swatch takes
    // it from the queue.
    host::InputQueue::Get().Push(host::ColorAnswer{3});
    Press(*dialog, wirebundle::CheckDialogIdsOf(build).swatch);
    EXPECT_EQ(dialog->MarkingText(), L"3");
    EXPECT_EQ(dialog->MarkingRgb(), wirebundle::ColorIndexToRgb(3));
    host::InputQueue::Get().Push(host::ColorAnswer{});  // cancelled: the colour stays
    Press(*dialog, wirebundle::CheckDialogIdsOf(build).swatch);
    EXPECT_EQ(dialog->MarkingText(), L"3");
    // Comparing pointers proves that the same dialog came back, not merely one that looks alike.
    EXPECT_EQ(wirebundle::OpenCheckDialog(build, owner), dialog) << "one window at a time";

    EXPECT_TRUE(
        dialog->ApplyAction(host::UiAction{.verb = host::UiVerb::Close, .value = host::kIdCancel}));
    // Closing must also clear the current-dialog pointer, or the next open would return the closed
    // window.
    EXPECT_EQ(wirebundle::CurrentCheckDialog(), nullptr);
    CCheckDlg* again = wirebundle::OpenCheckDialog(build, owner);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->MarkingText(), red);
}

// Checks positions from the dialog's measured size, so the expectations hold whatever size the
// window gets on this screen.
TEST_F(CheckDialog, EachBuildPlacesItsDialogByTheOwner)
{
    const host::SizePx screen = host::ScreenSizePx();
    struct Case {
        const char* what;
        BuildKind build;
        host::RectPx owner;
    };
    const Case cases[] = {
        {"general, room on the right", BuildKind::General, {100, 100, 300, 260}},
        {"general, near the right edge",
         BuildKind::General,
         {screen.cx - 250, 100, screen.cx - 50, 260}},
        {"customer, centred", BuildKind::Customer, {100, 100, 500, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCheckDlg* dialog = wirebundle::OpenCheckDialog(c.build, Owner(c.owner));
        ASSERT_NE(dialog, nullptr);
        const host::RectPx at = dialog->Handle().ScreenRect();
        const int width = at.right - at.left, height = at.bottom - at.top;
        if (c.build == BuildKind::Customer) {
            // Half of the spare width goes on each side: with the owner at 100 to 500, a dialog
            // 200 wide would start at 100 + (400 - 200) / 2 = 200.
            EXPECT_EQ(at.left, c.owner.left + (c.owner.right - c.owner.left - width) / 2);
            EXPECT_EQ(at.top, c.owner.top + (c.owner.bottom - c.owner.top - height) / 2);
        } else if (c.owner.right + width < screen.cx) {
            // Strictly less than the screen width: a dialog that would end exactly at the edge is
            // expected on the left instead.
            EXPECT_EQ(at.left, c.owner.right);
            EXPECT_EQ(at.top, c.owner.top);
        } else {
            // On the left it is the dialog's right edge that meets the owner, so its own left edge
            // depends on its width.
            EXPECT_EQ(at.right, c.owner.left);
            EXPECT_EQ(at.top, c.owner.top);
        }
        // Needed before the next pass, where Owner destroys this window and the dialog must be
        // opened afresh to be placed again.
        wirebundle::ReleaseCheckDialog();
    }
}

// Takes one piece with trunk number "-" through both buttons for each build: colour 4 turns to the
// index nearest pure red, then returns to 4.
TEST_F(CheckDialog, RunMarksInTheChosenColourAndClearRestores)
{
    for (BuildKind build : {BuildKind::General, BuildKind::Customer}) {
        SCOPED_TRACE(build == BuildKind::General ? "general" : "customer");
        const host::ObjectId piece = Piece(L"RT-001", 0, 0, wirebundle_test::WiringItems(L"-"));
        SetColor(piece, 4);
        CCheckDlg* dialog = wirebundle::OpenCheckDialog(build, Owner({100, 100, 300, 260}));
        ASSERT_NE(dialog, nullptr);
        // The control numbers are asked for per build, so the same presses work on either dialog.
        const wirebundle::CheckDialogIds ids = wirebundle::CheckDialogIdsOf(build);
        Press(*dialog, ids.run);
        EXPECT_EQ(ColorOf(piece), host::NearestColorIndex({255, 0, 0}));
        Press(*dialog, ids.clear);
        EXPECT_EQ(ColorOf(piece), 4);
        // The dialog answers 1 to the keep-focus message, and it must still do so after both
        // buttons have been used.
        EXPECT_EQ(host::Send(dialog->Handle(), host::msg::kKeepFocus), 1);
        wirebundle::ReleaseCheckDialog();
    }
}

}  // namespace
