// The mesh builders against grids worked out by hand: sizes, closing flags and vertices of the
// half ellipsoid, the reducer, the circle-rectangle transitions, the flange and the hopper.
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/tests/builder_checks.h"

#include "host/db/entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kx3d {
namespace {

using host::Point3d;

// Compares with an absolute tolerance of 1e-9 because the sines and cosines of whole quarter turns
// come out near 1e-16, not exactly 0. EXPECT rather than ASSERT lets one bad vertex report all
// three coordinates and the callers' loops go on.
void ExpectMeshPoint(const Point3d& got, const Point3d& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.z, want.z, 1e-9);
}

double MeshCos(int degrees)
{
    // The product with pi is formed first and is a double, so dividing by 180 loses no fraction of
    // a degree.
    return std::cos(degrees * std::numbers::pi / 180);
}
double MeshSin(int degrees)
{
    return std::sin(degrees * std::numbers::pi / 180);
}

TEST(MeshBuilders, AHalfSphereOfCircleN32Is17By17OpenInMClosedInN)
{
    const ElementEntity built = makeHalfSphere(100, 50, MeshSteps{32, 20, 5});
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    // Half of the 32 circle steps plus one: 32 / 2 + 1 = 17 rows, and as many vertices in each
    // row.
    EXPECT_EQ(mesh->MSize(), 17);
    EXPECT_EQ(mesh->NSize(), 17);
    EXPECT_FALSE(mesh->IsClosedM());
    EXPECT_TRUE(mesh->IsClosedN());
    // One step is 11.25 degrees, so index 16 stands at 180 degrees in both directions. u runs from
    // the tip at x = 100 to the tip at x = -100, and v swings from +y over the top to -y. Neither
    // sine goes below zero apart from rounding, which keeps z on the upper side. Closing in N
    // joins vertex 16 back to vertex 0 across the flat base.
    const double step = 2 * std::numbers::pi / 32;
    for (int c = 0; c <= 16; ++c)
        for (int i = 0; i <= 16; ++i) {
            SCOPED_TRACE(testing::Message() << "vertex " << c << ", " << i);
            const double u = c * step, v = i * step;
            ExpectMeshPoint(test::At(*mesh, c, i),
                            {100 * std::cos(u), 100 * std::sin(u) * std::cos(v),
                             50 * std::sin(u) * std::sin(v)});
            EXPECT_GE(test::At(*mesh, c, i).z, -1e-9);  // the upper half only
        }
    // Index 8 is 90 degrees in both directions, the top of the dome, where only the height of 50
    // is left.
    ExpectMeshPoint(test::At(*mesh, 8, 8), {0, 0, 50});
}

TEST(MeshBuilders, AHalfSphereFollowsCircleNAndRefusesZeroRadii)
{
    const ElementEntity coarse = makeHalfSphere(100, 50, MeshSteps{9, 20, 5});
    ASSERT_NE(test::MeshOf(coarse), nullptr);
    // Integer division drops the odd step: 9 / 2 = 4, plus one row.
    EXPECT_EQ(test::MeshOf(coarse)->MSize(), 5);  // 9 / 2 + 1
    // A CircleN not above zero samples with the default 32.
    const ElementEntity fallback = makeHalfSphere(100, 50, MeshSteps{0, 20, 5});
    ASSERT_NE(test::MeshOf(fallback), nullptr);
    EXPECT_EQ(test::MeshOf(fallback)->MSize(), 17);
    // Either radius alone is enough to refuse the shape, and a negative one is refused like zero;
    // the result is then null, not an empty mesh.
    EXPECT_EQ(makeHalfSphere(0, 50, {}), nullptr);
    EXPECT_EQ(makeHalfSphere(100, 0, {}), nullptr);
    EXPECT_EQ(makeHalfSphere(100, -1, {}), nullptr);
}

