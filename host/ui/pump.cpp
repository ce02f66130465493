// The message queue and the pump: posted messages, generated paint and timer messages, the
// clock-advance input event, modal loops and quit.
#include "host/ui/pump.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>
#include <utility>
#include <vector>

#include "host/base/process_state.h"
#include "host/ui/accelerators.h"
#include "host/ui/clock.h"
#include "host/ui/detail/dialog_actions.h"
#include "host/ui/detail/window_registry.h"
#include "host/ui/framework.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"

namespace host {

namespace {

// The platform never fires timers faster than this.
constexpr std::uint32_t kMinimumTimerMs = 10;

struct Timer {
    WindowHandle window;
    std::uintptr_t id = 0;
    std::uint32_t intervalMs = 0;
    std::uint64_t dueMs = 0;
};

struct PumpState {
    std::deque<Message> posted;
    std::vector<Timer> timers;  // in the order started; ties of due time go to the older
    std::optional<int> quitCode;
    std::function<bool()> frontHandler;
    PointPx cursor;
    Message last;
};

// Each UI thread has its own queue, timers and quit: windows belong to the thread that made
// them, and a thread posts to and times its own windows only.
PumpState& State()
{
    thread_local PumpState state;
    return state;
}

Message MakeMessage(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return Message{window, id, wParam, lParam, TickCount(), State().cursor};
}

bool Matches(WindowHandle window, MessageId id, WindowHandle filter, MessageId first,
             MessageId last)
{
    if (!filter.IsNull() && window != filter && !window.IsDescendantOf(filter))
        return false;
    return (first == 0 && last == 0) || (id >= first && id <= last);
}

// The earliest due timer that passes the filter; timers.end() when none.
std::vector<Timer>::iterator DueTimer(WindowHandle filter, MessageId first, MessageId last)
{
    auto& timers = State().timers;
    const std::uint64_t now = Clock::Get().NowMs();
    auto best = timers.end();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (it->dueMs > now || !Matches(it->window, msg::kTimer, filter, first, last))
            continue;
        if (best == timers.end() || it->dueMs < best->dueMs)
            best = it;
    }
    return best;
}

Message TakeTimerMessage(std::vector<Timer>::iterator timer)
{
    // However far the clock moved, one message now and the next a whole interval later.
    timer->dueMs = Clock::Get().NowMs() + timer->intervalMs;
    return MakeMessage(timer->window, msg::kTimer, timer->id, 0);
}

// Offers the message to the bound objects from the target up to its top-level window.
bool PreTranslated(Message& m)
{
    for (WindowHandle window = m.window; window.Exists(); window = window.Parent()) {
        if (Window* object = Window::FromHandle(window);
            object != nullptr && object->PreTranslate(m))
            return true;
        if ((window.Style() & style::kChild) == 0)
            break;
    }
    return false;
}

void Dispatch(Message m)
{
    State().last = m;
    if (detail::RunGetMessageHooks(kMessageRemoved, m))
        return;  // a consuming filter took it
    if (m.window.IsNull() || ApplyAccelerators(m) || PreTranslated(m) ||
        detail::PressModelessDialogKey(m))
        return;
    Send(m.window, m.id, m.wParam, m.lParam);
}

bool TakeClockAdvance()
{
    auto& queue = InputQueue::Get();
    const auto* advance = queue.Peek() ? std::get_if<ClockAdvance>(queue.Peek()) : nullptr;
    if (advance == nullptr)
        return false;
    const std::uint64_t ms = advance->ms;
    queue.Take();
    AdvanceClock(ms);
    return true;
}

}  // namespace

bool Post(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (!window.IsNull() && !window.Exists())
        return false;
    State().posted.push_back(MakeMessage(window, id, wParam, lParam));
    return true;
}

bool PumpOne()
{
    PumpState& state = State();
    if (!state.posted.empty()) {
        Message m = state.posted.front();
        state.posted.pop_front();
        Dispatch(m);
        return true;
    }
    if (state.quitCode)
        return false;
    if (const WindowHandle window = detail::WindowRegistry::Get().NextToPaint(); !window.IsNull()) {
        Dispatch(MakeMessage(window, msg::kPaint, 0, 0));
        // A window that does not validate while painting counts as painted, or it would be
        // painted forever.
        window.Validate();
        return true;
    }
    if (auto timer = DueTimer({}, 0, 0); timer != state.timers.end()) {
        Dispatch(TakeTimerMessage(timer));
        return true;
    }
    if (TakeClockAdvance())
        return true;
    if (state.frontHandler) {
        // Copied: the handler may replace itself.
        const std::function<bool()> handler = state.frontHandler;
        return handler();
    }
    return false;
}

void PumpUntilIdle()
{
    while (PumpOne()) {
    }
}

