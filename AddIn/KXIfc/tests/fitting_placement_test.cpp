// The fitting placement classifier: view numbers, insertion points, angles and heights of
// imported fittings from their points and direction vectors.
#include "AddIn/KXIfc/rebuild/fitting_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using host::Point3d;

TEST(IfcFittingPlacement, ViewNumbersAndPlacementOfTheCases)
{
    struct Case {
        const char* what;
        int kind;
        // Left empty for kind 0, which is classified from the two directions alone and reports a
        // zero insertion point and height.
        std::vector<Point3d> points;  // P0, P1, P2
        Point3d main;
        Point3d sub;
        std::optional<double> fittingAngle;
        // The number depends on the kind as well as on the turn: a level sub to the left is view 1
        // for kind 0 but view 2 for the elbow of kind 2. View 0 means that no case fits, and the
        // other results then stay zero.
        int view;
        double angle;
        Point3d insertion;
        double height;
    };
    const Point3d x{1, 0, 0};
    // An elbow's corner lies on the main line level with P2: from (0, 0) along x to P2 at (500,
    // 500) gives (500, 0), with z left 0 and the level reported in height. A basis point 0.0004
    // from P1 counts as the same point, one 480 away does not. Kind 21 shifts by half its length:
    // forward for a level sub, 0 + 600 / 2 = 300, and back for a sub straight down, 1000 - 400 / 2
    // = 800.
    const Case cases[] = {
        {"kind 0, sub to the left", 0, {}, x, {0, 1, 0}, {}, 1, 0, {}, 0},
        {"kind 0, sub to the right", 0, {}, x, {0, -1, 0}, {}, 2, 0, {}, 0},
        {"kind 0, rising main", 0, {}, {0, 0, 1}, x, {}, 3, 270, {}, 0},
        {"kind 0, sub rising from a level main", 0, {}, {0, 1, 0}, {0, 0, 1}, {}, 6, 270, {}, 0},
        {"level elbow turning left: corner point, height of P1", 2,
         {{0, 0, 3000}, {0, 0, 3000}, {500, 500, 3000}}, x, {0, 1, 0}, 90, 2, 0, {500, 0, 0}, 3000},
        {"level elbow turning right", 2, {{0, 0, 3000}, {0, 0, 3000}, {500, -500, 3000}}, x,
         {0, -1, 0}, 90, 1, 0, {500, 0, 0}, 3000},
        {"elbow turning down, basis point 0.0004 from P1: corner point", 2,
         {{0.0004, 0, 3000}, {0, 0, 3000}, {500, 0, 2500}}, x, {0, 0, -1}, 90, 6, 180,
         {500, 0, 0}, 3000},
        {"elbow turning down with its own basis point keeps it", 2,
         {{480, 0, 3000}, {0, 0, 3000}, {500, 0, 2500}}, x, {0, 0, -1}, 90, 6, 180,
         {480, 0, 3000}, 3000},
        {"straight fitting, sub straight down: half back along main", 21,
         {{1000, 0, 500}, {1000, 0, 500}, {1400, 0, 500}}, x, {0, 0, -1}, {}, 6, 180,
         {800, 0, 500}, 500},
        {"straight fitting, level sub to the right", 21,
         {{0, 0, 200}, {0, 0, 200}, {600, 0, 200}}, x, {0, -1, 0}, {}, 1, 0, {300, 0, 200}, 200},
        {"straight fitting, rising main", 21, {{5, 5, 0}, {5, 5, 0}, {5, 5, 900}}, {0, 0, 1},
         {0, 1, 0}, {}, 3, 270, {5, 5, 0}, 0},
        {"flexible bend: level leg, then rising at 90 degrees", 23,
         {{1000, 0, 0}, {0, 0, 0}, {1000, 0, 800}}, {}, {}, {}, 5, 0, {1000, 0, 0}, 0},
        {"two sloped legs fit no case", 2, {{0, 0, 0}, {0, 0, 0}, {500, 500, 500}}, {1, 0, 1},
         {0, 1, 1}, 90, 0, 0, {}, 0},
        {"a kind the callers never give", 5, {{1, 2, 3}}, x, {0, 1, 0}, {}, 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The classifier takes both directions by reference and overwrites them for a flexible
        // bend, so each case hands over copies of its constant row.
        Point3d main = c.main;
        Point3d sub = c.sub;
        const kxifc::FittingPlacement placed =
            kxifc::GetFittingPlacement(c.kind, c.points, main, sub, c.fittingAngle);
        EXPECT_EQ(placed.view, c.view);
        EXPECT_NEAR(placed.angle, c.angle, 1e-9);
        EXPECT_NEAR(placed.insertion.x, c.insertion.x, 1e-6);
        EXPECT_NEAR(placed.insertion.y, c.insertion.y, 1e-6);
        EXPECT_NEAR(placed.insertion.z, c.insertion.z, 1e-6);
        EXPECT_NEAR(placed.height, c.height, 1e-9);
    }
}

TEST(IfcFittingPlacement, FlexibleBendTakesItsVectorsFromThePoints)
{
    // Values no leg here could produce, so a vector left unwritten is noticed.
    Point3d main{9, 9, 9};
    Point3d sub{9, 9, 9};
    kxifc::GetFittingPlacement(kxifc::kPlaceFlexibleBend,
                               {{1000, 0, 0}, {0, 0, 0}, {1000, 0, 800}}, main, sub);
    // The incoming leg runs from P1 to P0, (1000, 0, 0), and the outgoing one from P0 to P2, (0,
    // 0, 800). P0 is therefore the bend, although it comes first in the list.
    EXPECT_EQ(main.x, 1000);
    EXPECT_EQ(main.z, 0);
    EXPECT_EQ(sub.x, 0);
    EXPECT_EQ(sub.z, 800);
}

}  // namespace
