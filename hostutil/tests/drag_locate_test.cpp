// Picking while dragging: objects at accepted points, the initial object and automatic points,
// temporary segment objects, and the segment pickers with the custom-object file.
#include "drag_fixture.h"
#include "drag_event_lines.h"
#include "hostutil/drag/drag_config_file.h"

#include "host/base/modules.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/editor/redraw.h"

#include <algorithm>
#include <stdexcept>

namespace hostutil_drag_test {
namespace {

// Runs whole drags on scripted input and checks what the owner and notify windows were told, in
// what order, and what was picked. Input is queued first; Dynamic then consumes it and returns 0
// for an accepted point or -1 for a cancelled or failed drag. Reply functions on the recording
// windows steer the drag from inside, and copy out state such as locate.ids that is gone once
// Dynamic returns. The notify window, automatic points, initial object and custom-object file are
// set through static CDrag calls, not on one drag. The last tests call the segment pickers
// directly, without a drag.
const Lines kSampleMove = {"notify SAMPLE 0", "notify MOVE 0", "owner MOVE 0", "notify MOVE 1"};
// The notify window hears of an accept twice, with 0 before the owner and 1 after it; on a cancel
// it hears once, after the owner.
const Lines kAcceptLocated = {"notify ACCEPT 0", "owner ACCEPT 0", "notify ACCEPT 1"};
const Lines kCancelLocated = {"owner CANCEL 0", "notify CANCEL 0"};

// An id that cannot be opened also counts as erased, so a caller must check separately that it
// really holds an object's id.
bool IsErased(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id, true);
    return !object || object->IsErased();
}

// One row of the picking table: setup installs the owner's replies or the held keys, script queues
// the input, and expected is the complete log, compared line by line.
struct PickCase {
    const char* name;
    std::function<void()> script;
    std::function<void(RecordingWindow& owner, host::ObjectId line)> setup;
    int result;
    Lines expected;
    int pickedAtCancel;  // objects in locate.ids when the cancel came; -1: not checked
};

// Each row runs a fresh drag over one line from (0,0) to (50,0). The owner's LOCATE answer decides
// what follows: 0 takes the object and the drag goes on, 1 refuses it but lets the point be
// accepted, -1 refuses it and the point as well.
TEST_F(DragTest, PickingAtAcceptedPointsReplaysTheRouteStart)
{
    // Builds a reply that gives the listed values in turn and then repeats the last, so
    // answer({1}) gives 1 every time. The list must not be empty, since replies.size() - 1 would
    // wrap around. The counter lives in the lambda, so each row starts from the first value.
    const auto answer = [](std::vector<host::LResult> replies) {
        return [replies, n = std::size_t(0)](dragdata&, host::WParam) mutable {
            return replies[std::min(n++, replies.size() - 1)];
        };
    };
    const PickCase cases[] = {
        {"the owner takes the object: the point is not accepted",
         [] {
             // (10,0) lies on the line, so the owner is offered it. Taking it does not finish the
             // drag; the Esc does, which is why the result is -1.
             Click(10, 0);
             Esc();
         },
         [&](RecordingWindow& owner, host::ObjectId) {
             owner.replies[DRAGMSG_LOCATE] = answer({0});
         },
         -1,
         Framed(Join({kSampleMove,
                      {"owner LOCATE 0", "notify LOCATE 0", "notify MOVE 1", "owner MOVE 1"},
                      kCancelLocated})),
         1},
        {"terminate after the pick: the point is accepted at the terminate point",
         [] { Click(10, 0); },
         [&](RecordingWindow& owner, host::ObjectId) {
             owner.replies[DRAGMSG_MOVE] = [](dragdata& d, host::WParam w) {
                 // A MOVE with 1 is the one sent after a pick; ordinary samples send 0. Ending the
                 // drag on 0 would stop it at the first sample, before anything was picked.
                 if (w == 1) {
                     d.drag->SetTerminatePoint(host::Point3d(7, 7, 0));
                     d.drag->Terminate();
                 }
                 return 0;
             };
             owner.replies[DRAGMSG_ACCEPT] = [](dragdata& d, host::WParam) {
                 // The terminate point replaces the clicked (10,0) as the point the owner accepts.
                 EXPECT_TRUE(d.point.IsEqualTo(host::Point3d(7, 7, 0)));
                 return 0;
             };
         },
         0,
         Framed(Join({kSampleMove,
                      {"owner LOCATE 0", "notify LOCATE 0", "notify MOVE 1", "owner MOVE 1",
                       "notify MOVE 0", "owner MOVE 0"},
                      kAcceptLocated})),
         -1},
        {"every candidate refused with 1: the point is accepted", [] { Click(10, 0); },
         [&](RecordingWindow& owner, host::ObjectId) {
             // One click brings two candidates, so LOCATE appears twice in the log. The notify
             // window gets the owner's answer as its wParam, here 1.
             owner.replies[DRAGMSG_LOCATE] = answer({1});
         },
         0,
         Framed(Join({kSampleMove,
                      {"owner LOCATE 0", "notify LOCATE 1", "owner LOCATE 0", "notify LOCATE 1"},
                      kAcceptLocated})),
         -1},
        {"refused with -1: the point is not accepted",
         [] {
             Click(10, 0);
             Esc();
         },
         [&](RecordingWindow& owner, host::ObjectId) {
             // As with 1, the second candidate is still offered after the first refusal, but the
             // click is then dropped and the drag waits for more input, so the script needs an
             // Esc.
             owner.replies[DRAGMSG_LOCATE] = answer({-1});
         },
         -1,
         Framed(Join({kSampleMove,
                      {"owner LOCATE 0", "notify LOCATE -1", "owner LOCATE 0", "notify LOCATE -1"},
                      kCancelLocated})),
         0},
        {"Ctrl held: no picking", [] { Click(10, 0); },
         [&](RecordingWindow&, host::ObjectId) { host::SetHeldModifiers({.ctrl = true}); }, 0,
         Framed(Join({kSampleMove, kAcceptLocated})), -1},
        {"nothing under the point: accepted", [] { Click(10, 40); },
         [&](RecordingWindow& owner, host::ObjectId) {
             // This reply would take any object offered. The click at (10,40) is 40 units from the
             // line, so no LOCATE is sent and the reply is not used.
             owner.replies[DRAGMSG_LOCATE] = answer({0});
         },
         0, Framed(Join({kSampleMove, kAcceptLocated})), -1},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        Log().clear();
        host::InputQueue::Get().Clear();
        // The row with Ctrl held leaves the modifier set, and without this reset the next row
        // would not pick either.
        host::SetHeldModifiers({});
        const host::ObjectId line = AddLine(host::Point3d(0, 0, 0), host::Point3d(50, 0, 0));
        RecordingWindow owner("owner");
        RecordingWindow notify("notify");
        // A watching palette that agrees with the owner on every candidate.
        notify.replies[DRAGMSG_LOCATE] = [](dragdata&, host::WParam w) {
            // wParam carries a signed answer. Going through intptr_t keeps -1 as -1 on its way
            // back.
            return static_cast<host::LResult>(static_cast<std::intptr_t>(w));
        };
        CDrag::notifyWnd(&notify);
        int pickedAtCancel = -1;
        // The picked ids are counted while the cancel is being handled, because the list is
        // already empty when Dynamic returns.
        owner.replies[DRAGMSG_CANCEL] = [&](dragdata& d, host::WParam) -> host::LResult {
            pickedAtCancel = static_cast<int>(d.locate.ids.size());
            return 0;
        };
        // Runs after the common replies are installed, so a row can add to them or replace them.
        c.setup(owner, line);
        CDrag drag;
        drag.Append(PreviewLine());
        drag.SetLocate(1, 0, L"Pick", nullptr);
        c.script();
        EXPECT_EQ(drag.Dynamic(&owner, L"P"), c.result);
        EXPECT_EQ(Log(), c.expected);
        if (c.pickedAtCancel >= 0) {
            EXPECT_EQ(pickedAtCancel, c.pickedAtCancel);
        }
        // However the drag ended, it must leave no picked ids, no highlighting and no temporary
        // objects behind.
        EXPECT_TRUE(drag.Data().locate.ids.empty());
        EXPECT_TRUE(host::HighlightedEntities().empty());
        EXPECT_TRUE(drag.m_tempIds.empty());
        // The pointer is class-wide and outlives this pass, so it is cleared before the window it
        // points to is destroyed.
        CDrag::notifyWnd(nullptr);
        // Removes this row's line, so that the next row's click does not find two lines on top of
        // each other and log extra candidates.
        if (auto erase = host::OpenForWrite<host::Entity>(line))
            (void)erase->Erase();
    }
}

// The owner refuses the line itself and takes the second candidate, a temporary object for the
// segment. That object has to last through the accept and be gone after it, whether the drag is
// accepted, cancelled or broken off by an exception.
TEST_F(DragTest, TemporarySegmentObjectsAreErasedAtTheEndOfEveryDrag)
{
    const host::ObjectId line = AddLine(host::Point3d(0, 0, 0), host::Point3d(50, 0, 0));
    enum class End { Finish, Cancel, Fail };
    for (End end : {End::Finish, End::Cancel, End::Fail}) {
        SCOPED_TRACE(static_cast<int>(end));
        RecordingWindow owner("owner");
        std::vector<host::ObjectId> offered;
        host::ObjectId temp;
        owner.replies[DRAGMSG_LOCATE] = [&](dragdata& d, host::WParam) -> host::LResult {
            offered.push_back(d.locate.id);
            if (d.locate.id == line)
                return 1;  // not the line itself: the segment under the pick
            temp = d.locate.id;
            return 0;
        };
        owner.replies[DRAGMSG_MOVE] = [&](dragdata& d, host::WParam w) -> host::LResult {
            // In the Cancel pass the owner lets the drag run on after the pick, so it reaches the
            // Esc. The other two passes end at the pick and go to ACCEPT.
            if (w == 1 && end != End::Cancel)
                d.drag->Terminate();
            return 0;
        };
        owner.replies[DRAGMSG_ACCEPT] = [&](dragdata& d, host::WParam) -> host::LResult {
            EXPECT_FALSE(IsErased(d.locate.ids.back()));  // still there for the owner
            // The exception does not leave Dynamic: the drag cleans up and returns -1, the same
            // result as a cancel.
            if (end == End::Fail)
                throw std::runtime_error("the owner failed");
            return 0;
        };
        CDrag drag;
        drag.Append(PreviewLine());
        drag.SetLocate(2, 0, nullptr, nullptr);
        Click(20, 0);
        Esc();
        EXPECT_EQ(drag.Dynamic(&owner, L"P"), end == End::Finish ? 0 : -1);
        ASSERT_EQ(offered.size(), 2u);
        // Without this check a temp that was never set could pass as erased on the next line.
        EXPECT_FALSE(temp.IsNull());
        EXPECT_TRUE(IsErased(temp));
        EXPECT_FALSE(IsErased(line));
        // SetLocate was given a null prompt, so the default text is in place.
        EXPECT_EQ(drag.Data().locate.prompt, L"ｵﾌﾞｼﾞｪｸﾄを選択");
        // A pass that ended at the pick may leave its Esc queued, and that would cancel the next
        // pass's drag.
        host::InputQueue::Get().Clear();
    }
}

// With a maximum of 2 the three clicks give the lists {a}, {a, b} and {c}: the third pick finds
// the list full and starts it again. The dropped objects lose their highlighting, so a is
// highlighted after the first two picks but not after the third.
TEST_F(DragTest, MaxCountStartsThePickListAgain)
{
    const host::ObjectId a = AddLine(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
    const host::ObjectId b = AddLine(host::Point3d(0, 20, 0), host::Point3d(10, 20, 0));
    const host::ObjectId c = AddLine(host::Point3d(0, 40, 0), host::Point3d(10, 40, 0));
    RecordingWindow owner("owner");
    std::vector<std::vector<host::ObjectId>> lists;
    std::vector<bool> firstHighlighted;
    owner.replies[DRAGMSG_MOVE] = [&](dragdata& d, host::WParam w) -> host::LResult {
        if (w == 1) {
            // The list is copied at each pick, since the drag goes on changing its own.
            lists.push_back(d.locate.ids);
            firstHighlighted.push_back(host::IsHighlighted(a));
        }
        return 0;
    };
    CDrag drag;
    drag.Append(PreviewLine());
    drag.SetLocate(1, 2, L"Pick", nullptr);
    Click(5, 0);
    Click(5, 20);
    Click(5, 40);
    Esc();
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), -1);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[1], (std::vector<host::ObjectId>{a, b}));
    EXPECT_EQ(lists[2], (std::vector<host::ObjectId>{c}));
    EXPECT_EQ(firstHighlighted, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(host::HighlightedEntities().empty());
}

