// Centring a window over another: top-level and child windows, odd leftovers, dead windows.
#include "host/ui/window_centring.h"

#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using WindowCentringTest = UiTest;

TEST_F(WindowCentringTest, TheWindowsCentreLiesOnTheOthersCentre)
{
    struct Case {
        const char* what;
        RectPx over, window, placed;
    };
    const Case cases[] = {
        {"a dialog over a frame", {0, 0, 1024, 768}, {5, 5, 305, 205}, {362, 284, 662, 484}},
        {"a frame away from the origin", {100, 50, 301, 151}, {0, 0, 100, 50}, {150, 75, 250, 125}},
        {"a window larger than the frame", {0, 0, 100, 100}, {0, 0, 200, 120}, {-50, -10, 150, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowHandle over = MakeTop(style::kPopup | style::kVisible, c.over);
        const WindowHandle window = MakeTop(style::kPopup, c.window);
        EXPECT_TRUE(CentreWindowOver(window, over));
        const RectPx placed = window.ScreenRect();
        EXPECT_EQ(placed.left, c.placed.left);
        EXPECT_EQ(placed.top, c.placed.top);
        EXPECT_EQ(placed.right, c.placed.right);
        EXPECT_EQ(placed.bottom, c.placed.bottom);
    }
}

TEST_F(WindowCentringTest, AChildIsPlacedInItsParentsCoordinates)
{
    const WindowHandle parent = MakeTop(style::kPopup | style::kVisible, {200, 100, 600, 400});
    const WindowHandle over = MakeTop(style::kPopup | style::kVisible, {0, 0, 800, 600});
    const WindowHandle child = MakeChild(parent, 7, style::kVisible, {0, 0, 100, 60});
    ASSERT_TRUE(CentreWindowOver(child, over));
    EXPECT_EQ(child.ScreenRect().left, 350);
    EXPECT_EQ(child.ScreenRect().top, 270);
    EXPECT_EQ(child.PlacedRect().left, 350 - parent.ToScreen({0, 0}).x);
}

TEST_F(WindowCentringTest, ADeadWindowMovesNothing)
{
    const WindowHandle over = MakeTop(style::kPopup, {0, 0, 400, 300});
    const WindowHandle window = MakeTop(style::kPopup, {10, 20, 110, 70});
    const WindowHandle dead = MakeTop(style::kPopup);
    ASSERT_TRUE(dead.Destroy());
    EXPECT_FALSE(CentreWindowOver(window, dead));
    EXPECT_EQ(window.ScreenRect().left, 10);
    EXPECT_FALSE(CentreWindowOver(dead, over));
}

}  // namespace
}  // namespace host::test
