// The fitting block regenerators of every family, run through the engine's real calculators onto
// recording generators: a generator that hands back groups refills the placed block, its
// connection points come back in the family's order turned by the family's rotation; a generator
// that refuses, or one that is not built, leaves the block to the family's plan drawer with
// rotation 0. The groups are freed on both paths (the build's leak checker fails the run
// otherwise).
#include "tarvo/duct/plan/fitting_block_regen.h"

#include "ductform/model/entity_model.h"
#include "fake_fitting_generators.h"
#include "plan_drawer_fixture.h"
#include "shape_group_ports.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/plan/cross_block_arms.h"
#include "tarvo/duct/plan/elbow45_symbols.h"
#include "tarvo/duct/plan/riser_elbow_symbols.h"
#include "tarvo/duct/plan/riser_fitting_plan_symbols.h"
#include "tarvo/duct/plan/simple_elbow.h"
#include "tarvo/duct/plan/simple_hopper.h"
#include "tarvo/duct/plan/simple_offset.h"
#include "tarvo/duct/plan/simple_transition.h"
#include "tarvo/duct/plan/tee_block_arms.h"
#include "tarvo/duct/symbols/fitting_block_refit.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/ids.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Kind = DrawnEntity::Kind;

// What one regenerator (or drawer) call handed back.
struct RegenRun {
    int status = 99;
    std::vector<Point3d> ends;
    double rotationDeg = -1.0;  // what the caller held before the call
};

using RegenCall = std::function<RegenRun(host::BlockRecord&)>;

// The tee's ports in its own frame: run end along 180, branch down, other run end.
const std::vector<Point3d> kTeePorts = {Point3d(-300, 0, 0), Point3d(0, -250, 0),
                                        Point3d(300, 0, 0)};
const std::vector<Point3d> kCrossPorts = {Point3d(-300, 0, 0), Point3d(0, 300, 0),
                                          Point3d(300, 0, 0), Point3d(0, -300, 0)};
const std::vector<Point3d> kTwoPorts = {Point3d(-150, 0, 0), Point3d(0, 200, 0)};
const std::vector<Point3d> kRouteTeePorts = {Point3d(-150, 0, 0), Point3d(0, 200, 0), Point3d()};

// One family: the code its calculator picks for the inputs of the calls, the ports its generator
// hands back, the regenerator and the family's drawer as the regenerator's fallback calls it,
// and what the groups path must give.
struct Family {
    const char* name;
    const wchar_t* code;
    std::vector<Point3d> ports;
    RegenCall regen;
    RegenCall drawer;
    double rotationDeg;
    std::vector<Point3d> ends;  // the ports read back in the family's order and turned
};

// Adapters from calls on two or three ends (and the rotation, -1 before the call) to RegenCall.
using TwoEndCall = std::function<int(host::BlockRecord&, Point3d&, Point3d&, double&)>;
using ThreeEndCall = std::function<int(host::BlockRecord&, Point3d&, Point3d&, Point3d&, double&)>;

RegenCall OnTwoEnds(TwoEndCall call)
{
    return [call](host::BlockRecord& block) {
        RegenRun run;
        Point3d first, second;
        run.status = call(block, first, second, run.rotationDeg);
        run.ends = {first, second};
        return run;
    };
}

RegenCall OnThreeEnds(ThreeEndCall call)
{
    return [call](host::BlockRecord& block) {
        RegenRun run;
        Point3d first, second, third;
        run.status = call(block, first, second, third, run.rotationDeg);
        run.ends = {first, second, third};
        return run;
    };
}

// 400 x 300 (D 300) before the fitting, 250 x 200 (D 200) after it.
void UseSizes()
{
    DuctCore_SetSizeSetA(400.0, 300.0, 300.0);
    DuctCore_SetSizeSetB(250.0, 200.0, 200.0);
}

