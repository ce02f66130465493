// The numeric routines of the fitting rebuild: rounding, plan angles of imported vectors, tilt,
// rise angles, projections and branch offsets.
#include "AddIn/KXIfc/rebuild/rebuild_geometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using host::Point3d;

TEST(IfcRebuildGeometry, AnglesAndLengthsOfVectors)
{
    struct Case {
        const char* what;
        // Wrapping each call lets routines with different parameters share one table; the lambdas
        // that need the vertical vector hold a copy of it.
        std::function<double()> routine;
        double expected;
    };
    const Point3d up{0, 0, 1};
    // Plan angles do not keep to one range: the -Y axis gives 270 but {1, -1, 0} gives -45, so
    // results need normalising before they are compared. The zero and the sloped vector give 0,
    // the same as the +X axis. SubVectorPlanAngle keeps the bare arctangent: {-1, 1, 0} gives
    // atan(-1) = -45 where PlanAngleOfVector gives 135. In the last row the run {-100, 7, 0}
    // measures -100 along X and is returned as 100; the main vector {2, 0, 0} need not have unit
    // length.
    const Case cases[] = {
        {"1.23456 rounds to 1.235", [] { return kxifc::RoundToThousandth(1.23456); }, 1.235},
        {"-0.0016 rounds away from zero", [] { return kxifc::RoundToThousandth(-0.0016); }, -0.002},
        {"359.9996 is not wrapped", [] { return kxifc::RoundToThousandth(359.9996); }, 360.0},
        {"plan angle, first quadrant", [] { return kxifc::PlanAngleOfVector({1, 1, 0}); }, 45.0},
        {"plan angle, second quadrant", [] { return kxifc::PlanAngleOfVector({-1, 1, 0}); }, 135.0},
        {"plan angle, third quadrant", [] { return kxifc::PlanAngleOfVector({-1, -1, 0}); }, 225.0},
        {"plan angle, fourth quadrant unnormalised",
         [] { return kxifc::PlanAngleOfVector({1, -1, 0}); }, -45.0},
        {"plan angle, +Y axis", [] { return kxifc::PlanAngleOfVector({0, 2, 0}); }, 90.0},
        {"plan angle, -Y axis", [] { return kxifc::PlanAngleOfVector({0, -2, 0}); }, 270.0},
        {"plan angle, -X axis", [] { return kxifc::PlanAngleOfVector({-3, 0, 0}); }, 180.0},
        {"plan angle, +X axis", [] { return kxifc::PlanAngleOfVector({3, 0, 0}); }, 0.0},
        {"plan angle, zero vector", [] { return kxifc::PlanAngleOfVector({0, 0, 0}); }, 0.0},
        {"plan angle, sloped vector", [] { return kxifc::PlanAngleOfVector({0, 1, 0.5}); }, 0.0},
        {"sub vector angle of a vertical main, no quadrant correction",
         [up] { return kxifc::SubVectorPlanAngle(up, {-1, 1, 0}); }, -45.0},
        {"sub vector angle on -Y", [up] { return kxifc::SubVectorPlanAngle(up, {0, -1, 0}); },
         270.0},
        {"sub vector angle on -X", [up] { return kxifc::SubVectorPlanAngle(up, {-1, 0, 0}); },
         180.0},
        {"sub vector angle of a level main is 0",
         [] { return kxifc::SubVectorPlanAngle({1, 0, 0}, {0, 1, 0}); }, 0.0},
        {"ends: the level one of a vertical and a level vector",
         [up] { return kxifc::PlanAngleOfEnds(up, {0, 1, 0}); }, 90.0},
        {"ends: the level one given first",
         [up] { return kxifc::PlanAngleOfEnds({-1, -1, 0}, up); }, 225.0},
        {"ends: both level", [] { return kxifc::PlanAngleOfEnds({0, 1, 0}, {1, 0, 0}); }, 0.0},
        {"ends: neither level", [up] { return kxifc::PlanAngleOfEnds(up, {0, 1, -1}); }, 0.0},
        {"angle to the X axis, -Y", [] { return kxifc::VectorAngleToXAxis({0, -5, 0}); }, 270.0},
        {"tilt of a 45 degree fall",
         [] { return kxifc::FittingTiltAngle({1, 0, -1}, {0, 1, 0}); }, 45.0},
        {"tilt of a vertical main without a run",
         [up] { return kxifc::FittingTiltAngle(up, {0, 0, 0}); }, 0.0},
        {"tilt of the sub vector when the main is level",
         [] { return kxifc::FittingTiltAngle({1, 0, 0}, {0, 1, 1}); }, 45.0},
        {"projection of a skewed end on the main",
         [] { return kxifc::ProjectedLength({0, 0, 0}, {300, 40, 0}, {1, 0, 0}); }, 300.0},
        {"projection behind the start is a length",
         [] { return kxifc::ProjectedLength({100, 0, 0}, {0, 7, 0}, {2, 0, 0}); }, 100.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.routine(), c.expected) << c.what;
}

TEST(IfcRebuildGeometry, RiseAngleOfASlopedLeg)
{
    struct Case {
        const char* what;
        double fittingAngle;
        Point3d main;
        Point3d sub;
        double expected;  // the value starts at 7
    };
    // 1.732... is the square root of 3, so a rise of 1 over it is 30 degrees. The sub leg gives 30
    // as it stands, while the main leg ends at 330 whether it falls (-30 + 360) or rises (30
    // turned to -30, then + 360).
    const Case cases[] = {
        {"a fitting angle of 180 changes nothing", 180, {1, 0, 0}, {0, 1, 1}, 7},
        {"a vertical sub leg computes 90, which writes 0", 90, {1, 0, 0}, {0, 0, 1}, 7},
        {"a sub leg rising 30 degrees", 90, {1, 0, 0}, {0, 1.7320508075688772, 1}, 30},
        {"a falling main leg reads its plane angle -30 as 330", 90, {0, 1.7320508075688772, -1},
         {1, 0, 0}, 330},
        {"a rising main leg has its 30 turned to -30", 90, {0, 1.7320508075688772, 1}, {1, 0, 0},
         330},
        {"both legs level change nothing", 45, {1, 0, 0}, {0, 1, 0}, 7},
    };
    for (const Case& c : cases) {
        // The routine receives the value by reference and may leave it alone, so a caller has to
        // set it first. None of the slopes here computes to 7, so a 7 afterwards is the starting
        // value.
        double value = 7;
        kxifc::RiseAngleOfFitting(c.fittingAngle, c.main, c.sub, value);
        EXPECT_NEAR(value, c.expected, 1e-9) << c.what;
    }
}

TEST(IfcRebuildGeometry, BranchOffsetAcrossAndAlongTheMain)
{
    // The distance along the main drops out: the 500 in X appears in neither result. With the main
    // along X and the sub along Y, m x s is Z, so an end at height 80 returns -80 with side 0, and
    // an end at Y 100 returns 0 with side -100.
    struct Case {
        const char* what;
        Point3d end;
        double across;
        double side;
    };
    // Main along X, sub along Y: an end lying along m x s (Z) or along s (Y) counts negative.
    const Case cases[] = {
        {"an end on the main line", {500, 0, 0}, 0, 0},
        {"an end 100 along the sub vector", {500, 100, 0}, 0, -100},
        {"an end 100 against the sub vector", {500, -100, 0}, 0, 100},
        {"an end 80 above, along m x s", {500, 0, 80}, -80, 0},
        {"an end 80 below", {500, 0, -80}, 80, 0},
    };
    for (const Case& c : cases) {
        // Starting at 99 shows that the routine writes side even when the offset is 0.
        double side = 99;
        const double across =
            kxifc::MeasureBranchOffset({0, 0, 0}, c.end, {1, 0, 0}, {0, 1, 0}, side);
        EXPECT_NEAR(across, c.across, 1e-9) << c.what;
        EXPECT_NEAR(side, c.side, 1e-9) << c.what;
    }
}

TEST(IfcRebuildGeometry, LinesMeetingInPlan)
{
    using host::Intersect;
    struct Case {
        const char* what;
        Point3d p1, p2, p3, p4;
        Intersect extend;
        int result;
        Point3d point;  // where they meet; (-1, -1, -1), as set before, when they do not
    };
    const Point3d unset{-1, -1, -1};
    // The result is 0 for a meeting and 1 for none. Both segments of the first row pass (5, 0) at
    // height 5, yet the point comes back at height 0. ExtendThis lengthens p1-p2 and
    // ExtendArgument p3-p4: the short segment stops at Y 1 and must itself be lengthened to reach
    // Y 0, so lengthening the long one changes nothing.
    const Case cases[] = {
        {"crossing segments at other heights meet at height 0",
         {0, 0, 5},
         {10, 0, 5},
         {5, -5, 9},
         {5, 5, 1},
         Intersect::OnBothOperands,
         0,
         {5, 0, 0}},
        {"a segment short of the other does not meet it",
         {0, 0, 0},
         {10, 0, 0},
         {5, 1, 0},
         {5, 5, 0},
         Intersect::OnBothOperands,
         1,
         unset},
        {"extending the short one meets",
         {0, 0, 0},
         {10, 0, 0},
         {5, 1, 0},
         {5, 5, 0},
         Intersect::ExtendArgument,
         0,
         {5, 0, 0}},
        {"extending only the long one does not",
         {0, 0, 0},
         {10, 0, 0},
         {5, 1, 0},
         {5, 5, 0},
         Intersect::ExtendThis,
         1,
         unset},
        {"parallel lines never meet",
         {0, 0, 0},
         {10, 0, 0},
         {0, 3, 7},
         {10, 3, 7},
         Intersect::ExtendBoth,
         1,
         unset},
    };
    for (const Case& c : cases) {
        // Set afresh for each case, because a call that finds no meeting must leave the point as
        // it was; the distance check below then compares it with (-1, -1, -1).
        Point3d point = unset;
        EXPECT_EQ(kxifc::IntersectSegmentsOnPlane(c.p1, c.p2, c.p3, c.p4, point, c.extend),
                  c.result)
            << c.what;
        EXPECT_NEAR(point.DistanceTo(c.point), 0.0, 1e-9) << c.what;
    }
}

TEST(IfcRebuildGeometry, DistanceAlongARayToALine)
{
    using host::Intersect;
    struct Case {
        const char* what;
        Point3d p;
        // Added to the direction from b to a, in degrees. That direction is 180 here, so 90 more
        // points the ray to 270, straight down: from (5, 5) it reaches (5, 0) after 5. With 0 the
        // ray runs parallel to the line and meets nothing.
        double extraAngle;
        Intersect extend;
        double distance;
        Point3d crossing;
    };
    // The line from (0, 0) to (10, 0); the ray's direction is that from b to a (180) turned.
    const Case cases[] = {
        {"a ray turned a quarter reaches the line",
         {5, 5, 0},
         90,
         Intersect::OnBothOperands,
         5,
         {5, 0, 0}},
        {"a ray of 100 ends short of a line 200 away",
         {5, 200, 0},
         90,
         Intersect::OnBothOperands,
         -1,
         {}},
        {"extended it reaches it", {5, 200, 0}, 90, Intersect::ExtendBoth, 200, {5, 0, 0}},
        {"a ray turned back along the line is parallel to it",
         {5, 5, 0},
         0,
         Intersect::ExtendBoth,
         -1,
         {}},
    };
    for (const Case& c : cases) {
        Point3d crossing;
        EXPECT_NEAR(
            kxifc::DistanceToCrossing({0, 0, 0}, {10, 0, 0}, c.p, crossing, c.extraAngle, c.extend),
            c.distance, 1e-9)
            << c.what;
        // The crossing is compared only for a hit. The empty points in the -1 rows are fillers and
        // say nothing of what the routine leaves there.
        if (c.distance >= 0)
            EXPECT_NEAR(crossing.DistanceTo(c.crossing), 0.0, 1e-9) << c.what;
    }
}

}  // namespace
