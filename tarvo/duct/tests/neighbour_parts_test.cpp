// Neighbours of the builder's duct run parts, the outline edge toward a point, the angle of a
// part seen from a piece and the in-line test.
#include "tarvo/duct/core/neighbour_parts.h"

#include "duct_run_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

using tarvo::testing::DuctRunTest;

class NeighbourPartsTest : public DuctRunTest {
protected:
    void SetUp() override
    {
        DuctRunTest::SetUp();
        // The first piece's outline, 400 wide along its 1500 length.
        duct->AddOutline(run.piece1, {{{0, -200, 0}, {1500, -200, 0}},
                                      {{1500, -200, 0}, {1500, 200, 0}},
                                      {{1500, 200, 0}, {0, 200, 0}},
                                      {{0, 200, 0}, {0, -200, 0}}});
    }
};

TEST_F(NeighbourPartsTest, ConnectedMembersOfTheGroup)
{
    host::ObjectIdList members{run.fan};
    EXPECT_EQ(DuctCore_GetConnectedMembers(run.group, run.elbow, members), 0);
    EXPECT_EQ(members, (host::ObjectIdList{run.piece1, run.piece2}));
    EXPECT_EQ(DuctCore_GetConnectedMembers(run.group, run.tee, members), 0);
    EXPECT_EQ(members, (host::ObjectIdList{run.piece2, run.branch}));
}

TEST_F(NeighbourPartsTest, OrderPutsANeighbourAlongTheDoubleLineAngleFirst)
{
    host::ObjectIdList neighbours{run.fan};
    // The elbow runs at 0 degrees; its second neighbour runs at 90: group order.
    DuctCore_OrderNeighbours(run.elbow, neighbours);
    EXPECT_EQ(neighbours, (host::ObjectIdList{run.piece1, run.piece2}));
    // The tee at 90 degrees: the branch (180) is not along it.
    DuctCore_OrderNeighbours(run.tee, neighbours);
    EXPECT_EQ(neighbours, (host::ObjectIdList{run.piece2, run.branch}));
    // Turned to 0 degrees, the branch lies along the tee's opposite direction and comes first.
    duct->SetDuctPara(run.tee, {L"角T管", L"VsNo:1", L"複線角度:0"});
    DuctCore_OrderNeighbours(run.tee, neighbours);
    EXPECT_EQ(neighbours, (host::ObjectIdList{run.branch, run.piece2}));
    // One neighbour, and none for a part outside any group.
    DuctCore_OrderNeighbours(run.fan, neighbours);
    EXPECT_EQ(neighbours, (host::ObjectIdList{run.piece1}));
    const host::ObjectId alone = builder->PartAt(L"RBL-N01", {0, 9000, 0}, {{0, 9000, 0}}, 1);
    DuctCore_OrderNeighbours(alone, neighbours);
    EXPECT_TRUE(neighbours.empty());
}

TEST_F(NeighbourPartsTest, HiddenEdgeAngleTowardATarget)
{
    double angle = -1;
    // Straight up from the elbow's position: its top edge, drawn from right to left.
    EXPECT_EQ(DuctCore_GetHiddenEdgeAngle(run.elbow, {}, {2200, 1000, 0}, angle), 0);
    EXPECT_NEAR(angle, 180.0, 1e-9);
    EXPECT_EQ(DuctCore_GetHiddenEdgeAngle(run.elbow, {}, {2200, -1000, 0}, angle), 0);
    EXPECT_NEAR(angle, 0.0, 1e-9);
    // A second line crossed nearer the target wins.
    duct->AddOutline(run.elbow, {{{300, 500, 0}, {300, 900, 0}}, {{-300, 500, 0}, {300, 600, 0}}});
    EXPECT_EQ(DuctCore_GetHiddenEdgeAngle(run.elbow, {}, {2200, 1000, 0}, angle), 0);
    EXPECT_NEAR(angle, 9.462322208, 1e-6);  // atan(100 / 600)
    // A target inside the outline crosses nothing.
    angle = -1;
    EXPECT_EQ(DuctCore_GetHiddenEdgeAngle(run.elbow, {}, {2250, 50, 0}, angle), 1);
    EXPECT_EQ(angle, 0.0);
    host::ObjectId line;
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{}, host::Point3d{1, 0, 0}));
    }
    EXPECT_EQ(DuctCore_GetHiddenEdgeAngle(line, {}, {1, 1, 0}, angle), -1);
}

TEST_F(NeighbourPartsTest, PartAngleFromRouteAndInLine)
{
    // From the piece's position toward the elbow's far port (2200,200): the piece's far end.
    EXPECT_NEAR(DuctCore_GetPartAngleFromRoute(run.piece1, run.elbow), 90.0, 1e-9);
    // The second piece (90) meets the first piece (0) square and runs along that angle.
    EXPECT_EQ(DuctCore_IsPartInLine(run.piece1, run.elbow, run.piece2), 1);
    // The branch (180) is square to it but not along 90 or 270.
    EXPECT_EQ(DuctCore_IsPartInLine(run.piece1, run.elbow, run.branch), 0);
    // A part at 45 degrees is never in line.
    const host::ObjectId slant = builder->Piece(L"RT-N02", {0, 5000, 0}, {100, 5100, 0}, 2);
    EXPECT_EQ(DuctCore_IsPartInLine(run.piece1, run.elbow, slant), 0);
    // A piece without outline sees every part at 0.
    EXPECT_EQ(DuctCore_GetPartAngleFromRoute(run.piece2, run.tee), 0.0);
}

}  // namespace
