// The 45-degree drop of a round duct D 200 onto a lower equipment port: the two fitting points
// and the refusals.
#include "tarvo/duct/drag/connect45_plan.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/fitting/elbow45_arm.h"
#include "tarvo/duct/symbols/fitting_group_helpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

using duct::PlanConnect45;

// Checks the drop planner with plain numbers, without a drawing: piece length, route height, port
// height, elbow arm, port and back direction in degrees go in; two points, their distances back
// from the port and refusal messages come out. The arm of a D 200 elbow, about 82.84, underlies
// the expected distances.
constexpr double kPlanTolerance = 0.01;
const host::Point3d kEquipmentPort{5000, 2000, 0};

double RoundArm()
{
    return DuctCore_Get45ElbowArm(0, 200);  // tan 22.5 x 200
}

TEST(Connect45Plan, AFallWithinTheReachLiesSixHundredLessOneArmBackFromThePort)
{
    // The distances below hold for this arm only, so a different arm ends the test here. The upper
    // point lies 600 - 82.84 = 517.16 back, and the lower one is nearer by the drop of 300, at
    // 217.16.
    ASSERT_NEAR(RoundArm(), 82.84, kPlanTolerance);
    // Direction 180 leads from the port towards smaller x, so the upper point is at x 4482.84 and
    // y stays 2000.
    const auto plan = PlanConnect45(1500, 3000, 2700, RoundArm(), kEquipmentPort, 180);
    ASSERT_FALSE(plan.refused);
    EXPECT_TRUE(plan.messages.empty());
    EXPECT_NEAR(plan.upperBack, 517.16, kPlanTolerance);
    EXPECT_NEAR(plan.lowerBack, 217.16, kPlanTolerance);
    EXPECT_NEAR(plan.upper.x, 5000 - 517.16, kPlanTolerance);
    EXPECT_NEAR(plan.upper.y, 2000, kPlanTolerance);
    EXPECT_NEAR(plan.lower.x, 5000 - 217.16, kPlanTolerance);
    // Along another back direction the points follow it.
    const auto up = PlanConnect45(1500, 3000, 2700, RoundArm(), kEquipmentPort, 90);
    EXPECT_NEAR(up.upper.x, 5000, kPlanTolerance);
    EXPECT_NEAR(up.upper.y, 2000 + 517.16, kPlanTolerance);
}

TEST(Connect45Plan, ALargerDropStartsItsFallFurtherBack)
{
    // For a drop of 500 the lower point stays two arms + 10 = 175.69 from the port and the upper
    // one lies the drop further back, at 675.69. The piece of 1500 has room for that.
    const auto plan = PlanConnect45(1500, 3000, 2500, RoundArm(), kEquipmentPort, 0);
    ASSERT_FALSE(plan.refused);
    EXPECT_TRUE(plan.messages.empty()) << "a drop past the reach is no refusal by itself";
    EXPECT_NEAR(plan.upperBack, 675.69, kPlanTolerance);
    EXPECT_NEAR(plan.lowerBack, 175.69, kPlanTolerance);
    EXPECT_NEAR(plan.upper.x, 5675.69, kPlanTolerance);
}

TEST(Connect45Plan, RefusalsNameEachReasonThatHolds)
{
    using namespace tarvo::res;
    struct Case {
        const char* what;
        double pieceLength;
        double routeHeight;
        // Compared as a whole vector, so the order of the messages counts as well as which ones
        // appear.
        std::vector<unsigned> messages;
    };
    // The smallest drop accepted is two arms + 10, about 175.69, which 0, 150 and -100 all miss. A
    // drop of 500 needs 675.69 of piece, more than 600 or 650; only the piece of 600 is also
    // reported as too short in itself.
    for (const Case& c : {
             Case{"same height, so also below two arms + 10",
                  1500,
                  2700,
                  {kConnect45SameHeight, kConnect45DropTooSmall}},
             Case{"drop 150, below two arms + 10", 1500, 2850, {kConnect45DropTooSmall}},
             Case{"route 100 below the port", 1500, 2600, {kConnect45DropTooSmall}},
             Case{"piece of exactly 600", 600, 3000, {kConnect45PieceTooShort}},
             Case{"piece of 600, drop past the reach",
                  600,
                  3200,
                  {kConnect45DropTooLarge, kConnect45PieceTooShort}},
             Case{"piece too short for minimum + drop only", 650, 3200, {kConnect45DropTooLarge}},
         }) {
        SCOPED_TRACE(c.what);
        const auto plan = PlanConnect45(c.pieceLength, c.routeHeight, 2700, RoundArm(), kEquipmentPort, 0);
        EXPECT_TRUE(plan.refused);
        EXPECT_EQ(plan.messages, c.messages);
        // A refused plan leaves the distance at zero, so callers have to look at refused before
        // using the points.
        EXPECT_DOUBLE_EQ(plan.upperBack, 0.0);
    }
}

}  // namespace
}  // namespace tarvo::testing
