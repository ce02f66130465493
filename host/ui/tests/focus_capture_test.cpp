// Focus, activation and capture: who has them and what each change tells the windows involved.
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using FocusCaptureTest = UiTest;

// TakeFocus returns the window that had the focus before. Each of the two messages names the other
// party in its wParam: the loser hears who takes over, the winner whom it replaces.
TEST_F(FocusCaptureTest, TakingTheFocusTellsTheLoserThenTheWinner)
{
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible);
    const WindowHandle a = MakeChild(top, 1);
    const WindowHandle b = MakeChild(top, 2);
    EXPECT_EQ(FocusedWindow(), top) << "a shown top-level window takes the focus";
    a.TakeFocus();
    // Creating the windows and the first change of focus are logged too; clearing here leaves only
    // the change under test.
    MessageLog().clear();

    EXPECT_EQ(b.TakeFocus(), a);
    EXPECT_EQ(FocusedWindow(), b);
    const std::vector<LoggedMessage> expected = {{a, msg::kKillFocus, b.Value(), 0},
                                                 {b, msg::kSetFocus, a.Value(), 0}};
    EXPECT_EQ(MessageLog(), expected);

    MessageLog().clear();
    EXPECT_EQ(b.TakeFocus(), b);
    EXPECT_TRUE(MessageLog().empty()) << "already there";
}

TEST_F(FocusCaptureTest, DisabledOrDeadWindowsDoNotTakeTheFocus)
{
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible);
    const WindowHandle disabled = MakeChild(top, 1, style::kVisible | style::kDisabled);
    // A refused request returns the null handle, not the current holder, and the focus stays where
    // it was.
    EXPECT_TRUE(disabled.TakeFocus().IsNull());
    EXPECT_EQ(FocusedWindow(), top);

    const WindowHandle child = MakeChild(top, 2);
    child.TakeFocus();
    MessageLog().clear();
    child.Enable(false);
    EXPECT_TRUE(FocusedWindow().IsNull()) << "disabling takes the focus away";
    // The focus goes before the child is told of its new state, so the order of the two messages
    // matters.
    EXPECT_EQ(LoggedIdsFor(child), (std::vector<MessageId>{msg::kKillFocus, msg::kEnable}));
}

TEST_F(FocusCaptureTest, FocusInAnInactiveWindowActivatesItFirst)
{
    const WindowHandle first = MakeTop(style::kPopup | style::kVisible);
    const WindowHandle second = MakeTop(style::kPopup | style::kVisible);
    // Each top-level window shown becomes the active one, so the second has taken over from the
    // first.
    EXPECT_EQ(ActiveWindow(), second);
    const WindowHandle field = MakeChild(first, 1);
    MessageLog().clear();

    field.TakeFocus();
    EXPECT_EQ(ActiveWindow(), first);
    EXPECT_EQ(FocusedWindow(), field);
    // Activation comes first and moves the focus to the top-level window itself; only then does
    // the focus go on to the field. The first window therefore gains the focus and loses it again
    // within one call. For activation the wParam is 1 or 0, and the lParam names the other window.
    const std::vector<LoggedMessage> expected = {
        {second, msg::kActivate, 0, first.AsLParam()},
        {first, msg::kActivate, 1, second.AsLParam()},
        {second, msg::kKillFocus, first.Value(), 0},  // the default answer to activate(1)
        {first, msg::kSetFocus, second.Value(), 0},
        {first, msg::kKillFocus, field.Value(), 0},
        {field, msg::kSetFocus, first.Value(), 0},
    };
    EXPECT_EQ(MessageLog(), expected);
}

TEST_F(FocusCaptureTest, DestroyingOrHidingTheActiveWindowActivatesItsOwner)
{
    const WindowHandle owner = MakeTop(style::kPopup | style::kVisible);
    const WindowHandle dialog = NewWindow(
        {.className = kRecorderClass, .style = style::kPopup | style::kVisible, .parent = owner});
    const WindowHandle field = MakeChild(dialog, 1);
    field.TakeFocus();
    EXPECT_EQ(ActiveWindow(), dialog);

    // The focus is on a child of the hidden window, so it has to leave along with the activation.
    dialog.Show(ShowCommand::Hide);
    EXPECT_EQ(ActiveWindow(), owner);
    EXPECT_EQ(FocusedWindow(), owner);

    dialog.Show(ShowCommand::Show);
    // Puts the focus back on the field, so that the destruction finds a focused child inside the
    // dialog.
    field.TakeFocus();
    MessageLog().clear();
    dialog.Destroy();
    EXPECT_EQ(ActiveWindow(), owner);
    EXPECT_EQ(FocusedWindow(), owner);
    // The field must still be able to handle the loss of focus, so this message has to be the
    // first one it gets once the destruction starts.
    EXPECT_EQ(LoggedIdsFor(field).front(), msg::kKillFocus) << "told before it is destroyed";
}

TEST_F(FocusCaptureTest, CaptureChangesAreAnnouncedToTheLoser)
{
    const WindowHandle top = MakeTop();
    const WindowHandle a = MakeChild(top, 1);
    const WindowHandle b = MakeChild(top, 2);
    MessageLog().clear();

    // CaptureMouse returns the previous holder, which is null the first time and window a the
    // second.
    EXPECT_TRUE(a.CaptureMouse().IsNull());
    EXPECT_EQ(MouseCaptureWindow(), a);
    EXPECT_EQ(b.CaptureMouse(), a);
    EXPECT_TRUE(ReleaseMouse());
    // With no capture left the release answers false, and it sends nothing: the log below holds
    // just two messages.
    EXPECT_FALSE(ReleaseMouse());
    EXPECT_TRUE(MouseCaptureWindow().IsNull());
    // The lParam names the new holder, or is 0 when the capture is released and nobody takes over.
    const std::vector<LoggedMessage> expected = {{a, msg::kCaptureChanged, 0, b.AsLParam()},
                                                 {b, msg::kCaptureChanged, 0, 0}};
    EXPECT_EQ(MessageLog(), expected);

    a.CaptureMouse();
    Send(a, msg::kCancelMode);
    EXPECT_TRUE(MouseCaptureWindow().IsNull()) << "cancel mode ends the capture";

    b.CaptureMouse();
    // Only the parent is destroyed; the child holding the capture goes with it, and the capture
    // must not stay with a dead window.
    top.Destroy();
    EXPECT_TRUE(MouseCaptureWindow().IsNull());
}

}  // namespace
}  // namespace host::test
