// Posting queued mouse and key input as window messages.
#include "host/ui/input_messages.h"

#include "host/base/text.h"
#include "host/ui/clock.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <cmath>
#include <utility>

namespace host {

namespace {

// Turns queued cursor moves, clicks and key presses into messages posted to a window. A mouse
// event gets its pixel point and its target from the mouse routing, then goes through
// PostMouseMove, which a click runs first too, so cursor, held modifiers and leave tracking are up
// to date before a button message is built. A key press finds its target by caption or focus
// instead. The routing, the leave-tracked window and the cursor shape live in function-local
// statics that every caller shares.
WindowHandle DeepestAt(WindowHandle window, PointPx screen)
{
    for (WindowHandle child : window.Children())
        if (child.IsVisible() && child.ScreenRect().Contains(screen))
            return DeepestAt(child, screen);
    return window;
}

// Only shift and ctrl have a bit here: both held give 0x0004 | 0x0008 = 0x000C. PostMouseClick
// adds the button's own bit.
WParam MouseKeyBits(const KeyModifiers& modifiers)
{
    return (modifiers.shift ? mouse_keys::kShift : 0) | (modifiers.ctrl ? mouse_keys::kControl : 0);
}

LParam ClientPoint(WindowHandle target, PointPx screen)
{
    const PointPx client = target.ToClient(screen);
    return MakeLParam(client.x, client.y);
}

struct ButtonMessages {
    MessageId down, up, doubleClick;
    // Set in the wParam of the down and double-click messages, left out of the up message.
    WParam bit;
};

ButtonMessages MessagesFor(MouseButton button)
{
    switch (button) {
        case MouseButton::Right:
            return {msg::kRightButtonDown, msg::kRightButtonUp, msg::kRightButtonDoubleClick,
                    mouse_keys::kRightButton};
        case MouseButton::Middle:
            return {msg::kMiddleButtonDown, msg::kMiddleButtonUp, msg::kMiddleButtonDoubleClick,
                    mouse_keys::kMiddleButton};
        // Left leaves the switch for the return below it, which also covers a value no case names.
        case MouseButton::Left:
            break;
    }
    return {msg::kLeftButtonDown, msg::kLeftButtonUp, msg::kLeftButtonDoubleClick,
            mouse_keys::kLeftButton};
}

// The character a named key types, 0 for keys that type none.
wchar_t CharOfKey(int virtualKey)
{
    switch (virtualKey) {
        case 0x08:  // Backspace
        case 0x09:  // Tab
        case 0x0D:  // Enter
        case 0x1B:  // Esc
            // For these four keys the virtual-key code and the control character are the same
            // number, so a cast is enough.
            return static_cast<wchar_t>(virtualKey);
        default:
            return 0;
    }
}

MouseRouting& Routing()
{
    static MouseRouting routing;
    return routing;
}

}  // namespace

void SetMouseRouting(MouseRouting routing)
{
    Routing() = routing;
}

bool PostQueuedMouse(const InputEvent& event)
{
    const auto* move = std::get_if<CursorMove>(&event);
    const auto* click = std::get_if<MouseAction>(&event);
    // Past this check exactly one of the two pointers is set, so a null move means click can be
    // dereferenced.
    if (move == nullptr && click == nullptr)
        return false;
    const Point3d& point = move != nullptr ? move->point : click->point;
    const MouseRouting& routing = Routing();
    // Without a mapping the point is rounded, not cut off: x = 10.5 gives pixel 11, and z plays no
    // part.
    const PointPx screen = routing.toScreen != nullptr
                               ? routing.toScreen(point)
                               : PointPx{static_cast<int>(std::lround(point.x)),
                                         static_cast<int>(std::lround(point.y))};
    // The target may come back null; PostMouseMove then refuses it before the cursor or the held
    // modifiers change.
    const WindowHandle target =
        routing.targetAt != nullptr ? routing.targetAt(screen) : WindowUnderPoint(screen);
    return move != nullptr ? PostMouseMove(target, screen, move->modifiers)
                           : PostMouseClick(target, screen, *click);
}

WindowHandle WindowUnderPoint(PointPx screen)
{
    for (WindowHandle top : TopWindows())
        if (top.IsVisible() && top.ScreenRect().Contains(screen))
            return DeepestAt(top, screen);
    return {};
}

namespace {

// The slot may still name a window that has died since. MouseLeaveTracked turns that into null, so
// read it through there.
WindowHandle& LeaveTracked()
{
    static WindowHandle tracked;
    return tracked;
}

int& CursorId()
{
    static int id = kCursorArrow;
    return id;
}

}  // namespace

bool TrackMouseLeave(WindowHandle window)
{
    // A refused window leaves the earlier tracking in place.
    if (!window.Exists())
        return false;
    LeaveTracked() = window;
    return true;
}

WindowHandle MouseLeaveTracked()
{
    return LeaveTracked().Exists() ? LeaveTracked() : WindowHandle{};
}

int SetCursorShape(int cursorId)
{
    return std::exchange(CursorId(), cursorId);
}

int CursorShape()
{
    return CursorId();
}

bool PostMouseMove(WindowHandle target, PointPx screen, KeyModifiers modifiers)
{
    if (!target.Exists())
        return false;
    // A move within the tracked window keeps the tracking. Any other target counts as leaving, a
    // child of the tracked window included, and the leave is posted ahead of the new window's
    // move.
    if (const WindowHandle tracked = MouseLeaveTracked(); !tracked.IsNull() && tracked != target) {
        LeaveTracked() = {};
        Post(tracked, msg::kMouseLeave);
    }
    MoveCursorTo(screen);
    // Must come before the post below: HeldModifiers would otherwise still answer with the
    // modifiers of the previous mouse event.
    SetHeldModifiers(modifiers);
    // A key held down by a key-down event shows in the message's key bits too.
    return Post(target, msg::kMouseMove, MouseKeyBits(HeldModifiers()),
                ClientPoint(target, screen));
}

bool PostMouseClick(WindowHandle target, PointPx screen, const MouseAction& action)
{
    // Stops here for a dead target, and otherwise leaves the action's modifiers held for the key
    // bits below.
    if (!PostMouseMove(target, screen, action.modifiers))
        return false;
    const ButtonMessages m = MessagesFor(action.button);
    // Key bits and point are worked out once, so the up message matches the down even if a handler
    // changes the held keys or moves the window during the hold.
    const WParam keys = MouseKeyBits(HeldModifiers());
    const LParam at = ClientPoint(target, screen);
    // A left press with shift held carries 0x0004 | 0x0001 = 0x0005, its release 0x0004.
    Post(target, m.down, keys | m.bit, at);
    if (action.holdMs > 0) {
        // The window and the message filters see the press before the clock moves on.
        (void)DispatchPosted();
        AdvanceClock(action.holdMs);
    }
    Post(target, m.up, keys, at);
    // The double-click message stands in for the second press. The hold applies to the first press
    // only.
    if (action.doubleClick) {
        Post(target, m.doubleClick, keys | m.bit, at);
        Post(target, m.up, keys, at);
    }
    return true;
}

bool PostKeyPress(const KeyPress& key)
{
    WindowHandle target = FocusedWindow();
    if (!key.window.empty()) {
        // Drops the focused window, so a caption that matches nothing fails instead of typing into
        // whatever has the focus.
        target = {};
        for (WindowHandle top : TopWindows())
            if (EqualCaseless(top.Text(), key.window)) {
                target = top;
                break;
            }
    }
    if (!target.Exists())
        return false;
    // Text takes precedence over virtualKey and goes out as characters alone, with no key-down or
    // key-up.
    if (!key.text.empty()) {
        for (wchar_t c : key.text)
            Post(target, msg::kChar, static_cast<WParam>(c), 1);
        return true;
    }
    const LParam up = static_cast<LParam>(0xC0000001u);  // repeat 1, was down, being released
    Post(target, msg::kKeyDown, static_cast<WParam>(key.virtualKey), 1);
    // Goes directly behind its key-down, which is where RemoveCharOfKeyDown looks for it.
    if (const wchar_t c = CharOfKey(key.virtualKey); c != 0)
        Post(target, msg::kChar, static_cast<WParam>(c), 1);
    Post(target, msg::kKeyUp, static_cast<WParam>(key.virtualKey), up);
    return true;
}

bool RemoveCharOfKeyDown(const Message& keyDown)
{
    if (keyDown.id != msg::kKeyDown || !keyDown.window.Exists())
        return false;
    Message next;
    // This peek only looks. It may return a message for a descendant, hence the comparison of
    // windows.
    if (!PeekNext(next, keyDown.window, 0, 0, false) || next.id != msg::kChar ||
        next.window != keyDown.window)
        return false;
    const wchar_t typed = CharOfKey(static_cast<int>(keyDown.wParam));
    // A key without a known character gives typed = 0, and then any character message is accepted.
    if (typed != 0 && next.wParam != static_cast<WParam>(typed))
        return false;
    return PeekNext(next, keyDown.window, msg::kChar, msg::kChar, true);
}

}  // namespace host
