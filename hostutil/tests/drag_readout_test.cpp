// Locks and readout: how the angle grid, the steps and the line lock shape the placement point
// and the readout text, and how the lock keywords change the state.
#include "drag_fixture.h"
#include "hostutil/tooltip_window.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/editor/document_view.h"

#include <cmath>

namespace hostutil_drag_test {
namespace {

// What the accept handler saw. If no point is accepted the fields keep their defaults, and the
// result check in PlaceAfter reports the failure.
struct Placed {
    host::Point3d point;
    std::wstring readout;
    std::wstring tip;
};

// Runs a drag on the input events up to the first accepted point and returns where the owner
// was told to place its preview. The locks are set as the drag starts, as owners do (Dynamic
// begins without base point or lock).
Placed PlaceAfter(CDrag& drag, const std::vector<host::InputEvent>& events,
                  const std::function<void(CDrag&)>& setup)
{
    RecordingWindow owner("owner");
    Placed placed;
    // The setup runs inside Dynamic, on its start message. Calling it before Dynamic would lose
    // the base point and the lock.
    owner.replies[DRAGMSG_START] = [&](dragdata&, host::WParam) -> host::LResult {
        setup(drag);
        return 0;
    };
    // The values are copied while the message is handled, so they belong to the accepted point and
    // not to whatever the drag holds once it has ended.
    owner.replies[DRAGMSG_ACCEPT] = [&](dragdata& d, host::WParam) -> host::LResult {
        placed.point = d.point;
        placed.readout = drag.m_readout;
        placed.tip = drag.m_toolInfo.text;
        return 0;
    };
    drag.Append(new host::Line(host::Point3d(), host::Point3d(1, 0, 0)));
    // The input has to be queued before Dynamic is called, because the call returns only when the
    // drag is over. Events behind the first accepted point stay in the queue, and the typed number
    // test counts them.
    for (const host::InputEvent& e : events)
        host::InputQueue::Get().Push(e);
    // 0 is the result of an accepted point. A drag ended by Esc returns -1.
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), 0);
    return placed;
}

// The same for one click.
Placed PlaceAt(CDrag& drag, host::Point3d cursor, const std::function<void(CDrag&)>& setup)
{
    return PlaceAfter(drag, {host::PickAtPoint{cursor}}, setup);
}