// The tee and the cross with the arms of their rows; outputs are checked to match the arm ends.
RegenRun RegenTee(host::BlockRecord& block)
{
    Point3d arms[3], outs[3];
    RegenRun run;
    run.status = DuctCore_RegenTeeBlock(block, 0, 0, 1, 0, Point3d(), {0.0, 90.0, 180.0}, arms,
                                        outs, run.rotationDeg, 0, 0, 0, 0);
    run.ends = {outs[0], outs[1], outs[2]};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(arms[i], outs[i])) << "arm " << i + 1;
    return run;
}

RegenRun DrawTee(host::BlockRecord& block)
{
    TeeArmsRequest request;
    request.whisker = 1;
    const Point3d base;
    request.base = &base;
    request.armDeg[1] = 90.0;
    request.armDeg[2] = 180.0;
    Point3d arms[3], outs[3];
    RegenRun run;
    run.status = DuctCore_UpdateTeeBlockArms(block, request, arms, outs);
    run.ends = {outs[0], outs[1], outs[2]};
    return run;
}

constexpr double kCrossArms[4] = {270.0, 0.0, 90.0, 180.0};

RegenRun RegenCross(host::BlockRecord& block)
{
    Point3d arms[4], outs[4];
    RegenRun run;
    run.status = DuctCore_RegenCrossBlock(block, 0, 0, 0, 0, Point3d(), kCrossArms, arms, outs,
                                          run.rotationDeg);
    run.ends = {outs[0], outs[1], outs[2], outs[3]};
    return run;
}

RegenRun DrawCross(host::BlockRecord& block)
{
    CrossArmsRequest request;
    for (int i = 0; i < 4; ++i)
        request.armDeg[i] = kCrossArms[i];
    Point3d arms[4], outs[4];
    RegenRun run;
    run.status = DuctCore_UpdateCrossBlockArms(block, request, arms, outs);
    run.ends = {outs[0], outs[1], outs[2], outs[3]};
    return run;
}

// Two ports turned by 270 (and by 90, 180 where a row says so).
const std::vector<Point3d> kTwoTurned270 = {Point3d(0, 150, 0), Point3d(200, 0, 0)};

