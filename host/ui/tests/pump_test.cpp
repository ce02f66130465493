// The pump: order of work, paint, timers on the host clock, peeking, modal loops, quit, hooks.
#include "host/ui/clock.h"
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using PumpTest = UiTest;

// Clears the log before pumping, so messages from window creation and earlier steps are left out.
// The log stays filled afterwards, and a caller that needs more than the ids can read it from
// there.
std::vector<MessageId> PumpedIds()
{
    MessageLog().clear();
    PumpUntilIdle();
    std::vector<MessageId> ids;
    for (const auto& m : MessageLog())
        ids.push_back(m.id);
    return ids;
}

TEST_F(PumpTest, PostedMessagesComeBeforePaintAndPaintBeforeTimers)
{
    // The window is created visible, and that alone leaves it needing paint: nothing here calls
    // Invalidate.
    const WindowHandle w = MakeTop(style::kPopup | style::kVisible);
    StartTimer(w, 1, 100);
    // The timer is already due when the messages are posted, so the expected order comes from the
    // pump's priorities and not from which was ready first.
    AdvanceClock(100);
    Post(w, msg::kUser);
    Post(w, msg::kUser + 1);
    EXPECT_EQ(PumpedIds(),
              (std::vector<MessageId>{msg::kUser, msg::kUser + 1, msg::kPaint, msg::kTimer}));
    EXPECT_FALSE(w.NeedsPaint());
}

TEST_F(PumpTest, PaintGoesOnlyToVisibleWindowsThatNeedIt)
{
    const WindowHandle shown = MakeTop(style::kPopup | style::kVisible);
    const WindowHandle hidden = MakeTop(style::kPopup);
    // This uses up the first paint of the shown window, so the paint logged later can only come
    // from Invalidate below.
    PumpUntilIdle();
    MessageLog().clear();

    const RectPx part{10, 10, 20, 20};
    shown.Invalidate(&part, false);
    hidden.Invalidate();
    EXPECT_EQ(shown.InvalidRect(), part);
    EXPECT_FALSE(shown.NeedsErase());
    PumpUntilIdle();
    EXPECT_EQ(MessageLog(), (std::vector<LoggedMessage>{{shown, msg::kPaint}}));
    EXPECT_TRUE(hidden.NeedsPaint()) << "painted once it is shown";

    MessageLog().clear();
    // No new Invalidate is needed: the request made while the window was hidden has been kept, and
    // showing it lets the pump deliver the paint.
    hidden.Show(ShowCommand::NoActivate);
    PumpUntilIdle();
    EXPECT_EQ(LoggedIdsFor(hidden), (std::vector<MessageId>{msg::kShowWindow, msg::kPaint}));
}

TEST_F(PumpTest, PaintNowSendsOnlyWhenNeeded)
{
    const WindowHandle w = MakeTop(style::kPopup);
    // A new window may already need paint. Validate clears that, so PaintNow has nothing to send.
    w.Validate();
    MessageLog().clear();
    w.PaintNow();
    EXPECT_TRUE(MessageLog().empty());
    // The two parts do not touch. The invalid area is their bounding box, so it also covers pixels
    // that lie in neither.
    const RectPx a{0, 0, 5, 5}, b{20, 20, 30, 30};
    w.Invalidate(&a);
    w.Invalidate(&b);
    EXPECT_EQ(w.InvalidRect(), (RectPx{0, 0, 30, 30})) << "the parts add up";
    // The pump does not run here: the paint is in the log as soon as PaintNow returns.
    w.PaintNow();
    EXPECT_EQ(LoggedIdsFor(w), std::vector<MessageId>{msg::kPaint});
    EXPECT_FALSE(w.NeedsPaint()) << "the default procedure validates";
}

