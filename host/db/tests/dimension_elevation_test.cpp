// The elevation of a dimension: its plane's height along the normal, and moving every point of
// it into the plane at another height.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/tests/annotation_test_support.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using test::AppendTo;
using test::ExpectPointNear;

// With SetNormal giving the plane, each point moves along the normal alone. For the normal -Z and
// elevation 4 every point ends at world z -4; for the normal X and elevation -3 every point ends
// at world x -3.
TEST(DimensionElevation, MovesEveryPointIntoThePlaneAtTheHeight)
{
    struct Case {
        const char* name;
        Vector3d normal;
        double elevation;
    };
    const Case cases[] = {
        {"world plane", Vector3d::kZAxis, 2.5},
        {"seen from below", -Vector3d::kZAxis, 4.0},
        {"a side plane", Vector3d::kXAxis, -3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The points at different heights, as a caller sets them one by one.
        AlignedDimension dim(Point3d(0, 0, 3), Point3d(10, 0, 5), Point3d(5, 5, 0));
        ASSERT_EQ(dim.SetNormal(c.normal), Status::Ok);
        // A text position set by hand must move along with the defining points, and is still
        // reported as set by hand at the end.
        ASSERT_EQ(dim.SetTextPosition(Point3d(5, 7, 1)), Status::Ok);
        ASSERT_EQ(dim.SetElevation(c.elevation), Status::Ok);
        EXPECT_NEAR(dim.Elevation(), c.elevation, 1e-9);
        // In plane coordinates z is the height along the normal, so one comparison serves all
        // three normals.
        const Matrix3d toPlane = Matrix3d::WorldToPlane(c.normal);
        const Point3d before[] = {{0, 0, 3}, {10, 0, 5}, {5, 5, 0}, {5, 7, 1}};
        const Point3d after[] = {dim.XLine1Point(), dim.XLine2Point(), dim.DimLinePoint(),
                                 dim.TextPosition()};
        for (int i = 0; i < 4; ++i) {
            // Same place in the plane, the plane's height now the elevation.
            const Point3d was = toPlane * before[i];
            ExpectPointNear(toPlane * after[i], Point3d(was.x, was.y, c.elevation));
        }
        EXPECT_FALSE(dim.IsUsingDefaultTextPosition());
    }
}

TEST(DimensionElevation, RebuildsItsBlockAndNeedsWrite)
{
    Database db = Database::CreateDefault();
    const ObjectId id = AppendTo(db, db.ModelSpaceId(),
                                 std::make_unique<AlignedDimension>(
                                     Point3d(0, 0, 0), Point3d(100, 0, 0), Point3d(50, 20, 0)));
    ObjectId firstBlock;
    {
        // The write open ends with this scope, so the read open below meets a closed dimension.
        auto dim = db.OpenForWrite<AlignedDimension>(id);
        ASSERT_EQ(dim->RecomputeBlock(), Status::Ok);
        firstBlock = dim->DimBlockId();
        ASSERT_EQ(dim->SetElevation(7.0), Status::Ok);
        // A new block id shows that SetElevation rebuilt the block by itself; no second
        // RecomputeBlock is needed here.
        EXPECT_NE(dim->DimBlockId(), firstBlock);
        auto box = dim->GeomExtents();
        ASSERT_TRUE(box);
        // The normal is Z, so every part of the block lies flat at z 7 and the box has no height.
        EXPECT_NEAR(box->Min().z, 7.0, 1e-9);
        EXPECT_NEAR(box->Max().z, 7.0, 1e-9);
    }
    auto readOnly = db.OpenForRead<AlignedDimension>(id);
    ASSERT_TRUE(readOnly);
    // The const_cast gets past the compiler to reach the run-time check: an object open for read
    // refuses the change and keeps its elevation of 7.
    EXPECT_NE(const_cast<AlignedDimension&>(*readOnly).SetElevation(1.0), Status::Ok);
    EXPECT_NEAR(readOnly->Elevation(), 7.0, 1e-9);
}

}  // namespace
}  // namespace host
