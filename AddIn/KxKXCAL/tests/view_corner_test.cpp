// The calculation dialogs open at the top-left corner of the active drawing view, their size kept.
#include "AddIn/KxKXCAL/ui/view_corner.h"

#include "host/editor/document_view.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

namespace {

TEST(CalComnPlaceAtViewCorner, TheWindowMovesToTheActiveViewsCornerKeepingItsSize)
{
    (void)host::MainFrame();
    // The view has to exist first, since its frame supplies the corner the dialog is moved to.
    const host::WindowHandle view = host::CreateDrawingViewWindow();
    ASSERT_FALSE(view.IsNull());
    {
        host::DialogTemplate t;
        t.style = host::style::kPopup | host::style::kCaption;
        t.rectDlu = {300, 200, 400, 260};
        host::Dialog dialog(t);
        ASSERT_TRUE(dialog.CreateModeless());
        // Taken before the move, as the reference for the unchanged width and height.
        const host::RectPx before = dialog.Handle().ScreenRect();
        const host::RectPx corner = host::MdiChildWindows().front().ScreenRect();
        // If the dialog already stood at the corner, the checks below would pass without any move,
        // so the start must differ in at least one coordinate.
        ASSERT_TRUE(before.left != corner.left || before.top != corner.top);
        CalComn_PlaceAtViewCorner(dialog.Handle());
        const host::RectPx after = dialog.Handle().ScreenRect();
        EXPECT_EQ(after.left, corner.left);
        EXPECT_EQ(after.top, corner.top);
        EXPECT_EQ(after.Width(), before.Width());
        EXPECT_EQ(after.Height(), before.Height());
        CalComn_PlaceAtViewCorner(host::WindowHandle{});  // no window: nothing
        dialog.End(host::kIdCancel);
    }
    (void)view.Destroy();
    // Lets messages still waiting after the windows are gone run out here, not in a later test.
    host::PumpUntilIdle();
}

}  // namespace
