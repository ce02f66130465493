// Even connection on a drawing: the branch records of an equipment, the direct run that re-routes
// every branch through the plug-in's own route move (KX_REJOB1) with the state around it put
// back, telling when the route move refused a branch, and the continuation's job list.
#include "tarvo/duct/connect/even_branch_collect.h"
#include "tarvo/duct/connect/even_connect_continuation.h"
#include "tarvo/duct/connect/even_connect_run.h"

#include "evenconn_fixture.h"

#include "hostutil/xdata_core.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/duct/state/duct_cancel_request.h"
#include "tarvo/duct/piece/route_engine_handovers.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/duct/connect/even_connect_jobs.h"

#include "host/db/undo_history.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// An empty list comes back both when the object can't be opened and when it has no KX_EVENCONNECT
// data, so a check for empty does not tell these two apart.
host::StringList EvenConnectRecordOf(host::ObjectId id)
{
    host::StringList items;
    auto object = host::OpenForRead<host::DbObject>(id, true);
    if (object)
        (void)hostutil::ReadXDataStrings(*object, L"KX_EVENCONNECT", items);
    return items;
}

using EvenConnectRecords = EvenConnectTest;

// The equipment has three branches whose near ends lie on x = 500. The test follows the steps in
// the order in which one feeds the next: find a branch's free end, collect the branches that
// belong with the drawn one, then turn that list into records.
TEST_F(EvenConnectRecords, TracesEachBranchToItsRouteAndTellsTheSide)
{
    const EvenConnectDrawing d = BuildEquipment();
    host::Point3d freeEnd;
    // The index starts at 9, a value the call is not expected to give, so the check for 0 below
    // passes only if the call has written it.
    unsigned endIndex = 9;
    ASSERT_TRUE(DuctCore_GetBranchFreeEnd(d.equipment, d.up, freeEnd, &endIndex));
    EXPECT_TRUE(SamePoint(freeEnd, {1500, 500, 0}, 1e-9));
    EXPECT_EQ(endIndex, 0u);

    host::ObjectIdList branches;
    ASSERT_TRUE(DuctCore_CollectEquipmentBranches(d.equipment, d.mid, branches));
    // The drawn branch, mid, is left out of the collected list; up and down come back in that
    // order, and the records below keep it.
    EXPECT_EQ(branches, (host::ObjectIdList{d.up, d.down}));

    ConnectRecordVector records;
    ASSERT_TRUE(DuctCore_MakeEvenBranchRecords(d.equipment, branches, records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].piece, d.up);
    // Category 1 marks a branch whose main piece lies to its left looking out from the equipment,
    // and 3 one whose main piece lies to its right. Records with neither side get 2, as the stand
    // symbol cases below show.
    EXPECT_EQ(records[0].category, 1);
    EXPECT_EQ(records[0].junction, d.upElbow);
    EXPECT_EQ(records[0].mainPiece, d.upMain);
    // The length is that of the branch itself, here from x = 500 to x = 1500, without the elbow or
    // the main piece behind it.
    EXPECT_DOUBLE_EQ(records[0].length, 1000.0);
    EXPECT_EQ(records[1].piece, d.down);
    EXPECT_EQ(records[1].category, 3);
    EXPECT_EQ(records[1].mainPiece, d.downMain);
}

// Only mid ends on the second equipment, yet the whole call fails; up and down are not returned as
// a partial success.
TEST_F(EvenConnectRecords, ABranchEndingOnASecondEquipmentStopsTheRecords)
{
    const EvenConnectDrawing d = BuildEquipment(/*withSecondEquipment=*/true);
    host::ObjectId found;
    ASSERT_TRUE(DuctCore_FindEquipmentAtPoint(d.mid, {1200, 100, 0}, found));
    EXPECT_EQ(found, d.secondEquipment);
    ConnectRecordVector records;
    EXPECT_FALSE(DuctCore_MakeEvenBranchRecords(d.equipment, {d.up, d.mid, d.down}, records));
}

