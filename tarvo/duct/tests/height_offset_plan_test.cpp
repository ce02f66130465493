// The plan of a branch rising or dropping from a port to a route piece's centre height: the elbow
// angle the difference allows, the refusal of a difference too small for an elbow pair, and where
// the straight runs, the level change, the turn and the end on the target lie.
#include "tarvo/duct/drag/height_offset_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::HeightOffsetInput;
using duct::HeightOffsetPlan;

double Rad(double deg) { return deg * std::numbers::pi / 180.0; }

// Distance of p from the port along the direction, and its distance off that line.
struct Along {
    double ahead;
    double aside;
};
Along AlongFrom(const host::Point3d& port, double directionDeg, const host::Point3d& p)
{
    const double ux = std::cos(Rad(directionDeg));
    const double uy = std::sin(Rad(directionDeg));
    const double dx = p.x - port.x;
    const double dy = p.y - port.y;
    return {dx * ux + dy * uy, dx * uy - dy * ux};
}

TEST(HeightOffsetPlanTest, TheSteepestElbowPairThatFitsTheDifferenceIsChosen)
{
    struct Case {
        double difference;
        double diameter;
        double angle;  // worked out by hand from 2 D (1 - cos angle) <= difference
    };
    const Case cases[] = {
        {400.0, 200.0, 90.0},   // 2 D exactly
        {399.0, 200.0, 75.0},   // 2 x 200 x (1 - cos 75) = 296.5
        {-296.0, 200.0, 60.0},  // a drop: 200 for 60 degrees, 296.5 for 75
        {150.0, 200.0, 45.0},   // 117.2 for 45, 200 for 60
        {100.0, 300.0, 30.0},   // 80.4 for 30, 175.7 for 45
        {14.0, 200.0, 15.0},    // 13.6 for 15
        {13.0, 200.0, 0.0},     // below any pair
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.difference) + " / " + std::to_string(c.diameter));
        EXPECT_EQ(duct::OffsetElbowAngleDeg(c.difference, c.diameter), c.angle);
    }
}

TEST(HeightOffsetPlanTest, PlansTheRunTheLevelChangeTheTurnAndTheEndOnTheTarget)
{
    struct Case {
        const char* name;
        bool turns;
        double directionDeg;
        host::Point3d port;
        host::Point3d target;
        double portHeight;
        double targetHeight;
        double diameter;
        double run;
        double angle;
        std::vector<int> codes;
    };
    const std::vector<int> straight = {10, 11, 12, 13, 15};
    const std::vector<int> turning = {10, 11, 12, 13, 14, 15};
    const Case cases[] = {
        {"rising ahead at 75 degrees", false, 0.0, {0, 0, 0}, {2000, 0, 0}, 2500, 2800, 200, 600,
         75.0, straight},
        {"dropping ahead through a vertical level change", false, 180.0, {5000, 300, 0},
         {3000, 300, 0}, 2500, 2000, 200, 600, 90.0, straight},
        {"dropping and turning", true, 90.0, {0, 0, 0}, {1500, 1100, 0}, 2800, 2700, 300, 700,
         30.0, turning},
        {"rising and turning at 45 degrees", true, 0.0, {100, 100, 0}, {1000, -900, 0}, 2400,
         2550, 200, 600, 45.0, turning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeightOffsetInput input;
        input.turns = c.turns;
        input.port = c.port;
        input.portHeight = c.portHeight;
        input.targetPoint = c.target;
        input.targetHeight = c.targetHeight;
        input.portDirectionDeg = c.directionDeg;
        input.diameter = c.diameter;
        input.run = c.run;
        HeightOffsetPlan plan;
        ASSERT_EQ(duct::PlanHeightOffset(input, plan), 0);
        EXPECT_EQ(plan.elbowAngleDeg, c.angle);
        EXPECT_EQ(plan.rising, c.targetHeight > c.portHeight);
        EXPECT_EQ(plan.pointCodes, c.codes);
        ASSERT_EQ(plan.points.size(), c.codes.size());
        const auto& p = plan.points;

        // The port and the first straight run at the port height, the rest at the target's.
        EXPECT_DOUBLE_EQ(p[0].x, c.port.x);
        EXPECT_DOUBLE_EQ(p[0].y, c.port.y);
        EXPECT_EQ(p[0].z, c.portHeight);
        EXPECT_EQ(p[1].z, c.portHeight);
        for (std::size_t i = 2; i < p.size(); ++i)
            EXPECT_EQ(p[i].z, c.targetHeight) << i;

        // Up to the end of the run every point lies ahead of the port on its direction, in
        // order; the level change's plan length is the difference over tan(angle).
        std::vector<double> ahead;
        for (std::size_t i = 0; i < 4; ++i) {
            const Along a = AlongFrom(c.port, c.directionDeg, p[i]);
            EXPECT_NEAR(a.aside, 0.0, 1e-9) << i;
            ahead.push_back(a.ahead);
        }
        const double difference = std::fabs(c.targetHeight - c.portHeight);
        const double angled = c.angle == 90.0 ? 0.0 : difference / std::tan(Rad(c.angle));
        EXPECT_NEAR(ahead[2] - ahead[1], angled, 1e-9);
        EXPECT_GT(ahead[1], 0.0) << "a straight run leaves the port";
        EXPECT_GT(ahead[3], ahead[2]) << "a straight run follows the level change";
        EXPECT_LE(ahead[3] - ahead[2], c.diameter + 100.0 + 1e-9);
        EXPECT_NEAR(ahead[3], c.run, 1e-9) << "the level change ends within the run";

        if (c.turns) {
            // The turn D + 100 beyond the run, where the join looked for the target's foot.
            const Along turn = AlongFrom(c.port, c.directionDeg, p[4]);
            EXPECT_NEAR(turn.aside, 0.0, 1e-9);
            EXPECT_NEAR(turn.ahead, c.run + c.diameter + 100.0, 1e-9);
        }
        EXPECT_DOUBLE_EQ(p.back().x, c.target.x);
        EXPECT_DOUBLE_EQ(p.back().y, c.target.y);
    }
}

TEST(HeightOffsetPlanTest, RefusesADifferenceSmallerThanTheElbowPairCanBridge)
{
    struct Case {
        const char* name;
        double diameter;
        double difference;
        int result;
    };
    const double smallest = 200.0 * duct::kSmallestOffsetPerDiameter;
    const Case cases[] = {
        {"just below D x 0.0681483474", 200.0, smallest - 0.01, -1},
        {"D x 0.0681483474 itself", 200.0, smallest, 0},
        {"a drop just below", 200.0, -(smallest - 0.01), -1},
        {"no diameter", 0.0, 300.0, -1},
        {"no difference", 200.0, 0.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeightOffsetInput input;
        input.port = {0, 0, 0};
        // From 0, so that the difference is exactly the one of the case.
        input.portHeight = 0;
        input.targetPoint = {3000, 0, 0};
        input.targetHeight = c.difference;
        input.diameter = c.diameter;
        HeightOffsetPlan plan;
        plan.points = {{1, 2, 3}};
        EXPECT_EQ(duct::PlanHeightOffset(input, plan), c.result);
        if (c.result == -1) {
            EXPECT_TRUE(plan.points.empty());
            EXPECT_TRUE(plan.pointCodes.empty());
        } else {
            EXPECT_EQ(plan.elbowAngleDeg, 15.0);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
