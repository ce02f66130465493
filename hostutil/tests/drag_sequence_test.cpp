// Scripted drags: the messages and callbacks the owner, the notify window and the class-wide
// functions get, in order, and the result Dynamic returns.
#include "drag_fixture.h"
#include "drag_event_lines.h"

#include "host/editor/input_points.h"

#include <functional>

namespace hostutil_drag_test {
namespace {

using Lines = std::vector<std::string>;

// One scripted drag. The whole input is queued by `script` before Dynamic is called, because
// Dynamic returns only when the drag has ended.
struct WindowCase {
    const char* name;
    std::function<void()> script;                                           // queues the input
    std::function<void(CDrag&, RecordingWindow&, RecordingWindow&)> setup;  // owner, notify
    int result;
    Lines expected;
};

// The number in a line is the message's wParam. The notify window hears a move twice, with 0
// before the class function and the owner, and with 1 after them.
const Lines kMoveAfterSample = {"notify SAMPLE 0", "notify MOVE 0", "class move", "owner MOVE 0",
                                "notify MOVE 1"};
// The notify window comes before the owner here and can stop the point. The closing "class ok"
// appears even when the owner refuses the point with -1.
const Lines kAcceptWithClass = {"class previous", "notify ACCEPT 0", "owner ACCEPT 0", "notify ACCEPT 1",
                       "class ok"};
// For a cancel the order is turned round: the owner first, then the notify window, once only, then
// the class function.
const Lines kCancelWithClass = {"owner CANCEL 0", "notify CANCEL 0", "class cancel"};

// Makes a handler that ignores its arguments and gives the same reply on every call.
auto Reply(host::LResult value)
{
    return [value](dragdata&, host::WParam) { return value; };
}

TEST_F(DragTest, WindowFormSendsTheTablesMessagesInOrder)
{
    const WindowCase cases[] = {
        {"a point the owner finishes with",
         [] {
             // The click lies at another point than the move, so it brings a sample and a move of
             // its own before the accept; hence kMoveAfterSample twice.
             Move(5, 5);
             Click(10, 0);
         },
         [](CDrag&, RecordingWindow&, RecordingWindow&) {}, 0,
         Framed(Join({kMoveAfterSample, kMoveAfterSample, kAcceptWithClass}))},
        {"Esc at once", [] { Esc(); }, [](CDrag&, RecordingWindow&, RecordingWindow&) {}, -1,
         Framed(kCancelWithClass)},
        {"an unmoved cursor is no move",
         [] {
             Move(5, 5);
             // The same point again gives a SAMPLE with -6 and no MOVE to anyone.
             Move(5, 5);
             Esc();
         },
         [](CDrag&, RecordingWindow&, RecordingWindow&) {}, -1,
         Framed(Join({kMoveAfterSample, {"notify SAMPLE -6"}, kCancelWithClass}))},
        {"Enter accepts the point where it is", [] { Enter(); },
         [](CDrag&, RecordingWindow&, RecordingWindow&) {}, 0, Framed(kAcceptWithClass)},
        {"a refused point keeps the drag going",
         [] {
             Click(1, 1);
             Click(2, 2);
         },
         [](CDrag&, RecordingWindow& owner, RecordingWindow&) {
             // The counter lives inside the lambda and starts afresh for each case. The first
             // click gets -1 and the drag goes on; the second gets 0 and ends it.
             owner.replies[DRAGMSG_ACCEPT] = [n = 0](dragdata&, host::WParam) mutable {
                 return n++ == 0 ? -1 : 0;
             };
         },
         0, Framed(Join({kMoveAfterSample, kAcceptWithClass, kMoveAfterSample, kAcceptWithClass}))},
        {"the notify window drops a point before the owner sees it",
         [] {
             Click(1, 1);
             // The dropped point does not end the drag, so the script needs Esc to finish it.
             Esc();
         },
         [](CDrag&, RecordingWindow&, RecordingWindow& notify) {
             // Refuses only the call with 0, the one before the owner. The log then stops there:
             // no owner ACCEPT, no second notify ACCEPT and no "class ok".
             notify.replies[DRAGMSG_ACCEPT] = [](dragdata&, host::WParam w) {
                 return w == 0 ? -1 : 0;
             };
         },
         -1, Framed(Join({kMoveAfterSample, {"class previous", "notify ACCEPT 0"}, kCancelWithClass}))},
        {"an accepted point goes on, then the owner finishes",
         [] {
             Click(1, 1);
             Click(2, 2);
         },
         [](CDrag&, RecordingWindow& owner, RecordingWindow&) {
             // A reply of 1 also goes on, and the log is the same as for the refused point above.
             owner.replies[DRAGMSG_ACCEPT] = [n = 0](dragdata&, host::WParam) mutable {
                 return n++ == 0 ? 1 : 0;
             };
         },
         0, Framed(Join({kMoveAfterSample, kAcceptWithClass, kMoveAfterSample, kAcceptWithClass}))},
        {"an option the owner finishes with", [] { Type(L"Y"); },
         [](CDrag& drag, RecordingWindow&, RecordingWindow&) {
             // Two options, so that typing Y has to find the second one and not just the only one.
             drag.AddOption(L"X", L"TX");
             drag.AddOption(L"Y", L"TY");
         },
         0, Framed({"owner OPTION 0", "notify OPTION 0"})},
        {"the notify window's option reply wins over the owner's",
         [] {
             Type(L"X");
             Esc();
         },
         [](CDrag& drag, RecordingWindow&, RecordingWindow& notify) {
             drag.AddOption(L"X", L"TX");
             // Without this reply the option would end the drag with 0, as in the case before. The
             // 1 keeps it going, so Esc ends it with -1.
             notify.replies[DRAGMSG_OPTION] = Reply(1);
         },
         -1, Framed(Join({{"owner OPTION 0", "notify OPTION 0"}, kCancelWithClass}))},
        {"undo and free go to the owner alone",
         [] {
             // Neither keyword ends the drag or leaves a line from the notify window or a class
             // function.
             Type(L"U");
             Type(L"F");
             Esc();
         },
         [](CDrag& drag, RecordingWindow&, RecordingWindow&) { drag.EnableUndo(1); }, -1,
         Framed(Join({{"owner UNDO 0", "owner FREE 0"}, kCancelWithClass}))},
        {"undo is no keyword while undo is off",
         [] {
             // U leaves no line at all and the drag waits on for Esc.
             Type(L"U");
             Esc();
         },
         [](CDrag&, RecordingWindow&, RecordingWindow&) {}, -1, Framed(kCancelWithClass)},
        {"cancel while picking with a reply of 1 goes on",
         [] {
             Esc();
             Esc();
         },
         [](CDrag&, RecordingWindow& owner, RecordingWindow&) {
             // The handler writes into the drag's own data, and the drag goes by the changed
             // cursorType from then on.
             owner.replies[DRAGMSG_START] = [](dragdata& d, host::WParam) {
                 d.cursorType = 8;  // the owner switches to picking as the drag starts
                 return 0;
             };
             // The first Esc gets 1 and the drag goes on; the second gets 0 and ends it with -1.
             // Both leave the full cancel lines.
             owner.replies[DRAGMSG_CANCEL] = [n = 0](dragdata&, host::WParam) mutable {
                 return n++ == 0 ? 1 : 0;
             };
         },
         -1, Framed(Join({kCancelWithClass, kCancelWithClass}))},
        {"keyword-only mode: the owner alone hears the cancel and may finish",
         [] {
             // In this mode the click still brings a sample and a move, but no ACCEPT follows.
             Click(1, 1);
             Esc();
             Esc();
         },
         [](CDrag&, RecordingWindow& owner, RecordingWindow&) {
             owner.replies[DRAGMSG_START] = [](dragdata& d, host::WParam) {
                 d.cursorType = -1;
                 return 0;
             };
             // The same replies as in the picking case, but here the 0 finishes the drag with
             // result 0 instead of -1.
             owner.replies[DRAGMSG_CANCEL] = [n = 0](dragdata&, host::WParam) mutable {
                 return n++ == 0 ? 1 : 0;
             };
         },
         0,
         Framed({"notify SAMPLE 0", "notify MOVE 0", "class move", "owner MOVE 0", "notify MOVE 1",
                 "owner CANCEL 0", "owner CANCEL 0"})},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Log().clear();
        host::InputQueue::Get().Clear();
        RecordingWindow owner("owner");
        RecordingWindow notify("notify");
        // The notify window is class-wide and points to a local. It is taken out again at the end
        // of each pass, before the window is destroyed; the checks in between are EXPECTs, so a
        // failed one does not skip that.
        CDrag::notifyWnd(&notify);
        CDrag::notifyFunc(&LogClassMove, &LogClassOk, &LogClassCancel, &LogClassPrevious);
        CDrag drag;
        drag.Append(PreviewLine());
        // Handlers, options and undo must be in place before Dynamic starts, because START is sent
        // before any input is read.
        c.setup(drag, owner, notify);
        c.script();
        EXPECT_EQ(drag.Dynamic(&owner, L"P"), c.result);
        EXPECT_EQ(Log(), c.expected);
        EXPECT_EQ(CDrag::GetDragState(), 0);
        EXPECT_EQ(drag.Length(), 0);
        EXPECT_TRUE(drag.Options().empty());
        CDrag::notifyWnd(nullptr);
    }
}

TEST_F(DragTest, CallbackFormCallsTheCallbacksInPlaceOfTheOwner)
{
    struct Case {
        const char* name;
        std::function<void()> script;
        // False passes null for every callback, which shows how the drag behaves on its own: the
        // first point ends it with 0 and Esc with -1.
        bool withCallbacks;
        int result;
        Lines expected;
    };
    const Case cases[] = {
        {"no callbacks: the first point ends with 0",
         [] { Click(3, 3); },
         false,
         0,
         {"notify START 0", "notify SAMPLE 0", "notify MOVE 0", "notify MOVE 1", "notify ACCEPT 0",
          "notify ACCEPT 1", "notify END 0"}},
        {"no callbacks: Esc ends with -1",
         [] { Esc(); },
         false,
         -1,
         {"notify START 0", "notify CANCEL 0", "notify END 0"}},
        {"callbacks: start, move, accept",
         [] {
             // "cb move" stands between the two notify MOVE lines, where the window form has the
             // class function and the owner.
             Move(1, 2);
             Click(3, 3);
         },
         true,
         0,
         {"cb start", "notify START 0", "notify SAMPLE 0", "notify MOVE 0", "cb move",
          "notify MOVE 1", "notify SAMPLE 0", "notify MOVE 0", "cb move", "notify MOVE 1",
          "notify ACCEPT 0", "cb accept", "notify ACCEPT 1", "notify END 0"}},
        {"callbacks: undo and cancel",
         [] {
             // Undo goes to its callback alone; the cancel goes to the callback first and then to
             // the notify window.
             Type(L"U");
             Esc();
         },
         true,
         -1,
         {"cb start", "notify START 0", "cb undo", "cb cancel", "notify CANCEL 0", "notify END 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().clear();
        host::InputQueue::Get().Clear();
        RecordingWindow notify("notify");
        CDrag::notifyWnd(&notify);
        CDrag drag;
        drag.EnableUndo(1);
        drag.Append(PreviewLine());
        c.script();
        // The callbacks go by position after the prompt: accept, cancel, move, undo, one left
        // null, and start.
        const int result =
            c.withCallbacks
                ? drag.Dynamic(L"P", &LogAccept, &LogCancel, &LogMove, &LogUndo, nullptr, &LogStart)
                : drag.Dynamic(L"P", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Log(), c.expected);
        CDrag::notifyWnd(nullptr);
    }
}

TEST_F(DragTest, AnEmptyPreviewListEndsAtOnceWithNothingSent)
{
    RecordingWindow owner("owner");
    // The window is both owner and notify window, so a message sent either way would show up in
    // the log.
    CDrag::notifyWnd(&owner);
    CDrag drag;
    Click(1, 1);
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), -1);
    EXPECT_TRUE(Log().empty());
    // The click is still queued: the drag ended before reading any input.
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u);
}

TEST_F(DragTest, DragStateCountsAcceptedPoints)
{
    RecordingWindow owner("owner");
    std::vector<int> states;
    owner.replies[DRAGMSG_ACCEPT] = [&](dragdata&, host::WParam) -> host::LResult {
        // The state is already raised when the handler runs, so the first point reads 1, not 0.
        states.push_back(CDrag::GetDragState());
        // The state was stored just before, so the size is 1 and 2 for the first two points, which
        // go on, and 3 for the last, which finishes.
        return states.size() < 3 ? 1 : 0;
    };
    CDrag drag;
    drag.Append(PreviewLine());
    Click(1, 1);
    Click(2, 2);
    Click(3, 3);
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), 0);
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(CDrag::GetDragState(), 0);
}

