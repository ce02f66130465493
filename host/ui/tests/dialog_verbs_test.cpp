// The scripted drop-down press and right click on a dialog's controls: a control without a
// drop-down part refuses the press, and a right click reaches the dialog as the context-menu
// request from the control's middle.
#include "host/ui/controls.h"
#include "host/ui/dialog.h"
#include "host/ui/input_events.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/tests/controls_test_support.h"

#include <string>
#include <vector>

namespace host::test {
namespace {

using DialogVerbsTest = ControlsTest;

constexpr int kPlainButton = 101;

// Notes the commands and menu requests it sees and still hands each message to the base class, so
// recording does not change how the dialog behaves.
class MenuRequestsDialog : public Dialog {
public:
    MenuRequestsDialog()
        : Dialog({.id = 701,
                  .caption = L"Requests",
                  .style = style::kCaption,
                  .rectDlu = {0, 0, 120, 60},
                  .items = {{kPlainButton, L"Button", L"Part", {10, 10, 60, 24}, style::kTabStop}}})
    {
    }
    LResult OnMessage(Message& m) override
    {
        // The low word of a command's wParam is the id of the control it comes from.
        if (m.id == msg::kCommand && LowWord(m.wParam) == kPlainButton)
            ++clicks;
        // The request carries the window it is for in wParam and a point in screen coordinates,
        // packed into lParam.
        if (m.id == msg::kContextMenu)
            requests.push_back({WindowHandle::FromValue(static_cast<std::uintptr_t>(m.wParam)),
                                PointFromLParam(m.lParam)});
        return Dialog::OnMessage(m);
    }
    struct Request {
        WindowHandle window;
        PointPx at;
    };
    std::vector<Request> requests;
    int clicks = 0;
};

TEST_F(DialogVerbsTest, ARightClickAsksTheDialogForTheControlsMenuFromItsMiddle)
{
    MenuRequestsDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    // The action is applied directly instead of through the queue, so its result is returned and
    // the request is already recorded on the next line.
    EXPECT_TRUE(dialog.ApplyAction(
        UiAction{.windowCaption = L"Requests", .controlId = kPlainButton, .verb = UiVerb::RightClick}));
    ASSERT_EQ(dialog.requests.size(), 1u);
    const WindowHandle button = dialog.Item(kPlainButton);
    EXPECT_EQ(dialog.requests[0].window, button);
    // The expected point is taken from the button's screen rectangle, because the request is in
    // screen and not client coordinates.
    const RectPx screen = button.ScreenRect();
    EXPECT_EQ(dialog.requests[0].at.x, (screen.left + screen.right) / 2);
    EXPECT_EQ(dialog.requests[0].at.y, (screen.top + screen.bottom) / 2);
    dialog.Handle().Destroy();
}

// The refusal shows up as a false result with no click counted. The ordinary click on the same
// button afterwards proves that the button can be found and works, so it was the verb that was
// refused.
TEST_F(DialogVerbsTest, APlainButtonHasNoDropDownPartToPress)
{
    MenuRequestsDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_FALSE(dialog.ApplyAction(
        UiAction{.windowCaption = L"Requests", .controlId = kPlainButton, .verb = UiVerb::DropDown}));
    EXPECT_EQ(dialog.clicks, 0) << "nothing was clicked";
    EXPECT_TRUE(dialog.ApplyAction(
        UiAction{.windowCaption = L"Requests", .controlId = kPlainButton, .verb = UiVerb::Click}));
    EXPECT_EQ(dialog.clicks, 1) << "the same button clicks";
    // No modal loop is running that would end the dialog, so the test destroys the window itself.
    dialog.Handle().Destroy();
}

}  // namespace
}  // namespace host::test
