// The cage hoop: its plan with the default sizes, the solid and its eight reference points, a
// bar too thin for a solid, and the symmetry about the ladder's middle.
#include "AddIn/Steel3D/cage_hoop.h"

#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/entities/opaque_entity.h"
#include "host/db/entity.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the hoop's plan geometry as plain numbers first, then the solid built from it in a test
// drawing. The first two tests call the shape function alone and need no drawing. The last two use
// the steel fixture's database and read back the solid's extents and the list of reference points.
// Expected values are worked out from the ladder width, bar thickness, leg length and clearance.
constexpr double kTol = 1e-3;

// Compares x and y only; z is left to the caller, as the hoop's plan is two-dimensional.
void ExpectNear(const host::Point3d& got, double x, double y)
{
    EXPECT_NEAR(got.x, x, kTol);
    EXPECT_NEAR(got.y, y, kTol);
}

using CageHoopTest = steel3d::test::SteelTest;

TEST(CageHoopShape, TheDefaultHoopMeetsItsLegsWhereTheArcsCrossTheLegFaces)
{
    // The radius is 500 / 2 + 100 = 350. The centre lies below the leg ends at y = -100 by
    // sqrt(350² - 250²) = 244.949, which gives y = -344.949.
    const CageHoopShape shape = Steel3D_CageHoopShape({250, 0, 0}, 500, 10, 100, 100);
    EXPECT_NEAR(shape.radius, 350, kTol);
    ExpectNear(shape.center, 250, -344.949);
    // The inner arc has radius 345 and the inner leg face stands at x = 5, 245 from the centre.
    // The crossing is sqrt(345² - 245²) = 242.899 above the centre, so y = -102.050. The outer
    // pair, 355 and 255, gives -97.967.
    ExpectNear(shape.innerLeft, 5, -102.050);
    ExpectNear(shape.outerLeft, -5, -97.967);
    EXPECT_NEAR(shape.innerStartDeg, 135.247, kTol);
    EXPECT_NEAR(180 - shape.innerStartDeg, 44.753, kTol);
    EXPECT_NEAR(shape.outerStartDeg, 135.915, kTol);
    EXPECT_NEAR(180 - shape.outerStartDeg, 44.085, kTol);
    // The closing point repeats the first, so index 106 equals index 0. Indices 3 to 53 hold the
    // inner arc in 50 steps; a change in the step count moves these fixed indices.
    ASSERT_EQ(shape.outline.size(), 107u);
    ExpectNear(shape.outline.back(), shape.outline.front().x, shape.outline.front().y);
    ExpectNear(shape.outline.front(), 505, -97.967);  // Ro
    ExpectNear(shape.outline[3], 495, -102.050);      // Ri
    ExpectNear(shape.outline[53], 5, -102.050);       // Li after the inner arc
}

TEST(CageHoopShape, ItStaysSymmetricAboutTheLaddersMiddleAndItsLegsMeetTheArcs)
{
    for (const double ladderWidth : {300.0, 500.0, 800.0}) {
        for (const double clearance : {50.0, 100.0, 250.0}) {
            SCOPED_TRACE(std::to_string(ladderWidth) + " / " + std::to_string(clearance));
            // A base off the origin shows that the shape follows it. With width 300 the inner left
            // face is at 120 - 150 + 5 = -25, and its mirror is at 2 * 120 + 25 = 265.
            const host::Point3d base(120, 40, 0);
            const CageHoopShape shape =
                Steel3D_CageHoopShape(base, ladderWidth, 10, 100, clearance);
            EXPECT_NEAR(shape.radius, ladderWidth / 2 + clearance, kTol);
            EXPECT_NEAR(shape.innerLeft.x, base.x - ladderWidth / 2 + 5, kTol);
            EXPECT_NEAR(
                std::hypot(shape.innerLeft.x - shape.center.x, shape.innerLeft.y - shape.center.y),
                shape.radius - 5, kTol);
            EXPECT_NEAR(
                std::hypot(shape.outerLeft.x - shape.center.x, shape.outerLeft.y - shape.center.y),
                shape.radius + 5, kTol);
            // Each point's mirror about x = base.x is a point of the outline.
            for (const host::Point3d& point : shape.outline) {
                // The nearest point is searched for because a point and its mirror sit at
                // different indices of the outline.
                double nearest = 1e9;
                for (const host::Point3d& other : shape.outline)
                    nearest = std::min(
                        nearest, std::hypot(other.x - (2 * base.x - point.x), other.y - point.y));
                EXPECT_LT(nearest, kTol) << point.x << ", " << point.y;
            }
        }
    }
}

TEST_F(CageHoopTest, TheDefaultHoopIsABarFromItsElevationWithItsEightReferencePoints)
{
    // The list starts with one foreign point so that the size of 9 below proves appending, not
    // replacing.
    std::vector<host::Point3d> references = {{1, 2, 3}};
    host::ObjectId id;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // The base's z of 77 must not show up anywhere: the solid starts at the separate elevation
        // 2985 and the reference points stay at z 0.
        id = Steel3D_MakeCageHoop({250, 0, 77}, 2985, 500, 10, 100, 100, 30, 41, &*space,
                                  references);
    }
    ASSERT_FALSE(id.IsNull());
    auto solid = host::OpenForRead<host::Solid3d>(id);
    ASSERT_TRUE(solid && solid->Model());
    const host::Extents3d box = solid->Model()->GetExtents();
    // The outer radius is 355, so x runs from 250 - 355 to 250 + 355. With arc steps of about 5.4
    // degrees a chord lies up to 355 * (1 - cos 2.7°) = 0.39 inside the circle, hence the wider
    // tolerance of 0.5.
    EXPECT_NEAR(box.Min().x, -105, 0.5);  // the faceting of the arc only
    EXPECT_NEAR(box.Max().x, 605, 0.5);
    EXPECT_NEAR(box.Min().y, -699.949, 0.5);
    EXPECT_NEAR(box.Max().y, 0, kTol);
    EXPECT_NEAR(box.Min().z, 2985, kTol);
    EXPECT_NEAR(box.Max().z, 3015, kTol);

    ASSERT_EQ(references.size(), 9u) << "appended after what the list held";
    // The first three points lie on the outer radius 355 and the fourth is the centre. The last
    // four run along the legs' middle lines at x = 0 and x = 500, not along their faces.
    const double want[8][2] = {{-105, -344.949}, {250, -699.949}, {605, -344.949}, {250, -344.949},
                               {0, -100},        {0, 0},          {500, 0},        {500, -100}};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(references[i + 1], want[i][0], want[i][1]);
        EXPECT_EQ(references[i + 1].z, 0);
    }
}

TEST_F(CageHoopTest, ABarThinnerThanHalfAUnitGivesNoSolidButStillItsReferences)
{
    std::vector<host::Point3d> references;
    // The bar height of 0.4 is too small for a solid. The block passed is null, so this path has
    // to fill in the references without using it.
    const host::ObjectId id =
        Steel3D_MakeCageHoop({250, 0, 0}, 0, 500, 10, 100, 100, 0.4, 41, nullptr, references);
    EXPECT_TRUE(id.IsNull());
    EXPECT_EQ(references.size(), 8u);
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    EXPECT_TRUE(space->EntityIds().empty());
}

}  // namespace
