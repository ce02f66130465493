// Joining a drawn branch to a route piece at another height: when the join applies, the run
// before the level change, the refusal when the planning cannot bridge the difference, and the
// hand-over to the builder of the planned branch.
#include "tarvo/duct/connect/height_join.h"
#include "tarvo/duct/connect/height_join_engines.h"

#include "duct_run_fixture.h"

#include "host/db/group.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

struct PlannerLog {
    std::vector<duct::HeightJoinRequest> requests;
    double runSeen = 0.0;
    int answer = 0;
    bool builds = true;
    int builds_called = 0;
    duct::HeightJoinPlan built;  // the plan the builder was handed
    double elbowAngleSeen = 0.0;
    bool risingSeen = false;
};

PlannerLog& Planned()
{
    static PlannerLog log;
    return log;
}

int RecordingPlanner(const duct::HeightJoinRequest& request, duct::HeightJoinPlan& plan)
{
    Planned().requests.push_back(request);
    Planned().runSeen = duct::LevelChangeValues().run;
    if (Planned().answer == 0) {
        plan.pointCodes = {0, 1};
        plan.points = {request.port, request.targetPoint};
    }
    return Planned().answer;
}

bool RecordingBuilder(dragdata*, const host::ObjectIdList&, const duct::HeightJoinRequest&,
                      const duct::HeightJoinPlan& plan)
{
    ++Planned().builds_called;
    Planned().built = plan;
    Planned().elbowAngleSeen = duct::LevelChangeValues().elbowAngleDeg;
    Planned().risingSeen = duct::LevelChangeValues().rising;
    return Planned().builds && !plan.points.empty();
}

// The fan-coil unit's port 1 at (500, 0) has height 2500; the drawn piece runs from it along +X
// and a target piece runs along Y at x.
class HeightJoinTest : public DuctRunTest {
protected:
    void SetUp() override
    {
        DuctRunTest::SetUp();
        Planned() = {};
        unit = duct->FanCoilUnit({0, -6000, 0});
    }

    host::ObjectId Drawn(double endX, const std::wstring& diameter)
    {
        return builder->Piece(L"RT-J1", {500, -6000, 0}, {endX, -6000, 0}, 2,
                              {{L"S120", diameter}, {L"S401", L"2500"}});
    }
    // A 200 x 300 target at x; centre height level + 150.
    host::ObjectId Target(double x, int level)
    {
        return duct->DuctPiece(L"RT-T1", {x, -7000, 0}, {x, -5000, 0}, 200, 300, level);
    }

    host::ObjectId unit;
};

TEST_F(HeightJoinTest, RefusesWhatItDoesNotApplyTo)
{
    duct::SetHeightJoinPlanner(&RecordingPlanner);
    duct::SetPlannedBranchBuilder(&RecordingBuilder);
    struct Case {
        const char* name;
        double targetX;
        int targetLevel;  // centre = level + 150
        bool oneObject;
    };
    const Case cases[] = {
        {"the port is at the target's centre height", 2500, 2350, false},
        {"no room: 600 exceeds 650 - 100 - 60", 1150, 2650, false},
        {"only one object was drawn", 2500, 2650, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Planned() = {};
        const host::ObjectId drawn = Drawn(c.targetX, L"200");
        const host::ObjectId target = Target(c.targetX, c.targetLevel);
        const host::ObjectIdList objects =
            c.oneObject ? host::ObjectIdList{unit} : host::ObjectIdList{unit, drawn};
        EXPECT_FALSE(DuctCore_JoinBranchAtHeight(nullptr, objects, target));
        EXPECT_TRUE(Planned().requests.empty());
        EXPECT_TRUE(TakeSentCommands().empty());
    }
    // A target with a single connection point.
    const host::ObjectId single =
        builder->PartAt(L"RBX-J9", {2500, -6000, 0}, {{2500, -6000, 0}}, 2);
    EXPECT_FALSE(DuctCore_JoinBranchAtHeight(nullptr, {unit, Drawn(2500, L"200")}, single));
    EXPECT_FALSE(DuctCore_JoinBranchAtHeight(nullptr, {unit, Drawn(2500, L"200")}, {}));
    EXPECT_TRUE(Planned().requests.empty());
}

TEST_F(HeightJoinTest, TheDiameterLengthensTheRunBeforeTheLevelChange)
{
    duct::SetHeightJoinPlanner(&RecordingPlanner);
    duct::SetPlannedBranchBuilder(nullptr);
    struct Case {
        const wchar_t* diameter;
        double run;
    };
    const Case cases[] = {{L"300", 700}, {L"200", 600}, {L"", 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.diameter));
        Planned() = {};
        const host::ObjectId target = Target(2500, 2650);  // 300 above the port
        EXPECT_FALSE(DuctCore_JoinBranchAtHeight(nullptr, {unit, Drawn(2500, c.diameter)}, target))
            << "no builder registered: the caller connects as usual";
        ASSERT_EQ(Planned().requests.size(), 1u);
        EXPECT_EQ(Planned().runSeen, c.run);
        const duct::HeightJoinRequest& r = Planned().requests[0];
        EXPECT_FALSE(r.turns);
        EXPECT_EQ(r.portHeight, 2500);
        EXPECT_EQ(r.targetHeight, 2800);
        EXPECT_TRUE(SamePoint(r.port, {500, -6000, 0}, 1e-9));
        EXPECT_TRUE(SamePoint(r.targetPoint, {2500, -6000, 0}, 1e-9));
    }
}