void ExpectNear(const host::Point3d& a, const host::Point3d& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

TEST_F(DragTest, LocksShapeThePlacementPointAndReadout)
{
    // Each row is one click at the cursor, seen from the base point or guide line its setup gives.
    // The locks must move the click to the expected point.
    struct Case {
        const char* name;
        std::function<void(CDrag&)> setup;
        host::Point3d cursor;
        host::Point3d expected;
        std::wstring readout;  // empty: not checked
    };
    // Builds the setup for the distance and angle mode with the base point at the origin: snap is
    // the angle grid in degrees, step the distance step, and 0 switches either off. The inner
    // lambda copies both numbers because it runs after this call has returned.
    const auto distanceAngle = [](double snap, double step) {
        return [snap, step](CDrag& d) {
            d.DistEnabled(1, snap, 1, 0, step, 1, nullptr, 1);
            d.SetBasePoint(host::Point3d(0, 0, 0));
        };
    };
    // An angle lock turns the point but keeps its distance. The cursor (10, 1) lies at about 5.7
    // degrees and goes to 0, still the square root of 101 away.
    const double r101 = std::sqrt(101.0);
    const double a30 = 30.0 * 3.14159265358979323846 / 180.0;
    const double a20 = 20.0 * 3.14159265358979323846 / 180.0;
    // Expected points follow from the cursor's angle. (10, 7) is at about 35 degrees, so a grid of
    // 30 takes it to 30. With snap 200, 0.5 radians is about 28.6 degrees and goes to 20, and (10,
    // 0.1), at about 0.6 degrees, goes to 20 as well and not to 0.
    const Case cases[] = {
        {"snap 30: near 0 degrees", distanceAngle(30, 0), {10, 1, 0}, {r101, 0, 0}, L""},
        {"snap 30: near 30 degrees",
         distanceAngle(30, 0),
         {10, 7, 0},
         {std::sqrt(149.0) * std::cos(a30), std::sqrt(149.0) * std::sin(a30), 0},
         L""},
        {"snap 200: 20 degrees is a candidate",
         distanceAngle(200, 0),
         {10 * std::cos(0.5), 10 * std::sin(0.5), 0},
         {10 * std::cos(a20), 10 * std::sin(a20), 0},
         L""},
        {"snap 200: 0 degrees is not",
         distanceAngle(200, 0),
         {10, 0.1, 0},
         {std::hypot(10, 0.1) * std::cos(a20), std::hypot(10, 0.1) * std::sin(a20), 0},
         L""},
        {"snap 90 about base angle 330: near the turned axis",
         [](CDrag& d) {
             d.DistEnabled(1, 90, 1, 0, 0, 1, nullptr, 1);
             d.SetBasePoint(host::Point3d(0, 0, 0));
             // The base angle turns the grid to 330, 60, 150 and 240 degrees. The cursor is at
             // about -26.6, so 330, which is -30, is nearest, at the kept distance of the square
             // root of 125.
             d.SetBaseAngle(330);
         },
         {10, -5, 0},
         {std::sqrt(125.0) * std::cos(-a30), std::sqrt(125.0) * std::sin(-a30), 0},
         L""},
        {"distance step 5", distanceAngle(0, 5), {12.3, 0, 0}, {10, 0, 0}, L"(10.00 < 0.00ﾟ)"},
        {"coordinate steps 5 and 5",
         [](CDrag& d) {
             // In coordinate mode the fourth argument is the step, and x and y are cut separately:
             // 12 to 10 and -7 to -5. The readout is made from the stepped point, so it gives the
             // distance 11.18 and the angle 333.43, counted from 0 to 360 instead of -26.57.
             d.DistEnabled(1, 0, 2, 5, 0, 1, nullptr, 1);
             d.SetBasePoint(host::Point3d(0, 0, 0));
         },
         {12, -7, 0},
         {10, -5, 0},
         L"(11.18 < 333.43ﾟ)  (10.00, -5.00)"},
        {"no base point: no lock",
         [](CDrag& d) { d.DistEnabled(1, 30, 1, 0, 5, 0, nullptr, 1); },
         {12.3, 1, 0},
         {12.3, 1, 0},
         L""},
        {"readout hidden",
         [](CDrag& d) {
             // The last argument hides the readout but leaves the step working, so 12.3 still
             // becomes 10.
             d.DistEnabled(1, 0, 1, 0, 5, 1, nullptr, 0);
             d.SetBasePoint(host::Point3d(0, 0, 0));
         },
         {12.3, 0, 0},
         {10, 0, 0},
         L""},
        {"line lock, step 5, no base point",
         [](CDrag& d) {
             // A line lock needs no base point. The cursor's foot on the guide line, (30, 0),
             // stays, and the distance from the line is stepped: 12 becomes 10. The readout holds
             // that distance alone, without an angle.
             d.DistEnabled(1, 0, 1, 0, 5, 0, nullptr, 1);
             d.SetSnapAngle(90, nullptr);
             d.lineOption(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0));
         },
         {30, 12, 0},
         {30, 10, 0},
         L"(10.00)"},
        {"line lock, other side",
         [](CDrag& d) {
             // Below the line the point stays on its side. 7.5 is one and a half steps and comes
             // out as one, 5, and the readout shows the distance without a sign.
             d.DistEnabled(1, 0, 1, 0, 5, 0, nullptr, 1);
             d.SetSnapAngle(90, nullptr);
             d.lineOption(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0));
         },
         {40, -7.5, 0},
         {40, -5, 0},
         L"(5.00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrag drag;
        const Placed placed = PlaceAt(drag, c.cursor, c.setup);
        ExpectNear(placed.point, c.expected);
        // Rows with an empty readout check the point alone. For the others the tip must carry the
        // same text with two spaces behind it.
        if (!std::wstring(c.readout).empty()) {
            EXPECT_EQ(placed.readout, c.readout);
            EXPECT_EQ(placed.tip, c.readout + L"  ");
        }
    }
}

