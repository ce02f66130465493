// The join of a drawn route to a route piece it crosses, with the sample fitting library: the
// join's fitting is committed into the route and the segment before it is cut back to it; with
// the equipment-riser box on, the route reaches an equipment port through a bend and a riser.
#include "tarvo/pipe/engine/segment_join.h"

#include "fitting_library_fixture.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "pipe_route_builder.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/preview_moves.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tarvo::testing {
namespace {

class SegmentJoinTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        builder.emplace(Db());
        ResetPipeDragState();
        data.drag = &drag;
        PipeDrag().m_height = 2500;
    }
    void TearDown() override
    {
        drag.RemoveAll(1);
        builder.reset();
        ResetPipeDragState();
        FittingLibraryTest::TearDown();
    }
    CDrag drag;
    dragdata data;
    std::optional<pipe::testing::PipeRouteBuilder> builder;
};

TEST_F(SegmentJoinTest, ACrossedPieceIsJoinedThroughACommittedFitting)
{
    const host::ObjectId segment = builder->Pipe({0, 0, 0}, {5000, 0, 0}, L"2500");
    const host::ObjectId crossing = builder->Pipe({5000, -2000, 0}, {5000, 2000, 0}, L"2500");
    host::ObjectIdList placed{segment};
    PipeDrag().m_endPartID = crossing;
    PipeDrag().m_endPickPoint = host::Point3d(5000, 1000, 0);
    EXPECT_EQ(PipeComn_JoinEndPart(&data, placed, palette.get(), {0, 0, 0}, {5000, 0, 0}), 1);
    EXPECT_TRUE(PipeDrag().m_endPartID.IsNull());
    ASSERT_GE(placed.size(), 3u);
    // The crossed piece is in the route (cut at the tee by the fitting's commit).
    EXPECT_EQ(std::count_if(placed.begin(), placed.end(),
                            [](host::ObjectId id) {
                                host::Point3d a;
                                host::Point3d b;
                                return RuleComn_rootPoint(id, a, b, false) == 0 &&
                                       std::fabs(a.x - 5000) < 1e-6 && std::fabs(b.x - 5000) < 1e-6;
                            }),
              2);
    const host::ObjectId fitting = placed.back();
    EXPECT_EQ(PipeComn_GetPartKind(fitting), 3) << "a tee";
    for (const host::ObjectId id : placed)
        EXPECT_FALSE(hostutil::HasXData(id, L"JOINTDIR"));
    (void)crossing;
    // The segment (rebuilt) ends at the tee's port short of the crossed piece's axis.
    const host::ObjectId first = placed.front();
    host::Point3d a;
    host::Point3d b;
    ASSERT_EQ(RuleComn_rootPoint(first, a, b, false), 0);
    EXPECT_LT(std::max(a.x, b.x), 5000.0 - 1.0);
    EXPECT_EQ(RuleComn_getGroupID(first, 1), RuleComn_getGroupID(fitting, 1));
}

TEST_F(SegmentJoinTest, ACrossingThatNeverMeetsThePieceJoinsNothing)
{
    const host::ObjectId segment = builder->Pipe({0, 0, 0}, {3000, 0, 0}, L"2500");
    const host::ObjectId parallel = builder->Pipe({0, 500, 0}, {3000, 500, 0}, L"2500");
    host::ObjectIdList placed{segment};
    PipeDrag().m_endPartID = parallel;
    EXPECT_EQ(PipeComn_JoinEndPart(&data, placed, palette.get(), {0, 0, 0}, {3000, 0, 0}), 1);
    EXPECT_TRUE(PipeDrag().m_endPartID.IsNull());
    EXPECT_EQ(placed, host::ObjectIdList{segment});
}

