// The follow-up of evenly connected wiring routes after a host command, in this process with the
// plug-in's own commands registered, so that each route goes to the real route move: erasing one of
// three routes on a panel's left side spreads the other two to the side's thirds, one per run of
// the finishing command, inside one undo group, the panel away only during its batch and OSMODE
// and the hidden-line switch as before; the panel's S501 decides whether anything starts; erasing
// the only route clears its extended connection points; a route move that refuses its routes (on a
// locked layer) leaves the panel in place, each route tried twice, and closes the undo group; an
// exception in a run abandons the chain with the panel back, the undo group closed and OSMODE and
// the switch as before. And the even connection itself, run when a route has been drawn to the
// panel: three routes at one connection point spread by equal division or a centred pitch, the one
// already on its line not re-routed.
#include "route_drawing_fixture.h"
#include "tarvo/app/command_registration.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/wiring/even_connect_after_command.h"
#include "tarvo/duct/connect/even_connect_flags.h"
#include "tarvo/duct/connect/even_connect_jobs.h"
#include "tarvo/wiring/even_connect_next_job.h"
#include "tarvo/duct/connect/extended_connect_points.h"
#include "tarvo/wiring/wiring_even_connect.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/reactors.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/undo_history.h"
#include "host/editor/command_loop.h"
#include "host/editor/document_manager.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

struct RejobSeen {
    host::ObjectId route;
    host::Point3d point;
    bool panelErased = false;
};

// What each route move was handed as it started: the preset route and point, and whether the
// panel was away then.
class RouteMoveStarts : public host::EditorReactor {
public:
    void OnCommandWillStart(std::wstring_view globalName) override
    {
        if (globalName != L"KX_REJOB1")
            return;
        const routeedit::RouteEditPresetValues& preset = routeedit::RouteEditPreset();
        auto entity = host::OpenForRead<host::Entity>(*panel, true);
        seen->push_back({preset.object, preset.point, entity && entity->IsErased()});
    }
    std::vector<RejobSeen>* seen = nullptr;
    const host::ObjectId* panel = nullptr;
};

class WiringFollowUpTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        RegisterPlugInCommands();
        moves.seen = &seen;
        moves.panel = &panel;
        host::AddEditorReactor(&moves);
    }
    void TearDown() override
    {
        host::RemoveEditorReactor(&moves);
        UnregisterPlugInCommands();
        wiring::ResetEvenConnectJobs();
        RouteDrawingTest::TearDown();
    }
    static bool IsErased(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id, true);
        return entity && entity->IsErased();
    }
    // A panel whose extents are 0..100 x 0..40 with its insertion point (0, 20) on its left face
    // and connection points at the face's quarter points, and one route from the left to each of
    // the given heights, evenly connected by equal division; all in one group.
    void BuildPanel(const std::wstring& s501, const std::vector<double>& heights)
    {
        panel = builder->PartAt(L"KK-P", {0, 20, 0},
                                {{0, 10, 0}, {0, 20, 0}, {0, 30, 0}, {0, 0, 0}, {100, 40, 0}}, 0,
                                {{L"S501", s501}});
        host::ObjectIdList members{panel};
        routes.clear();
        for (const double y : heights) {
            const host::ObjectId route = builder->Piece(L"RT-W", {-300, y, 0}, {0, y, 0}, 3);
            EXPECT_EQ(hostutil::WriteXDataStrings(route, L"KX_EVENCONNECT", {L"1", L"0.000000"}),
                      hostutil::XDataWrite::Written);
            routes.push_back(route);
            members.push_back(route);
        }
        builder->Group(L"*", members);
    }
    void EraseRoute(host::ObjectId route)
    {
        auto entity = host::OpenForWrite<host::Entity>(route);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->Erase(), host::Status::Ok);
    }
    void RunQueued()
    {
        for (const host::PromptStep& step : host::RunCommandPromptUntilIdle())
            ADD_FAILURE() << host::ToUtf8(step.problem);
    }
    // The heights of the panel's marked (extended) connection points.
    std::vector<double> MarkedHeights()
    {
        std::vector<double> heights;
        auto reference = host::OpenForRead<host::BlockReference>(panel, true);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        const host::Matrix3d toWorld = reference->BlockTransform();
        for (const host::ObjectId id : block->EntityIds()) {
            auto point = host::OpenForRead<host::PointEntity>(id);
            host::StringList items;
            if (point && hostutil::ReadXDataStrings(*point, L"KX_EXTEND_CPOINT", items))
                heights.push_back(toWorld.Apply(point->Position()).y);
        }
        std::sort(heights.begin(), heights.end());
        return heights;
    }

    host::ObjectId panel;
    host::ObjectIdList routes;
    std::vector<RejobSeen> seen;
    RouteMoveStarts moves;
};