TEST_F(PumpTest, TimersFireUnderThePumpAfterTheClockAdvances)
{
    const WindowHandle w = MakeTop();
    ASSERT_TRUE(StartTimer(w, 7, 100));
    // The steps share one clock and an interval of 100. The timer is silent at 0 and 99 and fires
    // at 100. The jump to 450 passes 200, 300 and 400 but gives one message, and the next is due
    // at 450 + 100, so 549 is silent and 550 fires.
    struct Step {
        std::uint64_t advanceMs;
        int expectedTimerMessages;
    };
    // One message per due pass, however far the clock moved; the next is an interval later.
    const Step steps[] = {{0, 0}, {99, 0}, {1, 1}, {0, 0}, {350, 1}, {99, 0}, {1, 1}};
    int stepIndex = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(stepIndex++);
        AdvanceClock(s.advanceMs);
        // Cleared in each step, so the count below belongs to that step alone.
        MessageLog().clear();
        PumpUntilIdle();
        const auto log = MessageLog();
        ASSERT_EQ(static_cast<int>(log.size()), s.expectedTimerMessages);
        for (const auto& m : log) {
            EXPECT_EQ(m.id, msg::kTimer);
            EXPECT_EQ(m.wParam, 7u);
        }
    }
    EXPECT_TRUE(StopTimer(w, 7));
    AdvanceClock(1000);
    EXPECT_TRUE(PumpedIds().empty()) << "stopped";
    EXPECT_FALSE(StopTimer(w, 7));
}

TEST_F(PumpTest, RestartingATimerReplacesItsInterval)
{
    const WindowHandle w = MakeTop();
    StartTimer(w, 1, 500);
    // The same window and id name the same timer, so this replaces the 500 ms interval and does
    // not add a second timer.
    StartTimer(w, 1, 50);
    AdvanceClock(50);
    EXPECT_EQ(PumpedIds(), std::vector<MessageId>{msg::kTimer});
    StartTimer(w, 2, 0);  // the minimum interval
    // An interval of 0 is raised to 10: nothing after 9 ms, one message after the tenth. Timer 1
    // fired at 50 and is next due at 100, so at 60 it adds nothing.
    AdvanceClock(9);
    EXPECT_TRUE(PumpedIds().empty());
    AdvanceClock(1);
    EXPECT_EQ(PumpedIds(), std::vector<MessageId>{msg::kTimer});
    EXPECT_FALSE(StartTimer({}, 3, 10));
}

TEST_F(PumpTest, EarlierDueTimerFiresFirst)
{
    const WindowHandle w = MakeTop();
    StartTimer(w, 1, 300);
    StartTimer(w, 2, 100);
    // One jump makes both timers due. Timer 2 has been due since 100 and timer 1 only since 300,
    // so due time decides the order, not the id or the order of starting.
    AdvanceClock(300);
    // Called for its effect: it pumps and leaves the log filled, and the loop below reads the
    // timer ids from wParam.
    PumpedIds();
    std::vector<WParam> order;
    for (const auto& m : MessageLog())
        order.push_back(m.wParam);
    EXPECT_EQ(order, (std::vector<WParam>{2, 1}));
}

TEST_F(PumpTest, DispatchingDueTimersSendsOnePerDueTimer)
{
    const WindowHandle w = MakeTop();
    StartTimer(w, 1, 300);
    StartTimer(w, 2, 100);
    StartTimer(w, 3, 1000);
    MessageLog().clear();
    EXPECT_FALSE(DispatchDueTimers()) << "nothing due yet";
    AdvanceClock(350);  // 2 is due since 100 and is sent once; 1 since 300
    EXPECT_TRUE(DispatchDueTimers());
    std::vector<WParam> order;
    for (const auto& m : MessageLog()) {
        EXPECT_EQ(m.id, msg::kTimer);
        order.push_back(m.wParam);
    }
    EXPECT_EQ(order, (std::vector<WParam>{2, 1}));
    MessageLog().clear();
    // The clock has not moved since the last call, so no timer is due again.
    EXPECT_FALSE(DispatchDueTimers()) << "each waits its next interval";
    EXPECT_TRUE(MessageLog().empty());
}