TEST_F(DragTest, TheOwnerReadsThePointAndMayMoveIt)
{
    RecordingWindow owner("owner");
    host::Point3d seen;
    owner.replies[DRAGMSG_ACCEPT] = [&](dragdata& d, host::WParam) -> host::LResult {
        seen = d.point;
        return 0;
    };
    CDrag drag;
    drag.Append(PreviewLine());
    Click(12, 7);
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), 0);
    EXPECT_TRUE(seen.IsEqualTo(host::Point3d(12, 7, 0)));
    // The accepted point is also left in LASTPOINT, where it can be read after the drag.
    EXPECT_TRUE(host::GetVarPoint(L"LASTPOINT").IsEqualTo(host::Point3d(12, 7, 0)));
}

TEST_F(DragTest, ClassWideValuesAreOnlyStored)
{
    EXPECT_EQ(CDrag::scale(), 1.0);
    CDrag::scale(2.5);
    EXPECT_EQ(CDrag::scale(), 2.5);
    // The value is static and would carry over into later tests, so it is set back to 1.0.
    CDrag::scale(1.0);
    int value = 0;
    CDrag::notify(&value);
    EXPECT_EQ(CDrag::notify(), &value);
    // Only the address is kept, so it is cleared before the local it points to goes away.
    CDrag::notify(nullptr);

    CDrag::GetInit(nullptr, nullptr, nullptr);  // three null pointers: nothing happens
    CDrag::InitObjID(host::ObjectId(), host::Point3d(1, 2, 3), 4);
    host::Point3d point;
    int state = 0;
    // A null pointer among the three is skipped and the other two are still filled.
    CDrag::GetInit(nullptr, &point, &state);
    EXPECT_TRUE(point.IsEqualTo(host::Point3d(1, 2, 3)));
    EXPECT_EQ(state, 4);
}

}  // namespace
}  // namespace hostutil_drag_test

