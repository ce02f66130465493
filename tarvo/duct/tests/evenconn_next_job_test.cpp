// The finishing command of an even connection: each run re-routes one pending branch through the
// route-edit command and queues itself again; equipment is erased while its branches move and
// brought back with its marked connection points; the chain ends with the undo group closed and
// the snap bit and hidden-line switch as before. The repair after a host ERASE that took a duct
// branch and a wiring route serves both follow-ups with one chain.
#include "tarvo/wiring/even_connect_next_job.h"

#include "evenconn_fixture.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "tarvo/app/erase_repair.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/app/reactors.h"
#include "tarvo/duct/connect/even_connect_continuation.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/duct/connect/even_connect_jobs.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/undo_history.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The route edit's part pick, as the route-edit command starts: an armed preset pick is taken
// without asking, and only once.
inline void TakePresetPick()
{
    if (routeedit::RouteEditPreset().mode == 0)
        return;
    const routeedit::RouteEditPresetValues armed = routeedit::RouteEditPreset();
    host::ObjectId picked;
    host::ObjectId holder;
    host::Point3d point;
    EXPECT_EQ(PickRoutePart(picked, holder, point, L"Route part: "), kPickNormal);
    EXPECT_EQ(holder, armed.object);
    EXPECT_EQ(routeedit::RouteEditPreset().mode, 0) << "taken once";
}

// What the route-edit command saw on one run.
struct SeenRun {
    host::ObjectId piece;
    std::wstring point;
    bool firstEquipmentErased = false;
    bool secondEquipmentErased = false;
    bool snapBit = false;
    bool hideSwitch = true;
};

class EvenConnectNextJob : public EvenConnectTest {
protected:
    void SetUp() override
    {
        EvenConnectTest::SetUp();
        // The chain's own retry rule is tested here, so the route move is a double that fails
        // or is cancelled on the tries a case chooses, which the real one cannot do on demand;
        // the real move under the direct run is tested in evenconn_run_test.cpp.
        UnregisterPlugInCommands();
        auto& stack = host::CommandStack::Get();
        ASSERT_EQ(stack.Add(kGroup, L"KX_ROUTE_EVENVONNECT", L"", {}, &EvenConn_RunNextJob),
                  host::Status::Ok);
        // A route-edit command that takes the point queued after it (as the route-edit engine's
        // drag does) and moves the preset piece's end there, or fails (is cancelled) as often
        // as failures says for that piece.
        ASSERT_EQ(stack.Add(kGroup, L"KX_REJOB1", L"", {}, [this] {
                      const auto preset = routeedit::RouteEditPreset();
                      TakePresetPick();
                      if (host::Document* doc = host::DocumentManager::Get().Current())
                          if (auto sent = host::TakeSentText(*doc))
                              host::PushInputFront(std::move(*sent));
                      const auto answer = host::PromptString({.prompt = L"Point: "});
                      runs.push_back({preset.object, answer.value, IsErased(drawing.equipment),
                                      IsErased(drawing.secondEquipment),
                                      (host::GetVarInt(L"OSMODE") & 0x4000) != 0,
                                      IsHideSwitchOn()});
                      int& left = failures[preset.object];
                      if (left > 0) {
                          --left;
                          if (cancelInsteadOfFail)
                              host::MarkCommandCancelled();
                          else
                              host::MarkCommandFailed();
                          return;
                      }
                      MoveEndTo(preset.object, preset.point);
                  }),
                  host::Status::Ok);
    }

    void TearDown() override
    {
        (void)host::CommandStack::Get().RemoveGroup(kGroup);
        EvenConnectTest::TearDown();
    }

