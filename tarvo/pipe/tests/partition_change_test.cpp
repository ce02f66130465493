// The partition change: the straight run found from a piece through its joints, stopping at a
// turn, and at a branch trying only the first piece met; the source piece moved with its joint
// before or after the destination; a destination
// outside the run refused; the run laid end to end again from its start.
#include "tarvo/pipe/commands/partition_change.h"

#include "connect_library_fixture.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::testing::partition_change_test {
namespace {

// A divided run along y = 0: P1 0-1000, joint J1 at 1000, P2 1000-2000, J2 at 2000, P3
// 2000-3000, the joints point-like (both ports at the division point).
class PartitionChangeTest : public ConnectLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ConnectLibraryTest::SetUp());
        p1 = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
        j1 = Joint(1000);
        p2 = Piece({1000, 0, 0}, {2000, 0, 0}, L"2500");
        j2 = Joint(2000);
        p3 = Piece({2000, 0, 0}, {3000, 0, 0}, L"2500");
    }
    host::ObjectId Joint(double x)
    {
        return builder->Fitting(L"RBM", {x, 0, 0}, {{x, 0, 0}, {x, 0, 0}}, L"01",
                                {{L"S401", L"2500"}});
    }
    static double X(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position().x : -1;
    }
    void Pick(host::Point3d at) { host::InputQueue::Get().Push(host::PickAtPoint{at, 1.0}); }

    host::ObjectId p1, j1, p2, j2, p3;
};

TEST_F(PartitionChangeTest, TheRunRunsThroughTheJointsAndStopsAtATurn)
{
    const host::ObjectId turn = Piece({3000, 0, 0}, {3000, 1000, 0}, L"2500");
    host::ObjectIdList forward;
    PipeComn_CollectStraightRun(forward, false, {1000, 0, 0}, p1);
    EXPECT_EQ(forward, (host::ObjectIdList{j1, p2, j2, p3}));
    EXPECT_FALSE(std::find(forward.begin(), forward.end(), turn) != forward.end());
    host::ObjectIdList back;
    PipeComn_CollectStraightRun(back, true, {2000, 0, 0}, p3);
    EXPECT_EQ(back, (host::ObjectIdList{j2, p2, j1, p1}));
}

TEST_F(PartitionChangeTest, DirectionsEitherSideOfZeroDegreesStopTheRun)
{
    // A piece running at 359.9 degrees ends at a joint where one at 0.05 degrees goes on.
    const double down = -0.1 * std::numbers::pi / 180.0, up = 0.05 * std::numbers::pi / 180.0;
    const host::Point3d a{0, 3000, 0};
    const host::Point3d b{a.x + 1000 * std::cos(down), a.y + 1000 * std::sin(down), 0};
    const host::ObjectId first = Piece(a, b, L"2500");
    (void)builder->Fitting(L"RBM", b, {b, b}, L"01", {{L"S401", L"2500"}});
    const host::Point3d c{b.x + 1000 * std::cos(up), b.y + 1000 * std::sin(up), 0};
    (void)Piece(b, c, L"2500");
    host::ObjectIdList forward;
    PipeComn_CollectStraightRun(forward, false, b, first);
    EXPECT_TRUE(forward.empty()) << "the joint is not taken either when the run stops";
}

