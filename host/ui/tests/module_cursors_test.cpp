// Cursor resources of modules, and the set-cursor message a moving mouse sends first.
#include "host/ui/module_cursors.h"

#include "host/ui/input_messages.h"
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using ModuleCursorsTest = UiTest;

TEST_F(ModuleCursorsTest, ModulesCarryCursorsWithShapesOfTheirOwn)
{
    const ModuleHandle module = ThisModule();
    // Has to run before the registrations below: 0 is the answer for an id that nothing was
    // registered under.
    EXPECT_EQ(LoadModuleCursor(module, 5000), 0);
    EXPECT_TRUE(RegisterModuleCursor(module, 5000));
    EXPECT_TRUE(RegisterModuleCursor(module, 5001));
    const int drag = LoadModuleCursor(module, 5000);
    const int hand = LoadModuleCursor(module, 5001);
    EXPECT_NE(drag, 0);
    EXPECT_NE(drag, hand);
    EXPECT_NE(drag, kCursorArrow);
    EXPECT_TRUE(RegisterModuleCursor(module, 5000));
    EXPECT_EQ(LoadModuleCursor(module, 5000), drag) << "registering again keeps the shape";
    EXPECT_FALSE(RegisterModuleCursor({}, 5000));
    EXPECT_EQ(LoadModuleCursor({}, 5000), 0);
}

// Logs the message itself because it does not go through RecordingProc, then sets its own shape.
// The 1 it returns is the answer the test expects SendSetCursor to hand back.
LResult HandCursorProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == msg::kSetCursor) {
        MessageLog().push_back({window, id, wParam, lParam});
        SetCursorShape(kCursorHand);
        return 1;
    }
    return DefaultProcedure(window, id, wParam, lParam);
}

TEST_F(ModuleCursorsTest, AWindowChoosesItsCursorOrGetsItsClassCursor)
{
    RegisterWindowClass({.name = L"HandCursor", .proc = &HandCursorProc});
    RegisterWindowClass({.name = L"CrossCursor", .proc = &RecordingProc, .cursor = 32515});
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible, {0, 0, 300, 100});
    const WindowHandle hand =
        NewWindow({L"HandCursor", L"", style::kChild | style::kVisible, 0, {0, 0, 100, 100}, top});
    const WindowHandle cross = NewWindow(
        {L"CrossCursor", L"", style::kChild | style::kVisible, 0, {100, 0, 200, 100}, top});
    const WindowHandle plain = MakeChild(top, 3, style::kVisible, {200, 0, 300, 100});
    // The handle is kept after the window is destroyed, so one case can send to a window that no
    // longer exists.
    const WindowHandle dead = MakeChild(top, 4);
    dead.Destroy();
    struct Case {
        const char* name;
        WindowHandle window;
        LResult answer;
        int shape;
    };
    const Case cases[] = {
        {"a window that chooses", hand, 1, kCursorHand},
        {"its class's cursor when unanswered", cross, 0, 32515},
        {"the arrow when the class names none", plain, 0, kCursorArrow},
        {"a dead window: nothing", dead, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A known shape is set before each case. The dead window's row expects 5 again, which
        // shows that nothing touched the cursor.
        SetCursorShape(5);
        MessageLog().clear();
        EXPECT_EQ(SendSetCursor(c.window, msg::kMouseMove), c.answer);
        EXPECT_EQ(CursorShape(), c.shape);
        // A dead window logs nothing to compare. For a live one exactly one message is expected,
        // with the window's own value in wParam and the mouse message that caused it packed into
        // lParam.
        if (c.window.Exists()) {
            const std::vector<LoggedMessage> expected = {
                {c.window, msg::kSetCursor, c.window.Value(), MakeLParam(1, msg::kMouseMove)}};
            EXPECT_EQ(MessageLog(), expected);
        }
    }
    UnregisterWindowClass(L"HandCursor");
    UnregisterWindowClass(L"CrossCursor");
}

}  // namespace
}  // namespace host::test
