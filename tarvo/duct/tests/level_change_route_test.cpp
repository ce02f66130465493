// The level-change plan with two offset elbows: the elbow angle the rise and the run leave room
// for, the node codes and points in order, and the refusal of a rise too small for two elbows.
#include "tarvo/duct/fitting/level_change_route.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::LevelChangePlan;
using duct::LevelChangeRequest;

// One expected step of a plan: the code and its point, which the plan itself keeps in two parallel
// lists.
struct Node {
    int code;
    double x, y, z;
};

// The start and end points have z = 0 because the levels travel in their own fields; the planned
// points carry the level in z. Radius, half width and minimum straight are the same for each
// request, so the cases differ only in run, rise, direction and extension.
LevelChangeRequest Request(double endX, double endY, double startLevel, double endLevel,
                           double directionDeg, bool extension)
{
    LevelChangeRequest request;
    request.start = host::Point3d(0, 0, 0);
    request.startLevel = startLevel;
    request.end = host::Point3d(endX, endY, 0);
    request.endLevel = endLevel;
    request.directionDeg = directionDeg;
    request.elbowRadius = 200;
    request.halfWidth = 150;
    request.minimumStraight = 600;
    request.extension = extension;
    return request;
}

TEST(LevelChangeRoute, PlansByRiseAndRun)
{
    // At 30 degrees a drop of 100 needs a run of 100 / tan 30 = 173.2, so the second elbow lies at
    // 200 + 173.2 = 373.2 along y.
    const double run30 = 100.0 / std::tan(30.0 * M_PI / 180.0);
    const struct {
        const char* what;
        LevelChangeRequest request;
        int angle;
        bool rising;
        std::vector<Node> nodes;
    } cases[] = {
        {"a large rise takes 90 degrees",
         Request(5000, 0, 1000, 1500, 0, false),
         90,
         true,
         {{510, 0, 0, 1000},
          {650, 250, 0, 1000},
          {631, 250, 0, 1500},
          {400, 600, 0, 1500},
          {900, 5000, 0, 1500}}},
        {"a drop of 100 takes 30 degrees, along y, extended",
         Request(0, 5000, 1000, 900, 90, true),
         30,
         false,
         {{510, 0, 0, 1000},
          {660, 0, 200, 1000},
          {651, 0, 200 + run30, 900},
          {400, 0, 600, 900},
          {410, 0, 900, 900},
          {900, 0, 5000, 900}}},
        {"a short run leaves no slope",
         Request(600, 0, 1000, 1100, 0, false),
         0,
         true,
         {{510, 0, 0, 1000},
          {650, 200, 0, 1000},
          {661, 200, 0, 1100},
          {400, 600, 0, 1100},
          {900, 600, 0, 1100}}},
        {"a falling 90",
         Request(5000, 0, 1500, 1000, 0, false),
         90,
         false,
         {{510, 0, 0, 1500},
          {661, 250, 0, 1500},
          {640, 250, 0, 1000},
          {400, 600, 0, 1000},
          {900, 5000, 0, 1000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LevelChangePlan plan;
        ASSERT_EQ(0, duct::PlanLevelChangeRoute(c.request, plan));
        EXPECT_EQ(c.angle, plan.elbowAngleDeg);
        EXPECT_EQ(c.rising, plan.rising);
        // These lengths are asserted, not just expected, because the loop below indexes all three
        // lists with one counter.
        ASSERT_EQ(c.nodes.size(), plan.codes.size());
        ASSERT_EQ(plan.codes.size(), plan.points.size());
        for (std::size_t i = 0; i < c.nodes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(c.nodes[i].code, plan.codes[i]);
            EXPECT_NEAR(c.nodes[i].x, plan.points[i].x, 1e-6);
            EXPECT_NEAR(c.nodes[i].y, plan.points[i].y, 1e-6);
            EXPECT_NEAR(c.nodes[i].z, plan.points[i].z, 1e-6);
        }
    }
}

TEST(LevelChangeRoute, RiseTooSmallForTwoElbows)
{
    LevelChangePlan plan;
    // A marker: a refused request must leave the plan as it was, so this single code has to
    // survive the call.
    plan.codes = {1};
    // 2R (1 - cos 15) = 13.63 for R = 200.
    EXPECT_EQ(-1, duct::PlanLevelChangeRoute(Request(5000, 0, 1000, 1013, 0, false), plan));
    EXPECT_EQ(std::vector<int>{1}, plan.codes);
    // Rises of 13 and 14 lie either side of 13.63, so one unit decides between refusal and the
    // smallest angle.
    EXPECT_EQ(0, duct::PlanLevelChangeRoute(Request(5000, 0, 1000, 1014, 0, false), plan));
    EXPECT_EQ(15, plan.elbowAngleDeg);
}

// Tests the angle choice alone, with 0 meaning that no angle fits. The free runs 4850 and 450
// equal runs of 5000 and 600 less the half width 150.
TEST(LevelChangeRoute, AngleSteps)
{
    const struct {
        const char* what;
        double rise, freeRun;
        int expected;
    } cases[] = {
        {"rise below the 15-degree pair", 10, 5000, 0},
        {"run below two 15-degree elbows", 100, 450, 0},
        {"a rise of 100 fits 30", 100, 4850, 30},
        {"a rise of 60 is within the 15-degree drop", 60, 4850, 15},
        {"a rise of 55 below the 30-degree pair", 55, 4850, 15},
        {"every drop exceeded", 500, 4850, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, duct::ChooseLevelChangeAngle(200, c.rise, c.freeRun, 600));
    }
}

}  // namespace
}  // namespace tarvo::testing