std::vector<Family> Families()
{
    using B = host::BlockRecord;
    using P = Point3d;
    return {
        {"a round tee: points 1, 3, 2, turned by 180 and put in the slots of their arms",
         L"LJD440",
         kTeePorts,
         RegenTee,
         DrawTee,
         180.0,
         {P(300, 0, 0), P(0, 250, 0), P(-300, 0, 0)}},
        {"a round cross: four points in order, turned by a1 - 180",
         L"LJD470",
         kCrossPorts,
         RegenCross,
         DrawCross,
         90.0,
         {P(0, -300, 0), P(-300, 0, 0), P(0, 300, 0), P(300, 0, 0)}},
        {"a rectangular elbow turning left: two points turned by a1 - 180", L"LJD120", kTwoPorts,
         OnTwoEnds([](B& b, P& e1, P& e2, double& rot) {
             return DuctCore_RegenElbowBlock(b, 1, 0, 1, P(), 90.0, 0.0, e1, e2, rot);
         }),
         OnTwoEnds([](B& b, P& e1, P& e2, double&) {
             return DuctCore_DrawSimpleElbow(b, 1, P(), 90.0, 0.0, e1, e2);
         }),
         270.0, kTwoTurned270},
        {"a rectangular reducer along 90",
         L"LJD110",
         kTwoPorts,
         OnTwoEnds([](B& b, P& e1, P& e2, double& rot) {
             int reve = 0;
             const int status = DuctCore_RegenHopperBlock(b, 1, reve, 0, 0, 0, 0.0, 0.0, 0, 90.0,
                                                          e1, e2, rot, 0, 300.0, 450.0, 0.0);
             EXPECT_EQ(reve, 1);  // the calculator's: the piece before is the wider one
             return status;
         }),
         OnTwoEnds([](B& b, P& e1, P& e2, double&) {
             return DuctCore_DrawSimpleHopper(b, 0, 90.0, e1, e2, 0, 300.0, 450.0, 0.0, nullptr);
         }),
         90.0,
         {P(0, -150, 0), P(-200, 0, 0)}},
        {"a rectangular rise elbow facing away from its arm", L"LJD120", kTwoPorts,
         OnTwoEnds([](B& b, P& e1, P& e2, double& rot) {
             return DuctCore_RegenRiserElbowBlock(b, 1, 0, 1, 0, 0, 0, 90.0, e1, e2, rot);
         }),
         OnTwoEnds([](B& b, P& e1, P& e2, double&) {
             return DuctCore_RefitRiserElbowSymbol(b, 1, 0, 1, 0, 90.0, e1, e2);
         }),
         270.0, kTwoTurned270},
        {"a rectangular offset piece along 180",
         L"LJD11E",
         kTwoPorts,
         OnTwoEnds([](B& b, P& e1, P& e2, double& rot) {
             int reve = 0;
             return DuctCore_RegenSModelBlock(b, 1, reve, 0, 0, 0, 180.0, e1, e2, rot);
         }),
         OnTwoEnds([](B& b, P& e1, P& e2, double&) {
             return DuctCore_RefitSimpleOffset(b, 180.0, e1, e2);
         }),
         180.0,
         {P(150, 0, 0), P(0, -200, 0)}},
        {"a transition from a round duct along 270", L"LJD411", kTwoPorts,
         OnTwoEnds([](B& b, P& e1, P& e2, double& rot) {
             return DuctCore_RegenSquareCircleBlock(b, 1, 0, 0, 0, 1, 270.0, e1, e2, rot, 0, 0,
                                                    nullptr);
         }),
         OnTwoEnds([](B& b, P& e1, P& e2, double&) {
             return DuctCore_RefitSimpleTransition(b, 0, 1, 270.0, e1, e2, nullptr);
         }),
         270.0, kTwoTurned270},
        {"a round riser tee turning down, away from its first arm",
         L"LJD440",
         kTwoPorts,
         OnThreeEnds([](B& b, P& e1, P& e2, P& e3, double& rot) {
             int roundStyle = 0;
             return DuctCore_RegenRiserDownTeeBlock(b, 0, 0, 1, 0, 0, 90.0, 270.0, 180.0, e1, e2,
                                                    e3, rot, 0, 0, 0, roundStyle);
         }),
         OnThreeEnds([](B& b, P& e1, P& e2, P& e3, double&) {
             return DuctCore_DrawSimpleRiserDownTee(b, 0, 0, 1, 0, 90.0, 270.0, 180.0, e1, e2, e3,
                                                    nullptr, L"");
         }),
         270.0,
         {P(0, 150, 0), P(200, 0, 0), P()}},
        {"a round riser tee turning up along its first arm",
         L"LJD440",
         kTwoPorts,
         OnThreeEnds([](B& b, P& e1, P& e2, P& e3, double& rot) {
             int roundStyle = 0;
             return DuctCore_RegenRiserUpTeeBlock(b, 0, 0, 1, 1, 0, 90.0, 270.0, 180.0, e1, e2, e3,
                                                  rot, 0, 0, 0, roundStyle);
         }),
         OnThreeEnds([](B& b, P& e1, P& e2, P& e3, double&) {
             return DuctCore_DrawSimpleRiserUpTee(b, 0, 0, 1, 1, 90.0, 270.0, 180.0, e1, e2, e3,
                                                  nullptr, L"");
         }),
         90.0,
         {P(0, -150, 0), P(-200, 0, 0), P()}},
        {"a round riser fitting of a route, away from its arm",
         L"LJD440",
         kRouteTeePorts,
         OnThreeEnds([](B& b, P& e1, P& e2, P& e3, double& rot) {
             rot = 0.0;  // the block stood unturned
             return DuctCore_RegenRouteTeeBlock(b, 0, 0, 1, 0, 0, 90.0, e1, e2, e3, rot, 1);
         }),
         OnThreeEnds([](B& b, P& e1, P& e2, P& e3, double&) {
             return DuctCore_RefitRiserTeeSymbol(b, 0, 0, 1, 0, 90.0, e1, e2, e3);
         }),
         270.0,
         {P(0, 150, 0), P(200, 0, 0), P()}},
        {"a rectangular riser-up elbow facing away from its arm", L"LJD120", kTwoPorts,
         OnTwoEnds([](B& b, P& e1, P& e2, double& rot) {
             return DuctCore_RegenInclineElbowBlock(b, 1, L"SUElbow", 1, 0, 0, 90.0, e1, e2, rot, 0,
                                                    0);
         }),
         OnTwoEnds([](B& b, P& e1, P& e2, double&) {
             return DuctCore_DrawRiserUpElbowSymbol(b, 1, L"SUElbow", 1, 90.0, e1, e2);
         }),
         270.0, kTwoTurned270},
        {"a rectangular 45-degree elbow along its second arm", L"LJD120", kTwoPorts,
         OnTwoEnds([](B& b, P& e1, P& e2, double& rot) {
             return DuctCore_Regen45ElbowBlock(b, 1, L"S4Elbow", 1, 0, 0, 0, 90.0, 270.0, e1, e2,
                                               rot, 1);
         }),
         OnTwoEnds([](B& b, P& e1, P& e2, double&) {
             return DuctCore_Draw45ElbowSymbol(b, 1, L"S4Elbow", 1, 0, 0, 90.0, 270.0, e1, e2,
                                               nullptr, host::ObjectId());
         }),
         270.0, kTwoTurned270},
    };
}