TEST_F(PumpTest, ClockAdvanceEventsMoveTheClockWhenNothingElseIsDue)
{
    const WindowHandle w = MakeTop();
    StartTimer(w, 1, 500);
    const std::uint64_t before = Clock::Get().NowMs();
    // The pump takes a clock event from the input queue once no message or timer is left, and the
    // 500 ms make timer 1 due. The typed text behind it is not the pump's to take and stays at the
    // front.
    InputQueue::Get().Push(ClockAdvance{500});
    InputQueue::Get().Push(TypedText{L"LINE"});
    EXPECT_EQ(PumpedIds(), std::vector<MessageId>{msg::kTimer});
    EXPECT_EQ(Clock::Get().NowMs(), before + 500);
    ASSERT_NE(InputQueue::Get().Peek(), nullptr);
    EXPECT_TRUE(std::holds_alternative<TypedText>(*InputQueue::Get().Peek()))
        << "left for a prompt";
}

TEST_F(PumpTest, FrontEventHandlerIsAskedLast)
{
    static int calls = 0;
    // The static is initialised once per process, so a repeated run of the test needs this reset.
    calls = 0;
    const WindowHandle w = MakeTop();
    MessageLog().clear();
    // Returning true means there was work and the pump should ask again. Calls 1 and 2 return true
    // and call 3 returns false, which ends the pumping.
    SetFrontEventHandler([] { return ++calls < 3; });
    Post(w, msg::kUser);
    PumpUntilIdle();
    EXPECT_EQ(calls, 3) << "until it has nothing to do";
    EXPECT_EQ(LoggedIdsFor(w), std::vector<MessageId>{msg::kUser});
}

TEST_F(PumpTest, PeekNextFiltersByWindowAndRange)
{
    const WindowHandle top = MakeTop();
    const WindowHandle child = MakeChild(top, 1, 0);
    const WindowHandle other = MakeTop();
    Post(other, msg::kUser);
    Post(child, msg::kTimer + 100);
    Post(top, msg::kKeyDown);
    Message m;

    // The message for the other window was posted first but is passed over, as that window is
    // neither top nor below it. The last argument false leaves the found message in the queue.
    ASSERT_TRUE(PeekNext(m, top, 0, 0, false));
    EXPECT_EQ(m.window, child) << "descendants count";
    // The id range skips the child's older message and takes the key message behind it.
    ASSERT_TRUE(PeekNext(m, top, msg::kKeyDown, msg::kChar, true));
    EXPECT_EQ(m.id, msg::kKeyDown);
    EXPECT_FALSE(PeekNext(m, top, msg::kKeyDown, msg::kChar, true)) << "removed";
    EXPECT_FALSE(PeekNext(m, other, msg::kMouseMove, msg::kMouseWheel));
    // Without filters the oldest message left is taken, and by default it is removed. Only the
    // child's message then remains for the pump.
    ASSERT_TRUE(PeekNext(m));
    EXPECT_EQ(m.window, other);
    MessageLog().clear();
    PumpUntilIdle();
    EXPECT_EQ(MessageLog(), (std::vector<LoggedMessage>{{child, msg::kTimer + 100}}))
        << "peeked ones are not dispatched";
}

TEST_F(PumpTest, PeekNextTakesDueTimers)
{
    const WindowHandle w = MakeTop();
    StartTimer(w, 4, 20);
    Message m;
    EXPECT_FALSE(PeekNext(m, w, msg::kTimer, msg::kTimer));
    AdvanceClock(20);
    // Taking the timer message restarts its interval even though nothing is dispatched, so the
    // second peek at the same clock time finds nothing.
    ASSERT_TRUE(PeekNext(m, w, msg::kTimer, msg::kTimer));
    EXPECT_EQ(m.wParam, 4u);
    EXPECT_FALSE(PeekNext(m, w, msg::kTimer, msg::kTimer)) << "the next interval has begun";
}

TEST_F(PumpTest, ModalLoopEndsOnADryQueueWithCancel)
{
    const WindowHandle dialog = MakeTop();
    MessageLog().clear();
    static int looks = 0;
    looks = 0;
    Post(dialog, msg::kUser);
    Post(dialog, msg::kUser);
    EXPECT_EQ(RunModalLoop(dialog,
                           [] {
                               ++looks;
                               return true;
                           }),
              kIdCancel);
    EXPECT_EQ(LoggedIdsFor(dialog), (std::vector<MessageId>{msg::kUser, msg::kUser}));
    // The predicate is asked once for each of the two messages and once more on the pass that
    // finds the queue empty.
    EXPECT_EQ(looks, 3);
}