    // What the continuation does before it queues the command, for jobs the test builds.
    void StartChain()
    {
        auto& run = wiring::EvenConnectRun();
        const int osmode = host::GetVarInt(L"OSMODE");
        run.continuationSnapSet = (osmode & 0x4000) == 0;
        if (run.continuationSnapSet) {
            ASSERT_EQ(host::SetVarInt(L"OSMODE", osmode | 0x4000), host::Status::Normal);
        }
        run.savedHideSwitch = -1;
        ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"BE"}),
                  host::Status::Ok);
        ASSERT_TRUE(ApiComn_sendCommand(L"KX_ROUTE_EVENVONNECT", false, true, false));
    }

    void AddJob(host::ObjectId equipment, const host::ObjectIdList& pieces,
                const std::vector<host::Point3d>& points, const std::vector<unsigned>& ends)
    {
        auto job = std::make_unique<EvenConnectData>();
        job->equipment = equipment;
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        ASSERT_TRUE(reference);
        job->inverseTransform =
            reference->BlockTransform().Inverse().value_or(host::Matrix3d::Identity());
        job->pieces = pieces;
        job->newPoints = points;
        job->endIndexes = ends;
        wiring::AppendEvenConnectJob(job.release());
    }

    // Three branches of the first equipment spread equally, then the branch of the second one.
    void QueueTwoJobs()
    {
        AddJob(drawing.equipment, {drawing.up, drawing.mid, drawing.down},
               {{500, 300, 0}, {500, 0, 0}, {500, -300, 0}}, {0, 0, 0});
        AddJob(drawing.secondEquipment, {drawing.down}, {{1200, 150, 0}}, {1});
    }

    void RunQueued()
    {
        for (const host::PromptStep& step : host::RunCommandPromptUntilIdle())
            ADD_FAILURE() << host::ToUtf8(step.problem);
    }

    EvenConnectDrawing drawing;
    std::vector<SeenRun> runs;
    std::map<host::ObjectId, int> failures;
    bool cancelInsteadOfFail = false;
    static constexpr const wchar_t* kGroup = L"EVENCONN_NEXT_JOB_TEST";
};

TEST_F(EvenConnectNextJob, ReroutesEveryBranchOfEveryJobAndClosesTheChain)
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
        tarvo::ResetProcessState();
        runs.clear();
        drawing = BuildEquipment(true);
        ASSERT_EQ(host::SetVarInt(L"OSMODE", c.osmode), host::Status::Normal);
        SetHideSwitch(c.hideSwitch);
        QueueTwoJobs();
        StartChain();
        RunQueued();

        ASSERT_EQ(runs.size(), 4u);
        const host::ObjectId order[] = {drawing.up, drawing.mid, drawing.down, drawing.down};
        const std::wstring points[] = {L"500.000000,300.000000", L"500.000000,0.000000",
                                       L"500.000000,-300.000000", L"1200.000000,150.000000"};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(runs[i].piece, order[i]);
            EXPECT_EQ(runs[i].point, points[i]);
            EXPECT_TRUE(runs[i].snapBit);
            EXPECT_FALSE(runs[i].hideSwitch);
            // Only the equipment whose branches move is away meanwhile.
            EXPECT_EQ(runs[i].firstEquipmentErased, i < 3);
            EXPECT_EQ(runs[i].secondEquipmentErased, i == 3);
        }
        EXPECT_FALSE(IsErased(drawing.equipment));
        EXPECT_FALSE(IsErased(drawing.secondEquipment));
        EXPECT_EQ(MarkedHeights(drawing.equipment), (std::vector<double>{-300, 0, 300}));
        EXPECT_EQ(MarkedHeights(drawing.secondEquipment), (std::vector<double>{150}));
        EXPECT_TRUE(SamePoint(wiring::ConnectPointsOfPart(drawing.up)[0], {500, 300, 0}, 1e-6));

        EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
        EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
        EXPECT_EQ(host::GetVarInt(L"OSMODE"), c.osmode);
        EXPECT_EQ(IsHideSwitchOn(), c.hideSwitch);
        EXPECT_EQ(routeedit::RouteEditPreset().mode, 0);
        EXPECT_TRUE(TakeSentCommands().empty());
    }
}

