// Modal dialogs that end with codes of their own (101 and up) beside OK and cancel, and commands
// posted to another window once the modal loop has ended, as the main dialog bar does with the
// option dialogs' action buttons: nothing reaches that window while the dialog runs, and the
// posted commands arrive in the order they were posted.
#include "host/ui/dialog.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/tests/controls_test_support.h"

#include <vector>

namespace host::test {
namespace {

constexpr int kFirstActionButton = 301;
constexpr int kActionCount = 8;

DialogTemplate ActionTemplate()
{
    DialogTemplate t{.id = 700,
                     .caption = L"Actions",
                     .style = style::kCaption | style::kSysMenu,
                     .rectDlu = {0, 0, 200, 120}};
    for (int i = 0; i < kActionCount; ++i)
        t.items.push_back({kFirstActionButton + i,
                           L"Button",
                           L"Action",
                           {10, 10 + 12 * i, 90, 20 + 12 * i},
                           style::kTabStop});
    t.items.push_back({kIdOk, L"Button", L"OK", {120, 100, 190, 114}, style::kButtonDefaultPush});
    t.items.push_back({kIdCancel, L"Button", L"Cancel", {120, 84, 190, 98}, 0});
    return t;
}

// Its action buttons end it with 101, 102, ... in button order.
class ActionDialog : public Dialog {
public:
    ActionDialog() : Dialog(ActionTemplate()) {}
    LResult OnMessage(Message& m) override
    {
        if (m.id == msg::kCommand && HighWord(m.wParam) == notify::kButtonClicked) {
            const int id = static_cast<int>(LowWord(m.wParam));
            if (id >= kFirstActionButton && id < kFirstActionButton + kActionCount) {
                End(101 + id - kFirstActionButton);
                return 0;
            }
        }
        return Dialog::OnMessage(m);
    }
};

class DialogResultCodesTest : public ControlsTest {
protected:
    static void Click(int control)
    {
        InputQueue::Get().Push(UiAction{.controlId = control, .verb = UiVerb::Click},
                               {L"test.scr", 1});
    }
};

TEST_F(DialogResultCodesTest, EachActionButtonEndsTheModalLoopWithItsCode)
{
    for (int i = 0; i < kActionCount; ++i) {
        SCOPED_TRACE(i);
        Click(kFirstActionButton + i);
        ActionDialog dialog;
        EXPECT_EQ(dialog.RunModal(), 101 + i);
        EXPECT_TRUE(dialog.Handle().IsNull()) << "the dialog is gone when the loop returns";
    }
    Click(kIdOk);
    ActionDialog accepted;
    EXPECT_EQ(accepted.RunModal(), kIdOk);
    InputQueue::Get().Push(UiAction{.verb = UiVerb::Close, .value = kIdCancel}, {L"test.scr", 1});
    ActionDialog cancelled;
    EXPECT_EQ(cancelled.RunModal(), kIdCancel);
}

TEST_F(DialogResultCodesTest, CommandsPostedAfterTheLoopArriveInOrder)
{
    Click(kFirstActionButton + 4);
    ActionDialog dialog;
    const int code = dialog.RunModal();
    ASSERT_EQ(code, 105);
    EXPECT_TRUE(Commands().empty()) << "nothing reached the other window while the dialog ran";
    for (const int button : {242, 236, 240})
        ASSERT_TRUE(Post(m_parent, msg::kCommand, MakeWParam(button, notify::kButtonClicked)));
    EXPECT_TRUE(Commands().empty()) << "posted, not sent";
    PumpUntilIdle();
    EXPECT_EQ(Commands(), (std::vector<CommandSeen>{{242, notify::kButtonClicked},
                                                    {236, notify::kButtonClicked},
                                                    {240, notify::kButtonClicked}}));
}

}  // namespace
}  // namespace host::test
