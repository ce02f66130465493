// The automatic bends while a pipe route is drawn: a route started on a part and a second part
// picked under the cursor are joined through automatic points the drag takes (one bend, a
// reducer before a smaller port), the refusals of route pieces without flange values and of an
// equipment port in line with a piece, the 11.25-degree rule of a picked route piece, the
// reverse-end correction, the oblique start from equipment, and the drag menu's two-part
// switch turned off.
#include "tarvo/pipe/commands/auto_route_ends.h"
#include "tarvo/pipe/commands/connect_to_part.h"
#include "tarvo/pipe/commands/oblique_start.h"
#include "tarvo/pipe/commands/parts_connect.h"
#include "tarvo/pipe/commands/route_connect_calls.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "pipe_palette_fixture.h"
#include "pipe_route_builder.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/engine/drag_callbacks.h"
#include "tarvo/pipe/engine/drag_segment.h"
#include "tarvo/pipe/engine/drag_start.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/route_drawing_calls.h"
#include "tarvo/pipe/engine/route_end_requests.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing::connect_to_part_test {
namespace {

void ExpectPoint(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.z, expected.z, 1e-6);
}

class ConnectToPartTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        PipeComn_InstallRouteDrawing();
        ASSERT_EQ(ShowPipeViewOnce(), 1);
        pipe::SetDrawingCalls({});
        pipe::InstallRouteConnectCalls();
        CDrag::ClearAuto();
        builder.emplace(doc->GetDatabase());
        View().m_strSize = L"50";
        View().m_strHeight = L"2500";
        // Equipment ports are left horizontally (no equipment riser).
        ASSERT_TRUE(Choose(pipe_ids::kRiserList, L"無"));
    }
    void TearDown() override
    {
        CDrag::ClearAuto();
        CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
        pipe::SetDrawingCalls({});
        drag.RemoveAll(0);
        builder.reset();
        pipe::ResetPipePalette();
        PipePaletteTest::TearDown();
    }
    CPipeView& View() { return *pipe::LivePipePalette(); }
    // Equipment at `at` with one port at `port`, its height and its SPP1 record.
    host::ObjectId Equipment(host::Point3d at, host::Point3d port, const wchar_t* height,
                             const wchar_t* record, const wchar_t* flange = L"")
    {
        pipe::testing::Attributes attributes{
            {L"S401", height}, {L"SSP1", L"50x50"}, {L"SPP1", record}};
        if (*flange != L'\0')
            attributes.push_back({L"FGTP", flange});
        return builder->Fitting(L"KK-001", at, {port}, L"01", attributes);
    }
    host::ObjectId Piece(host::Point3d a, host::Point3d b, const wchar_t* height)
    {
        return builder->PieceWith(a, b, L"RT-001", {{L"S401", height}, {L"S120", L"50"}});
    }
    // The drag started on the part at point, then the cursor over the picked part.
    void StartAndPick(host::ObjectId start, const host::Point3d& point, host::ObjectId picked,
                      const host::Point3d& pick)
    {
        PipeComn_RegisterDragCallback();
        drag.Data().drag = &drag;
        (void)drag.Append(new host::Line(host::Point3d{}, host::Point3d{}), L"RT x", 1);
        drag.Data().point = point;
        drag.Data().locate.ids = {start};
        drag.Data().locate.points = {point};
        ASSERT_EQ(PipeComn_DragStart(&drag.Data(), &parts, &View(), 1), 0);
        drag.Data().locate.ids = {picked};
        drag.Data().locate.points = {pick};
        drag.Data().point = pick;
        (void)PipeComn_DragSegment(&drag.Data(), &parts, &View(), 0);
        drag.Data().locate = {};
    }
    static std::vector<host::Point3d> AutoPoints() { return CDrag::GetAutoPoints(); }

    std::optional<pipe::testing::PipeRouteBuilder> builder;
    CDrag drag;
    host::ObjectIdList parts;
};