TEST_F(WiringFollowUpTest, ErasingOneOfThreeSpreadsTheOtherTwoToTheThirds)
{
    struct Case {
        const char* name;
        int osmode;
        bool hideSwitch;
    };
    const Case cases[] = {
        {"snap bit clear, hidden lines on", 37, true},
        {"snap bit already set, hidden lines off", 37 | 0x4000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        BuildPanel(L"E11", {10, 20, 30});
        ASSERT_EQ(host::SetVarInt(L"OSMODE", c.osmode), host::Status::Normal);
        SetHideSwitch(c.hideSwitch);
        EraseRoute(routes[1]);
        wiring::EvenConnectAfterCommand({routes[1]});
        RunQueued();

        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].route, routes[0]);
        EXPECT_EQ(seen[1].route, routes[2]);
        EXPECT_NEAR(seen[0].point.x, -0.5, 1e-6);
        EXPECT_NEAR(seen[0].point.y, 40.0 / 3, 1e-6);
        EXPECT_NEAR(seen[1].point.x, -0.5, 1e-6);
        EXPECT_NEAR(seen[1].point.y, 80.0 / 3, 1e-6);
        EXPECT_TRUE(seen[0].panelErased && seen[1].panelErased) << "away during its batch";
        EXPECT_FALSE(IsErased(panel));
        for (const auto& [route, y] : {std::pair{routes[0], 40.0 / 3}, std::pair{routes[2], 80.0 / 3}}) {
            const auto ends = wiring::ConnectPointsOfPart(route);
            ASSERT_EQ(ends.size(), 2u);
            // The route move takes the route's axis through its point; both ends keep their x.
            EXPECT_NEAR(ends[0].x, -300, 1e-6);
            EXPECT_NEAR(ends[1].x, 0, 1e-6);
            EXPECT_NEAR(ends[1].y, y, 1e-6);
        }
        const std::vector<double> marked = MarkedHeights();
        ASSERT_EQ(marked.size(), 2u);
        EXPECT_NEAR(marked[0], 40.0 / 3, 1e-6);
        EXPECT_NEAR(marked[1], 80.0 / 3, 1e-6);
        EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
        EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
        EXPECT_EQ(host::GetVarInt(L"OSMODE"), c.osmode);
        EXPECT_EQ(IsHideSwitchOn(), c.hideSwitch);
    }
}

// Throws once when the watched object is erased: stands for a fault inside a run of the
// finishing command.
class ThrowOnErase : public host::DatabaseReactor {
public:
    void OnObjectErased(const host::Database&, const host::DbObject& object, bool erased) override
    {
        if (erased && object.Id() == watched && armed) {
            armed = false;
            throw std::runtime_error("a fault while the panel goes");
        }
    }
    host::ObjectId watched;
    bool armed = true;
};

TEST_F(WiringFollowUpTest, AnExceptionInARunAbandonsTheChainWithEverythingPutBack)
{
    BuildPanel(L"E11", {10, 20, 30});
    ASSERT_EQ(host::SetVarInt(L"OSMODE", 37), host::Status::Normal);
    SetHideSwitch(true);
    ThrowOnErase fault;
    fault.watched = panel;
    Db().AddReactor(&fault);
    EraseRoute(routes[1]);
    wiring::EvenConnectAfterCommand({routes[1]});
    ASSERT_NE(wiring::EvenConnectJobs(), nullptr);
    // The host reports the failed command on the console and goes on.
    (void)host::RunCommandPromptUntilIdle();
    Db().RemoveReactor(&fault);
    EXPECT_FALSE(fault.armed) << "the fault was met";
    EXPECT_TRUE(seen.empty()) << "no route was sent once the run failed";
    EXPECT_FALSE(IsErased(panel));
    EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
    EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
    EXPECT_EQ(host::GetVarInt(L"OSMODE"), 37);
    EXPECT_TRUE(IsHideSwitchOn());
}