TEST_F(DragTest, SetLocateOffLeavesThePickSettings)
{
    CDrag drag;
    drag.SetLocate(1, 3, L"Pick", nullptr);
    // Mode 0 only switches picking off. The 9 and "Other" passed along with it are ignored, and 3
    // and "Pick" from the call before stay.
    drag.SetLocate(0, 9, L"Other", nullptr);
    EXPECT_EQ(drag.Data().locateMode, 0);
    EXPECT_EQ(drag.Data().locate.maxCount, 3);
    EXPECT_EQ(drag.Data().locate.prompt, L"Pick");
}

TEST_F(DragTest, TheInitialObjectIsConsumedBeforeAnyInput)
{
    const host::ObjectId line = AddLine(host::Point3d(0, 0, 0), host::Point3d(50, 0, 0));
    RecordingWindow owner("owner");
    RecordingWindow notify("notify");
    CDrag::notifyWnd(&notify);
    host::Point3d pointAtMove;
    host::ObjectIdList picked;
    owner.replies[DRAGMSG_MOVE] = [&](dragdata& d, host::WParam) -> host::LResult {
        pointAtMove = d.point;
        picked = d.locate.ids;
        return 0;
    };
    CDrag drag;
    drag.Append(PreviewLine());
    // The point (3,3) is not on the line. The object is named by its id, so nothing has to be
    // found under the point.
    CDrag::InitObjID(line, host::Point3d(3, 3, 0), 1);
    Esc();
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), -1);
    // There is no SAMPLE line and no MOVE with 0: the object is picked before the first input is
    // read, and no LOCATE asks the owner about it.
    EXPECT_EQ(Log(), Framed(Join({{"notify MOVE 1", "owner MOVE 1"}, kCancelLocated})));
    EXPECT_TRUE(pointAtMove.IsEqualTo(host::Point3d(3, 3, 0)));
    EXPECT_EQ(picked, (host::ObjectIdList{line}));
    host::ObjectId id;
    int state = 7;
    // The initial object is used up by the drag, so a later drag would not pick it again. The 7
    // shows that state was really written.
    CDrag::GetInit(&id, nullptr, &state);
    EXPECT_TRUE(id.IsNull());
    EXPECT_EQ(state, 0);
}

