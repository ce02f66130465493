#include "host/ui/button.h"

#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

using ButtonTest = ControlsTest;

TEST_F(ButtonTest, ClickChangesTheCheckByKindAndNotifiesTheParent)
{
    struct Case {
        unsigned kind;
        int before;
        int after;
    };
    const Case cases[] = {
        {style::kButtonAutoCheckBox, kUnchecked, kChecked},
        {style::kButtonAutoCheckBox, kChecked, kUnchecked},
        {style::kButtonAuto3State, kChecked, kIndeterminate},
        {style::kButtonAuto3State, kIndeterminate, kUnchecked},
        {style::kButtonCheckBox, kUnchecked, kUnchecked},  // the parent decides
        {style::kButtonPush, kUnchecked, kUnchecked},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " from " << c.before);
        MessageLog().clear();
        Button button;
        ASSERT_TRUE(button.Bind(Make(kButtonClass, ++id, c.kind, L"Box")));
        button.SetCheck(c.before);
        button.Click();
        EXPECT_EQ(button.Check(), c.after);
        EXPECT_EQ(Commands(), (std::vector<CommandSeen>{{id, notify::kButtonClicked}}));
    }
}

TEST_F(ButtonTest, AutoRadiosUncheckTheRestOfTheirGroupOnly)
{
    const WindowHandle a = Make(kButtonClass, 1, style::kButtonAutoRadio | style::kGroup, L"A");
    const WindowHandle b = Make(kButtonClass, 2, style::kButtonAutoRadio, L"B");
    const WindowHandle c = Make(kButtonClass, 3, style::kButtonAutoRadio | style::kGroup, L"C");
    Send(a, msg::kButtonSetCheck, kChecked);
    Send(c, msg::kButtonSetCheck, kChecked);
    Send(b, msg::kButtonClick);
    EXPECT_EQ(Send(a, msg::kButtonGetCheck), kUnchecked);
    EXPECT_EQ(Send(b, msg::kButtonGetCheck), kChecked);
    EXPECT_EQ(Send(c, msg::kButtonGetCheck), kChecked);  // another group
}

TEST_F(ButtonTest, DisabledButtonIgnoresClicks)
{
    const WindowHandle box = Make(kButtonClass, 7, style::kButtonAutoCheckBox);
    box.Enable(false);
    EXPECT_EQ(Send(box, msg::kUserClick), 0);
    EXPECT_EQ(Send(box, msg::kButtonGetCheck), kUnchecked);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ButtonTest, UserCheckSetsTheStateAndNotifiesOnlyOnChange)
{
    const WindowHandle box = Make(kButtonClass, 8, style::kButtonAuto3State);
    EXPECT_EQ(Send(box, msg::kUserCheck, kIndeterminate), 1);
    EXPECT_EQ(Send(box, msg::kButtonGetCheck), kIndeterminate);
    EXPECT_EQ(Send(box, msg::kUserCheck, kIndeterminate), 1);
    EXPECT_EQ(Commands().size(), 1u);
}

TEST_F(ButtonTest, KeepsItsImageId)
{
    Button button;
    ASSERT_TRUE(button.Bind(Make(kButtonClass, 9)));
    EXPECT_EQ(button.SetImage(301), 0);
    EXPECT_EQ(button.SetImage(302), 301);
    EXPECT_EQ(button.Image(), 302);
}

}  // namespace
}  // namespace host::test
