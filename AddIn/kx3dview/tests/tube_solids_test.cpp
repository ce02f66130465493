// The duct shapes sampled as tube meshes handed out as solids: their volumes and heights, and
// the meshes of another form that stay meshes.
#include "AddIn/kx3dview/builders/tube_solids.h"

#include "AddIn/kx3dview/tests/builder_checks.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kx3d {
namespace {

const MeshSteps kSteps{32, 20, 5};

TEST(TubeSolids, ASampledDuctShapeIsTheSolidOfItsVolume)
{
    struct Case {
        const char* what;
        ElementEntity mesh;
        double volume;  // of the exact shape; the samples lie within 0.2% of it
        double top;
    };
    // A bend's volume is its section times the path of the section's centre in plan, a rise
    // shearing it without a change (Pappus); a hopper's the prismatoid's L / 6 (A1 + 4 Am + A2).
    Case cases[] = {
        {"a bend rising 50", makeCurveDuct({300, 200, 300, 200, 90, 50, 100}, kSteps),
         300.0 * 200 * 250 * std::numbers::pi / 2, 250},
        {"a hopper 400 x 300 to 300 x 200 over 500", makeHopper(400, 300, 300, 200, 500, 0, 0),
         500.0 / 6 * (400 * 300 + 4 * 350 * 250 + 300 * 200), 300},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(test::MeshOf(c.mesh), nullptr);
        const ElementEntity solid = AsTubeSolid(std::move(c.mesh));
        ASSERT_NE(test::SolidOf(solid), nullptr);
        EXPECT_NEAR(test::SolidOf(solid)->Volume(), c.volume, c.volume * 0.002);
        EXPECT_NEAR(test::SolidOf(solid)->GetExtents().Max().z, c.top, 1e-6);
    }
}

TEST(TubeSolids, AMeshClosedTheOtherWayStaysAMesh)
{
    ElementEntity dome = makeHalfSphere(100, 50, kSteps);
    ASSERT_NE(test::MeshOf(dome), nullptr);
    EXPECT_EQ(SolidOfTubeMesh(*test::MeshOf(dome)), nullptr);
    const ElementEntity kept = AsTubeSolid(std::move(dome));
    EXPECT_NE(test::MeshOf(kept), nullptr);
}

}  // namespace
}  // namespace kx3d
