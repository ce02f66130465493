// The press loop of controls that track the mouse while a button is held.
#include "host/ui/capture_loop.h"

#include "host/ui/input_messages.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <cmath>
#include <variant>

namespace host {

namespace {

PointPx ScreenPointOf(const Point3d& point)
{
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

// Turns the front queued event into messages for the capturing window. False when the front
// event is nothing the loop takes (it stays queued).
bool PostFrontInput(WindowHandle window, MessageId releaseMessage)
{
    InputQueue& queue = InputQueue::Get();
    const InputEvent* front = queue.Peek();
    if (front == nullptr)
        return false;
    if (const auto* move = std::get_if<CursorMove>(front)) {
        const PointPx screen = ScreenPointOf(move->point);
        const KeyModifiers held = move->modifiers;
        queue.Take();
        PostMouseMove(window, screen, held);
        return true;
    }
    if (const auto* click = std::get_if<MouseAction>(front)) {
        // While the button is held, a click of it at a point is its release there.
        const PointPx screen = ScreenPointOf(click->point);
        const KeyModifiers held = click->modifiers;
        queue.Take();
        PostMouseMove(window, screen, held);
        const PointPx client = window.ToClient(screen);
        Post(window, releaseMessage, 0, MakeLParam(client.x, client.y));
        return true;
    }
    if (const auto* key = std::get_if<KeyPress>(front)) {
        const KeyPress copy = *key;
        queue.Take();
        PostKeyPress(copy);
        return true;
    }
    return false;
}

}  // namespace

CaptureEnd RunCaptureLoop(WindowHandle window, MessageId releaseMessage,
                          const std::function<CaptureStep(Message&)>& handler)
{
    for (;;) {
        if (!window.Exists())
            return CaptureEnd::WindowGone;
        if (MouseCaptureWindow() != window)
            return CaptureEnd::CaptureLost;
        Message m;
        if (PeekNext(m, {}, 0, 0, true)) {
            const CaptureStep step = handler ? handler(m) : CaptureStep::Dispatch;
            if (step == CaptureStep::Stop)
                return CaptureEnd::Stopped;
            if (step == CaptureStep::Dispatch && m.window.Exists())
                Send(m.window, m.id, m.wParam, m.lParam);
            if (m.id == releaseMessage && m.window == window)
                return CaptureEnd::Released;
            continue;
        }
        if (PostFrontInput(window, releaseMessage))
            continue;
        // Paint, clock advances and the rest of the pump's work.
        if (IsQuitPending() || !PumpOne())
            return CaptureEnd::InputEnded;
    }
}

}  // namespace host
