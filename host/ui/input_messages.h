// Queued mouse and key input turned into posted window messages, so get-message hooks,
// LastMessagePos and window procedures see it as they would see a user's.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"
#include "host/ui/input_events.h"
#include "host/ui/message.h"
#include "host/ui/window_handle.h"

namespace host {

// Key and button bits of a mouse message's wParam, with the platform's numbers.
namespace mouse_keys {
constexpr WParam kLeftButton = 0x0001;
constexpr WParam kRightButton = 0x0002;
constexpr WParam kShift = 0x0004;
constexpr WParam kControl = 0x0008;
constexpr WParam kMiddleButton = 0x0010;
}  // namespace mouse_keys

// The deepest visible window whose rectangle holds screen (top-level windows and children
// topmost first); null when none does.
HOST_API WindowHandle WindowUnderPoint(PointPx screen);

// Moves the cursor to screen, holds modifiers, and posts a mouse move to target (lParam: the
// point in target's client coordinates). False, with nothing posted, for a dead target.
HOST_API bool PostMouseMove(WindowHandle target, PointPx screen, KeyModifiers modifiers);
// Asks for one kMouseLeave to window when a mouse move is next posted to another window (the
// platform's leave tracking). A later call for another window replaces it. False for a dead
// window.
HOST_API bool TrackMouseLeave(WindowHandle window);
// The window whose leave is tracked; null when none.
HOST_API WindowHandle MouseLeaveTracked();
// The cursor shape windows set while the mouse is over them (the platform's cursor ids); the
// arrow until one is set. SetCursorShape returns the previous one.
constexpr int kCursorArrow = 32512;
constexpr int kCursorHand = 32649;
constexpr int kCursorSizeWestEast = 32644;  // the column-sizing arrows
HOST_API int SetCursorShape(int cursorId);
HOST_API int CursorShape();
// Like PostMouseMove, then the button's down and up messages (a double click: down, up,
// double-click, up).
HOST_API bool PostMouseClick(WindowHandle target, PointPx screen, const MouseAction& action);

// How queued mouse points (drawing units) become screen pixels and which window takes them. The
// editor sets the drawing view's mapping; until then a point's x and y are screen pixels and the
// window under the point takes it.
struct MouseRouting {
    PointPx (*toScreen)(const Point3d& point) = nullptr;
    WindowHandle (*targetAt)(PointPx screen) = nullptr;
};
HOST_API void SetMouseRouting(MouseRouting routing);

// Posts a queued CursorMove or MouseAction through the mouse routing. False, with nothing
// posted, for other events or when no window takes the point.
HOST_API bool PostQueuedMouse(const InputEvent& event);

// Posts key-down, char and key-up for a named key (a char only for keys that type one: Enter,
// Esc, Tab, Backspace), or a char per character of typed text. The target is the top-level
// window captioned key.window (caseless), or the focused window when key.window is empty.
// False, with nothing posted, when there is no such window.
HOST_API bool PostKeyPress(const KeyPress& key);

// Takes the character message a dispatched key-down typed out of the queue: the next message
// posted for the key-down's window or its descendants, when it is a character message for that
// window and, for a key that types a known character (Enter, Esc, Tab, Backspace), that
// character. Anything else stays queued. True when one was removed.
HOST_API bool RemoveCharOfKeyDown(const Message& keyDown);

}  // namespace host
