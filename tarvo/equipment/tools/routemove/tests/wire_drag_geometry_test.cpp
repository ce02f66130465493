// The direction snapping of the wiring drag move and the leg geometry of its bend, tee and hop-arc
// steps.
#include "tarvo/equipment/tools/routemove/wire_drag_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace tarvo::testing {
namespace {

using namespace equipment;

// Checks the drag geometry with hand-worked points in the plane, calling the snapping and step
// functions directly with no drawing behind them. The three helpers turn an angle into a point,
// compare points and turn a point back into an angle. The tests start from the snapping of one
// direction, go on to a pair of legs, and then take the bend, tee and hop-arc steps. They share no
// state and can run in any order.
host::Point3d AtDegrees(double degrees, double distance = 100)
{
    const double r = degrees * std::numbers::pi / 180.0;
    return {distance * std::cos(r), distance * std::sin(r), 0};
}

// Height is compared on its own as well, so a point that moved in z alone does not count as the
// same.
bool Same(const host::Point3d& a, const host::Point3d& b)
{
    return a.DistanceTo(b) < 1e-9 && std::fabs(a.z - b.z) < 1e-9;
}

// atan2 answers between -180 and 180 degrees, so negative angles are lifted by 360: the point (0,
// -1) gives -90 and comes back as 270.
double DegreesOf(const host::Point3d& p)
{
    double d = std::atan2(p.y, p.x) * 180.0 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}

TEST(WireDragGeometry, DirectionsSnapToWholeStepsFromZeroOrFromTheReference)
{
    struct Case {
        double direction;
        std::optional<double> reference;
        double snapped;
    };
    // From zero with a step of 15, 52 is 3.47 steps and goes down to 45, while 53 is 3.53 steps
    // and goes up to 60. With reference 10, 91 lands on 85 (10 + 5 * 15) and 3 lands on the
    // reference itself, but 89 is expected on 90, a multiple counted from zero.
    const Case cases[] = {
        {52, std::nullopt, 45}, {53, std::nullopt, 60}, {0, std::nullopt, 0},
        {357, std::nullopt, 360}, {89, 10.0, 90}, {91, 10.0, 85},
        {100, 10.0, 100}, {3, 10.0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        host::Point3d point = AtDegrees(c.direction, 250);
        SnapDirection(15, {0, 0, 0}, point, c.reference);
        // Both sides are folded by fmod because the row for 357 expects 360, which is the same
        // direction as 0.
        EXPECT_NEAR(std::fmod(DegreesOf(point), 360.0), std::fmod(c.snapped, 360.0), 1e-6);
        EXPECT_NEAR(point.DistanceTo({0, 0, 0}), 250, 1e-6) << "the distance is kept";
        EXPECT_EQ(point.z, 0);
    }
    host::Point3d onBase{5, 5, 3};
    SnapDirection(15, {5, 5, 3}, onBase);
    EXPECT_TRUE(Same(onBase, {5, 5, 3})) << "a point on the base stays";
}

TEST(WireDragGeometry, LegsBentByAboutOneStepAreLaidStraightOnEitherSideOfZero)
{
    // Far end A to the left, far end B to the right; the cursor a little off the line between
    // them. The legs' directions lie either side of 0 degrees.
    struct Case {
        const char* what;
        host::Point3d cursor;
        bool straight;
    };
    const Case cases[] = {
        {"bent by about one step below the line", {0, -13, 0}, true},
        {"bent by about one step above the line", {0, 13, 0}, true},
        {"bent a lot", {0, 60, 0}, false},
        {"hardly bent", {0, 1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::Point3d farA{-100, 0, 0};
        const host::Point3d farB{100, 0, 0};
        host::Point3d legA = c.cursor;
        host::Point3d legB = c.cursor;
        SnapLegPair(15, farA, legA, farB, legB);
        // Laid straight means that each leg's moving end lands on the other leg's far end. With
        // the cursor at (0, -13) leg A points at about 352.6 degrees and the line on to B at about
        // 7.4, a bend of 14.8 across zero; at (0, 60) the bend is about 62 and at (0, 1) about 1,
        // and both stay as bends.
        EXPECT_EQ(Same(legA, farB) && Same(legB, farA), c.straight);
    }
    // The gap is taken the short way round the circle and is the same in either order: 359 to 14
    // is 15, not 345.
    EXPECT_NEAR(DirectionGap(359, 14), 15, 1e-12);
    EXPECT_NEAR(DirectionGap(14, 359), 15, 1e-12);
    EXPECT_NEAR(DirectionGap(10, 190), 180, 1e-12);
}

TEST(WireDragGeometry, PlainBendMeetsAtTheSnappedCornerOrRunsStraightThroughTheMiddle)
{
    // The cursor lies at about 87 degrees from the first end and 183 from the second; snapped to
    // 90 and 180, the two legs cross at (0, 100).
    const BendStep bent = PlainBendStep(15, {0, 0, 0}, {100, 100, 0}, {5, 95, 0});
    ASSERT_TRUE(bent.bent);
    EXPECT_NEAR(bent.corner.DistanceTo({0, 100, 0}), 0, 1e-6);

    // A straight result still fills in the corner, here the middle between the two far ends.
    const BendStep straight = PlainBendStep(15, {-100, 0, 0}, {100, 0, 0}, {0, 13, 0});
    EXPECT_FALSE(straight.bent);
    EXPECT_NEAR(straight.corner.DistanceTo({0, 0, 0}), 0, 1e-9);
}

TEST(WireDragGeometry, TeeSlidesOnItsRunAndStopsAtTheRunsFarEnd)
{
    // Run from (0,0) to (200,0), branch from the corner (100,0) up to (100,100).
    const std::optional<TeeStep> inside =
        TeeBendStep(15, {0, 0, 0}, {200, 0, 0}, {100, 0, 0}, {100, 100, 0}, {60, 40, 0});
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->branchFar.DistanceTo({100, 100, 0}), 0, 1e-9);
    EXPECT_NEAR(inside->corner.y, 0, 1e-6);
    EXPECT_GT(inside->corner.x, 0);
    EXPECT_LT(inside->corner.x, 200);

    // The cursor's x of 500 lies past the run, so the corner is held at the run's end (200, 0) and
    // the step still succeeds.
    const std::optional<TeeStep> beyond =
        TeeBendStep(15, {0, 0, 0}, {200, 0, 0}, {100, 0, 0}, {100, 100, 0}, {500, -30, 0});
    ASSERT_TRUE(beyond);
    EXPECT_NEAR(beyond->corner.DistanceTo({200, 0, 0}), 0, 1e-6);
}

TEST(WireDragGeometry, HopArcSpansBetweenItsLegsAndRefusesACursorAtTheMiddle)
{
    // The feet are 100 apart, which gives radius 50. The cursor at height 80 is the crown, so the
    // centre and both arc ends sit at height 30, and the legs rise from 0 to 30.
    const std::optional<HopArcStep> step =
        HopArcBendStep(15, {0, 0, 0}, {100, 0, 0}, {50, 80, 0});
    ASSERT_TRUE(step);
    EXPECT_NEAR(step->thetaDeg, 90, 1e-6);
    EXPECT_NEAR(step->radius, 50, 1e-6);
    EXPECT_NEAR(step->o.DistanceTo({0, 30, 0}), 0, 1e-6);
    EXPECT_NEAR(step->t.DistanceTo({100, 30, 0}), 0, 1e-6);
    EXPECT_NEAR(step->centre.DistanceTo({50, 30, 0}), 0, 1e-6);
    // A cursor almost on the midpoint (50, 0) gives no usable direction for the arc, so the step
    // returns empty.
    EXPECT_FALSE(HopArcBendStep(15, {0, 0, 0}, {100, 0, 0}, {50.5, 0.2, 0}));
}

}  // namespace
}  // namespace tarvo::testing
