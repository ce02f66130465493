// The builders of the bodies the host models exactly, one table: the solid each makes (its
// volume and extents through the host's modeller) or the null it answers for a refused input.
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/tests/builder_checks.h"

#include "host/db/entity.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <optional>

namespace kx3d {
namespace {

// Runs the solid builders through a table of cases and compares volume and extents, as the host's
// modeller measures them, with values worked out by hand. A case without a volume expects the
// builder to answer null. Two further tests cover what the table leaves out: an octagon pillar
// with two different sizes, and transformElement on a solid and on a mesh.
constexpr double kSolidPi = std::numbers::pi;

// The low corner comes first, then the high corner, in the order the rows write them.
struct SolidBox {
    double x0, y0, z0, x1, y1, z1;
};

struct SolidCase {
    const char* says;
    // Kept as a function so that the modeller is called when the test reaches the row, not while
    // the static table is being initialised.
    std::function<ElementEntity()> build;
    std::optional<double> volume;  // none: the builder answers null
    // A refused row may leave this out, but a row with a volume must give a box, because the test
    // reads it without checking.
    std::optional<SolidBox> box = std::nullopt;
};

// A truncated pyramid (or cone) to the apex at length, ended optionalLength below it.
double TruncatedPyramid(double baseArea, double length, double optionalLength)
{
    // The missing tip is a copy of the whole pyramid scaled by this ratio in all three directions,
    // so its volume goes with the cube. For base 10000, length 100 and cut 50 the ratio is 0.5,
    // and 333333.3 * 0.875 leaves 291666.7.
    const double left = optionalLength / length;
    return baseArea * length / 3 * (1 - left * left * left);
}

// The bent bodies' volumes are the section area times the arc its centre travels: for CurveR 100
// and radius 50 the centre runs at 150, and for the bar of width 100 and inner radius 200 at 250.
// The cut cone uses the radii 50 and 25, whose terms are 2500, 1250 and 625. A regular octagon
// with its sides 50 from the centre has the area 8 * 2500 * tan(pi / 8).
const SolidCase kSolidCases[] = {
    {"a cylinder of radius 50 and length 200 stands on z = 0 and reaches z = 200",
     [] { return makeCylinder(50, 200); }, kSolidPi * 2500 * 200,
     SolidBox{-50, -50, 0, 50, 50, 200}},
    {"a cylinder of radius 0 is refused", [] { return makeCylinder(0, 200); }, std::nullopt},
    {"a cylinder of negative radius is refused", [] { return makeCylinder(-5, 200); },
     std::nullopt},
    {"a sphere of radius 30 is centred on the origin", [] { return makeSphere(30); },
     4.0 / 3 * kSolidPi * 27000, SolidBox{-30, -30, -30, 30, 30, 30}},
    {"a sphere of radius 0 is refused", [] { return makeSphere(0); }, std::nullopt},
    {"a pillar over two points is refused",
     [] {
         // Two points enclose no area, so there is nothing to raise.
         return makePillar({{0, 0, 0}, {100, 0, 0}}, 50, 0);
     },
     std::nullopt},
    {"a pillar over a triangle rises from z = 0 by its length",
     [] {
         // The points' own z of 7 is dropped: the expected box starts at 0.
         return makePillar({{0, 0, 7}, {100, 0, 7}, {0, 100, 7}}, 50, 0);
     },
     5000.0 * 50, SolidBox{0, 0, 0, 100, 100, 50}},
    {"a pillar over a clockwise triangle rises along +z too",
     [] {
         // Same triangle in the opposite order. Its normal points down, yet the body must not grow
         // below z = 0.
         return makePillar({{0, 0, 0}, {0, 100, 0}, {100, 0, 0}}, 50, 0);
     },
     5000.0 * 50, SolidBox{0, 0, 0, 100, 100, 50}},
    {"a square pillar has one corner on the origin", [] { return makeSquarePillar(100, 50, 30); },
     150000.0, SolidBox{0, 0, 0, 100, 50, 30}},
    {"a square pillar of width 0 is refused", [] { return makeSquarePillar(0, 50, 30); },
     std::nullopt},
    {"a square pillar of height 0 is refused", [] { return makeSquarePillar(100, 0, 30); },
     std::nullopt},
    {"a cone to its apex", [] { return makeCone(50, 100, 0); }, kSolidPi * 2500 * 100 / 3,
     SolidBox{-50, -50, 0, 50, 50, 100}},
    {"a cone cut 50 below its apex", [] { return makeCone(50, 100, 50); },
     kSolidPi * 50 / 3 * (2500 + 1250 + 625), SolidBox{-50, -50, 0, 50, 50, 50}},
    {"a cone whose optional length reaches its length is refused",
     [] { return makeCone(50, 100, 100); }, std::nullopt},
    {"a square cone of equal sides is drawn in evenly and not cut",
     [] { return makeSquareCone(100, 100, 100, 50); }, TruncatedPyramid(10000, 100, 50),
     SolidBox{-50, -50, 0, 50, 50, 50}},
    {"a 200 x 100 square cone has its long sides cut to atan2(100, L)",
     [] { return makeSquareCone(200, 100, 100, 50); }, TruncatedPyramid(20000, 100, 50),
     SolidBox{-100, -50, 0, 100, 50, 50}},
    {"a 100 x 200 square cone has its long sides cut to atan2(100, L)",
     [] { return makeSquareCone(100, 200, 100, 50); }, TruncatedPyramid(20000, 100, 50),
     SolidBox{-50, -100, 0, 50, 100, 50}},
    {"a square cone of width 0 is refused", [] { return makeSquareCone(0, 100, 100, 0); },
     std::nullopt},
    {"a bent pipe with CurveR 0 keeps its inner side 0.1 from the axis, bending towards +x",
     [] { return makeCurveCylinder(50, 0, 90); }, kSolidPi * 2500 * 50.1 * kSolidPi / 2,
     SolidBox{0, 0, -50, 100.1, 100.1, 50}},
    {"a bent pipe of CurveR 100 over 90 degrees", [] { return makeCurveCylinder(50, 100, 90); },
     kSolidPi * 2500 * 150 * kSolidPi / 2, SolidBox{0, 0, -50, 200, 200, 50}},
    {"a bent pipe of angle 0 is refused", [] { return makeCurveCylinder(50, 100, 0); },
     std::nullopt},
    {"a bent pipe of negative CurveR is refused", [] { return makeCurveCylinder(50, -1, 90); },
     std::nullopt},
    {"a bent bar of 100 x 50 and inner radius 200 covers the quarter towards +x",
     [] { return makeCurveSquarePillar(100, 50, 200, 90); }, 100.0 * 50 * 250 * kSolidPi / 2,
     SolidBox{0, 0, 0, 300, 300, 50}},
    {"a bent bar whose section crosses the axis is refused, the solid not kept",
     [] { return makeCurveSquarePillar(100, 50, -50, 90); }, std::nullopt},
    {"a cylinder of length 0 is refused by the modeller", [] { return makeCylinder(50, 0); },
     std::nullopt},
    {"an octagon pillar whose diagonal sides cut its straight ones away is refused",
     [] { return makeOctagonPillar(200, 100, 50); }, std::nullopt},
    {"an octagon pillar of equal sizes is regular, its axis along x",
     [] { return makeOctagonPillar(100, 100, 300); }, 8 * 2500 * std::tan(kSolidPi / 8) * 300,
     SolidBox{-100, 0, 0, 200, 100, 100}},
    {"an octagon pillar of first size 0 is refused", [] { return makeOctagonPillar(0, 100, 300); },
     std::nullopt},
    {"an octagon pillar of second size 0 is refused", [] { return makeOctagonPillar(100, 0, 300); },
     std::nullopt},
};

TEST(SolidBuilders, EachBodyHasItsVolumeAndExtentsOrIsRefused)
{
    for (const SolidCase& c : kSolidCases) {
        SCOPED_TRACE(c.says);
        const ElementEntity built = c.build();
        // Refused rows end here, before the volume and the box, which they do not have, are read.
        if (!c.volume) {
            EXPECT_EQ(built, nullptr);
            continue;
        }
        const host::SolidModel* model = test::SolidOf(built);
        // This fatal check ends the whole test, so the rows after a missing solid are not run,
        // whereas a failed EXPECT lets the loop go on.
        ASSERT_NE(model, nullptr);
        // The volume may differ by a ten-thousandth of itself, about 157 for the first cylinder's
        // 1570796, while the box corners are held to 0.01.
        EXPECT_NEAR(model->Volume(), *c.volume, *c.volume * 1e-4);
        const host::Extents3d box = model->GetExtents();
        EXPECT_NEAR(box.Min().x, c.box->x0, 0.01);
        EXPECT_NEAR(box.Min().y, c.box->y0, 0.01);
        EXPECT_NEAR(box.Min().z, c.box->z0, 0.01);
        EXPECT_NEAR(box.Max().x, c.box->x1, 0.01);
        EXPECT_NEAR(box.Max().y, c.box->y1, 0.01);
        EXPECT_NEAR(box.Max().z, c.box->z1, 0.01);
        // Each solid that is built must also record its history, whatever its shape.
        EXPECT_TRUE(model->RecordsHistory());
    }
}

TEST(SolidBuilders, AnOctagonPillarOfTwoSizesSetsTheDiagonalSidesBySecondSize)
{
    // Axis-parallel sides 100 from the centre (a square of 200), diagonal ones 120: each corner
    // of the square cut off by a right triangle of legs 200 - 120 sqrt 2.
    const ElementEntity built = makeOctagonPillar(200, 240, 10);
    const host::SolidModel* model = test::SolidOf(built);
    ASSERT_NE(model, nullptr);
    // A diagonal side 120 from the centre lies on x + y = 169.7, so it meets the side x = 100 at y
    // = 69.7 and cuts off 30.3. The same sum for the table's refused 200 by 100 row gives 129.3,
    // more than half the side, so nothing of the straight sides is left.
    const double leg = 200 - 120 * std::sqrt(2.0);
    // Four triangles of half a squared leg make two squared legs: 40000 - 2 * 917.7 is about
    // 38164.5, times the length 10.
    EXPECT_NEAR(model->Volume(), (200.0 * 200 - 2 * leg * leg) * 10, 1.0);
    // The second size only cuts corners, so the extent across stays 200 and does not become 240.
    EXPECT_NEAR(model->GetExtents().Max().y - model->GetExtents().Min().y, 200, 1e-6);
    EXPECT_NEAR(model->GetExtents().Max().x - model->GetExtents().Min().x, 10, 1e-6);
}

TEST(SolidBuilders, TransformElementPlacesASolidAndAMesh)
{
    ElementEntity cylinder = makeCylinder(10, 100);
    ASSERT_NE(cylinder, nullptr);
    // The element is changed in place, and 1 reports success: the top moves from 100 to 150.
    EXPECT_EQ(transformElement(*cylinder, host::Matrix3d::Translation({0, 0, 50})), 1);
    EXPECT_NEAR(test::SolidOf(cylinder)->GetExtents().Max().z, 150, 1e-6);
    // A solid takes no shear.
    host::Matrix3d shear;
    // One term off the diagonal adds y to x, which would no longer keep the cylinder's section a
    // circle; the call answers 0.
    shear(0, 1) = 1;
    EXPECT_EQ(transformElement(*cylinder, shear), 0);

    // The flange is a mesh, not a solid, so it is read back through its vertices. Its first vertex
    // lies at the origin and ends up at the translation itself.
    ElementEntity flange = makeDuctFlange(100, 100, 20);
    ASSERT_NE(flange, nullptr);
    EXPECT_EQ(transformElement(*flange, host::Matrix3d::Translation({1, 2, 3})), 1);
    EXPECT_TRUE(test::At(*test::MeshOf(flange), 0, 0).IsEqualTo({1, 2, 3}));
}

}  // namespace
}  // namespace kx3d