TEST_F(ConnectToPartTest, APickedEquipmentIsReachedWithOneBendAtBothHeights)
{
    const host::ObjectId a = Equipment({0, 0, 0}, {100, 0, 0}, L"2500", L"P,,,,50,0,D");
    const host::ObjectId b = Equipment({1000, 1100, 0}, {1000, 1000, 0}, L"3000", L"P,,,,50,100,D");
    StartAndPick(a, {100, 0, 0}, b, {1000, 1010, 0});
    const double start = host::WtoF(View().m_strHeight);
    const std::vector<host::Point3d> points = AutoPoints();
    ASSERT_EQ(points.size(), 2u);
    ExpectPoint(points[0], {1000, 0, start});
    ExpectPoint(points[1], {1000, 1000, 3100});
    EXPECT_EQ(View().m_nConnectionKind, 2) << "one bend from a part";
    EXPECT_EQ(View().m_continuation.endPart, b);
    EXPECT_TRUE(View().m_continuation.endAfterReplay);
    EXPECT_EQ(View().m_continuation.vertexBores, (host::StringList{L"50", L"50"}));
    ExpectPoint(View().m_continuation.points[1], {1000, 1000, 0});
}

// The drag menu's two-part switch starts on; turned off, the same picks are drawn by hand and
// the two-part command says so in one line without reading a pick.
TEST_F(ConnectToPartTest, TheTwoPartSwitchTurnedOffLeavesTheRouteToTheUser)
{
    pipe::ResetRouteEnds();
    ASSERT_TRUE(pipe::RouteEnds().twoPartConnection);
    pipe::RouteEnds().twoPartConnection = false;
    const host::ObjectId a = Equipment({0, 0, 0}, {100, 0, 0}, L"2500", L"P,,,,50,0,D");
    const host::ObjectId b = Equipment({1000, 1100, 0}, {1000, 1000, 0}, L"3000", L"P,,,,50,100,D");
    StartAndPick(a, {100, 0, 0}, b, {1000, 1010, 0});
    EXPECT_TRUE(AutoPoints().empty());
    EXPECT_EQ(View().m_nConnectionKind, 0);

    host::Transcript::Get().Clear();
    host::InputQueue::Get().Clear();
    host::InputQueue::Get().Push(host::PickAtPoint{{100, 0, 0}, 1.0});
    pipe::PipeView_PartsConnect();
    const std::vector<std::wstring>& lines = host::Transcript::Get().Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), kPartsConnectSwitchedOff), lines.end());
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "the pick is left unread";
    host::InputQueue::Get().Clear();
    pipe::ResetRouteEnds();
}

TEST_F(ConnectToPartTest, ASmallerPortGetsAReducerVertexBeforeTheEnd)
{
    struct Case {
        const char* name;
        host::Point3d otherAt, otherPort;
        host::Point3d reducer;
    };
    const Case cases[] = {
        {"300 before the end", {1000, 1100, 0}, {1000, 1000, 0}, {1000, 700, 3000}},
        {"mid-segment when shorter", {1000, 300, 0}, {1000, 200, 0}, {1000, 100, 3000}},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrag::ClearAuto();
        drag.RemoveAll(0);
        parts.clear();
        View().m_nConnectionKind = 0;  // as a new drawing starts
        const host::Vector3d shift{0, y, 0};
        const host::ObjectId a =
            Equipment(host::Point3d{0, 0, 0} + shift, host::Point3d{100, 0, 0} + shift, L"2500",
                      L"P,,,,50,0,D");
        const host::ObjectId b = Equipment(c.otherAt + shift, c.otherPort + shift, L"3000",
                                           L"P,,,,40,0,D");
        StartAndPick(a, host::Point3d{100, 0, 0} + shift, b, c.otherPort + shift);
        const std::vector<host::Point3d> points = AutoPoints();
        ASSERT_EQ(points.size(), 3u);
        ExpectPoint(points[1], c.reducer + shift);
        ExpectPoint(points[2], {c.otherPort.x, c.otherPort.y + y, 3000});
        EXPECT_EQ(View().m_continuation.vertexBores, (host::StringList{L"50", L"50", L"40"}));
        y += 10000;
    }
}