class FittingBlockRegen : public PlanDrawerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlanDrawerTest::SetUp());
        fake = tarvo_test::FakeFittingGenerators::Install();
        UseSizes();
    }

    // Scripts the family's generator to hand back its ports.
    void Script(const Family& family)
    {
        fake->calls.clear();
        fake->scripts.clear();
        fake->recordLengths.clear();
        const std::vector<Point3d> ports = family.ports;
        fake->scripts[Generator(family)].groups = [ports] { return OutlineWithPorts(ports); };
    }

    static std::string Generator(const Family& family)
    {
        return std::string(duct::DispatchGeneratorName(duct::FittingEngine::Duct, family.code));
    }

    // A new block holding the fitting as first drawn from its groups: the equipment origin, the
    // outline and the ports.
    void NewPlacedBlock(const Family& family)
    {
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        KXGroup* groups = OutlineWithPorts(family.ports);
        DrawInto([&](host::BlockRecord& block) {
            std::vector<Point3d> points;
            ASSERT_EQ(DuctCore_AppendGroupsToBlock(block, groups, points), 0);
        });
        KXFreeGroupAll(&groups);
    }

    RegenRun Run(const RegenCall& call)
    {
        RegenRun run;
        DrawInto([&](host::BlockRecord& block) { run = call(block); });
        return run;
    }

    static void ExpectEnds(const std::vector<Point3d>& ends, const std::vector<Point3d>& expected)
    {
        ASSERT_EQ(ends.size(), expected.size());
        for (std::size_t i = 0; i < ends.size(); ++i)
            EXPECT_TRUE(Near(ends[i], expected[i], 1e-6))
                << "end " << i + 1 << ": " << ends[i].x << ", " << ends[i].y << " expected "
                << expected[i].x << ", " << expected[i].y;
    }

    std::shared_ptr<tarvo_test::FakeFittingGenerators> fake;
};