TEST_F(WiringFollowUpTest, ARefusedRouteEditLeavesThePanelInPlaceAndClosesTheUndoGroup)
{
    BuildPanel(L"E11", {10, 20, 30});
    ASSERT_EQ(host::SetVarInt(L"OSMODE", 37), host::Status::Normal);
    SetHideSwitch(true);
    // The route move refuses pieces on a locked layer.
    const auto layer = host::FindOrAddLayer(Db(), L"LOCKED-WIRING");
    ASSERT_TRUE(layer);
    for (const host::ObjectId route : {routes[0], routes[2]})
        if (auto entity = host::OpenForWrite<host::Entity>(route))
            ASSERT_EQ(entity->SetLayer(L"LOCKED-WIRING"), host::Status::Ok);
    if (auto record = host::OpenForWrite<host::LayerRecord>(*layer))
        ASSERT_EQ(record->SetLocked(true), host::Status::Ok);
    EraseRoute(routes[1]);
    wiring::EvenConnectAfterCommand({routes[1]});
    // The refused routes' points do not reach the command prompt.
    RunQueued();
    // Each route is sent once more after a failure, then passed over.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].route, routes[0]);
    EXPECT_EQ(seen[1].route, routes[0]);
    EXPECT_EQ(seen[2].route, routes[2]);
    EXPECT_EQ(seen[3].route, routes[2]);
    EXPECT_FALSE(IsErased(panel));
    for (const auto& [route, y] : {std::pair{routes[0], 10.0}, std::pair{routes[2], 30.0}}) {
        const auto ends = wiring::ConnectPointsOfPart(route);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_NEAR(ends[1].y, y, 1e-6) << "not moved";
    }
    EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
    EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
    EXPECT_EQ(host::GetVarInt(L"OSMODE"), 37);
    EXPECT_TRUE(IsHideSwitchOn());
}

TEST_F(WiringFollowUpTest, OnlyPanelsWhoseS501BeginsWithEStartAnything)
{
    struct Case {
        const wchar_t* s501;
        bool starts;
    };
    for (const Case& c : {Case{L"E11", true}, Case{L"e11", true}, Case{L"A1", false}, Case{L"", false}}) {
        SCOPED_TRACE(host::ToUtf8(c.s501));
        seen.clear();
        BuildPanel(c.s501, {10, 20, 30});
        EraseRoute(routes[1]);
        wiring::EvenConnectAfterCommand({routes[1]});
        EXPECT_EQ(wiring::EvenConnectJobs() != nullptr, c.starts);
        RunQueued();
        EXPECT_EQ(seen.size(), c.starts ? 2u : 0u);
        EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
    }
}

TEST_F(WiringFollowUpTest, ErasingTheOnlyRouteClearsTheExtendedPoints)
{
    BuildPanel(L"E11", {10});
    std::vector<host::Point3d> before;
    host::Matrix3d toBlock;
    {
        auto reference = host::OpenForRead<host::BlockReference>(panel);
        ASSERT_TRUE(reference);
        toBlock = reference->BlockTransform().Inverse().value();
    }
    const host::ObjectId moved = builder->Piece(L"RT-W", {-300, 5, 0}, {-0.5, 5, 0}, 3);
    ASSERT_TRUE(EvenConn_AddExtendedConnectPoints(panel, {moved}, {1}, toBlock, before));
    ASSERT_EQ(MarkedHeights().size(), 1u);
    EraseRoute(routes[0]);
    wiring::EvenConnectAfterCommand({routes[0]});
    EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
    EXPECT_TRUE(MarkedHeights().empty());
    EXPECT_TRUE(seen.empty());
}