TEST_F(EvenConnectNextJob, ARouteEditThatDoesNotEndNormallyIsSentOnceMoreThenPassedOver)
{
    struct Case {
        const char* name;
        int midFailures;
        bool cancel;
        std::size_t runs;
        bool midMoved;
    };
    const Case cases[] = {
        {"all end normally", 0, false, 3, true},
        {"the first try fails", 1, false, 4, true},
        {"the first try is cancelled", 1, true, 4, true},
        {"every try fails", 5, false, 4, false},
        {"every try is cancelled", 5, true, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tarvo::ResetProcessState();
        runs.clear();
        failures.clear();
        drawing = BuildEquipment();
        failures[drawing.mid] = c.midFailures;
        cancelInsteadOfFail = c.cancel;
        SetHideSwitch(true);
        AddJob(drawing.equipment, {drawing.up, drawing.mid, drawing.down},
               {{500, 300, 0}, {500, 0, 0}, {500, -300, 0}}, {0, 0, 0});
        StartChain();
        RunQueued();

        ASSERT_EQ(runs.size(), c.runs);
        EXPECT_EQ(runs.back().piece, drawing.down) << "the chain goes on after the branch";
        const host::Point3d midEnd = wiring::ConnectPointsOfPart(drawing.mid)[0];
        EXPECT_EQ(SamePoint(midEnd, {500, 0, 0}, 1e-6), c.midMoved);
        EXPECT_FALSE(IsErased(drawing.equipment));
        EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
        EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
        EXPECT_TRUE(IsHideSwitchOn());
    }
}

TEST_F(EvenConnectNextJob, ABranchWithoutAFiniteNewPointIsPassedOverUnsent)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    for (const host::Point3d& bad : {host::Point3d{nan, 0, 0}, host::Point3d{500, inf, 0}}) {
        tarvo::ResetProcessState();
        runs.clear();
        drawing = BuildEquipment();
        const host::Point3d midBefore = wiring::ConnectPointsOfPart(drawing.mid)[0];
        AddJob(drawing.equipment, {drawing.up, drawing.mid, drawing.down},
               {{500, 300, 0}, bad, {500, -300, 0}}, {0, 0, 0});
        StartChain();
        RunQueued();

        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0].piece, drawing.up);
        EXPECT_EQ(runs[1].piece, drawing.down);
        EXPECT_EQ(runs[1].point, L"500.000000,-300.000000");
        EXPECT_TRUE(SamePoint(wiring::ConnectPointsOfPart(drawing.mid)[0], midBefore, 1e-9));
        EXPECT_FALSE(IsErased(drawing.equipment));
        EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
        EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
    }
}

TEST_F(EvenConnectNextJob, TypedWithNothingPendingItDoesNothing)
{
    drawing = BuildEquipment();
    SetHideSwitch(true);
    ASSERT_EQ(host::SetVarInt(L"OSMODE", 37), host::Status::Normal);
    ASSERT_EQ(host::RunCommand(L"KX_ROUTE_EVENVONNECT"), host::Status::Ok);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_TRUE(IsHideSwitchOn());
    EXPECT_EQ(host::GetVarInt(L"OSMODE"), 37);
    EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
    EXPECT_FALSE(IsErased(drawing.equipment));
}

TEST_F(EvenConnectNextJob, TheContinuationAfterAHostCommandRunsToTheEnd)
{
    drawing = BuildEquipment();
    for (const host::ObjectId id : {drawing.up, drawing.down})
        ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_EVENCONNECT", {L"0", L"0.000000"}),
                  hostutil::XDataWrite::Written);
    ASSERT_EQ(host::SetVarInt(L"OSMODE", 37), host::Status::Normal);
    SetHideSwitch(true);
    // The changed pieces are re-spaced by the host command itself; the one left alone follows.
    duct::EvenConnectAfterCommand({drawing.up, drawing.upMain, drawing.down});
    RunQueued();

    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].piece, drawing.mid);
    EXPECT_EQ(runs[0].point, L"500.000000,0.000000");
    EXPECT_TRUE(runs[0].firstEquipmentErased);
    EXPECT_TRUE(SamePoint(wiring::ConnectPointsOfPart(drawing.mid)[0], {500, 0, 0}, 1e-6));
    EXPECT_EQ(MarkedHeights(drawing.equipment), (std::vector<double>{0}));
    EXPECT_FALSE(IsErased(drawing.equipment));
    EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
    EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
    EXPECT_EQ(host::GetVarInt(L"OSMODE"), 37);
    EXPECT_TRUE(IsHideSwitchOn());
}