TEST_F(FittingBlockRegen, GroupsRefillThePlacedBlockAndTheirPortsComeBackTurned)
{
    for (const Family& family : Families()) {
        SCOPED_TRACE(family.name);
        Script(family);
        ASSERT_NO_FATAL_FAILURE(NewPlacedBlock(family));
        const host::ObjectIdList placed = Ids();

        const RegenRun run = Run(family.regen);
        EXPECT_EQ(run.status, 0);
        EXPECT_DOUBLE_EQ(run.rotationDeg, family.rotationDeg);
        ExpectEnds(run.ends, family.ends);
        ASSERT_EQ(fake->calls.size(), 1u);
        EXPECT_EQ(fake->calls[0].name, Generator(family));

        // The block holds the groups' outline and ports and nothing of the drawer, in the ids
        // the fitting had.
        const auto drawn = Drawn();
        EXPECT_EQ(CountKind(drawn, Kind::Line), 1u);
        EXPECT_EQ(CountKind(drawn, Kind::Arc), 0u);
        EXPECT_EQ(CountKind(drawn, Kind::Point), family.ports.size() + 1);  // and the origin
        EXPECT_EQ(Ids(), placed);

        // A second regeneration with the same arguments changes nothing.
        const RegenRun again = Run(family.regen);
        EXPECT_DOUBLE_EQ(again.rotationDeg, family.rotationDeg);
        ExpectEnds(again.ends, family.ends);
        EXPECT_EQ(Ids(), placed);
        ExpectSameDrawing(Drawn(), drawn);
    }
}

// A block filled for the first time has no connection points to reuse: the ends come from the
// points the refill created, in the same order and turn as from a placed block.
TEST_F(FittingBlockRegen, AnEmptyBlockFilledFromGroupsGivesItsPortsBackToo)
{
    for (const Family& family : Families()) {
        SCOPED_TRACE(family.name);
        Script(family);
        ASSERT_NO_FATAL_FAILURE(NewBlock());

        const RegenRun run = Run(family.regen);
        EXPECT_EQ(run.status, 0);
        EXPECT_DOUBLE_EQ(run.rotationDeg, family.rotationDeg);
        ExpectEnds(run.ends, family.ends);
        EXPECT_EQ(CountKind(Drawn(), Kind::Point), family.ports.size() + 1);
    }
}

TEST_F(FittingBlockRegen, WithoutGroupsTheFamilysDrawerReshapesTheBlockAtRotationZero)
{
    // Refused by the generator, or a generator that is not built yet (answered as an unknown
    // code): either way the drawer does the whole job.
    enum class NoGroups { Refused, NotBuilt };
    for (const NoGroups why : {NoGroups::Refused, NoGroups::NotBuilt}) {
        for (const Family& family : Families()) {
            SCOPED_TRACE(std::string(family.name) +
                         (why == NoGroups::Refused ? " (refused)" : " (not built)"));
            Script(family);
            if (why == NoGroups::Refused)
                fake->scripts[Generator(family)].answer =
                    tarvo_test::FakeFittingGenerators::Answer::Refused;
            else
                fake->recordLengths[Generator(family)] = 0;

            ASSERT_NO_FATAL_FAILURE(NewPlacedBlock(family));
            const RegenRun drawnByDrawer = Run(family.drawer);
            const auto expected = Drawn();

            ASSERT_NO_FATAL_FAILURE(NewPlacedBlock(family));
            host::Transcript::Get().Clear();
            const RegenRun run = Run(family.regen);
            EXPECT_EQ(run.status, drawnByDrawer.status);
            EXPECT_EQ(run.rotationDeg, 0.0);
            ExpectEnds(run.ends, drawnByDrawer.ends);
            ExpectSameDrawing(Drawn(), expected);
            if (why == NoGroups::Refused) {
                ASSERT_EQ(fake->calls.size(), 1u);
            } else {
                EXPECT_TRUE(fake->calls.empty());
                EXPECT_NE(host::Transcript::Get().Text().find(family.code), std::wstring::npos);
            }
        }
    }
}

