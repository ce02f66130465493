// A window's own scroll bars: range, page and position kept, shown when needed, disabled in place.
#include "host/ui/window_scroll_bars.h"

#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using WindowScrollBarsTest = UiTest;
constexpr unsigned kRangeAndPage = scroll_info::kRange | scroll_info::kPage;

TEST_F(WindowScrollBarsTest, ABarAppearsOnlyWhenTheRangeIsLongerThanThePage)
{
    const WindowHandle window = MakeTop();
    EXPECT_FALSE(WindowScrollBar(window, scroll_bar::kHorizontal)) << "no information yet";
    const int clientHeight = window.ClientRect().Height();

    ASSERT_TRUE(SetWindowScrollBar(window, scroll_bar::kHorizontal, {0, 300, 100, 0},
                                   kRangeAndPage));
    EXPECT_TRUE(IsWindowScrollBarShown(window, scroll_bar::kHorizontal));
    EXPECT_EQ(window.ClientRect().Height(), clientHeight - kScrollBarPx);

    SetWindowScrollBar(window, scroll_bar::kHorizontal, {0, 50, 100, 0}, kRangeAndPage);
    EXPECT_FALSE(IsWindowScrollBarShown(window, scroll_bar::kHorizontal));
    EXPECT_EQ(window.ClientRect().Height(), clientHeight);

    SetWindowScrollBar(window, scroll_bar::kHorizontal, {0, 0, 0, 0}, kRangeAndPage);
    EXPECT_FALSE(IsWindowScrollBarShown(window, scroll_bar::kHorizontal)) << "an empty range";
}

TEST_F(WindowScrollBarsTest, ThePositionStaysInsideTheRangeLessThePage)
{
    const WindowHandle window = MakeTop();
    SetWindowScrollBar(window, scroll_bar::kVertical, {0, 9, 4, 0}, kRangeAndPage);
    struct Case { int asked; int kept; };
    const Case cases[] = {{3, 3}, {6, 6}, {7, 6}, {-2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        SetWindowScrollBar(window, scroll_bar::kVertical, {0, 0, 0, c.asked},
                           scroll_info::kPosition);
        EXPECT_EQ(WindowScrollBar(window, scroll_bar::kVertical)->position, c.kept);
    }
}

TEST_F(WindowScrollBarsTest, DisableNoScrollKeepsAShownBarButDisablesIt)
{
    const WindowHandle window = MakeTop();
    ASSERT_TRUE(ShowWindowScrollBar(window, scroll_bar::kVertical, true));
    SetWindowScrollBar(window, scroll_bar::kVertical, {0, 2, 5, 0},
                       kRangeAndPage | scroll_info::kDisableNoScroll);
    EXPECT_TRUE(IsWindowScrollBarShown(window, scroll_bar::kVertical));
    EXPECT_FALSE(WindowScrollBar(window, scroll_bar::kVertical)->enabled);

    ShowWindowScrollBar(window, scroll_bar::kVertical, false);
    SetWindowScrollBar(window, scroll_bar::kVertical, {0, 2, 5, 0},
                       kRangeAndPage | scroll_info::kDisableNoScroll);
    EXPECT_FALSE(IsWindowScrollBarShown(window, scroll_bar::kVertical)) << "a hidden bar stays away";
}

TEST_F(WindowScrollBarsTest, DeadWindowsAndUnknownBarsAreRefused)
{
    const WindowHandle dead = MakeTop();
    dead.Destroy();
    EXPECT_FALSE(SetWindowScrollBar(dead, scroll_bar::kVertical, {}, kRangeAndPage));
    EXPECT_FALSE(WindowScrollBar(dead, scroll_bar::kVertical));
    EXPECT_FALSE(SetWindowScrollBar(MakeTop(), 2, {}, kRangeAndPage));
}

}  // namespace
}  // namespace host::test
