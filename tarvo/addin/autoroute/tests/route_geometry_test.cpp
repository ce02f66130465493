// The free-end choice and the paths of the three connection patterns.
#include "tarvo/addin/autoroute/connection_patterns.h"
#include "tarvo/addin/autoroute/route_geometry.h"

#include <gtest/gtest.h>

namespace tarvo::addin::autoroute {
namespace {

using host::Point3d;

// Checks in plan which equipment a free end picks and which points the three connection patterns
// return, for a piece on the x axis from (0,0) to (12000,0). A path runs from the piece to the
// equipment, and an empty result means nothing is connected. In the first phase the path starts at
// the free end; in the second it starts on the piece itself. Points are compared in x and y within
// 1e-6, and z is left unchecked.
void ExpectNear(const Point3d& got, const Point3d& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-6);
    EXPECT_NEAR(got.y, want.y, 1e-6);
}

// The piece (0,0)-(12000,0) with its free end at (12000,0).
TEST(FreeEndChoice, FarthestAheadElseNearestBehind)
{
    // Ahead means along +x, from the other end through the free end, and each point is judged by
    // its foot on that axis. The feet 3000, 14000 and 16000 lie at -9000, 2000 and 4000 from the
    // free end, so index 2 wins. The point (12000,500) has its foot at 0 and still counts as
    // ahead. With only 3000 and 7000, both behind, the nearer 7000 is taken.
    const Point3d freeEnd{12000, 0, 0}, other{0, 0, 0};
    struct Case {
        const char* what;
        std::vector<Point3d> points;
        int chosen;
    } const cases[] = {
        {"the one ahead whose foot lies farthest along", {{3000, 2000, 0}, {14000, 1800, 0},
                                                          {16000, -500, 0}}, 2},
        {"a later point only when strictly farther", {{14000, 10, 0}, {14000, -10, 0}}, 0},
        {"90 degrees off still counts as ahead", {{3000, 2000, 0}, {12000, 500, 0}}, 1},
        {"none ahead: the foot nearest the free end", {{3000, 2000, 0}, {7000, -1500, 0}}, 1},
        {"empty", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChooseEquipmentForFreeEnd(freeEnd, other, c.points), c.chosen);
    }
}

TEST(GeneralTee, SecondPhaseNeedsTheFootOnThePiece)
{
    // The foot of (3000,2000) is (3000,0), inside the piece, so the path is just that foot and the
    // equipment.
    ConnectionInput input{.first = {0, 0, 0}, .second = {12000, 0, 0}, .equipment = {3000, 2000, 0}};
    const auto tee = GeneralTeePath(input);
    ASSERT_TRUE(tee);
    ASSERT_EQ(tee->size(), 2u);
    ExpectNear((*tee)[0], {3000, 0, 0});
    input.equipment = {14000, 1800, 0};
    EXPECT_FALSE(GeneralTeePath(input)) << "the foot lies beyond the piece";
    // The same equipment that was refused now connects, because the first phase may prolong the
    // piece: from the free end at 12000 along the axis to 14000, then up to the equipment.
    input.firstPhase = true;
    input.freeEnd = Point3d{12000, 0, 0};
    const auto prolonged = GeneralTeePath(input);
    ASSERT_TRUE(prolonged);
    ASSERT_EQ(prolonged->size(), 3u);
    ExpectNear((*prolonged)[0], {12000, 0, 0});
    ExpectNear((*prolonged)[1], {14000, 0, 0});
    ExpectNear((*prolonged)[2], {14000, 1800, 0});
}

TEST(Y45, TheLegTurnsBySideOfTheDirectionFromThePickedEnd)
{
    // Picked near (0,0): B = (0,0), A = (12000,0); B->A points along +x.
    struct Case {
        const char* what;
        Point3d equipment;
        Point3d bend;
    } const cases[] = {
        // Right of B->A (below): w = 0 - 45 = 315; the leg from (2500,0) runs down-right.
        {"right: -45", {3000, -2000, 0}, {3000, -500, 0}},
        // Left (above): w = 45; the leg runs up-right... from P1 = (3000-500, 0) toward the foot
        // side; it meets the perpendicular x = 3000 at y = 500.
        {"left: +45", {3000, 2000, 0}, {3000, 500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ConnectionInput input{.first = {0, 0, 0}, .second = {12000, 0, 0},
                                    .equipment = c.equipment, .distance = 500};
        const auto path = Y45Path(input);
        ASSERT_TRUE(path);
        ASSERT_EQ(path->size(), 3u);
        // The branch leaves 500 before the foot, seen from the picked end: 3000 - 500 = 2500. A
        // leg at 45 degrees gains as much across as along, so it meets x = 3000 at y = 500 or
        // -500.
        ExpectNear((*path)[0], {2500, 0, 0});
        ExpectNear((*path)[1], c.bend);
        ExpectNear((*path)[2], c.equipment);
    }
}

TEST(Y45, DirectModeDrawsNothingWhenTheBranchWouldLeaveOffThePiece)
{
    ConnectionInput input{.first = {0, 0, 0}, .second = {12000, 0, 0},
                          .equipment = {300, 2000, 0}, .direct = true, .distance = 500};
    EXPECT_FALSE(Y45Path(input)) << "P1 at (-200,0) lies off the piece";
    // Only this flag differs from the refused input, which ties the refusal to direct mode.
    input.direct = false;
    EXPECT_TRUE(Y45Path(input)) << "the drag draws it anyway";
}

// Pattern 3 on the piece (0,0)-(12000,0) picked near (0,0), so the route runs toward -x (m = 180),
// and a box of equipment from (2000,1500) to (3000,2500), its corners in the outline's order.
ConnectionInput RefrigerantInput(const Point3d& equipment)
{
    // The 500 is the clearance kept from the outline; the phase and the picked end stay at their
    // defaults.
    return {.first = {0, 0, 0}, .second = {12000, 0, 0}, .equipment = equipment, .distance = 500};
}

// Without an angle the shape has an outline but no connection line to compare with the route.
EquipmentShape Box(std::optional<double> lineDegrees = std::nullopt)
{
    return {{{2000, 1500, 0}, {2000, 2500, 0}, {3000, 2500, 0}, {3000, 1500, 0}}, lineDegrees};
}

TEST(Refrigerant, TheBranchLeavesTheEquipmentAlongTheRouteClearOfItsOutline)
{
    struct Case {
        const char* what;
        Point3d equipment;
        std::vector<Point3d> path;
    } const cases[] = {
        {"on the edge facing along the route: out by x, then at right angles to the route",
         {2000, 2000, 0}, {{1500, 0, 0}, {1500, 2000, 0}, {2000, 2000, 0}}},
        {"on the far edge: the way along the route crosses the body, so back the other way",
         {3000, 2000, 0}, {{3500, 0, 0}, {3500, 2000, 0}, {3000, 2000, 0}}},
        {"inside the body: out where the way along the route leaves it",
         {2500, 2000, 0}, {{1500, 0, 0}, {1500, 2000, 0}, {2500, 2000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A connection line at 90 degrees is not parallel to the route, so the branch leaves along
        // the route and need not go around. From the edge or from inside, the body ends at x =
        // 2000 and the clear point is 2000 - 500 = 1500; on the far edge it is 3000 + 500 = 3500.
        const auto path = RefrigerantPath(RefrigerantInput(c.equipment), Box(90.0));
        ASSERT_TRUE(path);
        // The sizes must agree before the loop, which indexes both lists.
        ASSERT_EQ(path->size(), c.path.size());
        for (std::size_t i = 0; i < c.path.size(); ++i)
            ExpectNear((*path)[i], c.path[i]);
    }
}

TEST(Refrigerant, WithoutAnOutlineOrACrossingNothingIsConnected)
{
    // With no outline there is no edge from which to measure the clearance.
    EXPECT_FALSE(RefrigerantPath(RefrigerantInput({2000, 2000, 0}), EquipmentShape{}));
    // The way along the route from (1000,2000) toward -x never meets the box.
    EXPECT_FALSE(RefrigerantPath(RefrigerantInput({1000, 2000, 0}), Box()));
    // The second phase needs the foot of the clear point on the piece: (−500,0) is off it.
    EXPECT_FALSE(RefrigerantPath(RefrigerantInput({0, 2000, 0}),
                                 {{{0, 1500, 0}, {0, 2500, 0}, {1000, 2500, 0}, {1000, 1500, 0}},
                                  std::nullopt}));
}

TEST(Refrigerant, TheFirstPhaseBeginsAtTheFreeEnd)
{
    ConnectionInput input = RefrigerantInput({2000, 2000, 0});
    input.firstPhase = true;
    input.freeEnd = Point3d{0, 0, 0};
    const auto path = RefrigerantPath(input, Box());
    ASSERT_TRUE(path);
    // One point more than in the second phase: the free end comes before the foot (1500,0),
    // although that foot already lies on the piece.
    ASSERT_EQ(path->size(), 4u);
    ExpectNear((*path)[0], {0, 0, 0});
    ExpectNear((*path)[1], {1500, 0, 0});
    ExpectNear((*path)[2], {1500, 2000, 0});
}

TEST(Refrigerant, AConnectionLineParallelToTheRouteGoesAroundTheBody)
{
    // Going around, seen from the equipment at (2700,2500): up by 500 to y = 3000, along to 500
    // past the nearer side, then down to the axis. The side at 3000 is 300 away and the one at
    // 2000 is 700, so x becomes 3500. At 2500 both are 500 away and the expected way is by 1500.
    struct Case {
        const char* what;
        Point3d equipment;
        double lineDegrees;
        bool pickedNearSecond;
        std::vector<Point3d> path;
    } const cases[] = {
        {"on the edge facing the route: straight to it, as pattern 1", {2500, 1500, 0}, 0.0, false,
         {{2500, 0, 0}, {2500, 1500, 0}}},
        {"on the edge away from the route: back by x, along past the outline by x, to the route",
         {2500, 2500, 0}, 180.0, false,
         {{1500, 0, 0}, {1500, 3000, 0}, {2500, 3000, 0}, {2500, 2500, 0}}},
        {"the nearer side of the outline is taken", {2700, 2500, 0}, 0.0, false,
         {{3500, 0, 0}, {3500, 3000, 0}, {2700, 3000, 0}, {2700, 2500, 0}}},
        {"179.6 degrees is parallel to a route toward +x", {2700, 2500, 0}, 179.6, true,
         {{3500, 0, 0}, {3500, 3000, 0}, {2700, 3000, 0}, {2700, 2500, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectionInput input = RefrigerantInput(c.equipment);
        // Picking near the second end turns the route from -x to +x, so 179.6 is compared with 0
        // degrees: opposite directions count as parallel, and 0.4 degrees off is still accepted.
        input.pickedNearSecond = c.pickedNearSecond;
        const auto path = RefrigerantPath(input, Box(c.lineDegrees));
        ASSERT_TRUE(path);
        ASSERT_EQ(path->size(), c.path.size());
        for (std::size_t i = 0; i < c.path.size(); ++i)
            ExpectNear((*path)[i], c.path[i]);
    }
}

}  // namespace
}  // namespace tarvo::addin::autoroute