TEST_F(HeightJoinTest, WithoutPlanningTheJoinDoesNotApply)
{
    duct::SetHeightJoinPlanner(nullptr);
    EXPECT_FALSE(DuctCore_JoinBranchAtHeight(nullptr, {unit, Drawn(2500, L"200")},
                                             Target(2500, 2650)));
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(HeightJoinTest, APlanningThatCannotBridgeTheDifferenceIsRefusedWithItsMessage)
{
    duct::SetHeightJoinPlanner(&RecordingPlanner);
    duct::SetPlannedBranchBuilder(&RecordingBuilder);
    Planned().answer = -1;
    EXPECT_TRUE(DuctCore_JoinBranchAtHeight(nullptr, {unit, Drawn(2500, L"200")},
                                            Target(2500, 2650)));
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"取付高さの差が小さすぎます。接続できません。");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Information);
    EXPECT_EQ(Planned().builds_called, 0);
    EXPECT_TRUE(TakeSentCommands().empty());
}

TEST_F(HeightJoinTest, ABuiltBranchJoinsTheTargetsGroupAndQueuesTheReconstruction)
{
    duct::SetHeightJoinPlanner(&RecordingPlanner);
    duct::SetPlannedBranchBuilder(&RecordingBuilder);
    const host::ObjectId drawn = Drawn(2500, L"200");
    const host::ObjectId target = Target(2500, 2650);
    (void)builder->Group(L"RTGR00101", {unit, drawn});
    const host::ObjectId targetGroup = builder->Group(L"RTGR00102", {target});
    EXPECT_TRUE(DuctCore_JoinBranchAtHeight(nullptr, {unit, drawn}, target));
    EXPECT_EQ(Planned().builds_called, 1);
    auto group = host::OpenForRead<host::Group>(targetGroup);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->AllEntityIds(), (host::ObjectIdList{target, unit, drawn}));
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_DUCT_RECONST "}));

    // A builder that builds nothing leaves the join to the caller.
    Planned() = {};
    Planned().builds = false;
    EXPECT_FALSE(DuctCore_JoinBranchAtHeight(nullptr, {unit, drawn}, target));
    EXPECT_TRUE(TakeSentCommands().empty());
}

TEST_F(HeightJoinTest, TheEngineHasThePlanningAndTheBuilderOfTheBranch)
{
    EXPECT_EQ(duct::HeightJoinPlannerInUse(), &DuctCore_PlanHeightOffsetRoute);
    EXPECT_EQ(duct::PlannedBranchBuilderInUse(), &DuctCore_BuildPlannedRoute);
}

// The engine's planning sized by the drawn piece's diameter: the plan handed to the builder rises
// from the port to the target's centre with the elbow angle and rising flag set while it builds,
// and the angle is cleared afterwards.
TEST_F(HeightJoinTest, TheEnginesPlanningHandsTheBuilderABranchToTheTargetsCentreHeight)
{
    duct::SetPlannedBranchBuilder(&RecordingBuilder);
    const host::ObjectId target = Target(2500, 2650);  // centre 2800: 300 above the port
    EXPECT_TRUE(DuctCore_JoinBranchAtHeight(nullptr, {unit, Drawn(2500, L"200")}, target));
    ASSERT_EQ(Planned().builds_called, 1);
    const duct::HeightJoinPlan& plan = Planned().built;
    ASSERT_EQ(plan.points.size(), 5u);
    EXPECT_EQ(plan.pointCodes, (std::vector<int>{10, 11, 12, 13, 15}));
    EXPECT_TRUE(SamePoint(plan.points.front(), {500, -6000, 2500}, 1e-9));
    EXPECT_TRUE(SamePoint(plan.points.back(), {2500, -6000, 2800}, 1e-9));
    EXPECT_NEAR(plan.points[3].x, 500 + 600, 1e-9) << "the run of 600 ends the level change";
    EXPECT_EQ(Planned().elbowAngleSeen, 75.0) << "2 x 200 x (1 - cos 75) = 296.5 fits 300";
    EXPECT_TRUE(Planned().risingSeen);
    EXPECT_EQ(duct::LevelChangeValues().elbowAngleDeg, 0.0);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_DUCT_RECONST "}));
}

TEST_F(HeightJoinTest, TheEnginesPlanningRefusesADifferenceTooSmallForAnElbowPair)
{
    duct::SetPlannedBranchBuilder(&RecordingBuilder);
    // The centre 10 above the port: a pair of 200 needs 200 x 0.0681483474 = 13.6.
    EXPECT_TRUE(DuctCore_JoinBranchAtHeight(nullptr, {unit, Drawn(2500, L"200")},
                                            Target(2500, 2360)));
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"取付高さの差が小さすぎます。接続できません。");
    EXPECT_EQ(Planned().builds_called, 0);

    // 20 above is bridged by 15-degree elbows.
    EXPECT_TRUE(DuctCore_JoinBranchAtHeight(nullptr, {unit, Drawn(2500, L"200")},
                                            Target(2500, 2370)));
    EXPECT_EQ(Planned().builds_called, 1);
    EXPECT_EQ(Planned().elbowAngleSeen, 15.0);
}

// Without the duct palette and the route drag the engine's builder draws nothing and the
// caller joins as usual.
TEST_F(HeightJoinTest, TheEnginesBuilderDrawsNothingWithoutTheDuctPaletteAndDrag)
{
    const host::ObjectId drawn = Drawn(2500, L"200");
    EXPECT_FALSE(DuctCore_JoinBranchAtHeight(nullptr, {unit, drawn}, Target(2500, 2650)));
    EXPECT_FALSE(drawn.IsErased());
}

}  // namespace
}  // namespace tarvo::testing