bool DispatchPosted()
{
    PumpState& state = State();
    bool any = false;
    while (!state.posted.empty()) {
        Message m = state.posted.front();
        state.posted.pop_front();
        Dispatch(m);
        any = true;
    }
    return any;
}

bool DispatchDueTimers()
{
    PumpState& state = State();
    bool any = false;
    // At most one message per timer: each taken starts its next interval, and no more passes
    // than there were timers, whatever the procedures start meanwhile.
    for (std::size_t passes = state.timers.size(); passes > 0; --passes) {
        const auto timer = DueTimer({}, 0, 0);
        if (timer == state.timers.end())
            break;
        Dispatch(TakeTimerMessage(timer));
        (void)DispatchPosted();
        any = true;
    }
    return any;
}

bool PeekNext(Message& out, WindowHandle filter, MessageId first, MessageId last, bool remove)
{
    PumpState& state = State();
    const auto posted =
        std::find_if(state.posted.begin(), state.posted.end(), [&](const Message& m) {
            return Matches(m.window, m.id, filter, first, last);
        });
    if (posted != state.posted.end()) {
        out = *posted;
        if (remove) {
            state.posted.erase(posted);
            state.last = out;
        }
    } else if (auto timer = DueTimer(filter, first, last); timer != state.timers.end()) {
        if (remove) {
            out = TakeTimerMessage(timer);
            state.last = out;
        } else {
            out = MakeMessage(timer->window, msg::kTimer, timer->id, 0);
        }
    } else {
        return false;
    }
    (void)detail::RunGetMessageHooks(remove ? kMessageRemoved : kMessageKept, out);
    return true;
}

int RunModalLoop(WindowHandle window, const std::function<bool()>& keepRunning)
{
    for (;;) {
        if (keepRunning && !keepRunning())
            return 0;
        if (!window.IsNull() && !window.Exists())
            return kIdCancel;
        if (IsQuitPending() || !PumpOne())
            return kIdCancel;
    }
}

int RunThreadLoop()
{
    for (;;) {
        if (auto code = TakeQuit())
            return *code;
        if (PumpOne())
            continue;
        if (auto code = TakeQuit())
            return *code;
        auto& timers = State().timers;
        if (timers.empty())
            return 0;  // nothing could ever come
        const auto next = std::min_element(
            timers.begin(), timers.end(),
            [](const Timer& a, const Timer& b) { return a.dueMs < b.dueMs; });
        Clock& clock = Clock::Get();
        const std::uint64_t now = clock.NowMs();
        if (next->dueMs <= now)
            continue;
        if (clock.Mode() == ClockMode::Virtual)
            clock.Advance(next->dueMs - now);  // the waiting thread's time is all that passes
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(next->dueMs - now));
    }
}

void PostQuit(int code)
{
    State().quitCode = code;
}

bool IsQuitPending()
{
    return State().quitCode.has_value();
}

std::optional<int> TakeQuit()
{
    return std::exchange(State().quitCode, std::nullopt);
}

bool StartTimer(WindowHandle window, std::uintptr_t id, std::uint32_t ms)
{
    if (!window.Exists())
        return false;
    const std::uint32_t interval = std::max(ms, kMinimumTimerMs);
    const std::uint64_t due = Clock::Get().NowMs() + interval;
    auto& timers = State().timers;
    const auto it = std::find_if(timers.begin(), timers.end(),
                                 [&](const Timer& t) { return t.window == window && t.id == id; });
    if (it != timers.end()) {
        it->intervalMs = interval;
        it->dueMs = due;
    } else {
        timers.push_back(Timer{window, id, interval, due});
    }
    return true;
}

bool StopTimer(WindowHandle window, std::uintptr_t id)
{
    auto& timers = State().timers;
    const auto it = std::find_if(timers.begin(), timers.end(),
                                 [&](const Timer& t) { return t.window == window && t.id == id; });
    if (it == timers.end())
        return false;
    timers.erase(it);
    return true;
}

void SetFrontEventHandler(std::function<bool()> handler)
{
    State().frontHandler = std::move(handler);
}

PointPx CursorPos()
{
    return State().cursor;
}

void MoveCursorTo(PointPx screen)
{
    State().cursor = screen;
}

PointPx LastMessagePos()
{
    return State().last.pos;
}

std::uint32_t LastMessageTime()
{
    return State().last.timeMs;
}

namespace detail {

void ForgetQueuedFor(WindowHandle window)
{
    PumpState& state = State();
    std::erase_if(state.posted, [window](const Message& m) { return m.window == window; });
    std::erase_if(state.timers, [window](const Timer& t) { return t.window == window; });
}

}  // namespace detail

}  // namespace host

void host::state::ResetPump()
{
    State() = PumpState{};
}