TEST_F(DragTest, AutomaticPointsAreTypedThenConsumedWithTheirObjects)
{
    const host::ObjectId line = AddLine(host::Point3d(0, 0, 0), host::Point3d(50, 0, 0));
    RecordingWindow owner("owner");
    RecordingWindow notify("notify");
    // Samples are kept out of the log, so each step below starts at the notify window's MOVE.
    notify.quiet.insert(DRAGMSG_SAMPLE);
    CDrag::notifyWnd(&notify);
    CDrag::notifyFunc(&LogClassMove, nullptr, nullptr, nullptr);
    host::ObjectIdList picked;
    host::Point3d accepted;
    owner.replies[DRAGMSG_MOVE] = [&](dragdata& d, host::WParam wParam) -> host::LResult {
        if (wParam == 1)
            picked = d.locate.ids;
        return 0;
    };
    owner.replies[DRAGMSG_ACCEPT] = [&](dragdata& d, host::WParam) -> host::LResult {
        accepted = d.point;
        return 0;
    };
    CDrag drag;
    drag.Append(PreviewLine());
    // The two points end differently. The first has an object, so it becomes a pick and the drag
    // goes on; the second has a null id, so it is accepted as the drag's point.
    CDrag::AddAuto(host::Point3d(5, 0, 0), line);
    CDrag::AddAuto(host::Point3d(8, 0, 0), host::ObjectId());
    // Each cursor move lets the filter type the next automatic point; the host hands the typed
    // text to the drag before anything queued after it.
    Move(1, 1);
    Move(2, 2);
    Esc();  // never reached: the second automatic point is accepted
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), 0);
    EXPECT_FALSE(Doc().HasPendingStrings());
    const Lines sampleMove = {"notify MOVE 0", "class move", "owner MOVE 0", "notify MOVE 1"};
    // Two cursor moves and two typed points give four sample groups. Only the first typed point
    // adds a MOVE with 1 for its object; the second leads straight to the accept at (8,0).
    EXPECT_EQ(Log(), Framed(Join({sampleMove,  // the move to (1,1)
                                  sampleMove,  // the typed first point
                                  {"notify MOVE 0", "class move", "owner MOVE 1", "notify MOVE 1"},
                                  sampleMove,  // the move to (2,2)
                                  sampleMove,  // the typed second point
                                  kAcceptLocated})));
    EXPECT_EQ(picked, (host::ObjectIdList{line}));
    EXPECT_TRUE(accepted.IsEqualTo(host::Point3d(8, 0, 0)));
    EXPECT_TRUE(CDrag::GetAutoPoints().empty());
    EXPECT_TRUE(CDrag::GetAutoObjIDs().empty());
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u);  // the Esc
}