// From a route piece to a part with a smaller port: the route keeps the piece's size down to a
// reducer before the end; with Tab held it takes the part's size from the start.
TEST_F(ConnectToPartTest, TabHeldFromAPieceTakesThePartsSize)
{
    struct Case {
        const char* name;
        bool tab;
        std::vector<host::Point3d> points;
        host::StringList sizes;
    };
    const Case cases[] = {
        {"without Tab", false, {{2000, 0, 0}, {2000, 700, 0}, {2000, 1000, 0}},
         {L"50", L"50", L"40"}},
        {"with Tab", true, {{2000, 0, 0}, {2000, 1000, 0}}, {L"40", L"40"}},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrag::ClearAuto();
        const host::Vector3d shift{0, y, 0};
        const host::ObjectId piece = Piece(host::Point3d{0, 0, 0} + shift,
                                           host::Point3d{1000, 0, 0} + shift, L"2500");
        // Flanged, so that a piece may be connected to it.
        const host::ObjectId b =
            Equipment(host::Point3d{2000, 1100, 0} + shift, host::Point3d{2000, 1000, 0} + shift,
                      L"2500", L"P,,,,40,0,D", L"RF");
        host::KeyModifiers held;
        held.tab = c.tab;
        host::SetHeldModifiers(held);
        const host::Line band(host::Point3d{1000, 0, 0} + shift, host::Point3d{1010, 0, 0} + shift);
        const int answer =
            CPipeView_ConnectToPart(View(), piece, b, host::Point3d{1000, 0, 0} + shift,
                                    host::Point3d{2000, 1000, 0} + shift, band, 1);
        host::SetHeldModifiers({});
        ASSERT_EQ(answer, 0);
        const std::vector<host::Point3d> points = AutoPoints();
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const host::Point3d at = c.points[i] + shift;
            EXPECT_NEAR(std::hypot(points[i].x - at.x, points[i].y - at.y), 0.0, 0.01)
                << "vertex " << i << ": " << points[i].x << "," << points[i].y;
        }
        EXPECT_EQ(View().m_continuation.vertexBores, c.sizes);
        y += 10000;
    }
}

