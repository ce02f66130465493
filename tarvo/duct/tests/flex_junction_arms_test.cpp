// The flexible-duct tee symbol's junction arms: straight arms of the engine's symbol length and
// the bend arcs of the engine's bend case, which the gaps between the arms and the branch type
// decide.
#include "tarvo/flexduct/core/flex_junction_arms.h"

#include "kxcomn/data/points_angles.h"
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_junction_arm_case.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvo::testing {
namespace {

struct Xy {
    double x, y;
};

// Fixture for the drawing tests. Draw leaves its answers in c_ and e_ and its entities in the
// current block, so a test that draws twice has to ask for a new block in between.
class FlexJunctionArms : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside a called function ends that function alone; the macro passes it
        // on, so no engine value is set after a failed base set-up.
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        duct::flex::KDuctEngine().symbolLength = 200.0;
        // As while a flexible duct is drawn before any duct: the duct engine's length is unset,
        // and the bends must not depend on it.
        DuctCore_SetSymbolLength(0.0);
    }
    void TearDown() override
    {
        // The engine state outlives a test, so the length set here or inside a test has to be put
        // back or the next test would start with it.
        duct::flex::ResetKDuctEngineState();
        SymbolBlockTest::TearDown();
    }
    // Draws with forked, the directions and the branch type; c1-c3 start at (-1, -1) and e1-e3
    // at the origin, as the tee symbol hands them over.
    void Draw(int forked, const double (&d)[3], int branchType)
    {
        // (-1, -1) is a mark: no arm end in these tests falls there, so a point still at that
        // place afterwards was left unwritten.
        for (host::Point3d& c : c_)
            c = host::Point3d(-1, -1, 0);
        for (host::Point3d& e : e_)
            e = host::Point3d();
        DrawInto([&](host::BlockRecord& block) {
            EXPECT_EQ(KDuctCore_DrawJunctionArms(block, {}, c_[0], c_[1], c_[2], e_[0], e_[1],
                                                 e_[2], forked, d[0], d[1], d[2], branchType),
                      0);
        });
    }
    host::Point3d c_[3];
    host::Point3d e_[3];
};

// Matches on centre and radius; the arc's start and end angles play no part in the match.
bool HasArcAbout(const std::vector<DrawnEntity>& arcs, Xy centre, double radius)
{
    return std::any_of(arcs.begin(), arcs.end(), [&](const DrawnEntity& arc) {
        return Near(arc.a, centre.x, centre.y) && std::abs(arc.radius - radius) < 1e-6;
    });
}

TEST_F(FlexJunctionArms, NotForkedThreeStraightArms)
{
    // Replaces the fixture's 200, which shows that the length is read when the arms are drawn.
    duct::flex::KDuctEngine().symbolLength = 150.0;
    Draw(0, {0.0, 180.0, 90.0}, 0);
    const auto drawn = Drawn();
    EXPECT_EQ(CountKind(drawn, DrawnEntity::Kind::Line), 3U);
    EXPECT_EQ(drawn.size(), 3U);
    EXPECT_TRUE(HasLine(drawn, 0, 0, 150, 0));
    EXPECT_TRUE(HasLine(drawn, 0, 0, -150, 0));
    EXPECT_TRUE(HasLine(drawn, 0, 0, 0, 150));
    EXPECT_TRUE(Near(c_[2], 0, 150));
    EXPECT_TRUE(Near(e_[2], 0, 150));
    for (const DrawnEntity& e : drawn)
        EXPECT_EQ(e.props, Props::ByBlock);
}

