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
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/fitting_block_refit.h"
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

// A generator's outline: one line and a connection point at each of points.
KXGroup* OutlineWithPorts(const std::vector<Point3d>& points)
{
    KXEntity line{};
    line.kind = ductform::kKindLine;
    line.value[0] = -10.0;
    line.value[3] = 10.0;
    KXGroup* head = KXGrpAppendEntity(nullptr, &line);
    head->meaning = ductform::kMeanOutline;
    for (const Point3d& p : points) {
        KXEntity point{};
        point.kind = ductform::kKindPoint;
        point.value[0] = p.x;
        point.value[1] = p.y;
        KXGrpAppendEntity(head, &point)->meaning = ductform::kMeanConnection;
    }
    return head;
}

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

RegenRun Ends(int status, std::initializer_list<Point3d> ends, double rotationDeg = -1.0)
{
    return {status, std::vector<Point3d>(ends), rotationDeg};
}

// 400 x 300 (D 300) before the fitting, 250 x 200 (D 200) after it.
void UseSizes()
{
    DuctCore_SetSizeSetA(400.0, 300.0, 300.0);
    DuctCore_SetSizeSetB(250.0, 200.0, 200.0);
}

std::vector<Family> Families()
{
    std::vector<Family> families;
    families.push_back(
        {"a round tee: points 1, 3, 2, turned by 180 and put in the slots of their arms",
         L"LJD440",
         kTeePorts,
         [](host::BlockRecord& block) {
             Point3d arms[3], outs[3];
             double rotation = -1.0;
             const int status =
                 DuctCore_RegenTeeBlock(block, 0, 0, 1, 0, Point3d(), {0.0, 90.0, 180.0}, arms,
                                        outs, rotation, 0, 0, 0, 0);
             EXPECT_TRUE(Near(arms[0], outs[0]) && Near(arms[1], outs[1]) &&
                         Near(arms[2], outs[2]));
             return Ends(status, {outs[0], outs[1], outs[2]}, rotation);
         },
         [](host::BlockRecord& block) {
             TeeArmsRequest request;
             request.shapeCode = 0;
             request.whisker = 1;
             const Point3d base;
             request.base = &base;
             request.armDeg[1] = 90.0;
             request.armDeg[2] = 180.0;
             Point3d arms[3], outs[3];
             const int status = DuctCore_UpdateTeeBlockArms(block, request, arms, outs);
             return Ends(status, {outs[0], outs[1], outs[2]});
         },
         180.0,
         {Point3d(300, 0, 0), Point3d(0, 250, 0), Point3d(-300, 0, 0)}});
    families.push_back(
        {"a round cross: four points in order, turned by a1 - 180",
         L"LJD470",
         kCrossPorts,
         [](host::BlockRecord& block) {
             Point3d arms[4], outs[4];
             double rotation = -1.0;
             const int status = DuctCore_RegenCrossBlock(
                 block, 0, 0, 0, 0, Point3d(), {270.0, 0.0, 90.0, 180.0}, arms, outs, rotation);
             return Ends(status, {outs[0], outs[1], outs[2], outs[3]}, rotation);
         },
         [](host::BlockRecord& block) {
             CrossArmsRequest request;
             request.armDeg[0] = 270.0;
             request.armDeg[2] = 90.0;
             request.armDeg[3] = 180.0;
             Point3d arms[4], outs[4];
             const int status = DuctCore_UpdateCrossBlockArms(block, request, arms, outs);
             return Ends(status, {outs[0], outs[1], outs[2], outs[3]});
         },
         90.0,
         {Point3d(0, -300, 0), Point3d(-300, 0, 0), Point3d(0, 300, 0), Point3d(300, 0, 0)}});
    families.push_back({"a rectangular elbow turning left: two points turned by a1 - 180",
                        L"LJD120",
                        kTwoPorts,
                        [](host::BlockRecord& block) {
                            Point3d e1, e2;
                            double rotation = -1.0;
                            const int status = DuctCore_RegenElbowBlock(
                                block, 1, 0, 1, Point3d(), 90.0, 0.0, e1, e2, rotation);
                            return Ends(status, {e1, e2}, rotation);
                        },
                        [](host::BlockRecord& block) {
                            Point3d e1, e2;
                            const int status =
                                DuctCore_DrawSimpleElbow(block, 1, Point3d(), 90.0, 0.0, e1, e2);
                            return Ends(status, {e1, e2});
                        },
                        270.0,
                        {Point3d(0, 150, 0), Point3d(200, 0, 0)}});
    families.push_back(
        {"a rectangular reducer along 90",
         L"LJD110",
         kTwoPorts,
         [](host::BlockRecord& block) {
             Point3d first, second;
             double rotation = -1.0;
             int reve = 0;
             const int status =
                 DuctCore_RegenHopperBlock(block, 1, reve, 0, 0, 0, 0.0, 0.0, 0, 90.0, first,
                                           second, rotation, 0, 300.0, 450.0, 0.0);
             EXPECT_EQ(reve, 1);  // the calculator's: the piece before is the wider one
             return Ends(status, {first, second}, rotation);
         },
         [](host::BlockRecord& block) {
             Point3d first, second;
             const int status = DuctCore_DrawSimpleHopper(block, 0, 90.0, first, second, 0, 300.0,
                                                          450.0, 0.0, nullptr);
             return Ends(status, {first, second});
         },
         90.0,
         {Point3d(0, -150, 0), Point3d(-200, 0, 0)}});
    families.push_back({"a rectangular rise elbow facing away from its arm",
                        L"LJD120",
                        kTwoPorts,
                        [](host::BlockRecord& block) {
                            Point3d first, second;
                            double rotation = -1.0;
                            const int status = DuctCore_RegenRiserElbowBlock(
                                block, 1, 0, 1, 0, 0, 0, 90.0, first, second, rotation);
                            return Ends(status, {first, second}, rotation);
                        },
                        [](host::BlockRecord& block) {
                            Point3d first, second;
                            const int status = DuctCore_RefitRiserElbowSymbol(block, 1, 0, 1, 0,
                                                                              90.0, first, second);
                            return Ends(status, {first, second});
                        },
                        270.0,
                        {Point3d(0, 150, 0), Point3d(200, 0, 0)}});
    families.push_back({"a rectangular offset piece along 180",
                        L"LJD11E",
                        kTwoPorts,
                        [](host::BlockRecord& block) {
                            Point3d first, second;
                            double rotation = -1.0;
                            int reve = 0;
                            const int status = DuctCore_RegenSModelBlock(
                                block, 1, reve, 0, 0, 0, 180.0, first, second, rotation);
                            return Ends(status, {first, second}, rotation);
                        },
                        [](host::BlockRecord& block) {
                            Point3d first, second;
                            const int status =
                                DuctCore_RefitSimpleOffset(block, 180.0, first, second);
                            return Ends(status, {first, second});
                        },
                        180.0,
                        {Point3d(150, 0, 0), Point3d(0, -200, 0)}});
    families.push_back({"a transition from a round duct along 270",
                        L"LJD411",
                        kTwoPorts,
                        [](host::BlockRecord& block) {
                            Point3d first, second;
                            double rotation = -1.0;
                            const int status =
                                DuctCore_RegenSquareCircleBlock(block, 1, 0, 0, 0, 1, 270.0, first,
                                                                second, rotation, 0, 0, nullptr);
                            return Ends(status, {first, second}, rotation);
                        },
                        [](host::BlockRecord& block) {
                            Point3d first, second;
                            const int status = DuctCore_RefitSimpleTransition(
                                block, 0, 1, 270.0, first, second, nullptr);
                            return Ends(status, {first, second});
                        },
                        270.0,
                        {Point3d(0, 150, 0), Point3d(200, 0, 0)}});
    families.push_back(
        {"a round riser tee turning down, away from its first arm",
         L"LJD440",
         kTwoPorts,
         [](host::BlockRecord& block) {
             Point3d first, second, third;
             double rotation = -1.0;
             int roundStyle = 0;
             const int status =
                 DuctCore_RegenRiserDownTeeBlock(block, 0, 0, 1, 0, 0, 90.0, 270.0, 180.0, first,
                                                 second, third, rotation, 0, 0, 0, roundStyle);
             return Ends(status, {first, second}, rotation);
         },
         [](host::BlockRecord& block) {
             Point3d first, second, third;
             const int status = DuctCore_DrawSimpleRiserDownTee(
                 block, 0, 0, 1, 0, 90.0, 270.0, 180.0, first, second, third, nullptr, L"");
             return Ends(status, {first, second});
         },
         270.0,
         {Point3d(0, 150, 0), Point3d(200, 0, 0)}});
    families.push_back({"a round riser tee turning up along its first arm",
                        L"LJD440",
                        kTwoPorts,
                        [](host::BlockRecord& block) {
                            Point3d first, second, third;
                            double rotation = -1.0;
                            int roundStyle = 0;
                            const int status = DuctCore_RegenRiserUpTeeBlock(
                                block, 0, 0, 1, 1, 0, 90.0, 270.0, 180.0, first, second, third,
                                rotation, 0, 0, 0, roundStyle);
                            return Ends(status, {first, second, third}, rotation);
                        },
                        [](host::BlockRecord& block) {
                            Point3d first, second, third;
                            const int status =
                                DuctCore_DrawSimpleRiserUpTee(block, 0, 0, 1, 1, 90.0, 270.0, 180.0,
                                                              first, second, third, nullptr, L"");
                            return Ends(status, {first, second, third});
                        },
                        90.0,
                        {Point3d(0, -150, 0), Point3d(-200, 0, 0), Point3d()}});
    families.push_back({"a round riser fitting of a route, away from its arm",
                        L"LJD440",
                        kRouteTeePorts,
                        [](host::BlockRecord& block) {
                            Point3d first, second, third;
                            double rotation = 0.0;
                            const int status = DuctCore_RegenRouteTeeBlock(
                                block, 0, 0, 1, 0, 0, 90.0, first, second, third, rotation, 1);
                            return Ends(status, {first, second, third}, rotation);
                        },
                        [](host::BlockRecord& block) {
                            Point3d first, second, third;
                            const int status = DuctCore_RefitRiserTeeSymbol(block, 0, 0, 1, 0, 90.0,
                                                                            first, second, third);
                            return Ends(status, {first, second, third});
                        },
                        270.0,
                        {Point3d(0, 150, 0), Point3d(200, 0, 0), Point3d()}});
    families.push_back({"a rectangular riser-up elbow facing away from its arm",
                        L"LJD120",
                        kTwoPorts,
                        [](host::BlockRecord& block) {
                            Point3d first, second;
                            double rotation = -1.0;
                            const int status = DuctCore_RegenInclineElbowBlock(
                                block, 1, L"SUElbow", 1, 0, 0, 90.0, first, second, rotation, 0, 0);
                            return Ends(status, {first, second}, rotation);
                        },
                        [](host::BlockRecord& block) {
                            Point3d first, second;
                            const int status = DuctCore_DrawRiserUpElbowSymbol(
                                block, 1, L"SUElbow", 1, 90.0, first, second);
                            return Ends(status, {first, second});
                        },
                        270.0,
                        {Point3d(0, 150, 0), Point3d(200, 0, 0)}});
    families.push_back({"a rectangular 45-degree elbow along its second arm",
                        L"LJD120",
                        kTwoPorts,
                        [](host::BlockRecord& block) {
                            Point3d first, second;
                            double rotation = -1.0;
                            const int status =
                                DuctCore_Regen45ElbowBlock(block, 1, L"S4Elbow", 1, 0, 0, 0, 90.0,
                                                           270.0, first, second, rotation, 1);
                            return Ends(status, {first, second}, rotation);
                        },
                        [](host::BlockRecord& block) {
                            Point3d first, second;
                            const int status = DuctCore_Draw45ElbowSymbol(
                                block, 1, L"S4Elbow", 1, 0, 0, 90.0, 270.0, first, second, nullptr,
                                host::ObjectId());
                            return Ends(status, {first, second});
                        },
                        270.0,
                        {Point3d(0, 150, 0), Point3d(200, 0, 0)}});
    return families;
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

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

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

TEST_F(FittingBlockRegen, EachFamilyTurnsItsBlockByItsOwnRule)
{
    // Every generator draws (a single point), so each call takes the groups path.
    struct Case {
        const char* name;
        const wchar_t* code;
        std::function<double(host::BlockRecord&)> regen;  // the rotation handed back
        double rotationDeg;
    };
    Point3d p, q, r;
    int reve = 0;
    int riserOption3 = 0;
    const std::vector<Case> cases = {
        {"a rectangular reducer against its direction flag keeps the direction", L"LJD110",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_RegenHopperBlock(b, 1, reve, 0, 0, 0, 0, 0, 0, 90, p, q, rot, 0, 0, 0, 0);
             return rot;
         },
         90},
        {"a rectangular reducer with its direction flag turns half round", L"LJD110",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_RegenHopperBlock(b, 1, reve, 0, 0, 0, 0, 0, 1, 90, p, q, rot, 0, 0, 0, 0);
             return rot;
         },
         270},
        {"a round reducer without its direction flag turns half round", L"LJD410",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_RegenHopperBlock(b, 0, reve, 0, 0, 0, 0, 0, 0, 90, p, q, rot, 0, 0, 0, 0);
             return rot;
         },
         270},
        {"a round reducer with it keeps the direction", L"LJD410",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_RegenHopperBlock(b, 0, reve, 0, 0, 0, 0, 0, 1, 300, p, q, rot, 0, 0, 0, 0);
             return rot;
         },
         300},
        {"a half turn past 360 comes back once", L"LJD110",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_RegenHopperBlock(b, 1, reve, 0, 0, 0, 0, 0, 1, 200, p, q, rot, 0, 0, 0, 0);
             return rot;
         },
         20},
        {"an offset piece follows the reducer's rule", L"LJD11E",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_RegenSModelBlock(b, 1, reve, 0, 0, 1, 90, p, q, rot);
             return rot;
         },
         270},
        {"a round rise elbow with the up/down flag faces its arm", L"LJD420",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_RegenRiserElbowBlock(b, 0, 0, 0, 0, 1, 0, 90, p, q, rot);
             return rot;
         },
         90},
        {"a rise elbow without it faces away, past 360 once", L"LJD120",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_RegenRiserElbowBlock(b, 1, 0, 0, 0, 0, 0, 270, p, q, rot);
             return rot;
         },
         90},
        {"a riser-up elbow with the up/down flag faces its arm", L"LJD120",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_RegenInclineElbowBlock(b, 1, L"SUElbow", 0, 0, 1, 30, p, q, rot, 0, 0);
             return rot;
         },
         30},
        {"a riser-up elbow without it faces away", L"LJD120",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_RegenInclineElbowBlock(b, 1, L"SUElbow", 0, 0, 0, 30, p, q, rot, 0, 0);
             return rot;
         },
         210},
        {"a 45-degree elbow with the up/down flag takes its first angle", L"LJD120",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_Regen45ElbowBlock(b, 1, L"S4Elbow", 0, 1, 0, 0, 30, 210, p, q, rot, 1);
             return rot;
         },
         30},
        {"a 45-degree elbow without it takes its second", L"LJD120",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_Regen45ElbowBlock(b, 1, L"S4Elbow", 0, 0, 0, 0, 30, 210, p, q, rot, 1);
             return rot;
         },
         210},
        {"a riser tee turning down with both flags draws the incline elbow, along arm 3", L"LJD420",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_RegenRiserDownTeeBlock(b, 0, 0, 0, 1, 0, 90, 270, 180, p, q, r, rot, 0, 0, 0,
                                             riserOption3);
             return rot;
         },
         180},
        {"a riser tee turning up with both flags clear, away from arm 3", L"LJD420",
         [&](host::BlockRecord& b) {
             double rot = -1;
             DuctCore_RegenRiserUpTeeBlock(b, 0, 0, 0, 0, 0, 90, 270, 180, p, q, r, rot, 0, 0, 0,
                                           riserOption3);
             return rot;
         },
         0},
        {"a split route tee on side 4 lies along its arm", L"LJD140",
         [&](host::BlockRecord& b) {
             double rot = 0;
             DuctCore_RegenRouteTeeBlock(b, 1, 1, 0, 0, 0, 120, p, q, r, rot, 1);
             return rot;
         },
         120},
        {"a split route tee on side 3 lies away from it", L"LJD140",
         [&](host::BlockRecord& b) {
             double rot = 0;
             DuctCore_RegenRouteTeeBlock(b, 1, 1, 0, 0, 0, 120, p, q, r, rot, 2);
             return rot;
         },
         300},
        {"a direct route tee lies away from its arm", L"LJD141",
         [&](host::BlockRecord& b) {
             double rot = 45;
             DuctCore_RegenRouteTeeBlock(b, 1, 0, 0, 0, 0, 270, p, q, r, rot, 1);
             return rot;
         },
         90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->calls.clear();
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        double rotationDeg = -1;
        DrawInto([&](host::BlockRecord& block) { rotationDeg = c.regen(block); });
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