TEST_F(PumpTest, ModalLoopEndsWhenTheCallerSaysSoOrTheWindowGoes)
{
    const WindowHandle dialog = MakeTop();
    static bool running = true;
    running = true;
    // The procedure clears the flag while the loop is dispatching its message, so the loop sees
    // the change at its next look. The lambda captures nothing, and the flag is static so that it
    // can still reach it.
    RegisterWindowClass({.name = L"Ender",
                         .proc = [](WindowHandle w, MessageId id, WParam wp, LParam lp) -> LResult {
                             if (id == msg::kUser)
                                 running = false;
                             return DefaultProcedure(w, id, wp, lp);
                         }});
    const WindowHandle ender = NewWindow({.className = L"Ender", .style = style::kPopup});
    Post(ender, msg::kUser);
    Post(dialog, msg::kUser + 1);
    // Stopping through the predicate gives 0, whereas a dry queue or a destroyed window gives
    // kIdCancel.
    EXPECT_EQ(RunModalLoop(dialog, [] { return running; }), 0);
    Message m;
    EXPECT_TRUE(PeekNext(m, dialog, 0, 0, false)) << "the loop stopped before this one";

    // The default handling of kClose destroys the window the loop runs for, which ends the loop
    // although the predicate stays true.
    Post(dialog, msg::kClose);
    Post(dialog, msg::kUser + 2);
    EXPECT_EQ(RunModalLoop(dialog, [] { return true; }), kIdCancel);
    EXPECT_FALSE(dialog.Exists());
}

TEST_F(PumpTest, QuitStopsThePumpAfterPostedMessagesAndStaysForTheOuterLoop)
{
    const WindowHandle w = MakeTop();
    StartTimer(w, 1, 10);
    AdvanceClock(10);
    // The quit is requested before the message is posted, yet the message is still delivered: a
    // quit waits for posted messages but holds back the timer that is already due.
    PostQuit(3);
    Post(w, msg::kUser);
    EXPECT_EQ(PumpedIds(), std::vector<MessageId>{msg::kUser}) << "no timer after a quit";
    EXPECT_TRUE(IsQuitPending());
    // A modal loop ends on the pending quit without consuming it, so the outer loop can still take
    // the exit code 3.
    EXPECT_EQ(RunModalLoop(w, [] { return true; }), kIdCancel);
    EXPECT_EQ(TakeQuit(), 3);
    EXPECT_FALSE(TakeQuit().has_value());
    // TakeQuit has cleared the quit, so the timer held back above is delivered now.
    EXPECT_EQ(PumpedIds(), std::vector<MessageId>{msg::kTimer});
}

// Hooks for the chain tests: each writes its name and passes on.
std::vector<std::string> g_hookCalls;
// Each hook keeps its own id, because CallNextHook needs it to find the next older hook in the
// chain.
HookId g_firstHook = 0;
HookId g_secondHook = 0;
LResult FirstHook(int code, WParam removeFlag, Message* m)
{
    g_hookCalls.push_back("first " + std::to_string(m->id) +
                          (removeFlag == kMessageRemoved ? " removed" : " kept"));
    return CallNextHook(g_firstHook, code, removeFlag, m);
}
// Installed last and so called first. It passes on the same message object, so the older hook sees
// the id as changed here.
LResult SecondHook(int code, WParam removeFlag, Message* m)
{
    g_hookCalls.push_back("second " + std::to_string(m->id));
    if (m->id == msg::kUser + 5)
        m->id = msg::kUser + 6;  // hooks may change the message
    return CallNextHook(g_secondHook, code, removeFlag, m);
}