namespace hostutil_drag_test {
namespace {

// The test's own message as the callback saw it; the drawing window's mouse moves of the drag
// reach the callback as well.
host::Message g_seenByCallback;
// Passed as a plain function pointer, which cannot capture, so it hands its result over in a
// global. It copies the message instead of keeping the pointer.
void RememberMessage(dragdata* d)
{
    if (d->message != nullptr && d->message->id == 0x8123)
        g_seenByCallback = *d->message;
}

TEST_F(DragTest, ADeleteKeyReachesTheOwnerAsTheDrawingsKeyDownAndTheDragGoesOn)
{
    RecordingWindow owner("owner");
    owner.quiet.clear();
    std::vector<host::WParam> keys;
    owner.replies[DRAGMSG_WINMSG] = [&](dragdata& d, host::WParam) -> host::LResult {
        // The null check must come first. The document is compared too, so a key-down that names
        // another document does not count.
        if (d.message != nullptr && d.message->id == host::msg::kKeyDown &&
            d.messageDocument == &Doc())
            keys.push_back(d.message->wParam);
        return 0;
    };
    CDrag drag;
    drag.Append(PreviewLine());
    Move(1, 1);
    // 0x2E is the virtual-key code of Delete.
    Push(host::KeyPress{.virtualKey = 0x2E});
    Move(2, 2);
    Esc();
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), -1);
    // The move and the Esc queued after the key were both read, so the key did not end the drag.
    EXPECT_EQ(host::InputQueue::Get().Peek(), nullptr) << "the drag waited on until Esc";
    EXPECT_EQ(keys, (std::vector<host::WParam>{0x2E}));
}