TEST(MeshBuilders, ACircleToCircleIs33By2WithItsFirstRowRepeatedLastAndItsBottomsFlush)
{
    const ElementEntity built = makeCircleToCircle(100, 200, 300, MeshSteps{32, 20, 5});
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    // 32 steps plus the repeated row. Row i stands at i * 11.25 degrees from +y towards +z, so row
    // 8 is the top and row 24 the bottom.
    EXPECT_EQ(mesh->MSize(), 33);
    EXPECT_EQ(mesh->NSize(), 2);
    EXPECT_TRUE(mesh->IsClosedM());
    EXPECT_FALSE(mesh->IsClosedN());
    ExpectMeshPoint(test::At(*mesh, 0, 0), {0, 50, 0});
    // The outlet's radius is 100 against the inlet's 50, so its centre is raised by the
    // difference, (200 - 100) / 2 = 50. That puts its lowest point at 50 - 100 = -50, level with
    // the inlet's.
    ExpectMeshPoint(test::At(*mesh, 0, 1), {300, 100, 50});
    ExpectMeshPoint(test::At(*mesh, 8, 0), {0, 0, 50});
    ExpectMeshPoint(test::At(*mesh, 24, 0), {0, 0, -50});    // the inlet's lowest point
    ExpectMeshPoint(test::At(*mesh, 24, 1), {300, 0, -50});  // the outlet's, level with it
    for (int n = 0; n < 2; ++n)
        ExpectMeshPoint(test::At(*mesh, 32, n), test::At(*mesh, 0, n));
}

TEST(MeshBuilders, ACircleToCircleOfANonPositiveDiameterIsRefused)
{
    // Each end is tried by itself, one with zero and one with a negative diameter.
    EXPECT_EQ(makeCircleToCircle(0, 200, 300, {}), nullptr);
    EXPECT_EQ(makeCircleToCircle(100, -200, 300, {}), nullptr);
}

TEST(MeshBuilders, ASquareToCircleOfStepAngle7Takes51StepsAtWholeDegrees)
{
    // Direction 0: the rectangle 200 x 100 at x = 0, the circle of diameter 80 at x = 500
    // centred on (-gapY, -gapZ) = (10, -20).
    const ElementEntity built =
        makeSquareCircleTransition(80, 200, 100, 500, -10, 20, 0, MeshSteps{32, 20, 7});
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    // 360 / 7 is 51 in whole numbers, and the closing row makes 52.
    EXPECT_EQ(mesh->MSize(), 52);
    EXPECT_EQ(mesh->NSize(), 2);
    EXPECT_TRUE(mesh->IsClosedM());
    EXPECT_FALSE(mesh->IsClosedN());
    for (int i = 0; i <= 51; ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        // The angle is cut to whole degrees at each step, not added up from 7: row 12 is 4320 / 51
        // = 84, row 13 is 4680 / 51 = 91 and row 51 exactly 360. Computing it with fractions would
        // shift the circle's points beyond the tolerance.
        const int t = 360 * i / 51;
        ExpectMeshPoint(test::At(*mesh, i, 0), {500, 10 + 40 * MeshCos(t), -20 + 40 * MeshSin(t)});
        // The rectangle's side has only four different points, one corner for each quadrant of t.
        // The last row, t = 360, must take the first quadrant's corner again; without its own case
        // z would fall to -50 there.
        const double y = (t < 90 || t == 360 || t >= 270) ? 100 : -100;
        const double z = t < 180 || t == 360 ? 50 : -50;
        ExpectMeshPoint(test::At(*mesh, i, 1), {0, y, z});
    }
    EXPECT_EQ(360 * 1 / 51, 7);
    ExpectMeshPoint(test::At(*mesh, 13, 1), {0, -100, 50});  // t = 91: the second quadrant's corner
}