// At a joint with a branch only the first piece met there is tried: a branch met before the
// straight piece ends the run, one met after it is passed over (and taken along as a part at the
// joint).
TEST_F(PartitionChangeTest, AtABranchOnlyTheFirstPieceMetIsTried)
{
    struct Case {
        const char* name;
        bool branchFirst;
    };
    for (const Case& c :
         {Case{"branch met first", true}, Case{"straight piece met first", false}}) {
        SCOPED_TRACE(c.name);
        const double y = c.branchFirst ? 10000 : 20000;
        const host::ObjectId start = Piece({0, y, 0}, {1000, y, 0}, L"2500");
        const host::ObjectId joint = builder->Fitting(L"RBM", {1000, y, 0},
                                                      {{1000, y, 0}, {1000, y, 0}}, L"01",
                                                      {{L"S401", L"2500"}});
        host::ObjectId branch, straight;
        if (c.branchFirst) {
            straight = Piece({1000, y, 0}, {2000, y, 0}, L"2500");
            branch = Piece({1000, y, 0}, {1000, y + 1000, 0}, L"2500");
        } else {
            branch = Piece({1000, y, 0}, {1000, y + 1000, 0}, L"2500");
            straight = Piece({1000, y, 0}, {2000, y, 0}, L"2500");
        }
        // The pieces in the order the route group gives them at the joint.
        host::ObjectIdList met;
        ASSERT_EQ(RuleComn_getGroupRootIDs(host::Point3d{1000, y, 0}, start, met, 0,
                                           kxcomn::route::kPipeRouteKind),
                  0);
        const auto firstPiece = std::find_if(met.begin(), met.end(), [&](host::ObjectId id) {
            return id == branch || id == straight;
        });
        ASSERT_NE(firstPiece, met.end());
        ASSERT_EQ(*firstPiece, c.branchFirst ? branch : straight);
        host::ObjectIdList forward;
        PipeComn_CollectStraightRun(forward, false, {1000, y, 0}, start);
        if (c.branchFirst) {
            EXPECT_TRUE(forward.empty());
        } else {
            // The parts at the joint go along before the piece the run goes on with.
            ASSERT_EQ(forward.size(), 3u);
            EXPECT_EQ(forward.back(), straight);
            EXPECT_NE(std::find(forward.begin(), forward.end(), joint), forward.end());
            EXPECT_NE(std::find(forward.begin(), forward.end(), branch), forward.end());
        }
    }
}

TEST_F(PartitionChangeTest, TheSourceMovesWithItsJointBeforeOrAfterTheDestination)
{
    // The source P2: back P1 J1, forward J2 P3; its joint is J1.
    host::ObjectIdList back{p1, j1}, forward{j2, p3};
    ASSERT_TRUE(pipe::MoveInRun(back, forward, p2, p3, false));
    EXPECT_EQ(back, host::ObjectIdList{p1});
    EXPECT_EQ(forward, (host::ObjectIdList{j2, p3, j1, p2}));
    back = {p1, j1};
    forward = {j2, p3};
    ASSERT_TRUE(pipe::MoveInRun(back, forward, p2, p1, true));
    EXPECT_EQ(back, (host::ObjectIdList{p2, j1, p1}));
    EXPECT_EQ(forward, (host::ObjectIdList{j2, p3}));
    // At the run's start the source takes the joint at its second end along.
    back = {};
    forward = {j1, p2, j2, p3};
    ASSERT_TRUE(pipe::MoveInRun(back, forward, p1, p3, false));
    EXPECT_EQ(forward, (host::ObjectIdList{p2, j2, p3, j1, p1}));
    // A destination outside both chains changes nothing.
    back = {p1, j1};
    forward = {j2, p3};
    EXPECT_FALSE(pipe::MoveInRun(back, forward, p2, host::ObjectId{}, true));
    EXPECT_EQ(back, (host::ObjectIdList{p1, j1}));
    EXPECT_EQ(forward, (host::ObjectIdList{j2, p3}));
}

TEST_F(PartitionChangeTest, TheCommandLaysTheRunAgainFromItsStart)
{
    const host::ObjectId apart = Piece({0, 5000, 0}, {1000, 5000, 0}, L"2500");
    // P1 picked, then a piece outside the run (refused), then P3 near its second end.
    Pick({500, 0, 0});
    Pick({500, 5000, 0});
    Pick({2900, 0, 0});
    pipe::PipeView_PartitionChange();
    // The run is P2 J2 P3 J1 P1 from 0.
    EXPECT_NEAR(X(p2), 0, 0.01);
    EXPECT_NEAR(X(j2), 1000, 0.01);
    EXPECT_NEAR(X(p3), 1000, 0.01);
    EXPECT_NEAR(X(j1), 2000, 0.01);
    EXPECT_NEAR(X(p1), 2000, 0.01);
    EXPECT_NEAR(X(apart), 0, 0.01) << "the piece outside the run stays";
}

TEST_F(PartitionChangeTest, EscapeAtTheDestinationChangesNothing)
{
    Pick({1500, 0, 0});
    host::InputQueue::Get().Push(host::EscapeKey{});
    pipe::PipeView_PartitionChange();
    EXPECT_NEAR(X(p1), 0, 0.01);
    EXPECT_NEAR(X(p2), 1000, 0.01);
    EXPECT_NEAR(X(p3), 2000, 0.01);
}

}  // namespace
}  // namespace tarvo::testing::partition_change_test