TEST_F(DragTest, WindowMessagesOfTheLoopReachTheOwnerAndTheCallback)
{
    RecordingWindow owner("owner");
    owner.quiet.clear();
    int toView = 0;
    owner.replies[DRAGMSG_WINMSG] = [&](dragdata& d, host::WParam) -> host::LResult {
        if (d.message != nullptr && d.message->id == 0x8123 && d.messageDocument == &Doc())
            ++toView;
        return 0;
    };
    owner.replies[DRAGMSG_START] = [&](dragdata&, host::WParam) -> host::LResult {
        // Posted from the START handler so that it arrives while the drag's own loop is running.
        // The wParam of 7 tells it from the later message, which carries 8.
        host::Post(Doc().ViewHandle(), 0x8123, 7, 0);
        return 0;
    };
    g_seenByCallback = {};
    CDrag drag;
    drag.Append(PreviewLine());
    drag.SetWinmsgFunc(&RememberMessage);
    Move(1, 1);
    Move(2, 2);
    Esc();
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), -1);
    host::PumpUntilIdle();
    // Exactly one: the message reached the owner and was not delivered twice.
    EXPECT_EQ(toView, 1);
    // The filter went with the drag: later messages reach nobody of it.
    host::Post(Doc().ViewHandle(), 0x8123, 8, 0);
    host::PumpUntilIdle();
    EXPECT_EQ(toView, 1);
    EXPECT_EQ(g_seenByCallback.id, 0x8123u);
    // Still 7, so the callback did not see the message posted after the drag either.
    EXPECT_EQ(g_seenByCallback.wParam, 7u);
}

}  // namespace
}  // namespace hostutil_drag_test

