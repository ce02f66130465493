// The slope-elbow connect move on a sloped double-line duct elbow beside a line: the picks, the
// two angle refusals, the quiet stops, the running-snaps bit of OSMODE, and the route edit it
// hands over to (here a KX_REJOB1 of the test that records the preset pick and its answer).
#include "tarvo/routeedit/edit/slope_elbow_connect.h"

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/common/routines/route_edit_preset.h"

#include "host/base/format.h"
#include "host/db/entities/line.h"
#include "host/editor/command_stack.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"
#include "host/geom/lines.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;

constexpr int kSnapsOff = 16384;
constexpr wchar_t kElbowMessage[] = L"エルボの角度が不正です。";
constexpr wchar_t kRouteMessage[] = L"経路の角度が不正です。";

// What the route edit saw when it ran.
struct RouteEditRun {
    routeedit::RouteEditPresetValues preset;
    bool slopeConnectMove = false;
    bool slopeConnectEdit = false;
    int osmode = 0;
    host::ObjectId picked;  // what its pick took
    Point3d pickPoint;
    std::wstring answer;  // the point text it was given
};

class SlopeElbowConnectTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("", "SLOPE_CONNECT_MOVE=ON\nROUTE3D=OFF\n");
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        ASSERT_EQ(host::CommandStack::Get().Add(L"KXTEST", L"KX_REJOB1", L"",
                                                host::CommandFlags::Modal, [this] { Rejob(); }),
                  host::Status::Ok);
        ASSERT_EQ(host::SetVarInt(L"OSMODE", 4133), host::Status::Normal);
    }
    void TearDown() override
    {
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        host::InputQueue::Get().Clear();
        HideDrawingTest::TearDown();
    }

    // The route edit's start as the real one makes it: its part pick takes the preset.
    void Rejob()
    {
        RouteEditRun run;
        run.preset = routeedit::RouteEditPreset();
        const routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
        run.slopeConnectMove = state.slopeConnectEdit;
        run.slopeConnectEdit = state.slopeConnectEdit;
        run.osmode = host::GetVarInt(L"OSMODE");
        if (m_rejobPicks) {
            host::ObjectId entity;
            (void)PickRoutePart(entity, run.picked, run.pickPoint, L"\n経路を選択: ");
        }
        run.answer = host::PromptString({.prompt = L"\n移動先: "}).value;
        m_runs.push_back(run);
    }

    host::ObjectId Line(Point3d a, Point3d b)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::make_unique<host::Line>(a, b));
    }

    // A double-line duct elbow at position: its near connection point nearOffset away, its far
    // one farOffset away, each with a cross line of the outline through it.
    host::ObjectId Elbow(Point3d position, host::Vector3d nearOffset, host::Vector3d farOffset,
                         const wchar_t* name = L"RBL-D1")
    {
        HidePartSpec spec;
        spec.name = name;
        spec.at = position;
        spec.layer = L"PIPE";
        spec.link = L"2|0|0|0|01|1";
        for (const host::Vector3d& offset : {nearOffset, farOffset}) {
            const Point3d end = position + offset;
            const host::Vector3d across = host::Vector3d(-offset.y, offset.x, 0).Normal() * 100.0;
            spec.lines.push_back({end - across, end + across});
            spec.connects.push_back(end);
        }
        return Part(spec);
    }
    // A double-line duct piece placed at start, its outline 100 to each side.
    host::ObjectId Piece(Point3d start, Point3d end)
    {
        HidePartSpec spec;
        spec.name = L"RT-D1";
        spec.at = start;
        spec.link = L"2|0|0|0|01|1";
        const host::Vector3d along = end - start;
        const host::Vector3d side = host::Vector3d(-along.y, along.x, 0).Normal() * 100.0;
        spec.lines = {{start + side, end + side}, {start - side, end - side}};
        spec.connects = {start, end};
        return Part(spec);
    }
    host::ObjectId Group(const host::ObjectIdList& members)
    {
        kxcomn_test::RouteDrawingBuilder builder(Db());
        return builder.Group(L"*", members);
    }

    // The standard case: the elbow at (2000, 0) points up to (2000, 200), where a short piece
    // rises to (2000, 600); the route behind it runs off to the right from (2200, 0); the line
    // lies 1000 above, from lineStart to lineEnd.
    void Build(Point3d lineStart = {0, 1000, 0}, Point3d lineEnd = {4000, 1000, 0})
    {
        m_line = Line(lineStart, lineEnd);
        m_elbow = Elbow({2000, 0, 0}, {0, 200, 0}, {200, 0, 0});
        m_piece = Piece({2200, 0, 0}, {5000, 0, 0});
        m_upPiece = Piece({2000, 200, 0}, {2000, 600, 0});
        Group({m_piece, m_elbow, m_upPiece});
    }
    void EraseBuilt()
    {
        for (const host::ObjectId id : {m_line, m_elbow, m_piece, m_upPiece})
            ASSERT_EQ(host::OpenForWrite<host::Entity>(id)->Erase(), host::Status::Ok);
    }

    static void Push(host::InputEvent e) { host::InputQueue::Get().Push(std::move(e)); }
    // The line picked, then Enter; the elbow (or piece) picked at a point on its outline (away
    // from the connection marks, which a pick there would take).
    void PickLineAndPartAt(Point3d at)
    {
        Push(host::PickByHandle{{m_line.GetHandle().ToText()}});
        Push(host::EnterKey{});
        Push(host::PickAtPoint{at, 5.0});
    }
    static std::wstring Printed() { return host::Transcript::Get().Text(); }
    static bool Has(const std::wstring& text, const wchar_t* part)
    {
        return text.find(part) != std::wstring::npos;
    }
    // Nothing ran and nothing is left set.
    void ExpectNothingChanged(int osmode = 4133)
    {
        EXPECT_TRUE(m_runs.empty());
        EXPECT_EQ(host::GetVarInt(L"OSMODE"), osmode);
        EXPECT_EQ(routeedit::RouteEditPreset().mode, 0);
        EXPECT_FALSE(routeedit::RouteEditStateValue().slopeConnectEdit);
        EXPECT_FALSE(routeedit::RouteEditStateValue().slopeConnectEdit);
    }

    host::ObjectId m_line, m_elbow, m_piece, m_upPiece;
    std::vector<RouteEditRun> m_runs;
    bool m_rejobPicks = true;
};