TEST_F(FittingBlockRegen, TeePortsOffTheirArmsKeepTheOrderTheyAreReadIn)
{
    // Turned by 180 the ports point a little off 0, 90 and 180, so the leg sort finds no slot
    // for them and arm 1, 2, 3 keep ports 1, 3, 2.
    Family tee = Families().front();
    tee.ports = {Point3d(-300, 10, 0), Point3d(10, -250, 0), Point3d(300, 10, 0)};
    Script(tee);
    ASSERT_NO_FATAL_FAILURE(NewPlacedBlock(tee));
    const RegenRun run = Run(tee.regen);
    EXPECT_DOUBLE_EQ(run.rotationDeg, 180.0);
    ExpectEnds(run.ends, {Point3d(300, -10, 0), Point3d(-300, -10, 0), Point3d(-10, 250, 0)});
}

// A regenerator call that hands back nothing but the rotation, with the caller's rotation in.
using RotationCall = std::function<void(host::BlockRecord&, double&)>;

// The calls of the rotation rules, by family: only the inputs the rules read vary.
struct RotationCalls {
    Point3d p, q, r;
    int reve = 0;
    int riserOption3 = 0;

    RotationCall Hopper(int shape, int directionFlag, double directionDeg)
    {
        return [=, this](host::BlockRecord& b, double& rot) {
            DuctCore_RegenHopperBlock(b, shape, reve, 0, 0, 0, 0, 0, directionFlag, directionDeg, p,
                                      q, rot, 0, 0, 0, 0);
        };
    }
    RotationCall SModel(int directionFlag, double directionDeg)
    {
        return [=, this](host::BlockRecord& b, double& rot) {
            DuctCore_RegenSModelBlock(b, 1, reve, 0, 0, directionFlag, directionDeg, p, q, rot);
        };
    }
    RotationCall RiseElbow(int shape, int upDown, double armDeg)
    {
        return [=, this](host::BlockRecord& b, double& rot) {
            DuctCore_RegenRiserElbowBlock(b, shape, 0, 0, 0, upDown, 0, armDeg, p, q, rot);
        };
    }
    RotationCall RiserUpElbow(int upDown, double armDeg)
    {
        return [=, this](host::BlockRecord& b, double& rot) {
            DuctCore_RegenInclineElbowBlock(b, 1, L"SUElbow", 0, 0, upDown, armDeg, p, q, rot, 0,
                                            0);
        };
    }
    RotationCall Elbow45(int upDown, double arm1Deg, double arm2Deg)
    {
        return [=, this](host::BlockRecord& b, double& rot) {
            DuctCore_Regen45ElbowBlock(b, 1, L"S4Elbow", 0, upDown, 0, 0, arm1Deg, arm2Deg, p, q,
                                       rot, 1);
        };
    }
    RotationCall RiserTee(bool down, int upDown, double arm1Deg, double arm3Deg)
    {
        return [=, this](host::BlockRecord& b, double& rot) {
            if (down)
                DuctCore_RegenRiserDownTeeBlock(b, 0, 0, 0, upDown, 0, arm1Deg, 270, arm3Deg, p, q,
                                                r, rot, 0, 0, 0, riserOption3);
            else
                DuctCore_RegenRiserUpTeeBlock(b, 0, 0, 0, upDown, 0, arm1Deg, 270, arm3Deg, p, q, r,
                                              rot, 0, 0, 0, riserOption3);
        };
    }
    RotationCall RouteTee(int branchForm, int teeKind, double armDeg)
    {
        return [=, this](host::BlockRecord& b, double& rot) {
            DuctCore_RegenRouteTeeBlock(b, 1, branchForm, 0, 0, 0, armDeg, p, q, r, rot, teeKind);
        };
    }
};

