// The mouse-capture loop a control runs inside its button-down handler: it takes the messages
// out itself until the button is released or the capture is taken away, so the control sees every
// move and timer tick of the press. Queued input reaches the loop as a user's would: a cursor
// move becomes a mouse move to the capturing window, a click of the held button is its release
// at that point, keys become key messages; clock advances move the host clock, so the control's
// timers fire at their times.
#pragma once

#include "host/export.h"
#include "host/ui/message.h"
#include "host/ui/window_handle.h"

#include <functional>

namespace host {

// What the loop does with a message after the control's handler has seen it.
enum class CaptureStep {
    Dispatch,  // send it on to its window as the pump would
    Handled,   // the handler dealt with it; nothing more
    Stop,      // end the loop now
};

// Why the loop ended.
enum class CaptureEnd {
    Released,     // the release message reached window (after the handler saw it)
    CaptureLost,  // another window took the capture, or it was released
    Stopped,      // the handler answered Stop
    InputEnded,   // nothing was left to do: no message, timer, paint or queued input
    WindowGone,   // window was destroyed
};

// Runs the loop for window, which must hold the mouse capture (CaptureLost at once otherwise).
// handler sees each posted message and each due timer of any window before it is dispatched.
// releaseMessage is the button-up message that ends the loop (msg::kLeftButtonUp for a press of
// the left button). The capture is not released here; the caller does that.
HOST_API CaptureEnd RunCaptureLoop(WindowHandle window, MessageId releaseMessage,
                                   const std::function<CaptureStep(Message&)>& handler);

}  // namespace host
