// The flexible-duct tee symbol's junction arms: straight arms of the engine's symbol length and
// the bend arcs of the junction-arm calculator's case.
#include "tarvo/flexduct/core/flex_junction_arms.h"

#include "kxcomn/data/points_angles.h"
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace tarvo::testing {
namespace {

// What the test calculator answers, and how often it was asked.
struct CalculatorScript {
    int bendCase = 0;
    int forkedAfter = 0;
    double directionsAfter[3] = {0.0, 90.0, 180.0};
    int calls = 0;
} g_script;

int ScriptedCalculator(const host::Point3d& /*centre*/, double (&directionsDeg)[3], int& forked,
                       host::Point3d (&ends)[3], int /*armValue*/)
{
    ++g_script.calls;
    for (int i = 0; i < 3; ++i) {
        directionsDeg[i] = g_script.directionsAfter[i];
        RootComn_PointRotation2({}, 200.0, directionsDeg[i], ends[i]);
    }
    forked = g_script.forkedAfter;
    return g_script.bendCase;
}

class FlexJunctionArms : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        duct::flex::KDuctEngine().symbolLength = 200.0;
        g_script = {};
        KDuctCore_SetJunctionArmCalculator(ScriptedCalculator);
    }
    void TearDown() override
    {
        KDuctCore_SetJunctionArmCalculator(nullptr);
        duct::flex::ResetKDuctEngineState();
        SymbolBlockTest::TearDown();
    }
    // Draws with forked and directions (0, 180, 90); c1-c3 start at (-1, -1).
    void Draw(int forked)
    {
        for (host::Point3d& c : c_)
            c = host::Point3d(-1, -1, 0);
        DrawInto([&](host::BlockRecord& block) {
            host::Point3d e1(200, 0, 0), e2(-200, 0, 0), e3(0, 200, 0);
            EXPECT_EQ(KDuctCore_DrawJunctionArms(block, {}, c_[0], c_[1], c_[2], e1, e2, e3,
                                                 forked, 0.0, 180.0, 90.0, 5),
                      0);
        });
    }
    host::Point3d c_[3];
};

TEST_F(FlexJunctionArms, NotForkedThreeStraightArmsWithoutTheCalculator)
{
    duct::flex::KDuctEngine().symbolLength = 150.0;
    Draw(0);
    EXPECT_EQ(g_script.calls, 0);
    const auto drawn = Drawn();
    EXPECT_EQ(CountKind(drawn, DrawnEntity::Kind::Line), 3U);
    EXPECT_EQ(drawn.size(), 3U);
    EXPECT_TRUE(HasLine(drawn, 0, 0, 150, 0));
    EXPECT_TRUE(HasLine(drawn, 0, 0, -150, 0));
    EXPECT_TRUE(HasLine(drawn, 0, 0, 0, 150));
    EXPECT_TRUE(Near(c_[2], 0, 150));
    for (const DrawnEntity& e : drawn)
        EXPECT_EQ(e.props, Props::ByBlock);
}

TEST_F(FlexJunctionArms, TheCaseChoosesArcsAndStraightArms)
{
    struct Case {
        const char* what;
        int bendCase;
        int forkedAfter;
        double directions[3];
        std::size_t lines;
        std::size_t arcs;
        bool c1Written, c2Written, c3Written;
    };
    const Case cases[] = {
        {"1: arc d1-d2, arm 1 for forked 3, then arm 3", 1, 3, {0, 90, 180}, 2, 1, true, false, true},
        {"1: arm 2 for forked 2", 1, 2, {0, 90, 180}, 2, 1, false, true, true},
        {"2: arc d2-d3, then arm 1", 2, 2, {0, 90, 180}, 1, 1, true, false, false},
        {"3: arc d1-d3 (none for opposite arms), arm 3 for forked 2, then arm 2", 3, 2,
         {0, 90, 180}, 2, 0, false, true, true},
        {"4: two arcs only", 4, 1, {0, 180, 90}, 0, 2, false, false, false},
        {"5: arcs only", 5, 1, {0, 180, 90}, 0, 0, false, false, false},
        {"6: arcs only", 6, 1, {0, 90, 180}, 0, 1, false, false, false},
        {"a case outside 1-6: nothing", 7, 1, {0, 90, 180}, 0, 0, false, false, false},
        {"case 0: nothing", 0, 1, {0, 90, 180}, 0, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        g_script.bendCase = c.bendCase;
        g_script.forkedAfter = c.forkedAfter;
        std::copy(std::begin(c.directions), std::end(c.directions), g_script.directionsAfter);
        Draw(1);
        const auto drawn = Drawn();
        EXPECT_EQ(CountKind(drawn, DrawnEntity::Kind::Line), c.lines);
        EXPECT_EQ(CountKind(drawn, DrawnEntity::Kind::Arc), c.arcs);
        EXPECT_EQ(drawn.size(), c.lines + c.arcs);
        EXPECT_EQ(!Near(c_[0], -1, -1), c.c1Written);
        EXPECT_EQ(!Near(c_[1], -1, -1), c.c2Written);
        EXPECT_EQ(!Near(c_[2], -1, -1), c.c3Written);
    }
    EXPECT_EQ(g_script.calls, 9);
}

TEST_F(FlexJunctionArms, WithoutACalculatorAForkedJunctionDrawsNothing)
{
    KDuctCore_SetJunctionArmCalculator(nullptr);
    Draw(1);
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
}  // namespace tarvo::testing
