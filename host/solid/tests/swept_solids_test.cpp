// A region swept along a vector: straight up, slanted (the volume the region's area times the
// vector's height across it), and the vectors it refuses.
#include "host/solid/swept_solids.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

SolidRegion SweptSquareAt(double z)
{
    auto region =
        SolidRegion::FromClosedChain({{0, 0, z}, {100, 0, z}, {100, 100, z}, {0, 100, z}});
    EXPECT_TRUE(region);
    return *region;
}

TEST(SweptSolids, TheRegionSweepsWhereItLiesAlongTheVector)
{
    struct Case {
        const char* what;
        Vector3d along;
        double volume;
        Point3d low, high;
    };
    const Case cases[] = {
        {"straight up", {0, 0, 50}, 100 * 100 * 50, {0, 0, 10}, {100, 100, 60}},
        {"straight down", {0, 0, -30}, 100 * 100 * 30, {0, 0, -20}, {100, 100, 10}},
        // A slanted sweep keeps the area times the height across the region.
        {"slanted", {200, 0, 40}, 100 * 100 * 40, {0, 0, 10}, {300, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto solid = SweepRegionAlong(SweptSquareAt(10), c.along);
        ASSERT_TRUE(solid);
        EXPECT_NEAR(solid->Volume(), c.volume, 1e-6 * c.volume);
        const Extents3d box = solid->GetExtents();
        EXPECT_NEAR(box.Min().x, c.low.x, 1e-6);
        EXPECT_NEAR(box.Min().z, c.low.z, 1e-6);
        EXPECT_NEAR(box.Max().x, c.high.x, 1e-6);
        EXPECT_NEAR(box.Max().y, c.high.y, 1e-6);
        EXPECT_NEAR(box.Max().z, c.high.z, 1e-6);
    }
}

TEST(SweptSolids, AZeroVectorOrOneInTheRegionsPlaneIsRefused)
{
    const Vector3d refused[] = {{0, 0, 0}, {100, 50, 0}, {NAN, 0, 1}};
    for (const Vector3d& along : refused) {
        auto solid = SweepRegionAlong(SweptSquareAt(0), along);
        ASSERT_FALSE(solid);
        EXPECT_EQ(solid.error().status, Status::InvalidInput);
    }
}

}  // namespace
}  // namespace host