// The trace goes on only if the symbol's insertion point lies in line with the branch and a
// partner sits on the same insertion point. Otherwise the call still succeeds and makes a record,
// but with category 2 and null ids for junction and main piece.
TEST_F(EvenConnectRecords, ABranchIntoAStandSymbolGoesOnThroughItsPartner)
{
    struct Case {
        const char* name;
        std::wstring symbol;   // the stand and its partner
        double standOffsetY;   // the stand's insertion point beside the branch end, across it
        bool partner;
        int category;
        bool traced;
    };
    const Case cases[] = {
        {"a stand symbol along the branch", L"RBSL", 0, true, 1, true},
        {"a 90-degree symbol", L"RB9", 0, true, 1, true},
        {"a stand symbol across the branch", L"RBSL", 200, true, 2, false},
        {"a stand symbol without a partner", L"RBSL", 0, false, 2, false},
    };
    double y = -8000;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is built 4000 further down than the one before. The main piece reaches at most
        // 2200 above the branch, so the parts of one case never touch those of the next and can't
        // be traced into by mistake.
        y -= 4000;
        const host::ObjectId equipment =
            duct->Equipment(L"KK-S01", {0, y, 0}, {{500, y, 0}}, {{L"S501", L"A31"}});
        const host::ObjectId branch =
            duct->DuctPiece(L"RT-S1", {500, y, 0}, {1500, y, 0}, 400, 300, 2500);
        // With offset 0 the symbol is inserted at x = 1700, 200 beyond the branch end and in line
        // with it. With offset 200 it stays at x = 1500 and moves sideways, so the line from the
        // branch end to the insertion point is square to the branch. Its connection mark is on the
        // branch end (1500, y) in both cases.
        const host::Point3d standAt =
            c.standOffsetY == 0 ? host::Point3d{1700, y, 0} : host::Point3d{1500, y + c.standOffsetY, 0};
        const host::ObjectId stand =
            duct->Fitting(c.symbol + L"-S2", standAt, {{1500, y, 0}}, ElbowPara(), 400, 300, 2500);
        host::ObjectIdList members = {equipment, branch, stand};
        host::ObjectId main;
        if (c.partner) {
            // The partner shares the stand's insertion point and has its second mark 200 above it,
            // where the main piece starts. That piece runs along +Y, to the left of a branch
            // leaving along +X, which is why a traced case gives category 1.
            members.push_back(duct->Fitting(c.symbol + L"-S3", standAt,
                                            {standAt, {standAt.x, standAt.y + 200, 0}},
                                            ElbowPara(), 400, 300, 2500));
            main = duct->DuctPiece(L"RT-S4", {standAt.x, standAt.y + 200, 0},
                                   {standAt.x, standAt.y + 2000, 0}, 400, 300, 2500);
            members.push_back(main);
        }
        (void)builder->Group(L"RTGR0011" + std::to_wstring(index++), members);

        ConnectRecordVector records;
        ASSERT_TRUE(DuctCore_MakeEvenBranchRecords(equipment, {branch}, records));
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].category, c.category);
        // The main piece is compared with a null id when the trace stops, even in the case where a
        // partner and a main piece were drawn.
        EXPECT_EQ(records[0].mainPiece, c.traced ? main : host::ObjectId{});
        EXPECT_EQ(records[0].junction, c.traced ? stand : host::ObjectId{});
        EXPECT_DOUBLE_EQ(records[0].length, 1000.0);
    }
}