TEST_F(FittingBlockRegen, EachFamilyTurnsItsBlockByItsOwnRule)
{
    // Every generator draws (a single point), so each call takes the groups path.
    struct Case {
        const char* name;
        const wchar_t* code;
        double givenDeg;  // the rotation the caller holds
        RotationCall regen;
        double rotationDeg;
    };
    RotationCalls call;
    const std::vector<Case> cases = {
        {"a rectangular reducer against its direction flag keeps the direction", L"LJD110", -1,
         call.Hopper(1, 0, 90), 90},
        {"a rectangular reducer with its direction flag turns half round", L"LJD110", -1,
         call.Hopper(1, 1, 90), 270},
        {"a round reducer without its direction flag turns half round", L"LJD410", -1,
         call.Hopper(0, 0, 90), 270},
        {"a round reducer with it keeps the direction", L"LJD410", -1, call.Hopper(0, 1, 300), 300},
        {"a half turn past 360 comes back once", L"LJD110", -1, call.Hopper(1, 1, 200), 20},
        {"an offset piece follows the reducer's rule", L"LJD11E", -1, call.SModel(1, 90), 270},
        {"a round rise elbow with the up/down flag faces its arm", L"LJD420", -1,
         call.RiseElbow(0, 1, 90), 90},
        {"a rise elbow without it faces away, past 360 once", L"LJD120", -1,
         call.RiseElbow(1, 0, 270), 90},
        {"a riser-up elbow with the up/down flag faces its arm", L"LJD120", -1,
         call.RiserUpElbow(1, 30), 30},
        {"a riser-up elbow without it faces away", L"LJD120", -1, call.RiserUpElbow(0, 30), 210},
        {"a 45-degree elbow with the up/down flag takes its first angle", L"LJD120", -1,
         call.Elbow45(1, 30, 210), 30},
        {"a 45-degree elbow without it takes its second", L"LJD120", -1, call.Elbow45(0, 30, 210),
         210},
        {"a riser tee turning down with both flags draws the incline elbow, along arm 3", L"LJD420",
         -1, call.RiserTee(true, 1, 90, 180), 180},
        {"a riser tee turning up with both flags clear, away from arm 3", L"LJD420", -1,
         call.RiserTee(false, 0, 90, 180), 0},
        {"a split route tee on side 4 lies along its arm", L"LJD140", 0, call.RouteTee(1, 1, 120),
         120},
        {"a split route tee on side 3 lies away from it", L"LJD140", 0, call.RouteTee(1, 2, 120),
         300},
        {"a direct route tee lies away from its arm", L"LJD141", 45, call.RouteTee(0, 1, 270), 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->calls.clear();
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        double rotationDeg = c.givenDeg;
        DrawInto([&](host::BlockRecord& block) { c.regen(block, rotationDeg); });
        EXPECT_DOUBLE_EQ(rotationDeg, c.rotationDeg);
        ASSERT_EQ(fake->calls.size(), 1u);
        EXPECT_EQ(fake->calls[0].name,
                  std::string(duct::DispatchGeneratorName(duct::FittingEngine::Duct, c.code)));
    }
}

TEST_F(FittingBlockRegen, TheRouteTeesCalculatorSeesTheArmAgainstTheCurrentRotation)
{
    // A direct tee across its route (90) takes the height first; along it (0 or 180) the width.
    // The difference is rounded to 0.001 first, so 180.0004 is along.
    struct Case {
        double armDeg, rotationDeg;
        double firstMember;
    };
    for (const Case& c : {Case{120, 30, 300}, Case{30, 120, 300}, Case{120, 300, 400},
                          Case{180.0004, 0, 400}, Case{0, 0, 400}}) {
        SCOPED_TRACE(::testing::Message() << c.armDeg << " against " << c.rotationDeg);
        fake->calls.clear();
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        Point3d p, q, r;
        double rotationDeg = c.rotationDeg;
        DrawInto([&](host::BlockRecord& block) {
            EXPECT_EQ(DuctCore_RegenRouteTeeBlock(block, 1, 0, 0, 0, 0, c.armDeg, p, q, r,
                                                  rotationDeg, 1),
                      0);
        });
        ASSERT_EQ(fake->calls.size(), 1u);
        EXPECT_EQ(fake->calls[0].record[0], c.firstMember);
    }
}

}  // namespace
}  // namespace tarvo::testing