TEST_F(DragTest, ATypedNumberSwitchesTheDistanceStepOffForOneUpdate)
{
    struct Case {
        const char* name;
        const wchar_t* typed;  // null: clicked
        host::Point3d expected;
        std::size_t left;  // events the drag did not take
    };
    // The cursor rests at (12.3, 1) seen from the base point (0, 0); a number typed there is that
    // distance towards the cursor, a coordinate is where it says.
    const host::Point3d cursor(12.3, 1, 0);
    // The direction from base point to cursor, about 4.7 degrees. It is needed for the row whose
    // number is taken along the unsnapped direction.
    const double toCursor = std::atan2(1.0, 12.3);
    // With a grid of 30 and a step of 5, the click, about 12.34 away at 4.7 degrees, becomes 10 at
    // 0 degrees. Typed 12.3 keeps its length and still snaps to 0 degrees. 1e1 is read as 10 but
    // skips the snap too, so it lies on the line to the cursor.
    const Case cases[] = {
        {"clicked: stepped and snapped", nullptr, {10, 0, 0}, 0},
        {"a typed number: snapped, not stepped", L"12.3", {12.3, 0, 0}, 1},
        {"a leading minus: the other way, not stepped", L"-12", {-12, 0, 0}, 1},
        {"a plus sign", L"+12.3", {12.3, 0, 0}, 1},
        {"a number with a letter: as typed",
         L"1e1",
         {10 * std::cos(toCursor), 10 * std::sin(toCursor), 0},
         1},
        {"a coordinate: as typed", L"12,2", {12, 2, 0}, 1},
        {"a coordinate where the cursor rests: as typed", L"12.3,1", {12.3, 1, 0}, 1},
        {"a minus alone is no point: the click after it is stepped", L"-", {10, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrag drag;
        // The move comes first because a typed number takes its direction from where the cursor
        // rests.
        std::vector<host::InputEvent> events = {host::CursorMove{cursor}};
        if (c.typed != nullptr)
            events.push_back(host::TypedText{c.typed});
        events.push_back(host::PickAtPoint{cursor});  // reached only when the text is refused
        const Placed placed = PlaceAfter(drag, events, [](CDrag& d) {
            d.DistEnabled(1, 30, 1, 0, 5, 1, nullptr, 1);
            d.SetBasePoint(host::Point3d(0, 0, 0));
        });
        ExpectNear(placed.point, c.expected);
        // The step itself must survive. Typing suspends it for the update but does not set it to
        // 0.
        EXPECT_EQ(drag.m_distance, 5.0);
        // The spare click tells whether the text was taken: one event left means the text gave the
        // point, none means the click did.
        EXPECT_EQ(host::InputQueue::Get().Size(), c.left);
        // Without this a spare click would be taken by the next row's drag and spoil its count.
        host::InputQueue::Get().Clear();
    }
}

// Calls the two SetTooltip forms directly, without a running drag, so the stepping and the text
// are checked apart from input and locks.
TEST_F(DragTest, ReadoutsCutToWholeSteps)
{
    CDrag drag;
    drag.SetDistance(5);
    host::Point3d out;
    // The form with an angle steps the distance along it: 12.3 is cut to two steps of 5, which
    // gives 10 at 90 degrees. The height of 2 is kept.
    drag.SetTooltip(out, host::Point3d(0, 0, 2), host::Point3d(0, 12.3, 2), 90.0);
    ExpectNear(out, host::Point3d(0, 10, 2));
    EXPECT_EQ(drag.m_readout, L"(10.00 < 90.00ﾟ)");

    // The form without an angle steps the x and y offsets from the base point separately and keeps
    // their signs: -12 becomes -10 and 7 becomes 5.
    drag.SetDelta(5, 5);
    drag.SetTooltip(out, host::Point3d(0, 0, 0), host::Point3d(-12, 7, 0));
    ExpectNear(out, host::Point3d(-10, 5, 0));
    EXPECT_EQ(drag.m_readout, L"(-10.00, 5.00)");

    EXPECT_DOUBLE_EQ(CDrag::convToAngle(0.0), 0.0);
    EXPECT_NEAR(CDrag::convToAngle(3.14159265358979323846), 180.0, 1e-12);
    // Angles above a full turn are brought back first: 450 degrees is 90, so half of pi.
    EXPECT_NEAR(CDrag::convToRadian(450.0), 3.14159265358979323846 / 2, 1e-12);
}

// Each row starts a drag, types a keyword and its answers, and leaves with Esc. The state is
// checked after the drag has ended, so the keyword's effect has to outlast it.
TEST_F(DragTest, LockKeywordsChangeTheStateAsAnswered)
{
    struct Case {
        const char* name;
        std::function<void(CDrag&)> setup;
        // The first entry is the keyword. A null entry stands for Esc and an empty string for
        // Enter, and other text is typed as it is.
        std::vector<const wchar_t*> answers;  // after the keyword
        std::function<void(const CDrag&)> check;
        std::wstring printed;  // expected in the transcript; empty: nothing of ours
    };
    // Both steps are set, 2 for coordinates and 3 for distance, so the default shown by V tells
    // which one it asks for: 3.00 in mode 1 and 2.00 in mode 2.
    const auto readout = [](int mode) {
        return [mode](CDrag& d) { d.DistEnabled(1, 0, mode, 2, 3, 1, nullptr, 1); };
    };
    const Case cases[] = {
        {"A answered 0 gives 1",
         readout(1),
         {L"A", L"0"},
         [](const CDrag& d) {
             // 0 is not taken as a grid but becomes 1, and the answer also switches the lock on.
             EXPECT_EQ(d.m_snapAngle, 1.0);
             EXPECT_EQ(d.m_lockOn, 1);
         },
         L"角度: <0.0>:"},
        {"A answered 45",
         readout(1),
         {L"A", L"45"},
         [](const CDrag& d) { EXPECT_EQ(d.m_snapAngle, 45.0); },
         L""},
        {"A cancelled changes nothing",
         readout(1),
         {L"A", nullptr},
         [](const CDrag& d) {
             // Esc at the question must leave both the angle and the lock switch as they were, not
             // just one of them.
             EXPECT_EQ(d.m_snapAngle, 0.0);
             EXPECT_EQ(d.m_lockOn, 0);
         },
         L""},
        {"P sets the guide point",
         readout(1),
         {L"P", L"3,4"},
         [](const CDrag& d) {
             // Besides storing the point, P moves the drag from mode 1 to mode 2 and writes the
             // point to LASTPOINT, so the host's own variable follows.
             EXPECT_TRUE(d.m_guidePoint1.IsEqualTo(host::Point3d(3, 4, 0)));
             EXPECT_EQ(d.m_dispMode, 2);
             EXPECT_TRUE(host::GetVarPoint(L"LASTPOINT").IsEqualTo(host::Point3d(3, 4, 0)));
         },
         L"基点:"},
        {"L switches to relative coordinates",
         readout(1),
         {L"L"},
         [](const CDrag& d) { EXPECT_EQ(d.m_dispMode, 2); },
         L"相対座標でﾛｯｸします。"},
        {"L switches back",
         readout(2),
         {L"L"},
         [](const CDrag& d) { EXPECT_EQ(d.m_dispMode, 1); },
         L"距離角度でﾛｯｸします。"},
        {"V sets the distance step",
         readout(1),
         {L"V", L"7.5"},
         [](const CDrag& d) { EXPECT_EQ(d.m_distance, 7.5); },
         L"距離補正値 <3.00>:"},
        {"V keeps it on Enter",
         readout(1),
         {L"V", L""},
         [](const CDrag& d) { EXPECT_EQ(d.m_distance, 3.0); },
         L""},
        {"I sets the correction angle",
         [](CDrag& d) {
             d.DistEnabled(1, 0, 1, 0, 0, 1, nullptr, 1);
             d.SetBasePoint(host::Point3d(0, 0, 0));
         },
         {L"I", L"45"},
         [](const CDrag& d) { EXPECT_EQ(d.m_baseAngle, 45.0); },
         L"補正角度: <0.0>:"},
        {"S with R asks for the angle",
         [](CDrag& d) {
             // S first asks for a segment. R at that question changes over to typing the angle, so
             // the 30 is read as degrees.
             d.DistEnabled(1, 0, 1, 0, 0, 1, nullptr, 1);
             d.SetBasePoint(host::Point3d(0, 0, 0));
         },
         {L"S", L"R", L"30"},
         [](const CDrag& d) { EXPECT_EQ(d.m_baseAngle, 30.0); },
         L"補正角度の線分を選択"},
        {"I is no keyword without a base point",
         readout(1),
         {L"I", L"45"},
         [](const CDrag& d) { EXPECT_EQ(d.m_baseAngle, 0.0); },
         L""},
        {"V sets both coordinate steps",
         readout(2),
         {L"V", L"4"},
         [](const CDrag& d) {
             // In coordinate mode a single answer is used for both x and y.
             EXPECT_EQ(d.m_deltaX, 4.0);
             EXPECT_EQ(d.m_deltaY, 4.0);
         },
         L"座標補正値 <2.00>:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are shared by the rows. Old text could satisfy a later row's search, and left-over
        // input would be taken as its answers.
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        CDrag drag;
        RecordingWindow owner("owner");
        owner.replies[DRAGMSG_START] = [&](dragdata&, host::WParam) -> host::LResult {
            c.setup(drag);  // as the drag starts: Dynamic begins without base point
            return 0;
        };
        drag.Append(PreviewLine());
        for (const wchar_t* answer : c.answers) {
            // Null has to be tested before the first character is read.
            if (answer == nullptr)
                Esc();
            else if (*answer == 0)
                Enter();
            else
                Type(answer);
        }
        // Ends the drag itself once the answers are used up, which is why each row expects -1.
        Esc();
        EXPECT_EQ(drag.Dynamic(&owner, L"P"), -1);
        c.check(drag);
        if (!c.printed.empty()) {
            EXPECT_NE(host::Transcript::Get().Text().find(c.printed), std::wstring::npos)
                << host::ToUtf8(host::Transcript::Get().Text());
        }
    }
}

TEST_F(DragTest, KeywordSTakesTheDirectionOfAPickedLine)
{
    const host::ObjectId line = AddLine(host::Point3d(0, 0, 0), host::Point3d(0, 20, 0));
    const host::ObjectId circle = [&] {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // AppendEntity can fail. Then a null id is returned instead of reading an empty result.
        auto added = space->AppendEntity(
            std::make_unique<host::Circle>(host::Point3d(50, 50, 0), host::Vector3d::kZAxis, 5));
        return added ? *added : host::ObjectId();
    }();
    CDrag drag;
    RecordingWindow owner("owner");
    owner.replies[DRAGMSG_START] = [&](dragdata&, host::WParam) -> host::LResult {
        // The snap of 15 and the base point are set so that the checks at the end can show that S
        // leaves both alone.
        drag.DistEnabled(1, 15, 1, 0, 0, 1, nullptr, 1);
        drag.SetBasePoint(host::Point3d(1, 1, 0));
        return 0;
    };
    drag.Append(PreviewLine());
    Type(L"S");
    Push(host::PickByHandle{{circle.GetHandle().ToText()}});  // no segment: asked again
    Push(host::PickByHandle{{line.GetHandle().ToText()}});
    Esc();
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), -1);
    // The picked line runs straight up from (0, 0) to (0, 20), so its direction is 90 degrees.
    EXPECT_NEAR(drag.m_baseAngle, 90.0, 1e-9);
    EXPECT_EQ(drag.m_snapAngle, 15.0);
    EXPECT_TRUE(drag.m_basePoint.IsEqualTo(host::Point3d(1, 1, 0)));
    // The circle must have been refused with a message, and the drag must have gone on to take the
    // line.
    EXPECT_NE(host::Transcript::Get().Text().find(L"要素は対応していません。"), std::wstring::npos);
}

TEST_F(DragTest, KeywordLWithoutAReadoutModeDoesNothing)
{
    CDrag drag;
    drag.DistEnabled(1, 0, 1, 0, 0, 0, nullptr, 1);
    drag.Append(PreviewLine());
    RecordingWindow owner("owner");
    owner.replies[DRAGMSG_START] = [&](dragdata&, host::WParam) -> host::LResult {
        // Mode 0 is set as the drag starts. L switches between 1 and 2, so from 0 it has nothing
        // to switch.
        drag.SetDispMode(0);
        return 0;
    };
    Type(L"L");
    Esc();
    host::Transcript::Get().Clear();
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), -1);
    EXPECT_EQ(drag.m_dispMode, 0);
    // This is the common end of both messages L can print, so one search rules out either.
    EXPECT_EQ(host::Transcript::Get().Text().find(L"ﾛｯｸします"), std::wstring::npos);
}