TEST_F(SlopeElbowConnectTest, TheElbowIsMovedAcrossOntoTheLineByTheRouteEdit)
{
    struct Case {
        const char* what;
        Point3d lineStart, lineEnd;
        Point3d pick;
    };
    const Case cases[] = {
        {"the elbow picked, the line drawn left to right",
         {0, 1000, 0},
         {4000, 1000, 0},
         {1950, 200, 0}},
        {"the line drawn right to left", {4000, 1000, 0}, {0, 1000, 0}, {1950, 200, 0}},
        {"the piece at the elbow's near end picked", {0, 1000, 0}, {4000, 1000, 0}, {2100, 300, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Build(c.lineStart, c.lineEnd));
        m_runs.clear();
        PickLineAndPartAt(c.pick);
        routeedit::SlopeElbowConnect();

        ASSERT_EQ(m_runs.size(), 1u) << host::ToUtf8(Printed());
        const RouteEditRun& run = m_runs.front();
        EXPECT_EQ(run.preset.mode, 1);
        EXPECT_EQ(run.preset.object, m_piece) << "the piece behind the elbow is edited";
        EXPECT_TRUE(run.preset.point.IsEqualTo(Point3d(2000, 0, 0))) << "from the elbow";
        EXPECT_EQ(run.picked, m_piece) << "the edit's pick took the preset";
        EXPECT_TRUE(run.slopeConnectMove);
        EXPECT_TRUE(run.slopeConnectEdit);
        EXPECT_EQ(run.answer, L"2000.000000,800.000000") << "the near point 200 up meets the line";
        EXPECT_EQ(run.osmode, 4133 | kSnapsOff);

        EXPECT_EQ(host::GetVarInt(L"OSMODE"), 4133) << "the bit set here is taken off again";
        EXPECT_FALSE(routeedit::RouteEditStateValue().slopeConnectEdit);
        EXPECT_EQ(routeedit::RouteEditStateValue().savedDistanceStep, 0.0);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        EXPECT_FALSE(Has(Printed(), kElbowMessage));
        EXPECT_FALSE(Has(Printed(), kRouteMessage));
        ASSERT_NO_FATAL_FAILURE(EraseBuilt());
    }
}

TEST_F(SlopeElbowConnectTest, AnElbowStandingAcrossASlopedLineMovesAlongItsNormal)
{
    // The line rises at 30 degrees; the elbow's near point stands at 120 degrees from it.
    const Point3d lineStart(0, 1000, 0);
    const Point3d lineEnd(4000 * std::cos(host::DegToRad(30)),
                          1000 + 4000 * std::sin(host::DegToRad(30)), 0);
    const Point3d position(2000, 0, 0);
    const host::Vector3d near(200 * std::cos(host::DegToRad(120)),
                              200 * std::sin(host::DegToRad(120)), 0);
    m_line = Line(lineStart, lineEnd);
    m_elbow = Elbow(position, near, {200, 0, 0});
    m_piece = Piece({2200, 0, 0}, {5000, 0, 0});
    Group({m_piece, m_elbow});
    const Point3d nearPoint = position + near;
    const Point3d onLine = nearPoint - host::Vector3d(-near.y, near.x, 0) * 0.25;
    Push(host::PickByHandle{{m_line.GetHandle().ToText()}});
    Push(host::EnterKey{});
    Push(host::PickAtPoint{onLine, 5.0});  // on the cross line at the near point
    routeedit::SlopeElbowConnect();

    ASSERT_EQ(m_runs.size(), 1u) << host::ToUtf8(Printed());
    // The elbow goes as far as its near point lies from the line, straight towards it.
    const Point3d foot = host::ClosestPointOnLine(nearPoint, lineStart, lineEnd);
    const Point3d target = position + (foot - nearPoint);
    EXPECT_EQ(m_runs.front().answer, host::Format(L"%lf,%lf", target.x, target.y));
    EXPECT_EQ(m_runs.front().preset.object, m_piece);
}

TEST_F(SlopeElbowConnectTest, ARunningSnapsBitTheUserSetStays)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_EQ(host::SetVarInt(L"OSMODE", 4133 | kSnapsOff), host::Status::Normal);
    PickLineAndPartAt({1950, 200, 0});
    routeedit::SlopeElbowConnect();
    ASSERT_EQ(m_runs.size(), 1u);
    EXPECT_EQ(m_runs.front().osmode, 4133 | kSnapsOff);
    EXPECT_EQ(host::GetVarInt(L"OSMODE"), 4133 | kSnapsOff);
}