TEST_F(EvenConnectNextJob, AnEraseOfADuctBranchAndAWiringRouteIsFollowedUpInOneChain)
{
    drawing = BuildEquipment();
    for (const host::ObjectId id : {drawing.up, drawing.down})
        ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_EVENCONNECT", {L"0", L"0.000000"}),
                  hostutil::XDataWrite::Written);
    // A wiring panel away from the ducts, extents x 10000..10100 and y 0..40, its insertion point
    // on its left face: three routes from the left spread at 10, 20 and 30.
    constexpr double kPanelX = 10000.0;
    const host::ObjectId panel = builder->PartAt(
        L"KK-P", {kPanelX, 20, 0},
        {{kPanelX, 10, 0}, {kPanelX, 20, 0}, {kPanelX, 30, 0}, {kPanelX, 0, 0}, {kPanelX + 100, 40, 0}},
        0, {{L"S501", L"E11"}});
    host::ObjectIdList wires;
    host::ObjectIdList members{panel};
    for (const double y : {10.0, 20.0, 30.0}) {
        wires.push_back(builder->Piece(L"RT-W", {kPanelX - 300, y, 0}, {kPanelX, y, 0}, 3));
        ASSERT_EQ(hostutil::WriteXDataStrings(wires.back(), L"KX_EVENCONNECT", {L"1", L"0.000000"}),
                  hostutil::XDataWrite::Written);
        members.push_back(wires.back());
    }
    builder->Group(L"*", members);
    ASSERT_EQ(host::SetVarInt(L"OSMODE", 37), host::Status::Normal);
    SetHideSwitch(true);

    // What the erase notifications of one command left for the repair: the duct branches it
    // changed and the wiring route it erased.
    {
        auto erased = host::OpenForWrite<host::Entity>(wires[1]);
        ASSERT_TRUE(erased);
        ASSERT_EQ(erased->Erase(), host::Status::Ok);
    }
    CKXEditorReactor editor;
    editor.evenConnectDucts = {drawing.up, drawing.upMain, drawing.down};
    editor.erasedWiring = {wires[1]};
    RepairAfterErase(editor);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_ROUTE_EVENVONNECT "}))
        << "one chain for both";
    ASSERT_EQ(host::RunCommand(L"KX_ROUTE_EVENVONNECT"), host::Status::Ok);
    RunQueued();

    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].piece, drawing.mid);
    EXPECT_EQ(runs[0].point, L"500.000000,0.000000");
    EXPECT_EQ(runs[1].piece, wires[0]);
    EXPECT_EQ(runs[1].point, L"9999.500000,13.333333");
    EXPECT_EQ(runs[2].piece, wires[2]);
    EXPECT_EQ(runs[2].point, L"9999.500000,26.666667");
    EXPECT_TRUE(runs[0].firstEquipmentErased);
    EXPECT_FALSE(runs[1].firstEquipmentErased) << "the ducts' equipment is back before the panel's batch";
    EXPECT_FALSE(IsErased(drawing.equipment));
    EXPECT_FALSE(IsErased(panel));
    EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
    EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
    EXPECT_EQ(host::GetVarInt(L"OSMODE"), 37);
    EXPECT_TRUE(IsHideSwitchOn());
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// An erased branch is read through the erased piece: its equipment's other branches are spread.
TEST_F(EvenConnectNextJob, AnErasedBranchIsFollowedUpByTheOtherBranchesOfItsEquipment)
{
    drawing = BuildEquipment();
    for (const host::ObjectId id : {drawing.up, drawing.mid, drawing.down})
        ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_EVENCONNECT", {L"0", L"0.000000"}),
                  hostutil::XDataWrite::Written);
    {
        auto erased = host::OpenForWrite<host::Entity>(drawing.mid);
        ASSERT_TRUE(erased);
        ASSERT_EQ(erased->Erase(), host::Status::Ok);
    }
    duct::EvenConnectAfterCommand({drawing.mid});
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_ROUTE_EVENVONNECT "}));
    ASSERT_NE(wiring::EvenConnectJobs(), nullptr) << "the erased branch names its equipment";
    ASSERT_EQ(host::RunCommand(L"KX_ROUTE_EVENVONNECT"), host::Status::Ok);
    RunQueued();
    ASSERT_EQ(runs.size(), 2u);
    // The equipment's side runs from y -600 to 600: the two branches left go to its thirds.
    EXPECT_EQ(runs[0].piece, drawing.up);
    EXPECT_EQ(runs[0].point, L"500.000000,200.000000");
    EXPECT_EQ(runs[1].piece, drawing.down);
    EXPECT_EQ(runs[1].point, L"500.000000,-200.000000");
    EXPECT_FALSE(IsErased(drawing.equipment));
    EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
    EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
}

}  // namespace
}  // namespace tarvo::testing