TEST_F(SegmentJoinTest, ARiserAfterALevelChangeEndBringsThePieceBeforeToThatEnd)
{
    // The piece stops short of the level-change end's port at 3000; the riser follows the end.
    const host::ObjectId piece = builder->Pipe({0, 0, 0}, {2900, 0, 0}, L"2500");
    const host::ObjectId levelEnd = builder->Fitting(
        L"RBRD", {3050, 0, 0}, {{3000, 0, 0}, {3100, 0, 0}}, L"01", {{L"S401", L"2500"}});
    const host::ObjectId riser = builder->Special({3150, 0, 0}, {{3100, 0, 0}, {3150, 0, 0}},
                                                  {{L"S401", L"2500"}});
    host::ObjectIdList placed{piece, levelEnd};
    PipeDrag().m_endPartID = riser;
    // Without a palette no fitting comes between the level-change end and the riser.
    EXPECT_EQ(PipeComn_JoinEndPart(&data, placed, nullptr, {3100, 0, 0}, {3150, 0, 0}), 1);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed.back(), riser);
    host::Point3d a;
    host::Point3d b;
    ASSERT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
    EXPECT_TRUE(a.IsEqualTo({0, 0, 0})) << a.x;
    EXPECT_TRUE(b.IsEqualTo({3000, 0, 0})) << b.x;
}

TEST_F(SegmentJoinTest, WithTheRiserBoxOnTheRouteReachesTheEquipmentPortThroughARiser)
{
    palette->m_strHeight = L"2500";
    struct Case {
        int riser;               // the equipment-riser box
        std::vector<int> kinds;  // the route's parts after the join
    };
    const Case cases[] = {
        {0, {1, 0}},        // level: the piece ends at the port
        {1, {1, 5, 7, 0}},  // the piece, a bend down, the riser symbol, the equipment
        {2, {1, 5, 7, 0}},
    };
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.riser);
        reads.riser = c.riser;
        const host::ObjectId segment = builder->Pipe({0, y, 0}, {5000, y, 0}, L"2500");
        const host::ObjectId equipment =
            builder->Fitting(L"KK-100", {5100, y, 0}, {{5000, y, 0}}, nullptr,
                             {{L"S401", L"1000"}, {L"SPP1", L"P,-,,,40,0,E"}});
        host::ObjectIdList placed{segment};
        PipeDrag().m_endPartID = equipment;
        EXPECT_EQ(PipeComn_JoinEndPart(&data, placed, palette.get(), {0, y, 0}, {5000, y, 0}),
                  1);
        EXPECT_TRUE(PipeDrag().m_endPartID.IsNull());
        std::vector<int> kinds;
        for (const host::ObjectId id : placed)
            kinds.push_back(PipeComn_GetPartKind(id));
        ASSERT_EQ(kinds, c.kinds);
        ASSERT_EQ(placed.back(), equipment);
        if (c.riser == 0) {
            y += 1000.0;
            continue;
        }
        const host::ObjectId piece = placed[0];
        const host::ObjectId bend = placed[1];
        const host::ObjectId riser = placed[2];
        EXPECT_TRUE(pipe::PartNameOfId(bend).starts_with(L"RBSLU")) << "the route drops to it";
        // The piece runs into the bend; the riser stands at the port.
        host::Point3d a;
        host::Point3d b;
        ASSERT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
        std::vector<host::Point3d> bendPorts;
        host::ObjectId read = bend;
        ASSERT_EQ(KxComn_GetConnectPoint(read, bendPorts, L"_KX_CONNECT", nullptr), 0);
        EXPECT_TRUE(std::any_of(bendPorts.begin(), bendPorts.end(),
                                [&b](const host::Point3d& p) { return p.DistanceTo(b) < 1e-6; }));
        if (auto reference = host::OpenForRead<host::BlockReference>(riser))
            EXPECT_LT(reference->Position().DistanceTo({5000, y, 0}), 1e-6);
        const host::ObjectId group = RuleComn_getGroupID(piece, 1);
        ASSERT_FALSE(group.IsNull());
        EXPECT_EQ(RuleComn_getGroupID(bend, 1), group);
        EXPECT_EQ(RuleComn_getGroupID(riser, 1), group) << "one route group";
        y += 1000.0;
    }
}

}  // namespace
}  // namespace tarvo::testing