TEST_F(PumpTest, GetMessageHooksSeeEveryMessageTakenOutNewestFirst)
{
    const WindowHandle w = MakeTop();
    g_hookCalls.clear();
    g_firstHook = AddGetMessageHook(&FirstHook);
    g_secondHook = AddGetMessageHook(&SecondHook);
    ASSERT_NE(g_firstHook, 0u);
    EXPECT_EQ(AddGetMessageHook(nullptr), 0u);

    // A sent message goes straight to the window procedure, so it leaves no entry in the hook
    // calls.
    Send(w, msg::kUser);  // sent messages are not taken out of the queue
    Post(w, msg::kUser + 5);
    Post({}, msg::kNull);  // no window: seen by hooks, dispatched nowhere
    Message m;
    // Peeking without removal also runs the hooks, but they change only the copy in m. The queued
    // message keeps its id, so the pump later shows kUser + 5 to the newer hook again.
    PeekNext(m, w, 0, 0, false);
    MessageLog().clear();
    PumpUntilIdle();
    const std::string user5 = std::to_string(msg::kUser + 5);
    const std::string user6 = std::to_string(msg::kUser + 6);  // as the newer hook left it
    // Two entries come from the peek, two from the pump taking the same message out, and two from
    // the null message, each pair with the newer hook first.
    EXPECT_EQ(g_hookCalls, (std::vector<std::string>{
                               "second " + user5, "first " + user6 + " kept", "second " + user5,
                               "first " + user6 + " removed", "second 0", "first 0 removed"}));
    EXPECT_EQ(LoggedIdsFor(w), std::vector<MessageId>{msg::kUser + 6})
        << "the changed message went out";

    EXPECT_TRUE(RemoveHook(g_secondHook));
    EXPECT_FALSE(RemoveHook(g_secondHook));
    EXPECT_TRUE(RemoveHook(g_firstHook));
    g_hookCalls.clear();
    Post(w, msg::kUser);
    PumpUntilIdle();
    EXPECT_TRUE(g_hookCalls.empty());
    // An id that is no longer installed has no next hook, so the call returns 0.
    EXPECT_EQ(CallNextHook(g_firstHook, kHookAction, kMessageRemoved, &m), 0) << "not installed";
}

// A hook that subclasses a window from inside the pump when a null message reaches it, the way a
// focus-keeping hook attaches to a document window.
WindowHandle g_hookTarget;
// Null means not attached yet. Once set, it is the procedure that AttachedProc forwards to.
WindowProc g_targetPrevious = nullptr;
HookId g_attachHook = 0;
// The activation is posted, not sent, so it is handled only after the mouse message has finished
// and the pump runs again.
LResult AttachedProc(WindowHandle w, MessageId id, WParam wp, LParam lp)
{
    if (id == msg::kMouseMove)
        Post(w, msg::kActivate, 1, 0);
    return CallProcedure(g_targetPrevious, w, id, wp, lp);
}
// Attaches only while no previous procedure is stored. A second attachment would record
// AttachedProc as its own predecessor, and its next call would recurse without end.
LResult AttachingHook(int code, WParam removeFlag, Message* m)
{
    if (code >= 0 && g_targetPrevious == nullptr && m->window == g_hookTarget &&
        m->id == msg::kNull)
        g_targetPrevious = g_hookTarget.ReplaceProcedure(&AttachedProc);
    return CallNextHook(g_attachHook, code, removeFlag, m);
}

TEST_F(PumpTest, HookCanSubclassItsTargetFromInsideThePump)
{
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible);
    g_hookTarget = MakeChild(top, 1);
    const WindowHandle palette = MakeChild(top, 2);
    // Reset before the hook goes in: a value left by an earlier run would keep the hook from
    // attaching.
    g_targetPrevious = nullptr;
    g_attachHook = AddGetMessageHook(&AttachingHook);
    Post(g_hookTarget, msg::kNull);
    PumpUntilIdle();
    ASSERT_EQ(g_hookTarget.Procedure(), &AttachedProc);

    // Focus is moved away first, so finding it on the target at the end shows that the posted
    // activation brought it back.
    palette.TakeFocus();
    Send(g_hookTarget, msg::kMouseMove);
    PumpUntilIdle();
    EXPECT_EQ(FocusedWindow(), g_hookTarget) << "activate(1) takes the focus back";
    RemoveHook(g_attachHook);
}

}  // namespace
}  // namespace host::test
