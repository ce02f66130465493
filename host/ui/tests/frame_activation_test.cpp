// The screen metrics, the activation look of sync-active mini-frames, and the focus a window
// keeps when it becomes active.
#include "host/ui/frame_activation.h"

#include "host/ui/control_bar.h"
#include "host/ui/frame_window.h"
#include "host/ui/screen_metrics.h"
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using FrameActivationTest = UiTest;

TEST_F(FrameActivationTest, ScreenMetricsFollowTheSetting)
{
    EXPECT_EQ(SystemMetric(metric::kScreenWidth), kDefaultScreenSizePx.cx);
    EXPECT_EQ(SystemMetric(metric::kScreenHeight), kDefaultScreenSizePx.cy);
    EXPECT_EQ(SetScreenSizePx({800, 600}), kDefaultScreenSizePx);
    struct Case {
        int index;
        int expected;
    };
    const Case cases[] = {{metric::kScreenWidth, 800},
                          {metric::kScreenHeight, 600},
                          {metric::kVerticalScrollBarWidth, kScrollBarPx},
                          {42, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(SystemMetric(c.index), c.expected);
    }
    SetScreenSizePx({0, -5});
    EXPECT_EQ(ScreenSizePx(), (SizePx{1, 1})) << "a screen has at least one pixel";
}

// A mini-frame with no bar, as a pop-up host uses one.
struct PlainMiniFrame : MiniFrame {
    bool Make(unsigned extraStyle, WindowHandle owner)
    {
        return Create(
            {.style = style::kPopup | extraStyle, .rect = {10, 10, 60, 60}, .parent = owner});
    }
};

TEST_F(FrameActivationTest, ASyncActiveMiniFrameSharesItsOwnersLook)
{
    const WindowHandle owner = MakeTop(style::kPopup | style::kVisible);
    const WindowHandle other = MakeTop(style::kPopup | style::kVisible);
    PlainMiniFrame synced, plain;
    ASSERT_TRUE(synced.Make(style::kMiniFrameSyncActive, owner));
    ASSERT_TRUE(plain.Make(0, owner));
    // A plain top-level window with the same bit is no mini-frame and borrows nothing.
    const WindowHandle lookalike = NewWindow({.className = kRecorderClass,
                                              .style = style::kPopup | style::kMiniFrameSyncActive,
                                              .parent = owner});

    struct Case {
        const char* active;
        WindowHandle activate;
        bool owner, synced, plain, lookalike;
    };
    const Case cases[] = {
        {"the owner", owner, true, true, false, false},
        {"the synced frame", synced.Handle(), true, true, false, false},
        {"the plain frame", plain.Handle(), false, false, true, false},
        {"the look-alike", lookalike, false, false, false, true},
        {"another window", other, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active);
        ASSERT_TRUE(c.activate.Activate());
        EXPECT_EQ(ShowsActive(owner), c.owner);
        EXPECT_EQ(ShowsActive(synced.Handle()), c.synced);
        EXPECT_EQ(ShowsActive(plain.Handle()), c.plain);
        EXPECT_EQ(ShowsActive(lookalike), c.lookalike);
    }
    EXPECT_FALSE(ShowsActive({}));
}

TEST_F(FrameActivationTest, AWindowThatBecomesActiveKeepsAFocusAlreadyInside)
{
    const WindowHandle frame = MakeTop(style::kPopup | style::kVisible);
    const WindowHandle button = MakeChild(frame, 1);
    const WindowHandle popup = NewWindow(
        {.className = kRecorderClass, .style = style::kPopup | style::kVisible, .parent = frame});
    ASSERT_EQ(ActiveWindow(), popup);
    // The pop-up hands the focus to the button when it loses the activation to the frame.
    struct HandBack {
        static LResult Proc(WindowHandle w, MessageId id, WParam wParam, LParam lParam)
        {
            if (id == msg::kActivate && wParam == 0 && w.Owner().Exists())
                w.Owner().Child(1).TakeFocus();
            return RecordingProc(w, id, wParam, lParam);
        }
    };
    popup.ReplaceProcedure(&HandBack::Proc);
    ASSERT_TRUE(frame.Activate());
    EXPECT_EQ(ActiveWindow(), frame);
    EXPECT_EQ(FocusedWindow(), button) << "the frame's activation left the focus where it was";

    // Without a focus inside, the window takes it itself.
    const WindowHandle second = MakeTop(style::kPopup | style::kVisible);
    ASSERT_EQ(FocusedWindow(), second);
    ASSERT_TRUE(frame.Activate());
    EXPECT_EQ(FocusedWindow(), frame);
}

TEST_F(FrameActivationTest, TheMainWindowIsKnownWithoutMakingIt)
{
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible);
    EXPECT_FALSE(IsMainWindow(top));
    EXPECT_FALSE(IsMainWindow({}));
    EXPECT_EQ(TopWindows().size(), 1u) << "asking made no main frame";
    const WindowHandle main = MainWindow();
    EXPECT_TRUE(IsMainWindow(main));
    EXPECT_FALSE(IsMainWindow(top));
}

}  // namespace
}  // namespace host::test