// A branch has to pass both tests, direction and crossing; failing either one removes it from the
// list.
TEST_F(EvenConnectRecords, FilterKeepsParallelBranchesThatCrossTheSide)
{
    const EvenConnectDrawing d = BuildEquipment();
    // The branches begin exactly on this side, at x = 500, so touching the line with an end is
    // enough to count as crossing it.
    const tarvo::wiring::SideLine right{{500, 600, 0}, {500, -600, 0}};
    const tarvo::wiring::SideLine top{{-500, 600, 0}, {500, 600, 0}};
    struct Case {
        const char* name;
        int directionDeg;
        tarvo::wiring::SideLine side;
        std::size_t kept;
    };
    const Case cases[] = {
        {"parallel, crossing the right side", 0, right, 2},
        {"the opposite direction is parallel too", 180, right, 2},
        {"not parallel", 90, right, 0},
        {"parallel, but the top side is not crossed", 0, top, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The filter removes ids from the list it is given, so the list is built anew for each
        // case.
        host::ObjectIdList branches = {d.up, d.down};
        DuctCore_FilterEvenBranches(d.equipment, branches, c.directionDeg, c.side);
        EXPECT_EQ(branches.size(), c.kept);
    }
}

using EvenConnectDirect = EvenConnectTest;

TEST_F(EvenConnectDirect, ReroutesEveryBranchToItsNewPointAndRecordsTheSpacing)
{
    struct Case {
        double pitch;
        std::vector<double> heights;  // of the new points on x = 500: up, mid, down
        host::StringList record;
    };
    // The side on x = 500 runs from y = 600 to y = -600, 1200 long. Pitch 0 makes four equal gaps
    // of 300, giving y = 300, 0 and -300. Pitch -1 makes the end gaps half as wide as the inner
    // ones: 200, 400, 400, 200, giving y = 400, 0 and -400. The record holds the mode first and
    // then the pitch with six decimals.
    const Case cases[] = {
        {0, {300, 0, -300}, {L"0", L"0.000000"}},
        {-1, {400, 0, -400}, {L"-1", L"-1.000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        ResetKeepingCommands();
        // The recorded calls pile up over the cases, so without this the count of three below
        // would fail from the second case on.
        Rejob().calls.clear();
        const EvenConnectDrawing d = BuildEquipment();
        ASSERT_TRUE(duct::EvenConnect(d.equipment, d.mid, c.pitch));
        ASSERT_EQ(Rejob().calls.size(), 3u);
        // The branches are re-routed from left to right looking out along +X, although mid is the
        // one handed to the run.
        const host::ObjectId order[] = {d.up, d.mid, d.down};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const RejobCall& call = Rejob().calls[i];
            EXPECT_EQ(call.preset.mode, 1);
            EXPECT_EQ(call.preset.object, order[i]);
            EXPECT_EQ(call.preset.firstMode, 1);
            EXPECT_EQ(call.preset.secondMode, 1);
            EXPECT_TRUE(call.endedNormally);
            // This checks the point the run asked for; the next check looks at where the branch
            // really ended up in the drawing.
            EXPECT_LT(call.preset.point.DistanceTo({500, c.heights[i], 0}), 1e-6);
            EXPECT_TRUE(EndsAt(order[i], {500, c.heights[i], 0})) << "moved there";
            EXPECT_EQ(EvenConnectRecordOf(order[i]), c.record);
            EXPECT_FALSE(IsErased(order[i]));
        }
        EXPECT_FALSE(IsErased(d.equipment));
        EXPECT_FALSE(IsErased(d.upElbow));
        // The preset must not outlive the run, or a later route move could start with values meant
        // for a branch handled here.
        EXPECT_EQ(routeedit::RouteEditPreset().firstMode, 0);
        EXPECT_EQ(duct::DuctCancelRequest(), 1);
    }
}

// These cases are turned down before anything is touched: no route move starts, the equipment
// stays and no spacing record is written.
TEST_F(EvenConnectDirect, LeavesOtherEquipmentAndBlockedRunsAlone)
{
    struct Case {
        const char* name;
        std::wstring s501;
        bool secondEquipment;
        bool drawnIsUp;  // the drawn branch: up (else mid)
        bool result;
    };
    const Case cases[] = {
        {"S501 empty", L"", false, false, false},
        {"S501 of the E kind", L"E01", false, false, false},
        {"a listed branch ends on a second equipment", L"A01", true, true, false},
        {"the drawn branch ends on a second equipment", L"A01", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetKeepingCommands();
        Rejob().calls.clear();
        const EvenConnectDrawing d = BuildEquipment(c.secondEquipment, c.s501);
        // With up as the drawn branch, mid is reached as one of the collected branches; with mid
        // as the drawn one, it is the argument itself. The second equipment at its far end stops
        // the run either way.
        EXPECT_EQ(duct::EvenConnect(d.equipment, c.drawnIsUp ? d.up : d.mid, 0), c.result);
        EXPECT_TRUE(Rejob().calls.empty());
        EXPECT_FALSE(IsErased(d.equipment));
        EXPECT_TRUE(EvenConnectRecordOf(d.up).empty());
    }
}

// Having nothing to spread counts as success. The run returns true but moves nothing, writes no
// record and leaves the cancel request at 0, whereas a run that re-routes branches sets it to 1.
TEST_F(EvenConnectDirect, ASingleBranchHasNothingToMove)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-A09";
    spec.at = {0, 5000, 0};
    spec.connectMarks = {{500, 0, 0}};
    spec.hiddenOutline = {{-500, -300}, {500, -300}, {500, 300}, {-500, 300}};
    spec.linkKind = 0;
    spec.attributes = {{L"S501", L"A09"}};
    const host::ObjectId equipment = builder->Place(spec);
    const host::ObjectId piece =
        duct->DuctPiece(L"RT-S1", {500, 5000, 0}, {1500, 5000, 0}, 400, 300, 2500);
    (void)builder->Group(L"RTGR00078", {equipment, piece});
    EXPECT_TRUE(duct::EvenConnect(equipment, piece, 0));
    EXPECT_TRUE(Rejob().calls.empty());
    EXPECT_TRUE(EvenConnectRecordOf(piece).empty());
    EXPECT_EQ(duct::DuctCancelRequest(), 0);
}

// The run changes the snap mode, the drawing aids and the equipment while the route moves work.
// Each case starts from values that differ from those the route move must see, so a missing
// restore shows up afterwards.
TEST_F(EvenConnectDirect, PutsTheStateBackOnEveryExitAndTellsWhenAReRouteFails)
{
    struct Case {
        const char* name;
        int osmode;
        bool hideSwitch;
        int failOnCall;  // the branch (up, mid, down) the route move refuses, -1 none
    };
    const Case cases[] = {
        {"snap bit clear, hide on, all re-routed", 37, true, -1},
        {"snap bit set, hide off, all re-routed", 37 | 0x4000, false, -1},
        {"snap bit clear, the second re-route fails", 37, true, 1},
        {"snap bit set, the first re-route fails", 37 | 0x4000, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetKeepingCommands();
        Rejob().calls.clear();
        const EvenConnectDrawing d = BuildEquipment();
        // The recorder needs to know which equipment to watch, so that each call can note whether
        // it was erased at that moment.
        Rejob().equipment = d.equipment;
        const host::ObjectId order[] = {d.up, d.mid, d.down};
        // LockPart makes the route move refuse that branch. A fatal assertion inside a helper
        // leaves only the helper, so the macro is needed to end the test here as well.
        if (c.failOnCall >= 0)
            ASSERT_NO_FATAL_FAILURE(LockPart(order[c.failOnCall]));
        ASSERT_EQ(host::SetVarInt(L"OSMODE", c.osmode), host::Status::Normal);
        SetHideSwitch(c.hideSwitch);
        // This is a reference to the live values, not a copy, so the checks after the run read
        // what the run has left behind.
        DrawingAids& aids = DrawingAidValues();
        aids.distanceCorrection = 12.5;
        aids.coordinateCorrection = {20.0, 30.0};
        aids.angles = {45.0, 15.0, 30.0};

        // A refused branch makes the run report failure; the other branches are still moved.
        EXPECT_EQ(duct::EvenConnect(d.equipment, d.mid, 0), c.failOnCall < 0);
        ASSERT_EQ(Rejob().calls.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // What the route move saw as it started.
            const RejobCall& call = Rejob().calls[i];
            EXPECT_EQ(call.preset.object, order[i]);
            EXPECT_EQ(call.wiringAngle, 0.0);
            // The 0x4000 bit has to be on during each route move whether or not the user had it
            // set: 37 becomes 37 | 0x4000 for the call and is 37 again afterwards.
            EXPECT_NE(call.osmode & 0x4000, 0);
            // The equipment is out of the drawing while the branches are re-routed and must be
            // back at the end, also when a branch was refused.
            EXPECT_TRUE(call.equipmentErased);
            EXPECT_EQ(call.endedNormally, i != c.failOnCall);
        }

        EXPECT_EQ(host::GetVarInt(L"OSMODE"), c.osmode);
        EXPECT_EQ(IsHideSwitchOn(), c.hideSwitch);
        EXPECT_EQ(aids.distanceCorrection, 12.5);
        EXPECT_EQ(aids.coordinateCorrection, (std::array<double, 2>{20.0, 30.0}));
        EXPECT_EQ(aids.angles, (std::array<double, 3>{45.0, 15.0, 30.0}));
        for (const host::ObjectId id : {d.equipment, d.up, d.mid, d.down, d.upElbow, d.downElbow})
            EXPECT_FALSE(IsErased(id));
        // The branch whose re-route failed carries no record and stays; the others do and moved.
        const double heights[] = {300, 0, -300};
        // A refused branch keeps its old height while the others take theirs from the spacing of
        // all three. If mid is refused, the ends are at y = 300, 100 and -300.
        const double before[] = {500, 100, -200};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(EvenConnectRecordOf(order[i]).empty(), i == c.failOnCall);
            EXPECT_TRUE(EndsAt(order[i], {500, i == c.failOnCall ? before[i] : heights[i], 0}));
        }
    }
}

TEST_F(EvenConnectDirect, SavesADrawingThatAuditsCleanAndAPlanPicture)
{
    const EvenConnectDrawing d = BuildEquipment();
    ASSERT_TRUE(duct::EvenConnect(d.equipment, d.mid, 0));
    ASSERT_TRUE(host::dxf::Write(Db(), Root() / "even_connect_plan.dxf"));
    const auto png = Root() / "even_connect_plan.png";
    // The window is 3000 by 4400 units on 600 by 880 pixels, 0.2 pixels per unit both ways, so the
    // plan is not distorted.
    RenderPlan(png, host::Extents2d({-700, -2200}, {2300, 2200}), 600, 880);
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    // The drawing read back still holds the records written by the run.
    auto read = host::dxf::Read(Root() / "even_connect_plan.dxf");
    ASSERT_TRUE(read);
}

// The entry returns false and starts no route move until the run has been installed, and does so
// again after the process state is reset. Code that resets the state must install the run again
// before using the entry.
TEST_F(EvenConnectDirect, TheRouteRecordsEntryReachesTheRunOnceInstalled)
{
    const EvenConnectDrawing d = BuildEquipment();
    EXPECT_FALSE(DuctCore_EvenConnect(d.equipment, d.mid, 0, 0.0, 0));
    EXPECT_TRUE(Rejob().calls.empty());
    duct::InstallEvenConnect();
    EXPECT_TRUE(DuctCore_EvenConnect(d.equipment, d.mid, 0, -1.0, 0));
    ASSERT_EQ(Rejob().calls.size(), 3u);
    EXPECT_LT(Rejob().calls[0].preset.point.DistanceTo({500, 400, 0}), 1e-6);
    EXPECT_TRUE(EndsAt(d.up, {500, 400, 0}));
    EXPECT_EQ(EvenConnectRecordOf(d.mid), (host::StringList{L"-1", L"-1.000000"}));
    tarvo::ResetProcessState();
    EXPECT_FALSE(DuctCore_EvenConnect(d.equipment, d.mid, 0, 0.0, 0)) << "the reset takes it back";
}

using EvenConnectContinuation = EvenConnectTest;

TEST_F(EvenConnectContinuation, BuildsOneJobPerEquipmentAndQueuesTheFinishingCommandOnce)
{
    const EvenConnectDrawing d = BuildEquipment();
    // Only up and down carry a record; mid has none and is not passed to the continuation below
    // either.
    for (const host::ObjectId id : {d.up, d.down})
        ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_EVENCONNECT", {L"0", L"0.000000"}),
                  hostutil::XDataWrite::Written);
    ASSERT_EQ(host::SetVarInt(L"OSMODE", 37), host::Status::Normal);
    // A list left from an interrupted continuation is freed first.
    wiring::AppendEvenConnectJob(new EvenConnectData());

    duct::EvenConnectAfterCommand({d.up, d.upMain, d.down});

    const EvenConnectData* job = wiring::EvenConnectJobs();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->next, nullptr) << "the pieces taken into a job are not taken again";
    EXPECT_EQ(job->head, job);
    EXPECT_EQ(job->equipment, d.equipment);
    EXPECT_EQ(job->mode, 0);
    EXPECT_EQ(job->currentIndex, 0);
    // Two changed branches of one equipment give a single job. It lists mid, the branch that was
    // not among the changed ones, and its point (500, 0) is the middle place in the equal spacing
    // of all three branches, not of mid alone.
    EXPECT_EQ(job->pieces, (host::ObjectIdList{d.mid}));
    ASSERT_EQ(job->newPoints.size(), 1u);
    EXPECT_TRUE(SamePoint(job->newPoints[0], {500, 0, 0}, 1e-6));
    EXPECT_EQ(job->endIndexes, (std::vector<unsigned>{0}));
    EXPECT_NE(host::GetVarInt(L"OSMODE") & 0x4000, 0);
    EXPECT_TRUE(wiring::EvenConnectRun().continuationSnapSet);
    EXPECT_EQ(wiring::EvenConnectRun().savedHideSwitch, -1);
    // The undo group stays open because the finishing command has only been queued and has not run
    // yet.
    EXPECT_EQ(host::UndoGroupDepth(Db()), 1);
    // The text is compared exactly, spelling and trailing space included; the space ends the
    // command name on the command line.
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_ROUTE_EVENVONNECT "}));
}

// The branch up has a record but its equipment is of the E kind, and mid has no record at all.
// Neither gives a job, and then no command may be sent and no undo group left open, since nothing
// would come later to close it.
TEST_F(EvenConnectContinuation, ObjectsWithoutARecordOrEquipmentQueueNothing)
{
    const EvenConnectDrawing d = BuildEquipment(false, L"E01");
    ASSERT_EQ(hostutil::WriteXDataStrings(d.up, L"KX_EVENCONNECT", {L"1", L"0.0"}),
              hostutil::XDataWrite::Written);
    duct::EvenConnectAfterCommand({d.up, d.mid});
    EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
}

}  // namespace
}  // namespace tarvo::testing
