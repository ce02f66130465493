// Connection points added to part blocks and edit bundles moved.
#include "tarvo/common/routines/edit_point_services.h"

#include "tarvo/duct/core/part_queries.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

using namespace tarvo::routeedit;

class EditPointServicesTest : public tarvo::testing::RouteDrawingTest {};

TEST_F(EditPointServicesTest, AConnectionPointAddedTwiceIsAddedOnce)
{
    // The block stands unturned at (100, 50) with one mark at (-10, 0), so world (100, 60) is (0,
    // 10) in the block.
    kxcomn_test::PartSpec spec{.name = L"RBT-001", .connectMarks = {{-10, 0, 0}}, .at = {100, 50, 0}};
    const host::ObjectId part = builder->Place(spec);
    host::Point3d world(100, 60, 0);
    AddConnectPointAtWorldPoint(part, world);
    EXPECT_TRUE(world.IsEqualTo({0, 10, 0})) << "the caller's point is in block coordinates now";
    const std::vector<host::Point3d> once = ConnectPointsOfPart(part);
    ASSERT_EQ(once.size(), 2u);
    EXPECT_TRUE(once[1].IsEqualTo({100, 60, 0}));

    // Both points are marks already, the first from the call above and the second from the spec. A
    // repeat returns 0 and the count stays at two.
    EXPECT_EQ(AddConnectPointInBlock(part, {0, 10, 0}), 0);
    EXPECT_EQ(AddConnectPointInBlock(part, {-10, 0, 0}), 0);
    EXPECT_EQ(ConnectPointsOfPart(part).size(), 2u);

    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    const host::ObjectId line =
        space->AppendEntity(std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 0, 0)))
            .value();
    // The space is closed first, so no write-open handle on it is held while the service runs.
    space.Close();
    // An entity that is no block reference gives -1, which keeps it apart from the 0 of a repeated
    // point.
    EXPECT_EQ(AddConnectPointInBlock(line, {0, 0, 0}), -1);
}

TEST_F(EditPointServicesTest, BundleMovesWhatItsFlagsTake)
{
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    const host::ObjectId line =
        space->AppendEntity(std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 0, 0)))
            .value();
    space.Close();
    std::vector<host::Point3d> first{{1, 1, 0}}, second{{2, 2, 0}};

    // A zero displacement changes nothing even with the three flags set, and the null id in the
    // list must be tolerated.
    TranslateEditBundle(kMoveEntities | kMoveFirstPoints | kMoveSecondPoints, {0, 0, 0},
                        {line, host::ObjectId()}, first, second);
    EXPECT_TRUE(first[0].IsEqualTo({1, 1, 0}));
    EXPECT_TRUE(host::OpenForRead<host::Line>(line)->StartPoint().value().IsEqualTo({0, 0, 0}));

    // Without kMoveFirstPoints the first list stays at (1, 1, 0), while the second goes from (2,
    // 2, 0) by (5, 0, 1) to (7, 2, 1).
    TranslateEditBundle(kMoveEntities | kMoveSecondPoints, {5, 0, 1}, {line, host::ObjectId()},
                        first, second);
    EXPECT_TRUE(host::OpenForRead<host::Line>(line)->StartPoint().value().IsEqualTo({5, 0, 1}));
    EXPECT_TRUE(first[0].IsEqualTo({1, 1, 0}));
    EXPECT_TRUE(second[0].IsEqualTo({7, 2, 1}));
}

}  // namespace