TEST_F(DragTest, AWaitingPickPicksAtTheTypedPointItWaitsFor)
{
    const host::ObjectId line = AddLine(host::Point3d(0, 0, 0), host::Point3d(50, 0, 0));
    struct Case {
        const char* name;
        const wchar_t* typed;
        bool terminate;  // the owner ends the drag at (20,0) on the pick
        host::Point3d accepted;
        host::ObjectIdList picked;
    };
    // A typed point need not match exactly: (8.2,0.1) is about 0.22 from the waiting (8,0) and
    // still picks. (30,0) is on the line too but 22 units away, so nothing is picked, the owner's
    // terminate never runs and the typed point is accepted.
    const Case cases[] = {
        {"at the pick's point, ended there by the owner", L"8,0", true, {20, 0, 0}, {line}},
        {"at the pick's point, the owner goes on", L"8.2,0.1", false, {8.2, 0.1, 0}, {line}},
        {"elsewhere: no pick", L"30,0", true, {30, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::InputQueue::Get().Clear();
        CDrag drag;
        RecordingWindow owner("owner");
        host::ObjectIdList picked;
        host::Point3d accepted;
        // Starts with the line in it, so that an empty list afterwards can only have come from the
        // accept handler.
        host::ObjectIdList pickedAtAccept{line};
        owner.replies[DRAGMSG_MOVE] = [&](dragdata& d, host::WParam wParam) -> host::LResult {
            if (wParam == 1 && !d.locate.ids.empty()) {
                picked = d.locate.ids;
                if (c.terminate) {
                    // The order of these two calls does not matter: an earlier test sets the point
                    // first, and there too it becomes the accepted point.
                    drag.Terminate();
                    drag.SetTerminatePoint(host::Point3d(20, 0, 0));
                }
            }
            return 0;
        };
        owner.replies[DRAGMSG_ACCEPT] = [&](dragdata& d, host::WParam) -> host::LResult {
            accepted = d.point;
            pickedAtAccept = d.locate.ids;
            return 0;
        };
        drag.Append(PreviewLine());
        CDrag::AddAuto(host::Point3d(8, 0, 0), line);
        CDrag::AddAutoPick(host::Point3d(8, 0, 0), line);
        // Empties the automatic points but not the waiting pick, which still answers the typed
        // text.
        CDrag::ClearAuto();  // as a drawing does that types its automatic points
        Type(c.typed);
        EXPECT_EQ(drag.Dynamic(&owner, L"P"), 0);
        EXPECT_EQ(picked, c.picked);
        EXPECT_TRUE(accepted.IsEqualTo(c.accepted)) << accepted.x << "," << accepted.y;
        if (!c.terminate)
            EXPECT_TRUE(pickedAtAccept.empty()) << "a pick the owner did not end at is cleared";
    }
}

TEST_F(DragTest, APaletteButtonTriggersKeywordFOfTheRunningDrag)
{
    RecordingWindow owner("owner");
    bool pressed = false;
    owner.replies[DRAGMSG_MOVE] = [&](dragdata&, host::WParam) -> host::LResult {
        // Triggered on the first MOVE only; otherwise a later MOVE would ask for the keyword
        // again.
        if (!pressed)
            CDrag::GoFreeFunc();  // as a palette button does while the drag runs
        pressed = true;
        return 0;
    };
    CDrag drag;
    drag.Append(PreviewLine());
    Move(1, 1);
    Esc();
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), -1);
    // No notify window is set, so only the owner's lines appear. The keyword arrives as FREE and
    // does not end the drag; the Esc does.
    EXPECT_EQ(Log(), (Lines{"owner START 0", "owner MOVE 0", "owner FREE 0", "owner CANCEL 0"}));
    EXPECT_FALSE(Doc().HasPendingStrings());
}

