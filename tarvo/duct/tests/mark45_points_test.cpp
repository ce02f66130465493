// The points of the 45-degree elbow and tee marks: the box's open side and the connection points
// by UPDOWN and SWINGNO, the ellipse's axis through the caller's fold, and the tee's parts.
#include "tarvo/duct/symbols/mark45_points.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/one_turn_steps.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::testing {
namespace {

using host::Point3d;
using namespace duct::symbols;

bool At(const Point3d& p, double x, double y)
{
    return std::abs(p.x - x) < 1e-9 && std::abs(p.y - y) < 1e-9 && p.z == 0.0;
}

TEST(Mark45Points, TheBoxOpensBySwingAndUpDownAndGivesItsPoints)
{
    // Arms 0 and 90, length 200: the box lies along the mark arm, the leg along the other.
    struct Case {
        const char* what;
        bool up, swing;
        double boxDeg;
        bool openRight;
        double armStartX, armStartY;  // G: where the leg leaves the box, or O
        double firstX, firstY, secondX, secondY;
    };
    const Case cases[] = {
        {"both clear: open right, box along ARM2", false, false, 90, true, 100, 0, 200, 0, 0, 0},
        {"UPDOWN only: open left", true, false, 90, false, 0, 0, 200, 0, 0, 50},
        {"SWINGNO only: open left, box along ARM1", false, true, 0, false, 0, 0, 50, 0, 0, 200},
        {"both set: open right", true, true, 0, true, 0, 100, 0, 0, 0, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Elbow45Mark mark =
            Elbow45MarkPoints(true, c.up, c.swing, 0.0, 90.0, 200.0, kxcomn::OnceBelowFullTurn);
        EXPECT_EQ(mark.boxDeg, c.boxDeg);
        EXPECT_EQ(mark.openRight, c.openRight);
        // The opening is on the box's own right (x 50) or left side, 50 either side of its middle.
        const double side = c.openRight ? 50.0 : -50.0;
        const Point3d up = duct::TurnedPoint(side, 50.0, c.boxDeg);
        const Point3d down = duct::TurnedPoint(side, -50.0, c.boxDeg);
        EXPECT_TRUE(At(mark.openUp, up.x, up.y));
        EXPECT_TRUE(At(mark.openDown, down.x, down.y));
        EXPECT_TRUE(At(mark.arm.start, c.armStartX, c.armStartY));
        EXPECT_TRUE(At(mark.first, c.firstX, c.firstY));
        EXPECT_TRUE(At(mark.second, c.secondX, c.secondY));
    }
}

TEST(Mark45Points, TheEllipseAxisGoesThroughTheCallersFold)
{
    // A mark arm of 333.33337 degrees: its axis 423.33337 brought below a turn, rounded to three
    // decimals by the drawn symbol's fold only.
    const Elbow45Mark exact = Elbow45MarkPoints(false, false, false, 0.0, 333.33337, 200.0,
                                                kxcomn::OnceBelowFullTurn);
    const Elbow45Mark rounded =
        Elbow45MarkPoints(false, false, false, 0.0, 333.33337, 200.0, FoldAngle);
    EXPECT_NEAR(exact.axisDeg, 63.33337, 1e-9);
    EXPECT_NEAR(rounded.axisDeg, 63.333, 1e-9);
    EXPECT_EQ(exact.startDeg, 330.0);
    EXPECT_EQ(exact.endDeg, 210.0);
    // Open away from the mark arm: the leg along ARM1 (x) starts on the ellipse, at its polar
    // radius ab / hypot(b cos t, a sin t) for the angle t from the major axis; the rounded axis
    // moves that start.
    auto onEllipseX = [](double axisDeg) {
        const double t = axisDeg * std::acos(-1.0) / 180.0;
        return 80.0 * 40.0 / std::hypot(40.0 * std::cos(t), 80.0 * std::sin(t));
    };
    EXPECT_TRUE(At(exact.arm.start, onEllipseX(63.33337), 0));
    EXPECT_TRUE(At(rounded.arm.start, onEllipseX(63.333), 0));
    EXPECT_GT(std::abs(rounded.arm.start.x - exact.arm.start.x), 1e-6);
    EXPECT_TRUE(At(exact.arm.end, 200, 0));
    EXPECT_TRUE(At(exact.first, 0, 0));
    EXPECT_TRUE(At(exact.second, 200, 0));
}

TEST(Mark45Points, TheTeeOpensTowardsTheThirdArmOrLeavesTheFirstTwoThrough)
{
    const Tee45Mark open = Tee45MarkPoints(false, 0.0, 180.0, 90.0, 200.0, KXComn_AngleAptitude);
    EXPECT_EQ(open.parts, 1);
    EXPECT_EQ(open.axisDeg, 180.0);
    EXPECT_EQ(open.partDeg[0][0], 330.0);
    EXPECT_EQ(open.partDeg[0][1], 210.0);
    EXPECT_TRUE(At(open.arms[0].start, 0, 0));  // along ARM3 from O
    EXPECT_TRUE(At(open.arms[0].end, 0, 200));
    EXPECT_TRUE(At(open.arms[1].start, 80, 0)) << "ARM1 from the ellipse's major vertex";
    EXPECT_TRUE(At(open.arms[2].start, -80, 0));
    EXPECT_TRUE(At(open.ends[1], -200, 0));

    // u 0, t 180, w 180: H = -150, G = -30, F = -210, I = 30, each brought below a turn and put
    // in its minor sweep.
    const Tee45Mark through = Tee45MarkPoints(true, 0.0, 180.0, 90.0, 200.0, KXComn_AngleAptitude);
    EXPECT_EQ(through.parts, 2);
    EXPECT_NEAR(through.partDeg[0][0], 210.0, 1e-9);
    EXPECT_NEAR(through.partDeg[0][1], 330.0, 1e-9);
    EXPECT_NEAR(through.partDeg[1][0], 30.0, 1e-9);
    EXPECT_NEAR(through.partDeg[1][1], 150.0, 1e-9);
    EXPECT_TRUE(At(through.arms[0].start, 0, 40)) << "ARM3 from the minor vertex";
    EXPECT_TRUE(At(through.arms[1].start, 0, 0));
    EXPECT_TRUE(At(through.arms[2].end, -200, 0));
}

}  // namespace
}  // namespace tarvo::testing
