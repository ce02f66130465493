// The half-circle bend symbol block: its arc, hidden outline and ticks, connection points and
// base point, the normalised start angle, the fitting scale, and fresh names for each block.
#include "tarvo/routeedit/edit/rebuild/half_circle_bend.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace tarvo::testing {
namespace {

// Each test builds a half-circle block from a radius, a start angle and two end points, then reads
// back the geometry, the reference and the moved ends. The block's origin lies on the middle of
// the arc, not at its centre, so expected positions are shifted by that offset. The fitting scale
// is a global that the block maker reads, so it is set back to 0 after each test to keep it out of
// the next one.
class HalfCircleBendTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        routeedit::FittingRebuildScale = 0.0;
        RouteDrawingTest::TearDown();
    }
};

host::Point3d BendAt(double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return {radius * std::cos(radians), radius * std::sin(radians), 0.0};
}

TEST_F(HalfCircleBendTest, TheArcRunsHalfWayRoundFromTheNormalisedStartAndPeaksAtTheBase)
{
    host::BlockReference* made = nullptr;
    host::Point3d end1(100, 0, 0), end2(-100, 0, 0);
    // The start angle 370 is brought down to 10, so the arc runs from 10 to 190 degrees. The end
    // points are passed by reference and come back moved by the insertion point: (100,0) becomes
    // (1100,500).
    ASSERT_EQ(MakeHalfCircleBendBlock(&made, {1000, 500, 0}, 100, 370, end1, end2), 0);
    ASSERT_NE(made, nullptr);
    // The reference is not in the drawing, so the caller owns it and has to free it.
    std::unique_ptr<host::BlockReference> reference(made);
    EXPECT_TRUE(reference->Id().IsNull()) << "not in the drawing";
    EXPECT_LT(reference->Position().DistanceTo({1000, 500, 0}), 1e-9);
    EXPECT_LT(end1.DistanceTo({1100, 500, 0}), 1e-9);
    EXPECT_LT(end2.DistanceTo({900, 500, 0}), 1e-9);

    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->Name().starts_with(L"RBL-"));
    // The middle of the arc is at 10 + 90 = 100 degrees. Putting that point at the origin moves
    // the centre to about (17.36, -98.48).
    const host::Vector3d toBase = host::Point3d(0, 0, 0) - BendAt(100, 100);
    std::vector<double> radii;
    std::vector<host::Point3d> connections;
    for (const host::ObjectId id : block->EntityIds()) {
        if (auto arc = host::OpenForRead<host::Arc>(id)) {
            radii.push_back(arc->Radius());
            EXPECT_LT(arc->Center().DistanceTo(host::Point3d(0, 0, 0) + toBase), 1e-9);
            EXPECT_NEAR(arc->StartAngleRad(), 10 * std::numbers::pi / 180, 1e-9);
            EXPECT_NEAR(arc->EndAngleRad(), 190 * std::numbers::pi / 180, 1e-9);
        } else if (auto point = host::OpenForRead<host::PointEntity>(id)) {
            EXPECT_EQ(point->Layer(), KXCONECT_LAYER);
            connections.push_back(point->Position());
        }
    }
    // The visible arc comes first, followed by the hidden ones 0.05 inside and outside it. The
    // comparison also fixes the order in which they were added.
    EXPECT_EQ(radii, (std::vector<double>{100, 99.95, 100.05}));
    ASSERT_EQ(connections.size(), 2u);
    EXPECT_LT(connections[0].DistanceTo(BendAt(100, 10) + toBase), 1e-9);
    EXPECT_LT(connections[1].DistanceTo(BendAt(100, 190) + toBase), 1e-9);
}

TEST_F(HalfCircleBendTest, ATinyRadiusTheFittingScaleAndASecondBlock)
{
    host::BlockReference* first = nullptr;
    host::Point3d a(0.05, 0, 0), b(-0.05, 0, 0);
    ASSERT_EQ(MakeHalfCircleBendBlock(&first, {0, 0, 0}, 0.05, 0, a, b), 0);
    std::unique_ptr<host::BlockReference> one(first);
    // Starting at 1.0, above the three radii expected here, makes the check fail if no arc can be
    // read.
    double smallest = 1.0;
    if (auto block = host::OpenForRead<host::BlockRecord>(one->BlockRecordId()))
        for (const host::ObjectId id : block->EntityIds())
            if (auto arc = host::OpenForRead<host::Arc>(id))
                smallest = std::min(smallest, arc->Radius());
    // The inner radius is 0.05 - 0.05 = 0, the lowest value the inner arc may take.
    EXPECT_EQ(smallest, 0.0) << "the inner hidden arc";

    routeedit::FittingRebuildScale = 2.0;
    host::BlockReference* second = nullptr;
    host::Point3d c(100, 0, 0), d(-100, 0, 0);
    ASSERT_EQ(MakeHalfCircleBendBlock(&second, {10, 20, 0}, 100, 0, c, d), 0);
    std::unique_ptr<host::BlockReference> two(second);
    EXPECT_NE(two->BlockRecordId(), one->BlockRecordId()) << "a block of its own";
    EXPECT_EQ(two->ScaleFactors().sx, 2.0);
    // The end offsets are scaled before the insertion point is added: 10 + 2 × 100 = 210, and 10 -
    // 200 = -190 for the other end.
    EXPECT_LT(c.DistanceTo({210, 20, 0}), 1e-9);
    EXPECT_LT(d.DistanceTo({-190, 20, 0}), 1e-9);
}

}  // namespace
}  // namespace tarvo::testing