TEST_F(DragTest, PolylineSegmentUnderAPoint)
{
    auto pline = std::make_unique<host::Polyline>();
    const host::Point2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(pline->AddVertexAt(i, corners[i]), host::Status::Ok);
    // Four vertices give three sides. Closing the polyline adds the fourth, from (0,10) back to
    // (0,0), and the end points are expected in that drawing order.
    ASSERT_EQ(pline->SetClosed(true), host::Status::Ok);
    host::ObjectId id;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = space->AppendEntity(std::move(pline));
        ASSERT_TRUE(added);
        id = *added;
    }
    struct Case {
        const char* name;
        host::Point3d at;
        int result;
        host::Point3d p1, p2;
    };
    const Case cases[] = {
        {"first segment", {5, 0, 0}, 0, {0, 0, 0}, {10, 0, 0}},
        {"the closing segment", {0, 5, 0}, 0, {0, 10, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double at[3] = {c.at.x, c.at.y, c.at.z};
        host::Point3d p1, p2;
        EXPECT_EQ(CDrag::GetPLinePoint(id, at, p1, p2), c.result);
        EXPECT_TRUE(p1.IsEqualTo(c.p1));
        EXPECT_TRUE(p2.IsEqualTo(c.p2));
    }
    const host::ObjectId line = AddLine(host::Point3d(0, 50, 0), host::Point3d(10, 50, 0));
    const double onLine[3] = {5, 50, 0};
    host::Point3d p1, p2;
    // The point is on the line, but the object is not a polyline, so the call fails.
    EXPECT_EQ(CDrag::GetPLinePoint(line, onLine, p1, p2), -1);
}

TEST_F(DragTest, TheCustomObjectFileIsReadUpToEnd)
{
    hostutil::drag::ConfigRows rows;
    const std::wstring file =
        (std::filesystem::path(KX_TEST_DATA_DIR) / "drag" / "custom_objects.txt").wstring();
    ASSERT_EQ(hostutil::drag::ReadConfigFile(file, rows), 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (host::StringList{L"EXP", L"KxTestDuct.arx", L"KxTestExplodeDuct"}));
    int usable = 0;
    // A row is usable with at least three fields and EXP first. The size is tested first, so
    // row[0] is not read on an empty row. Of the two rows read, only one qualifies.
    for (const auto& row : rows)
        usable += row.size() >= 3 && row[0] == L"EXP" ? 1 : 0;
    EXPECT_EQ(usable, 1);
    hostutil::drag::AllFree(rows);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(hostutil::drag::ReadConfigFile(L"/nonexistent/objects.txt", rows), -1);
}

#ifdef KX_TEST_DUCT_MODULE
TEST_F(DragTest, CustomSegmentsComeFromLoadedModulesOnly)
{
    CDrag::customObjFile((std::filesystem::path(KX_TEST_DATA_DIR) / "drag" / "custom_objects.txt")
                             .wstring()
                             .c_str());
    // A point on one side of the duct made below: it runs from (0,0) to (400,0) with 200 as its
    // last argument, and the side through this point is expected at y = 100 with length 400.
    const double onSide[3] = {200, 100, 0};
    host::Point3d p1, p2;

    // While the module the file names is not loaded its row is skipped, and nothing loads it.
    if (!host::FindLoadedModule(L"KxTestDuct.arx")) {
        host::ObjectId point;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            auto added = space->AppendEntity(
                std::make_unique<host::PointEntity>(host::Point3d(200, 100, 0)));
            ASSERT_TRUE(added);
            point = *added;
        }
        EXPECT_EQ(CDrag::GetCustomPoint(point, onSide, p1, p2, host::Matrix3d()), -1);
        // The lookup must not load the module as a side effect of failing.
        EXPECT_TRUE(!host::FindLoadedModule(L"KxTestDuct.arx"));
    }

    // Loaded, its export explodes the duct (which the host cannot) into the segment at the point.
    auto loaded = host::LoadModule(KX_TEST_DUCT_MODULE);
    ASSERT_TRUE(loaded);
    using Create = host::Entity* (*)(const host::Point3d*, const host::Point3d*, double);
    // The cast is unchecked: this signature has to match the module's export exactly, or the call
    // below is undefined behaviour.
    auto create = reinterpret_cast<Create>(host::FindExport(*loaded, "KxTestCreateDuct"));
    ASSERT_NE(create, nullptr);
    const host::Point3d from(0, 0, 0), to(400, 0, 0);
    host::ObjectId duct;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = space->AppendEntity(std::unique_ptr<host::Entity>(create(&from, &to, 200)));
        ASSERT_TRUE(added);
        duct = *added;
    }
    EXPECT_EQ(CDrag::GetCustomPoint(duct, onSide, p1, p2, host::Matrix3d()), 0);
    EXPECT_NEAR(p1.y, 100.0, 1e-9);
    EXPECT_NEAR(p2.y, 100.0, 1e-9);
    // The segment may run in either direction, so only its length is checked.
    EXPECT_NEAR(std::abs(p2.x - p1.x), 400.0, 1e-9);

    CDrag::customObjFile(nullptr);
    // The module is still loaded, but with no file set there is no row to lead to its export, so
    // the same duct now fails.
    EXPECT_EQ(CDrag::GetCustomPoint(duct, onSide, p1, p2, host::Matrix3d()), -1);
    // The duct's code stays loaded for the drawing that holds one.
}
#endif

}  // namespace
}  // namespace hostutil_drag_test

