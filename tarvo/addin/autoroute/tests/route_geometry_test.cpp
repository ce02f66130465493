// The free-end choice and the paths of connection patterns 1 and 2.
#include "tarvo/addin/autoroute/connection_patterns.h"
#include "tarvo/addin/autoroute/route_geometry.h"

#include <gtest/gtest.h>

namespace tarvo::addin::autoroute {
namespace {

using host::Point3d;

void ExpectNear(const Point3d& got, const Point3d& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-6);
    EXPECT_NEAR(got.y, want.y, 1e-6);
}

// The piece (0,0)-(12000,0) with its free end at (12000,0).
TEST(FreeEndChoice, FarthestAheadElseNearestBehind)
{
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
    ConnectionInput input{.first = {0, 0, 0}, .second = {12000, 0, 0}, .equipment = {3000, 2000, 0}};
    const auto tee = GeneralTeePath(input);
    ASSERT_TRUE(tee);
    ASSERT_EQ(tee->size(), 2u);
    ExpectNear((*tee)[0], {3000, 0, 0});
    input.equipment = {14000, 1800, 0};
    EXPECT_FALSE(GeneralTeePath(input)) << "the foot lies beyond the piece";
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
    input.direct = false;
    EXPECT_TRUE(Y45Path(input)) << "the drag draws it anyway";
}

}  // namespace
}  // namespace tarvo::addin::autoroute