host::StringList SpreadRecordOf(host::ObjectId route)
{
    host::StringList items;
    (void)hostutil::ReadXDataStrings(route, L"KX_EVENCONNECT", items);
    return items;
}

TEST_F(WiringFollowUpTest, ThreeRoutesAtOnePointAreSpreadAlongTheSide)
{
    struct Case {
        const char* name;
        double pitch;
        std::vector<std::wstring> record;
        std::vector<double> heights;
    };
    const Case cases[] = {
        {"pitch 0: equal division", 0, {L"1", L"0.000000"}, {10, 20, 30}},
        {"pitch 5: centred", 5, {L"0", L"5.000000"}, {15, 20, 25}},
        {"pitch 25 does not fit: equal division", 25, {L"0", L"25.000000"}, {10, 20, 30}},
        {"pitch 20 spans the side: equal division", 20, {L"0", L"20.000000"}, {10, 20, 30}},
        {"a negative width: equal division", -5, {L"1", L"-5.000000"}, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        BuildPanel(L"e11", {20, 20, 20});
        ASSERT_EQ(host::SetVarInt(L"OSMODE", 37), host::Status::Normal);
        ASSERT_TRUE(wiring::WiringEvenConnect(panel, routes[0], 0, c.pitch, false));
        // The middle one already runs along its new end's line and is not re-routed.
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].route, routes[0]);
        EXPECT_EQ(seen[1].route, routes[2]);
        EXPECT_TRUE(seen[0].panelErased);
        for (std::size_t i = 0; i < routes.size(); ++i) {
            SCOPED_TRACE(i);
            const auto ends = wiring::ConnectPointsOfPart(routes[i]);
            ASSERT_EQ(ends.size(), 2u);
            EXPECT_NEAR(ends[1].x, 0.0, 1e-6);
            EXPECT_NEAR(ends[1].y, c.heights[i], 1e-6);
            const host::StringList stored = SpreadRecordOf(routes[i]);
            EXPECT_EQ(std::vector<std::wstring>(stored.begin(), stored.end()), c.record);
        }
        EXPECT_FALSE(IsErased(panel));
        EXPECT_EQ(host::GetVarInt(L"OSMODE"), 37);
        EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
        EXPECT_EQ(wiring::EvenConnectDoneFlag(), 1);
    }
}

TEST_F(WiringFollowUpTest, TheEvenConnectionRefusesWhatDoesNotQualify)
{
    BuildPanel(L"A1", {20, 20});
    EXPECT_FALSE(wiring::WiringEvenConnect(panel, routes[0], 0, 0, false)) << "S501 A1";
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(wiring::WiringEvenConnect(panel, routes[0], 0, 0, true)) << "S501 skipped";
    EXPECT_EQ(seen.size(), 2u) << "both ends move to the side's thirds";

    seen.clear();
    BuildPanel(L"E11", {20, 20});
    const host::ObjectId other = builder->PartAt(L"KK-Q", {-350, 20, 0}, {{-300, 20, 0}}, 0);
    builder->Group(L"*", {other, routes[0]});
    EXPECT_FALSE(wiring::WiringEvenConnect(panel, routes[0], 0, 0, false))
        << "the route's far end is at other equipment";
    EXPECT_TRUE(seen.empty());

    BuildPanel(L"E11", {20});
    EXPECT_TRUE(wiring::WiringEvenConnect(panel, routes[0], 0, 0, false)) << "nothing to spread";
    EXPECT_TRUE(SpreadRecordOf(routes[0]).size() == 2u) << "the record the panel was built with";

    // OSMODE with the snap bit already set keeps it.
    seen.clear();
    BuildPanel(L"E11", {20, 20, 20});
    ASSERT_EQ(host::SetVarInt(L"OSMODE", 37 | 0x4000), host::Status::Normal);
    ASSERT_TRUE(wiring::WiringEvenConnect(panel, routes[0], 0, 0, false));
    EXPECT_EQ(host::GetVarInt(L"OSMODE"), 37 | 0x4000);
}

}  // namespace
}  // namespace tarvo::testing