TEST_F(DragTest, LineKeywordTakesAPickedLineAndRefusesOtherObjects)
{
    const host::ObjectId line = AddLine(host::Point3d(0, 0, 0), host::Point3d(50, 0, 0));
    CDrag drag;
    // Mode 2 is chosen on purpose: the 1 expected at the end cannot come from this call, so E must
    // have set it.
    drag.DistEnabled(1, 0, 2, 0, 0, 0, nullptr, 1);
    drag.Append(PreviewLine());
    Type(L"E");
    Push(host::PickByHandle{{line.GetHandle().ToText()}});
    Esc();
    EXPECT_EQ(drag.Dynamic(L"P", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(drag.m_lineId, line);
    // The second guide point is the picked line's end, so the line's geometry was read and not
    // just its id.
    EXPECT_TRUE(drag.m_guidePoint2.IsEqualTo(host::Point3d(50, 0, 0)));
    EXPECT_EQ(drag.m_dispMode, 1);
}

}  // namespace
}  // namespace hostutil_drag_test

namespace hostutil_drag_test {
namespace {

TEST_F(DragTest, TheReadoutTipFollowsTheCursorInsideTheView)
{
    struct Case {
        const char* name;
        host::Point3d cursor;  // drawing units: one pixel each from the view's corner
        bool visible;
    };
    const Case cases[] = {
        {"inside the view", {100, 100, 0}, true},
        {"outside the view", {-30, -30, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrag drag;
        RecordingWindow owner("owner");
        RecordingWindow notify("notify");
        // The notify window is set for the whole class and not for one drag. It is taken away at
        // the end of the row, before the local window is destroyed.
        CDrag::notifyWnd(&notify);
        // Starts as the opposite of what is expected, so the row fails if the second sample never
        // comes.
        bool visible = !c.visible;
        host::RectPx tipRect{};
        host::RectPx margin{};
        host::PointPx cursor{};
        int samples = 0;
        owner.replies[DRAGMSG_START] = [&](dragdata&, host::WParam) -> host::LResult {
            drag.DistEnabled(1, 0, 1, 0, 5, 1, nullptr, 1);
            drag.SetBasePoint(host::Point3d(0, 0, 0));
            return 0;
        };
        // At the next sample the tip shows what the update before it left.
        notify.replies[DRAGMSG_SAMPLE] = [&](dragdata&, host::WParam) -> host::LResult {
            if (++samples == 2) {
                // The tip is read while the drag still runs, because its state after the drag
                // would say nothing about the cursor.
                visible = drag.m_pToolTip->Handle().IsVisible();
                tipRect = drag.m_pToolTip->Handle().ScreenRect();
                drag.m_pToolTip->GetMargin(margin);
            }
            return 0;
        };
        // The pixel position of the first move, since the second sample sees the tip as that move
        // left it.
        cursor = host::DrawingToScreenPixels(Doc().ViewHandle(), c.cursor);
        drag.Append(PreviewLine());
        Push(host::CursorMove{c.cursor});
        // One unit further on, just to bring about the second sample. The tip's place is not
        // compared with this position.
        Push(host::CursorMove{{c.cursor.x + 1, c.cursor.y, 0}});
        Esc();
        EXPECT_EQ(drag.Dynamic(&owner, L"P"), -1);
        EXPECT_EQ(visible, c.visible);
        if (c.visible) {
            const int height = tipRect.bottom - tipRect.top;
            // The tip stands 5 pixels right of the cursor and below it by its own height,
            // corrected by the margins, less 5. A tip 20 high with equal margins starts 15 pixels
            // below the cursor.
            EXPECT_EQ(tipRect.left, cursor.x + 5);
            EXPECT_EQ(tipRect.top, cursor.y + height + margin.bottom - margin.top - 5);
        }
        CDrag::notifyWnd(nullptr);
    }
}

}  // namespace
}  // namespace hostutil_drag_test

namespace hostutil_drag_test {
namespace {

TEST_F(DragTest, ReadoutDimensionsLieAtTheDrawingsElevation)
{
    ASSERT_EQ(host::SetVarReal(L"ELEVATION", 4.0), host::Status::Normal);
    RecordingWindow owner("owner");
    // A value no drawing here has, so a missing dimension cannot pass for elevation 4.
    double elevation = -1.0;
    std::vector<host::Point3d> points;
    owner.replies[DRAGMSG_START] = [](dragdata& d, host::WParam) -> host::LResult {
        // The drag is reached through the message data, as the handler is written before the drag
        // exists.
        d.drag->DistEnabled(1, 0, 1, 0, 0, 0, nullptr, 1);
        d.drag->SetSnapAngle(90, nullptr);
        d.drag->lineOption(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0));
        return 0;
    };
    owner.replies[DRAGMSG_ACCEPT] = [&](dragdata&, host::WParam) -> host::LResult {
        // The frame of the accepted point has drawn the line lock's readout dimension.
        if (auto* dim = host::Cast<host::AlignedDimension>(CDrag::GetXDimension())) {
            elevation = dim->Elevation();
            // The points are copied during the accept message, while the dimension of that frame
            // can still be read.
            points = {dim->XLine1Point(), dim->XLine2Point(), dim->DimLinePoint()};
        }
        return 0;
    };
    CDrag drag;
    drag.Append(PreviewLine());
    Click(30, 12);
    EXPECT_EQ(drag.Dynamic(&owner, L"P"), 0);
    EXPECT_NEAR(elevation, 4.0, 1e-9);
    // Stops the test if no aligned dimension was found, before the points are indexed.
    ASSERT_EQ(points.size(), 3u);
    // The guide line and the click are at height 0, yet the three points must lie at 4: the
    // dimension takes its height from ELEVATION and not from the geometry it measures.
    ExpectNear(points[0], host::Point3d(30, 0, 4));   // the foot on the guide line
    ExpectNear(points[1], host::Point3d(30, 12, 4));  // the placement point
    ExpectNear(points[2], host::Point3d(30, 6, 4));   // their midpoint
}

}  // namespace
}  // namespace hostutil_drag_test