TEST_F(SlopeElbowConnectTest, WithoutTheOptionNothingIsAsked)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    for (const char* option :
         {"SLOPE_CONNECT_MOVE=OFF\n", "SLOPE_CONNECT_MOVE=\n", "", "SLOPE_CONNECT_MOVE=on\n"}) {
        SCOPED_TRACE(option);
        UseSettingsText("", std::string(option) + "ROUTE3D=OFF\n");
        host::InputQueue::Get().Clear();
        PickLineAndPartAt({1950, 200, 0});
        routeedit::SlopeElbowConnect();
        EXPECT_EQ(host::InputQueue::Get().Size(), 3u) << "no pick was taken";
        ExpectNothingChanged();
    }
    // "ON" anywhere in the value is enough.
    UseSettingsText("", "SLOPE_CONNECT_MOVE=XONX\nROUTE3D=OFF\n");
    host::InputQueue::Get().Clear();
    PickLineAndPartAt({1950, 200, 0});
    routeedit::SlopeElbowConnect();
    EXPECT_EQ(m_runs.size(), 1u);
}

TEST_F(SlopeElbowConnectTest, AnElbowAlongTheLineOrAMoveAlongTheRouteIsRefused)
{
    // The line runs up through the elbow's near point: the elbow lies along it.
    m_line = Line({2500, -1000, 0}, {2500, 3000, 0});
    m_elbow = Elbow({2000, 0, 0}, {0, 200, 0}, {200, 0, 0});
    m_piece = Piece({2200, 0, 0}, {5000, 0, 0});
    Group({m_piece, m_elbow});
    PickLineAndPartAt({1950, 200, 0});
    routeedit::SlopeElbowConnect();
    EXPECT_TRUE(Has(Printed(), kElbowMessage)) << host::ToUtf8(Printed());
    ExpectNothingChanged();

    // A horizontal line above an elbow whose route runs straight down from it: the move would
    // run along the route.
    host::Transcript::Get().Clear();
    const host::ObjectId elbow = Elbow({8000, 0, 0}, {0, 200, 0}, {0, -200, 0});
    const host::ObjectId piece = Piece({8000, -200, 0}, {8000, -3000, 0});
    Group({piece, elbow});
    m_line = Line({6000, 1000, 0}, {10000, 1000, 0});
    PickLineAndPartAt({7950, 200, 0});
    routeedit::SlopeElbowConnect();
    EXPECT_TRUE(Has(Printed(), kRouteMessage)) << host::ToUtf8(Printed());
    EXPECT_FALSE(Has(Printed(), kElbowMessage));
    ExpectNothingChanged();
}