namespace hostutil_drag_test {
namespace {

TEST_F(DragTest, AnOptionThatRunsANestedDragReArmsTheOuterOne)
{
    RecordingWindow owner("owner");
    CDrag outer;
    bool innerTornDown = false;
    bool outerArmed = false;
    // Runs inside the outer drag's Dynamic, and the inner drag reads from the same input queue.
    owner.replies[DRAGMSG_OPTION] = [&](dragdata&, host::WParam) -> host::LResult {
        CDrag inner;
        inner.Append(PreviewLine());
        // Without callbacks the inner drag ends with 0 at its first point, so it takes the click
        // and leaves the Esc to the outer one.
        EXPECT_EQ(inner.Dynamic(L"Inner", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
        // Read while the handler is still running: the inner drag has cleared the shared state,
        // and the outer one is not yet set up again.
        innerTornDown = CDrag::Running() == nullptr &&
                        host::InputPoints().CurrentFilter() == nullptr &&
                        CDrag::GetDragState() == 0;
        // Keeps the outer drag going, so that its state can be looked at when the Esc arrives.
        return 1;
    };
    owner.replies[DRAGMSG_CANCEL] = [&](dragdata&, host::WParam) -> host::LResult {
        // By now the outer drag must be the running one again, with filter, tooltip and dimension
        // in place, SHORTCUTMENU at 7 and the state at 1.
        outerArmed = CDrag::Running() == &outer && host::InputPoints().CurrentFilter() != nullptr &&
                     outer.m_pToolTip != nullptr && CDrag::GetXDimension() != nullptr &&
                     host::GetVarInt(L"SHORTCUTMENU") == 7 && CDrag::GetDragState() == 1;
        return 0;
    };
    outer.Append(PreviewLine());
    outer.AddOption(L"X", L"TX");
    Type(L"X");
    Click(1, 1);  // the inner drag's point
    Esc();
    EXPECT_EQ(outer.Dynamic(&owner, L"Outer"), -1);
    EXPECT_TRUE(innerTornDown);
    EXPECT_TRUE(outerArmed);
    EXPECT_EQ(host::InputPoints().CurrentFilter(), nullptr);
    // Had the outer drag saved its own 7 as the user's value when it was set up again, 7 would
    // come back here instead of 11.
    EXPECT_EQ(host::GetVarInt(L"SHORTCUTMENU"), 11);
}

}  // namespace
}  // namespace hostutil_drag_test
