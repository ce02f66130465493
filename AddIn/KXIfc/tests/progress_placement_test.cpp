// The import's progress window moves to the top-left corner of the active drawing view.
#include "AddIn/KXIfc/import/progress_placement.h"

#include "AddIn/KXIfc/ui/progress_window.h"

#include "host/editor/document_view.h"
#include "host/ui/frame_window.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

namespace {

// The active view's frame gives the target corner in screen pixels. The window's rectangle is
// taken before and after the move, so position and size can be compared separately.
TEST(ProgressPlacement, TheWindowMovesToTheActiveViewsCornerKeepingItsSize)
{
    (void)host::MainFrame();
    const host::WindowHandle view = host::CreateDrawingViewWindow();
    ASSERT_FALSE(view.IsNull());
    {
        kxifc::CProgressWnd progress;
        const host::RectPx before = progress.Handle().ScreenRect();
        const host::RectPx corner = host::MdiChildWindows().front().ScreenRect();
        // If the window already stood at the corner, a move that did nothing would pass.
        ASSERT_TRUE(before.left != corner.left || before.top != corner.top)
            << "the window starts elsewhere";
        kxifc::MoveToActiveViewCorner(progress);
        const host::RectPx after = progress.Handle().ScreenRect();
        EXPECT_EQ(after.left, corner.left);
        EXPECT_EQ(after.top, corner.top);
        EXPECT_EQ(after.Width(), before.Width());
        EXPECT_EQ(after.Height(), before.Height());
    }
    (void)view.Destroy();
    // The progress window is gone by now, its scope having ended before the view was destroyed.
    // Pumping handles the messages this leaves behind.
    host::PumpUntilIdle();
}

}  // namespace
