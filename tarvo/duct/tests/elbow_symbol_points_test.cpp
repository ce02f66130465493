// The simple plan elbow's points: targets, arm ends, the symbol length rule and the hidden
// outline points in the setter's order.
#include "tarvo/duct/plan/elbow_symbol_points.h"

#include "plan_point_expect.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/engine_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace tarvo::testing {
namespace {

using namespace duct::plan;
using host::Point3d;

TEST(ElbowTargets, FollowTheElbowSideAndTheTickFlag)
{
    struct Case {
        bool mitred, ticks;
        ElbowTargets expected;
    };
    const Case cases[] = {
        {false, false, {1, 2, 2, 0, 0, 2}},
        {false, true, {1, 2, 2, 0, 2, 2}},
        {true, false, {0, 0, 6, 2, 0, 2}},
        {true, true, {0, 0, 6, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mitred * 2 + c.ticks);
        const ElbowTargets t = SimpleElbowTargets(c.mitred, c.ticks);
        EXPECT_EQ(t.centreArcs, c.expected.centreArcs);
        EXPECT_EQ(t.sideArcs, c.expected.sideArcs);
        EXPECT_EQ(t.outlineLines, c.expected.outlineLines);
        EXPECT_EQ(t.legs, c.expected.legs);
        EXPECT_EQ(t.ticks, c.expected.ticks);
        EXPECT_EQ(t.connectionPoints, c.expected.connectionPoints);
    }
}

TEST(ElbowArmEnds, LieTheLengthAlongEachArmInThePlane)
{
    const ElbowEnds ends = ElbowArmEnds({10, 20, 5}, 0.0, 90.0, 200.0);
    ExpectNearPoint(ends.end1, {210, 20, 0});
    ExpectNearPoint(ends.end2, {10, 220, 0});
}

class ElbowLength : public TarvoTest {};

TEST_F(ElbowLength, ANonPositiveSymbolLengthIsUsedAndWrittenBackAs200)
{
    for (double length : {0.0, -5.0}) {
        SCOPED_TRACE(length);
        DuctCore_SetSymbolLength(length);
        EXPECT_DOUBLE_EQ(tarvo::duct::UsableSymbolLength(), 200.0);
        EXPECT_DOUBLE_EQ(DuctCore_GetSymbolLength(), 200.0);
    }
    DuctCore_SetSymbolLength(150.0);
    EXPECT_DOUBLE_EQ(tarvo::duct::UsableSymbolLength(), 150.0);
}

TEST_F(ElbowLength, TheMitredOutlineRunsTheArmsSidesToTheirCrossings)
{
    DuctCore_SetSymbolLength(200.0);
    // Arms along +x and +y: arm 1's plus side is y = 50, arm 2's minus side x = 50.
    const auto p = MitredElbowHidePoints({0, 0, 0}, 0.0, 90.0);
    const Point3d t1Plus{200, 50, 0}, t1Minus{200, -50, 0}, t2Plus{-50, 200, 0},
        t2Minus{50, 200, 0}, x1{50, 50, 0}, x2{-50, -50, 0};
    const Point3d expected[12] = {t1Plus, t1Minus, t2Plus, t2Minus, x1, t1Plus,
                                  x2,     t1Minus, x2,     t2Plus,  x1, t2Minus};
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        ExpectNearPoint(p[i], expected[i]);
    }
}

TEST(RadiusedElbowHidePoints, JoinTheSideArcsStartsThenTheirEnds)
{
    const auto p = RadiusedElbowHidePoints({1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0});
    ExpectNearPoint(p[0], {1, 0, 0});
    ExpectNearPoint(p[1], {3, 0, 0});
    ExpectNearPoint(p[2], {2, 0, 0});
    ExpectNearPoint(p[3], {4, 0, 0});
}

}  // namespace
}  // namespace tarvo::testing
