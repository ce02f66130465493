// The default answer to the hit-test message: client area or nowhere.
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using HitTestTest = UiTest;

TEST_F(HitTestTest, TheClientAreaAnswersClientAndTheFrameNowhere)
{
    const WindowHandle window = MakeTop(style::kPopup | style::kBorder, {100, 50, 200, 130});
    struct Case { PointPx screen; LResult expected; };
    const Case cases[] = {
        {{101, 51}, 1},  // the first client pixel, inside the one-pixel border
        {{198, 128}, 1},
        {{100, 50}, 0},  // the border
        {{300, 60}, 0},  // outside the window
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.x);
        EXPECT_EQ(Send(window, msg::kNcHitTest, 0, MakeLParam(c.screen.x, c.screen.y)),
                  c.expected);
    }
}

}  // namespace
}  // namespace host::test