TEST_F(SlopeElbowConnectTest, TheMoveStopsQuietlyWhereItHasNothingToDo)
{
    enum class Cancel { None, Line, Elbow };
    struct Case {
        const char* what;
        Point3d lineStart, lineEnd;
        Point3d pick;
        Cancel cancel;
    };
    const Case cases[] = {
        {"the foot of the near point lies off the segment",
         {3000, 1000, 0},
         {6000, 1000, 0},
         {1950, 200, 0},
         Cancel::None},
        {"the near point lies on the line already",
         {0, 200, 0},
         {4000, 200, 0},
         {2100, 300, 0},
         Cancel::None},
        {"the line pick is cancelled", {0, 1000, 0}, {4000, 1000, 0}, {1950, 200, 0}, Cancel::Line},
        {"the elbow pick is cancelled",
         {0, 1000, 0},
         {4000, 1000, 0},
         {1950, 200, 0},
         Cancel::Elbow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::InputQueue::Get().Clear();
        ASSERT_NO_FATAL_FAILURE(Build(c.lineStart, c.lineEnd));
        if (c.cancel == Cancel::Line) {
            Push(host::EscapeKey{});
        } else if (c.cancel == Cancel::Elbow) {
            Push(host::PickByHandle{{m_line.GetHandle().ToText()}});
            Push(host::EnterKey{});
            Push(host::EscapeKey{});
        } else {
            PickLineAndPartAt(c.pick);
        }
        routeedit::SlopeElbowConnect();
        EXPECT_EQ(Printed().find(L"不正"), std::wstring::npos);
        ExpectNothingChanged();
        ASSERT_NO_FATAL_FAILURE(EraseBuilt());
    }
}

TEST_F(SlopeElbowConnectTest, APartThatIsNeitherPieceNorElbowEndsTheCommand)
{
    m_line = Line({0, 1000, 0}, {4000, 1000, 0});
    const host::ObjectId tee = Elbow({2000, 0, 0}, {0, 200, 0}, {200, 0, 0}, L"RBT-D1");
    m_piece = Piece({2200, 0, 0}, {5000, 0, 0});
    Group({m_piece, tee});
    PickLineAndPartAt({1950, 200, 0});
    routeedit::SlopeElbowConnect();
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "not asked again";
    ExpectNothingChanged();
}

TEST_F(SlopeElbowConnectTest, PicksThatDoNotQualifyAreAskedAgain)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    const host::ObjectId loose = Elbow({9000, 0, 0}, {0, 200, 0}, {200, 0, 0});  // no group
    // An empty Enter, the elbow instead of a line, then the line; an ungrouped elbow, then the
    // real one.
    Push(host::EnterKey{});
    Push(host::PickAtPoint{{1950, 200, 0}, 5.0});
    Push(host::EnterKey{});
    Push(host::PickByHandle{{m_line.GetHandle().ToText()}});
    Push(host::EnterKey{});
    Push(host::PickAtPoint{{8950, 200, 0}, 5.0});
    Push(host::PickAtPoint{{1950, 200, 0}, 5.0});
    routeedit::SlopeElbowConnect();
    ASSERT_EQ(m_runs.size(), 1u);
    EXPECT_EQ(m_runs.front().preset.object, m_piece);
    EXPECT_EQ(m_runs.front().answer, L"2000.000000,800.000000");
    EXPECT_FALSE(loose.IsNull());
}

TEST_F(SlopeElbowConnectTest, AnEditThatDidNotTakeThePresetLeavesNoneBehind)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    m_rejobPicks = false;
    PickLineAndPartAt({1950, 200, 0});
    routeedit::SlopeElbowConnect();
    ASSERT_EQ(m_runs.size(), 1u);
    EXPECT_EQ(m_runs.front().preset.mode, 1);
    EXPECT_EQ(routeedit::RouteEditPreset().mode, 0) << "the next route edit asks the user";
    EXPECT_FALSE(routeedit::RouteEditStateValue().slopeConnectEdit);
}

}  // namespace
}  // namespace tarvo::testing