TEST(MeshBuilders, ACircleToSquarePutsTheRectangleAtTheOutletMovedByTheGaps)
{
    const ElementEntity built =
        makeSquareCircleTransition(80, 200, 100, 500, 30, -40, 1, MeshSteps{32, 20, 90});
    // Steps of 90 degrees give 360 / 90 = 4 steps and five rows. In direction 1 the circle stays
    // centred at x = 0 and the gaps are added to the rectangle: y = 30 +/- 100 gives 130 and -70,
    // z = -40 +/- 50 gives 10 and -90. Row 1 stands at exactly 90 degrees and already has the
    // second quadrant's corner.
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->MSize(), 5);
    const Point3d want[5][2] = {{{0, 40, 0}, {500, 130, 10}},
                                {{0, 0, 40}, {500, -70, 10}},
                                {{0, -40, 0}, {500, -70, -90}},
                                {{0, 0, -40}, {500, 130, -90}},
                                {{0, 40, 0}, {500, 130, 10}}};
    for (int i = 0; i < 5; ++i)
        for (int n = 0; n < 2; ++n) {
            SCOPED_TRACE(testing::Message() << "row " << i << " vertex " << n);
            ExpectMeshPoint(test::At(*mesh, i, n), want[i][n]);
        }
    EXPECT_EQ(makeSquareCircleTransition(0, 200, 100, 500, 0, 0, 1, {}), nullptr);
}

TEST(MeshBuilders, ADuctFlangeIsFourRowsOfFiveAndHasNoCollarAtLength5)
{
    // The flange's plate is 5 thick, so a shorter length gives no mesh.
    EXPECT_EQ(makeDuctFlange(300, 200, 4.9), nullptr);
    const ElementEntity built = makeDuctFlange(300, 200, 40);
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->MSize(), 4);
    EXPECT_EQ(mesh->NSize(), 5);
    EXPECT_TRUE(mesh->IsClosedM());
    EXPECT_FALSE(mesh->IsClosedN());
    // The corner at (300, 200) seen along the profile: the plate's edge lies 50 outside it from z
    // = 0 to 5, then the surface steps in to 30, rises to the full length and ends 25 outside.
    const Point3d row2[5] = {
        {350, 250, 0}, {350, 250, 5}, {330, 230, 5}, {330, 230, 40}, {325, 225, 40}};
    for (int n = 0; n < 5; ++n)
        ExpectMeshPoint(test::At(*mesh, 2, n), row2[n]);

    const ElementEntity thin = makeDuctFlange(300, 200, 5);
    ASSERT_NE(test::MeshOf(thin), nullptr);
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(m);
        // With the length equal to the plate's thickness, vertices 2 and 3 share z = 5: the collar
        // has no height, but the row keeps its five vertices.
        EXPECT_EQ(test::At(*test::MeshOf(thin), m, 2).z, 5);
        EXPECT_EQ(test::At(*test::MeshOf(thin), m, 3).z, 5);
    }
}

TEST(MeshBuilders, AHopperJoinsTheInletToTheOutletMovedByTheGaps)
{
    const ElementEntity built = makeHopper(400, 300, 200, 100, 600, 10, 20);
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->MSize(), 4);
    EXPECT_EQ(mesh->NSize(), 2);
    // The outlet is centred on the inlet before the gaps move it: y starts at (400 - 200) / 2 + 10
    // = 110 and z at (300 - 100) / 2 + 20 = 120, and the far sides follow at 310 and 220. The rows
    // go round the rectangle corner by corner.
    const Point3d want[4][2] = {{{0, 0, 0}, {600, 110, 120}},
                                {{0, 0, 300}, {600, 110, 220}},
                                {{0, 400, 300}, {600, 310, 220}},
                                {{0, 400, 0}, {600, 310, 120}}};
    for (int m = 0; m < 4; ++m)
        for (int n = 0; n < 2; ++n)
            ExpectMeshPoint(test::At(*mesh, m, n), want[m][n]);
    // A zero length and a zero outlet side are each refused.
    EXPECT_EQ(makeHopper(400, 300, 200, 100, 0, 0, 0), nullptr);
    EXPECT_EQ(makeHopper(400, 300, 0, 100, 600, 0, 0), nullptr);
}

}  // namespace
}  // namespace kx3d
