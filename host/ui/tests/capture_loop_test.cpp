// The press loop of a control that holds the mouse capture: what ends it, how queued input
// reaches the capturing window, and the host clock driving its timers.
#include "host/ui/capture_loop.h"

#include "host/ui/clock.h"
#include "host/ui/input_messages.h"
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using CaptureLoopTest = UiTest;

// Each case gives pad the capture, queues its input and runs the loop, whose second argument names
// the message that counts as the release.
TEST_F(CaptureLoopTest, EndsOnReleaseLostCaptureStopOrEmptyInput)
{
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible, {0, 0, 200, 200});
    const WindowHandle pad = MakeChild(top, 1, style::kVisible, {10, 10, 110, 110});
    const WindowHandle other = MakeChild(top, 2, style::kVisible, {120, 10, 180, 60});
    struct Case {
        const char* name;
        std::function<void()> script;
        // The handler may be empty. The cases without one show that the loop still ends by itself.
        std::function<CaptureStep(Message&)> handler;
        CaptureEnd end;
    };
    const Case cases[] = {
        {"the release message",
         [&] { Post(pad, msg::kLeftButtonUp, 0, MakeLParam(5, 5)); },
         {},
         CaptureEnd::Released},
        {"a queued click of the held button is its release",
         [&] { InputQueue::Get().Push(MouseAction{Point3d(40, 40, 0)}); },
         {},
         CaptureEnd::Released},
        {"another window takes the capture", [&] { Post(pad, msg::kMouseMove, 0, 0); },
         [&](Message&) {
             // The capture moves while a message is being handled, so the loop has to check after
             // the handler returns whether pad still holds it.
             other.CaptureMouse();
             return CaptureStep::Handled;
         },
         CaptureEnd::CaptureLost},
        {"the handler stops it", [&] { Post(pad, msg::kMouseMove, 0, 0); },
         [](Message&) { return CaptureStep::Stop; }, CaptureEnd::Stopped},
        {"nothing left to do", [] {}, {}, CaptureEnd::InputEnded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pad.CaptureMouse();
        c.script();
        EXPECT_EQ(RunCaptureLoop(pad, msg::kLeftButtonUp, c.handler), c.end);
        // The capture is dropped and the queues are emptied, so that nothing left over from one
        // case can end the loop of the next.
        ReleaseMouse();
        PumpUntilIdle();
    }
    EXPECT_EQ(RunCaptureLoop(pad, msg::kLeftButtonUp, {}), CaptureEnd::CaptureLost)
        << "a window without the capture runs no loop";
}

TEST_F(CaptureLoopTest, QueuedInputReachesTheCapturingWindowInOrderWithItsTimers)
{
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible, {0, 0, 200, 200});
    const WindowHandle pad = MakeChild(top, 1, style::kVisible, {10, 10, 110, 110});
    pad.CaptureMouse();
    StartTimer(pad, 2, 300);
    InputQueue& queue = InputQueue::Get();
    // The message position is relative to pad, whose corner is at (10, 10), so (150, 150) arrives
    // as (140, 140).
    queue.Push(CursorMove{Point3d(150, 150, 0)});  // outside the window: still its message
    // Two steps of 300 ms each let the 300 ms timer fire once, and the clock ends 600 ms later.
    queue.Push(ClockAdvance{300});
    queue.Push(ClockAdvance{300});
    // The click reaches pad as a move followed by the release, both at (30, 40) - (10, 10) = (20,
    // 30).
    queue.Push(MouseAction{Point3d(30, 40, 0)});
    std::vector<std::pair<MessageId, WParam>> seen;
    std::vector<PointPx> points;
    const std::uint64_t before = Clock::Get().NowMs();
    const CaptureEnd end = RunCaptureLoop(pad, msg::kLeftButtonUp, [&](Message& m) {
        if (m.window == pad &&
            (m.id == msg::kMouseMove || m.id == msg::kTimer || m.id == msg::kLeftButtonUp)) {
            // Only a timer's wParam is kept, as it holds the timer id. For mouse messages 0 is
            // stored, so their key flags do not affect the comparison.
            seen.emplace_back(m.id, m.id == msg::kTimer ? m.wParam : 0);
            if (m.id != msg::kTimer)
                points.push_back(PointFromLParam(m.lParam));
        }
        // Dispatch lets the message go on to the window after the handler has seen it. The
        // window's log is checked for this at the end.
        return CaptureStep::Dispatch;
    });
    EXPECT_EQ(end, CaptureEnd::Released);
    const std::vector<std::pair<MessageId, WParam>> expected = {{msg::kMouseMove, 0},
                                                                {msg::kTimer, 2},
                                                                {msg::kTimer, 2},
                                                                {msg::kMouseMove, 0},
                                                                {msg::kLeftButtonUp, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(points, (std::vector<PointPx>{{140, 140}, {20, 30}, {20, 30}}));
    EXPECT_EQ(Clock::Get().NowMs() - before, 600u);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(LoggedIdsFor(pad).back(), msg::kLeftButtonUp) << "dispatched as asked";
    ReleaseMouse();
}

}  // namespace
}  // namespace host::test