namespace hostutil_drag_test {
namespace {

TEST_F(DragTest, AutomaticSnapPutsThePointOnThePickedLine)
{
    AddLine(host::Point3d(10, -50, 0), host::Point3d(10, 50, 0));
    CDrag drag;
    RecordingWindow owner("owner");
    host::Point3d accepted;
    owner.replies[DRAGMSG_START] = [&](dragdata&, host::WParam) -> host::LResult {
        // The base point is set in the START handler, before the click is read, because the snap
        // works along the direction from it.
        drag.SetBasePoint(host::Point3d(0, 0, 0));
        return 0;
    };
    owner.replies[DRAGMSG_ACCEPT] = [&](dragdata& d, host::WParam) -> host::LResult {
        accepted = d.point;
        return 0;
    };
    drag.Append(PreviewLine());
    drag.SetLocate(1, 0, L"Pick", nullptr);
    CDrag::AutoPickMode(1);
    Click(10.5, 5);
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), 0);
    EXPECT_NEAR(accepted.x, 10.0, 1e-9);
    // The point is where the ray from (0,0) through the click (10.5,5) crosses the line x = 10, so
    // y is 5 * 10 / 10.5, about 4.76. The nearest point on the line would have given 5.
    EXPECT_NEAR(accepted.y, 5.0 * 10.0 / 10.5, 1e-9);
    // The line guides the snap without being offered to the owner, although picking is switched
    // on.
    EXPECT_TRUE(Log().empty() ||
                std::find(Log().begin(), Log().end(), "owner LOCATE 0") == Log().end());
}

}  // namespace
}  // namespace hostutil_drag_test
