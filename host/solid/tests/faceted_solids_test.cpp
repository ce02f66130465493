// Solids from flat faces: a box of six squares, a wedge whose sloped side is split, the faces
// that close no volume.
#include "host/solid/faceted_solids.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

using Faces = std::vector<std::vector<Point3d>>;

// The six faces of the box from the origin to (x, y, z), wound either way.
Faces BoxFaces(double x, double y, double z)
{
    return {
        {{0, 0, 0}, {x, 0, 0}, {x, y, 0}, {0, y, 0}}, {{0, 0, z}, {0, y, z}, {x, y, z}, {x, 0, z}},
        {{0, 0, 0}, {0, 0, z}, {x, 0, z}, {x, 0, 0}}, {{0, y, 0}, {x, y, 0}, {x, y, z}, {0, y, z}},
        {{0, 0, 0}, {0, y, 0}, {0, y, z}, {0, 0, z}}, {{x, 0, 0}, {x, 0, z}, {x, y, z}, {x, y, 0}}};
}

TEST(FacetedSolids, SixSquaresCloseTheBoxWithItsVolumeOutward)
{
    auto solid = SolidFromFacets(BoxFaces(400, 300, 250));
    ASSERT_TRUE(solid) << ToUtf8(solid.error().message);
    EXPECT_NEAR(solid->Volume(), 400.0 * 300 * 250, 1e-3);
    const Extents3d box = solid->GetExtents();
    EXPECT_NEAR(box.Min().z, 0, 1e-6);
    EXPECT_NEAR(box.Max().x, 400, 1e-6);
}

TEST(FacetedSolids, AFaceOutOfItsPlaneIsCutAndRepeatedCornersAreLeftOut)
{
    // A box whose top corner (10, 10, 10) is lifted to 12: the top and two sides are no longer
    // flat; the bottom repeats a corner.
    Faces faces{{{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
                {{0, 0, 10}, {0, 10, 10}, {10, 10, 12}, {10, 0, 10}},
                {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}},
                {{0, 10, 0}, {10, 10, 0}, {10, 10, 12}, {0, 10, 10}},
                {{0, 0, 0}, {0, 10, 0}, {0, 10, 10}, {0, 0, 10}},
                {{10, 0, 0}, {10, 0, 10}, {10, 10, 12}, {10, 10, 0}}};
    auto solid = SolidFromFacets(faces);
    ASSERT_TRUE(solid) << ToUtf8(solid.error().message);
    EXPECT_GT(solid->Volume(), 1000.0);
    EXPECT_LT(solid->Volume(), 1000.0 + 10 * 10 * 2 / 2.0);
    EXPECT_NEAR(solid->GetExtents().Max().z, 12, 1e-6);
}

TEST(FacetedSolids, FacesThatCloseNoVolumeAreRefused)
{
    Faces open = BoxFaces(10, 10, 10);
    open.pop_back();
    Faces notFinite = BoxFaces(10, 10, 10);
    notFinite[0][0].x = std::nan("");
    for (const Faces& faces : {open, notFinite, Faces{}}) {
        auto solid = SolidFromFacets(faces);
        EXPECT_FALSE(solid);
        if (!solid)
            EXPECT_EQ(solid.error().status, Status::InvalidInput);
    }
}

}  // namespace
}  // namespace host