TEST_F(ConnectToPartTest, TwoRoutePiecesWithoutFlangeValuesNeedTheOption)
{
    struct Case {
        const char* option;
        int answer;
    };
    const Case cases[] = {{"", kConnectToPartRefused},
                          {"2R+2R=x ON", kConnectToPartRefused},
                          {"2R+2R=ON", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        UseOptions(c.option);
        CDrag::ClearAuto();
        const host::ObjectId a = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
        const host::ObjectId b = Piece({-500, 2000, 0}, {1500, 2000, 0}, L"3000");
        const host::Line band({500, 0, 0}, {500, 10, 0});
        EXPECT_EQ(CPipeView_ConnectToPart(View(), a, b, {500, 0, 0}, {600, 2000, 0}, band, 1),
                  c.answer);
        EXPECT_EQ(AutoPoints().empty(), c.answer != 0);
    }
}

TEST_F(ConnectToPartTest, APickFarOffTheProbeEndsTheRouteAtThePick)
{
    UseOptions("2R+2R=ON");
    struct Case {
        const char* name;
        host::Point3d pick;
        host::Point3d bend, end;
    };
    // From the middle of the lower piece the probe runs north and meets the upper piece at 500.
    const Case cases[] = {
        {"within 11.25 degrees: the probe's hit", {600, 2000, 0}, {500, 1000, 2500},
         {500, 2000, 3000}},
        {"more than 11.25 degrees off: the pick", {1000, 2000, 0}, {500, 1000, 2500},
         {1000, 2000, 3000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrag::ClearAuto();
        const host::ObjectId a = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
        const host::ObjectId b = Piece({-500, 2000, 0}, {1500, 2000, 0}, L"3000");
        const host::Line band({500, 0, 0}, {500, 10, 0});
        ASSERT_EQ(CPipeView_ConnectToPart(View(), a, b, {500, 0, 0}, c.pick, band, 1), 0);
        const std::vector<host::Point3d> points = AutoPoints();
        ASSERT_EQ(points.size(), 3u);
        ExpectPoint(points[0], c.bend);
        ExpectPoint(points.back(), c.end);
        EXPECT_EQ(View().m_nConnectionKind, 1);
    }
}

TEST_F(ConnectToPartTest, AnEquipmentPortInLineWithAPickedPieceIsRefused)
{
    const host::ObjectId a = Equipment({0, 0, 0}, {100, 0, 0}, L"2500", L"P,,,,50,0,D", L"RF");
    const host::Line band({100, 0, 0}, {110, 0, 0});
    const host::ObjectId across = Piece({1000, -500, 0}, {1000, 500, 0}, L"2500");
    EXPECT_EQ(CPipeView_ConnectToPart(View(), a, across, {100, 0, 0}, {1000, 0, 0}, band, 1),
              kConnectToPartRefused);
    EXPECT_TRUE(AutoPoints().empty());
    EXPECT_EQ(View().m_nConnectionKind, 0);
    const host::ObjectId aside = Piece({500, 1000, 0}, {1500, 1000, 0}, L"2500");
    ASSERT_EQ(CPipeView_ConnectToPart(View(), a, aside, {100, 0, 0}, {1000, 1000, 0}, band, 1), 0);
    const std::vector<host::Point3d> points = AutoPoints();
    ASSERT_EQ(points.size(), 2u);
    ExpectPoint(points[0], {1000, 0, 2500});
    ExpectPoint(points[1], {1000, 1000, 2500});
}

TEST_F(ConnectToPartTest, PortsFacingTheSameWayBesideEachOtherGetACrankFiveSizesOut)
{
    // Both ports face east, the second 900 further on and 1000 up.
    const host::ObjectId a = Equipment({0, 0, 0}, {100, 0, 0}, L"2500", L"P,,,,50,0,D");
    const host::ObjectId b = Equipment({900, 1000, 0}, {1000, 1000, 0}, L"2500", L"P,,,,65,0,D");
    const host::Line band({100, 0, 0}, {110, 0, 0});
    ASSERT_EQ(CPipeView_ConnectToPart(View(), a, b, {100, 0, 0}, {1000, 1000, 0}, band, 1), 0);
    const std::vector<host::Point3d> points = AutoPoints();
    // 5 x 65 beyond the farther port, across, a reducer 300 before the end, and the end.
    ASSERT_EQ(points.size(), 4u);
    ExpectPoint(points[0], {1325, 0, 2500});
    ExpectPoint(points[1], {1325, 1000, 2500});
    ExpectPoint(points[2], {1300, 1000, 2500});
    ExpectPoint(points[3], {1000, 1000, 2500});
    EXPECT_EQ(View().m_nConnectionKind, 1) << "two bends";
    ExpectPoint(View().m_bendPoints[0], {1325, 0, 0});
}

TEST_F(ConnectToPartTest, VerticalPortsInLineGetBothBendsAtTheMiddle)
{
    ASSERT_TRUE(Choose(pipe_ids::kRiserList, L"有"));  // the start leaves as an equipment riser
    const host::ObjectId a = Equipment({0, 0, 0}, {100, 0, 0}, L"2500", L"P,,,,50,0,E");
    const host::ObjectId b = Equipment({1100, 0, 0}, {1000, 0, 0}, L"2500", L"P,,,,50,0,E");
    const host::Line band({100, 0, 0}, {110, 0, 0});
    ASSERT_EQ(CPipeView_ConnectToPart(View(), a, b, {100, 0, 0}, {1000, 0, 0}, band, 1), 0);
    const std::vector<host::Point3d> points = AutoPoints();
    ASSERT_EQ(points.size(), 3u);
    ExpectPoint(points[0], {550, 0, 2500});
    ExpectPoint(points[1], {550, 0, 2500});
    ExpectPoint(points[2], {1000, 0, 2500});
    EXPECT_EQ(View().m_continuation.startPortCode, L"E");
    EXPECT_EQ(View().m_continuation.endPortCode, L"E");
}

// A vertical ("E") port of the picked part sets the route's end height: its offset, and 3 sizes
// more in the offset's direction when the part is flanged; unflanged with no offset, the palette's
// height. A flanged part drawn in view "03" without a port record has a vertical port 3 sizes up.
TEST_F(ConnectToPartTest, AVerticalEndPortSetsTheEndHeight)
{
    const host::ObjectId a = Equipment({0, 0, 0}, {100, 0, 0}, L"2500", L"P,,,,50,0,D");
    const double palette = host::WtoF(View().m_strHeight);
    struct Case {
        const char* name;
        const wchar_t* record;
        const wchar_t* flange;
        const wchar_t* view;
        double height;
    };
    const Case cases[] = {
        {"flanged, up", L"P,,,,50,200,E", L"RF", L"01", 3000 + 200 + 150},
        {"flanged, down", L"P,,,,50,-200,E", L"RF", L"01", 3000 - 200 - 150},
        {"unflanged with an offset", L"P,,,,50,200,E", L"", L"01", 3000 + 200},
        {"unflanged without an offset", L"P,,,,50,0,E", L"", L"01", palette},
        {"flanged in view 03 without a record", L"-", L"RF", L"03", 3000 + 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pipe::testing::Attributes attributes{
            {L"S401", L"3000"}, {L"SSP1", L"50x50"}, {L"SPP1", c.record}};
        if (*c.flange != L'\0')
            attributes.push_back({L"FGTP", c.flange});
        const host::ObjectId b =
            builder->Fitting(L"KK-002", {1000, 1100, 0}, {{1000, 1000, 0}}, c.view, attributes);
        CDrag::ClearAuto();
        const host::Line band({100, 0, 0}, {110, 0, 0});
        ASSERT_EQ(CPipeView_ConnectToPart(View(), a, b, {100, 0, 0}, {1000, 1000, 0}, band, 1), 0);
        const std::vector<host::Point3d> points = AutoPoints();
        ASSERT_FALSE(points.empty());
        ExpectPoint(points.back(), {1000, 1000, c.height});
        EXPECT_EQ(View().m_continuation.endPortCode, L"E");
    }
}

TEST_F(ConnectToPartTest, AnEndLeavingItsPortBackwardsIsRoutedRound)
{
    const host::ObjectId a = Equipment({0, 0, 0}, {100, 0, 0}, L"2500", L"P,,,,50,0,D");
    const host::ObjectId b = Equipment({1000, 900, 0}, {1000, 1000, 0}, L"3000", L"P,,,,40,0,D");
    pipe::AutoRouteVertices route;
    // The first segment leaves the east port westwards, the last enters the north port from
    // below.
    route.points = {{-300, 0, 2500}, {-300, 500, 3000}, {1000, 500, 3000}, {1000, 1000, 3000}};
    route.sizes = {L"50", L"50", L"50", L"40"};
    pipe::AutoRouteTurn turn;
    turn.first = a;
    turn.second = b;
    turn.alpha = 0;
    turn.beta = std::numbers::pi / 2;
    CPipeView_FixReverseEnds(View(), route, {100, 0, 0}, turn);
    // 250 out of the first port, 500 (a size change) out of the second, a bend where the
    // offsets meet, and a reducer 200 before the end.
    ASSERT_EQ(route.points.size(), 5u);
    ExpectPoint(route.points[0], {350, 0, 2500});
    ExpectPoint(route.points[1], {350, 1500, 2500});
    ExpectPoint(route.points[2], {1000, 1500, 3000});
    ExpectPoint(route.points[3], {1000, 1300, 3000});
    ExpectPoint(route.points[4], {1000, 1000, 3000});
    EXPECT_EQ(route.reducer, 3);
    EXPECT_EQ(route.sizes, (std::vector<std::wstring>{L"50", L"50", L"50", L"50", L"40"}));

    // Ends that leave their ports forwards keep their vertices.
    pipe::AutoRouteVertices forwards;
    forwards.points = {{1000, 0, 2500}, {1000, 1000, 3000}};
    forwards.sizes = {L"50", L"50"};
    turn.beta = -std::numbers::pi / 2;
    const std::vector<host::Point3d> before = forwards.points;
    CPipeView_FixReverseEnds(View(), forwards, {100, 0, 0}, turn);
    ASSERT_EQ(forwards.points.size(), before.size());
    ExpectPoint(forwards.points[0], before[0]);
    ExpectPoint(forwards.points[1], before[1]);
}

TEST_F(ConnectToPartTest, ThePickedLevelSpotDecidesWhereTheHeightChanges)
{
    // From a route piece (the line start is a candidate) to equipment (the last vertex is not).
    const std::vector<host::Point3d> drawn{{500, 1000, 2500}, {1000, 1000, 3000},
                                           {1000, 2000, 3000}};
    struct Case {
        const char* name;
        const char* option;
        double endHeight;
        std::optional<host::Point3d> pick;  // none: no pick may be asked
        std::vector<double> heights;
        int secondKind = 0;
        int firstKind = 1;
        std::vector<host::Point3d> points = {};  // none: the route above
    };
    const Case cases[] = {
        {"the start marker: every vertex at the end height", "PIPE_LEVEL_SPOT=ON", 3000,
         host::Point3d{505, 5, 0}, {3000, 3000, 3000}},
        {"the first vertex keeps the heights", "PIPE_LEVEL_SPOT=ON", 3000,
         host::Point3d{510, 990, 0}, {2500, 3000, 3000}},
        {"the second vertex: up to it at the start height", "PIPE_LEVEL_SPOT=ON", 3000,
         host::Point3d{990, 1000, 0}, {2500, 2500, 3000}},
        {"heights less than 1 apart ask nothing", "PIPE_LEVEL_SPOT=ON", 2500.5, std::nullopt,
         {2500, 3000, 3000}},
        {"the option off asks nothing", "", 3000, std::nullopt, {2500, 3000, 3000}},
        // To a route piece the last vertex is a candidate too.
        {"the last vertex: every vertex at the start height", "PIPE_LEVEL_SPOT=ON", 3000,
         host::Point3d{1005, 1995, 0}, {2500, 2500, 2500}, 1},
        // From equipment to equipment through one vertex: that vertex is the only marker.
        {"a single marker asks nothing", "PIPE_LEVEL_SPOT=ON", 3000, std::nullopt,
         {2500, 3000}, 0, 0, {{1000, 0, 2500}, {1000, 1000, 3000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseOptions(c.option);
        host::InputQueue::Get().Clear();
        if (c.pick)
            host::InputQueue::Get().Push(host::PickAtPoint{*c.pick, 1.0});
        host::InputQueue::Get().Push(host::EscapeKey{});
        pipe::AutoRouteVertices route;
        route.points = c.points.empty() ? drawn : c.points;
        route.sizes.assign(route.points.size(), L"50");
        CPipeView_PickLevelSpot(View(), route, {500, 0, 0}, 2500, c.endHeight, c.firstKind,
                                c.secondKind);
        EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "only the pick is read";
        ASSERT_EQ(route.points.size(), c.heights.size());
        for (std::size_t i = 0; i < c.heights.size(); ++i)
            EXPECT_DOUBLE_EQ(route.points[i].z, c.heights[i]) << "vertex " << i;
    }
    host::InputQueue::Get().Clear();
    // The markers are gone again.
    auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds())
        EXPECT_FALSE(host::OpenForRead<host::Entity>(id)) << "a marker stayed";
}

TEST_F(ConnectToPartTest, TheObliqueStartBeginsAtElevenAndAQuarterDegrees)
{
    const host::ObjectId a = Equipment({0, 0, 0}, {100, 0, 0}, L"2500", L"P,,,,50,0,D", L"RF");
    struct Case {
        double degrees;
        bool starts;
    };
    for (const Case c : {Case{11.2, false}, Case{11.25, true}, Case{78.75, true}}) {
        SCOPED_TRACE(c.degrees);
        CDrag::ClearAuto();
        const double r = c.degrees * std::numbers::pi / 180.0;
        const host::Point3d cursor{100 + 2000 * std::cos(r), 2000 * std::sin(r), 0};
        const host::Line band({100, 0, 0}, cursor);
        const int answer = CPipeView_ConnectObliqueStart(View(), a, {100, 0, 0}, cursor, band);
        if (!c.starts) {
            EXPECT_EQ(answer, -1);
            EXPECT_TRUE(AutoPoints().empty());
            continue;
        }
        ASSERT_EQ(answer, 0);
        // Straight out of the port to the cursor's foot on its axis, then to the cursor.
        const std::vector<host::Point3d> points = AutoPoints();
        ASSERT_EQ(points.size(), 2u);
        ExpectPoint(points[0], {cursor.x, 0, 2500});
        EXPECT_NEAR(points[1].x, cursor.x, 1e-6);
        EXPECT_NEAR(points[1].y, cursor.y, 1e-6);
        EXPECT_FALSE(View().m_continuation.endAfterReplay);
        EXPECT_TRUE(View().m_continuation.endPart.IsNull());
    }
    // The temporary line is gone again.
    auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
    int pieces = 0;
    for (const host::ObjectId id : space->EntityIds())
        if (host::OpenForRead<host::Entity>(id) && PipeComn_GetPartKind(id) == 1)
            ++pieces;
    EXPECT_EQ(pieces, 0);
}

}  // namespace
}  // namespace tarvo::testing::connect_to_part_test
