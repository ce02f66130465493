// The progress window: the percentage in its caption, Escape in a modal window, and the host's
// main window disabled while it is modal and usable again once it is gone.
#include "AddIn/KXIfc/ui/progress_window.h"

#include "host/base/text.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Each test drives a real window through SetRange, StepIt and the message queue, then reads the
// result back from the caption, the bar control or the main window's enabled state.
class ProgressWindow : public ::testing::Test {
protected:
    // The main window must exist first, because a modal progress window disables it.
    void SetUp() override { (void)host::MainFrame(); }
    // Messages still queued would otherwise be handled during the next test.
    void TearDown() override { host::PumpUntilIdle(); }
    static int BarPosition(const kxifc::CProgressWnd& progress)
    {
        // The bar is found among the child windows by its control id. If there is none, the handle
        // stays null.
        const host::WindowHandle bar = [&] {
            for (host::WindowHandle child : progress.Handle().Children())
                if (child.Id() == kxifc::progress_ids::kBar)
                    return child;
            return host::WindowHandle{};
        }();
        return static_cast<int>(host::Send(bar, host::msg::kProgressGetPos));
    }
};

TEST_F(ProgressWindow, AnEmptyRangeShowsNoughtPercent)
{
    kxifc::CProgressWnd progress;
    ASSERT_TRUE(progress.Handle().Exists());
    EXPECT_TRUE(progress.Handle().IsVisible());
    // Start and end are equal, so the percentage has no span to divide by. It must stay at 0 even
    // after a step.
    progress.SetRange(0, 0, 1);
    (void)progress.StepIt();
    EXPECT_EQ(progress.Percent(), 0);
    EXPECT_EQ(progress.Handle().Text(), L"進捗 [0%]");
}

TEST_F(ProgressWindow, NineStepsOfNineReachAHundredPercentAndThePicture)
{
    kxifc::CProgressWnd progress(nullptr, L"IFC出力", true);
    progress.SetRange(0, 9, 1);
    progress.SetText(L"IFCファイルを書き換えています...");
    for (int i = 0; i < 4; ++i)
        (void)progress.StepIt();
    // 4 of 9 is 44.4 percent, and the fraction is cut off. The bar itself holds the raw position
    // 4, not the percentage.
    EXPECT_EQ(progress.Handle().Text(), L"IFC出力 [44%]");
    EXPECT_EQ(BarPosition(progress), 4);
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(dir);
    EXPECT_EQ(host::RenderWindowToPng(progress.Handle(),
                                      host::FromUtf8((dir / "progress-window.png").native())),
              host::Status::Ok);
    // With the four steps before the picture, this makes nine, the end of the range.
    for (int i = 0; i < 5; ++i)
        (void)progress.StepIt();
    EXPECT_EQ(progress.Percent(), 100);
    EXPECT_EQ(progress.Handle().Text(), L"IFC出力 [100%]");
}

TEST_F(ProgressWindow, EscapeHidesAModalWindowLaterStepsStayInvisibleAndTheMainWindowComesBack)
{
    const host::WindowHandle main = host::MainFrame().Handle();
    {
        // The inner scope matters: the main window is enabled again when this object is destroyed,
        // which the last check relies on.
        kxifc::CProgressWnd progress;
        ASSERT_TRUE(progress.GoModal());
        EXPECT_FALSE(main.IsEnabled()) << "modal: the main window is disabled";
        EXPECT_TRUE(progress.Handle().IsEnabled());
        progress.SetRange(0, 10, 1);
        (void)progress.StepIt();

        // 27 is the Escape character. It is posted, not sent, so it waits in the queue until
        // PeekAndPump takes it out.
        ASSERT_TRUE(host::Post(progress.Handle(), host::msg::kChar, 27));
        progress.PeekAndPump(true);
        EXPECT_TRUE(progress.Cancelled());
        // Lets any closing messages run before more steps are made, so the steps meet the window
        // in its cancelled state.
        host::PumpUntilIdle();
        (void)progress.StepIt();
        (void)progress.StepIt();
        // Destroyed or merely hidden are both accepted. Existence is asked first so that
        // visibility is read only from a live window.
        EXPECT_FALSE(progress.Handle().Exists() && progress.Handle().IsVisible())
            << "steps after the cancel show nothing";
        EXPECT_FALSE(main.IsEnabled()) << "the work goes on under the closed window";
    }
    EXPECT_TRUE(main.IsEnabled()) << "usable again once the progress window is gone";
}

TEST_F(ProgressWindow, EscapeIsLeftAloneWhenNotAskedToCancel)
{
    kxifc::CProgressWnd progress;
    ASSERT_TRUE(host::Post(progress.Handle(), host::msg::kChar, 27));
    // The same key as in the modal test, but the argument false means that Escape is not taken as
    // a cancel.
    progress.PeekAndPump(false);
    EXPECT_FALSE(progress.Cancelled());
}

}  // namespace