// A bend of radius 200 touches both of its arms at their ends, 200 from the origin, so for square
// arms its centre is the sum of the two arm ends: arms at 0 and 270 degrees end at (200, 0) and
// (0, -200) and give the centre (200, -200).
TEST_F(FlexJunctionArms, ForkedTheArmGapsAndTheBranchTypeChooseArcsAndStraightArms)
{
    struct Case {
        const char* what;
        double directions[3];
        int branchType;
        std::vector<Xy> straightArmEnds;
        std::vector<Xy> arcCentres;  // each of radius 200
        // In these rows a c point is written exactly for the arms drawn straight; an arm reached
        // by a bend alone leaves its point at the mark.
        bool c1Written, c2Written, c3Written;
    };
    const Case cases[] = {
        {"a branch square off a straight run, type 0: the branch bends off arm 1",
         {0, 180, 270}, 0, {{200, 0}, {-200, 0}}, {{200, -200}}, true, true, false},
        {"type 1: the branch bends off arm 2", {0, 180, 270}, 1, {{200, 0}, {-200, 0}},
         {{-200, -200}}, true, true, false},
        {"type 2: two bends into the branch, no straight arm", {0, 180, 270}, 2, {},
         {{200, -200}, {-200, -200}}, false, false, false},
        {"the run on arms 1 and 3, type 1: the branch bends off arm 1", {0, 90, 180}, 1,
         {{200, 0}, {-200, 0}}, {{200, 200}}, true, false, true},
        {"the run on arms 1 and 3, type 0: the branch bends off arm 3", {0, 90, 180}, 0,
         {{200, 0}, {-200, 0}}, {{-200, 200}}, true, false, true},
        {"the run on arms 1 and 3, type 2: the second bend's arms are parallel, one arc",
         {0, 90, 180}, 2, {}, {{200, 200}}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs an empty block, because the counts below cover everything in it.
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        Draw(1, c.directions, c.branchType);
        const auto drawn = Drawn();
        const auto arcs = OfKind(drawn, DrawnEntity::Kind::Arc);
        EXPECT_EQ(CountKind(drawn, DrawnEntity::Kind::Line), c.straightArmEnds.size());
        EXPECT_EQ(arcs.size(), c.arcCentres.size());
        EXPECT_EQ(drawn.size(), c.straightArmEnds.size() + c.arcCentres.size());
        for (const Xy& end : c.straightArmEnds)
            EXPECT_TRUE(HasLine(drawn, 0, 0, end.x, end.y)) << end.x << "," << end.y;
        for (const Xy& centre : c.arcCentres)
            EXPECT_TRUE(HasArcAbout(arcs, centre, 200.0)) << centre.x << "," << centre.y;
        EXPECT_EQ(!Near(c_[0], -1, -1), c.c1Written);
        EXPECT_EQ(!Near(c_[1], -1, -1), c.c2Written);
        EXPECT_EQ(!Near(c_[2], -1, -1), c.c3Written);
        // Every arm end lies at the symbol length, bent or straight.
        for (int i = 0; i < 3; ++i) {
            host::Point3d expected;
            RootComn_PointRotation2({}, 200.0, c.directions[i], expected);
            EXPECT_TRUE(Near(e_[i], expected)) << "arm " << i + 1;
        }
        for (const DrawnEntity& e : drawn)
            EXPECT_EQ(e.props, Props::ByBlock);
    }
}

// Works on numbers alone, without a block, so it uses no fixture and has to set and reset the
// engine's length itself.
TEST(FlexJunctionArmCase, TheGapAnalysisGivesTheCaseAndTheThroughRunAboutTheCentre)
{
    duct::flex::KDuctEngine().symbolLength = 50.0;
    const struct {
        const char* what;
        double directions[3];
        int branchType;
        // forked goes in as 1 and is overwritten: 1 for the run on arms 1 and 2, 2 for the even Y,
        // 3 for the run on arms 1 and 3.
        int bendCase, forked;
    } cases[] = {
        {"one bend between arms 1 and 3, the run on arms 1 and 2", {0, 180, 270}, 0, 3, 1},
        {"one bend between arms 2 and 3", {0, 180, 270}, 1, 2, 1},
        {"two bends: arrangement 4", {0, 180, 270}, 2, 4, 1},
        {"an even Y bends between arms 1 and 2", {90, 210, 330}, 0, 1, 2},
        {"the run on arms 1 and 3, branch type 2: arrangement 6", {0, 90, 180}, 2, 6, 3},
        {"a branch type beyond 2 reads as type 1", {0, 90, 180}, 7, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A centre off the origin, with a height of 7, shows that the ends are placed about it; x
        // and y of the ends are compared, the height is not.
        const host::Point3d centre(10, 20, 7);
        host::Point3d ends[3];
        // Starts at a value no row expects, so a result that is never written fails.
        int bendCase = -1;
        int forked = 1;
        KDuctCore_CalcJunctionArmCase(centre, c.directions, bendCase, forked, ends, c.branchType);
        EXPECT_EQ(bendCase, c.bendCase);
        EXPECT_EQ(forked, c.forked);
        for (int i = 0; i < 3; ++i) {
            host::Point3d expected;
            RootComn_PointRotation2(host::Point3d(10, 20, 0), 50.0, c.directions[i], expected);
            EXPECT_TRUE(Near(ends[i], expected.x, expected.y)) << "arm " << i + 1;
        }
    }
    duct::flex::ResetKDuctEngineState();
}

}  // namespace
}  // namespace tarvo::testing
