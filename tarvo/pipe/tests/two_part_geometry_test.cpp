// The geometry between two parts' ports: which way a port faces, when two ports can be joined
// or need a crank, the direction a vertical port leaves in, and the vertices of the route with
// one bend, two bends at the bend position, the tail before the second port and the heights.
#include "tarvo/pipe/commands/two_part_geometry.h"

#include "connect_library_fixture.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <vector>

namespace tarvo::testing::two_part_geometry_test {
namespace {

constexpr double kRight = std::numbers::pi / 2;

TEST(PortDirections, AheadAxisCrankAndJoin)
{
    EXPECT_TRUE(PipeComn_IsAhead(0, {0, 0, 0}, {100, 0, 0}));
    EXPECT_FALSE(PipeComn_IsAhead(0, {0, 0, 0}, {-100, 0, 0}));
    EXPECT_FALSE(PipeComn_IsAhead(0, {0, 0, 0}, {0, 100, 0})) << "on the line is not ahead";

    EXPECT_TRUE(PipeComn_IsAxisAligned({0, 0, 0}, {100, 0, 0}));
    EXPECT_TRUE(PipeComn_IsAxisAligned({0, 0, 0}, {0, -100, 0}));
    EXPECT_FALSE(PipeComn_IsAxisAligned({0, 0, 0}, {100, 100, 0}));

    // Side by side, facing the same way: a crank; one in front of the other: none.
    EXPECT_TRUE(PipeComn_NeedsCrank(0, 0, {0, 0, 0}, {0, 1000, 0}, true));
    EXPECT_FALSE(PipeComn_NeedsCrank(0, std::numbers::pi, {0, 0, 0}, {1000, 500, 0}, true));
    EXPECT_FALSE(PipeComn_NeedsCrank(0, kRight, {0, 0, 0}, {0, 1000, 0}, false));

    EXPECT_TRUE(PipeComn_PortsCanJoin(0, std::numbers::pi, {0, 0, 0}, {1000, 500, 0}));
    EXPECT_TRUE(PipeComn_PortsCanJoin(0, kRight, {0, 0, 0}, {1000, -1000, 0}));
    EXPECT_FALSE(PipeComn_PortsCanJoin(0, -kRight, {0, 0, 0}, {1000, -1000, 0}));
}

TEST(PortDirections, AVerticalPortLeavesTowardTheOtherPortsLine)
{
    // The other port's line runs along y = 500: only the vertical through P meets it.
    EXPECT_NEAR(CPipeView_GetRiserLeaveDirection({0, 0, 0}, {1000, 500, 0}, std::numbers::pi),
                kRight, 1e-9);
    // A line along x = 1000: only the horizontal meets it.
    EXPECT_NEAR(CPipeView_GetRiserLeaveDirection({0, 0, 0}, {1000, 500, 0}, kRight), 0.0, 1e-9);
    // A diagonal through Q: both meet, the nearer to Q wins.
    EXPECT_NEAR(CPipeView_GetRiserLeaveDirection({0, 0, 0}, {1000, 200, 0}, std::numbers::pi / 4),
                0.0, 1e-9);
}

pipe::TwoPartEnds Ends(host::Point3d p2, double beta)
{
    pipe::TwoPartEnds ends;
    ends.p1 = {0, 0, 0};
    ends.alphaRad = 0;
    ends.p2 = p2;
    ends.betaRad = beta;
    ends.startSize = 50;
    ends.startHeight = 2500;
    ends.endHeight = 3000;
    return ends;
}

void ExpectVertices(const std::vector<host::Point3d>& actual,
                    const std::vector<host::Point3d>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-6);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-6);
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-6);
    }
}

TEST(PlanTwoPartRoute, PortLinesMeetingAheadOfBothGiveOneBendAndTheTail)
{
    const auto never = [](const host::Point3d&) -> std::optional<host::Point3d> {
        ADD_FAILURE() << "no bend position is asked for one bend";
        return std::nullopt;
    };
    pipe::TwoPartPlan plan = pipe::PlanTwoPartRoute(Ends({2000, 1000, 0}, -kRight), never);
    EXPECT_EQ(plan.status, 0);
    ExpectVertices(plan.vertices, {{0, 0, 2500}, {2000, 0, 2500}, {2000, 700, 3000},
                                   {2000, 1000, 3000}});
    // A last segment shorter than 300: the tail at its middle.
    plan = pipe::PlanTwoPartRoute(Ends({2000, 200, 0}, -kRight), never);
    ExpectVertices(plan.vertices, {{0, 0, 2500}, {2000, 0, 2500}, {2000, 100, 3000},
                                   {2000, 200, 3000}});
    // A meeting behind the second port is no bend: the bend position is asked.
    bool asked = false;
    plan = pipe::PlanTwoPartRoute(Ends({2000, 1000, 0}, kRight), [&](const host::Point3d& at) {
        asked = true;
        return std::optional<host::Point3d>(at);
    });
    EXPECT_TRUE(asked);
}

TEST(PlanTwoPartRoute, SideBySidePortsBendFivePortSizesOutUnlessAPointIsGiven)
{
    host::Point3d offered{};
    const auto enter = [&](const host::Point3d& at) {
        offered = at;
        return std::optional<host::Point3d>(at);
    };
    pipe::TwoPartPlan plan = pipe::PlanTwoPartRoute(Ends({0, 1000, 0}, 0), enter);
    EXPECT_EQ(plan.status, 0);
    EXPECT_NEAR(offered.x, 250, 1e-9);
    EXPECT_NEAR(offered.y, 0, 1e-9);
    ExpectVertices(plan.vertices, {{0, 0, 2500}, {250, 0, 2500}, {250, 1000, 3000},
                                   {125, 1000, 3000}, {0, 1000, 3000}});
    // A picked bend position; after a swap by size the third vertex stays low too.
    pipe::TwoPartEnds swapped = Ends({0, 1000, 0}, 0);
    swapped.swappedBySize = true;
    plan = pipe::PlanTwoPartRoute(swapped, [](const host::Point3d&) {
        return std::optional<host::Point3d>(host::Point3d{800, 300, 0});
    });
    ExpectVertices(plan.vertices, {{0, 0, 2500}, {800, 0, 2500}, {800, 1000, 2500},
                                   {300, 1000, 3000}, {0, 1000, 3000}});
    // Escape at the bend position.
    plan = pipe::PlanTwoPartRoute(Ends({0, 1000, 0}, 0),
                                  [](const host::Point3d&) { return std::optional<host::Point3d>(); });
    EXPECT_EQ(plan.status, 1);
}

TEST(PlanTwoPartRoute, APieceAtTheEndIsReachedWhereThePortLineMeetsIt)
{
    pipe::TwoPartEnds ends = Ends({1000, 0, 0}, std::numbers::pi);
    ends.endIsPiece = true;
    ends.e1 = {1000, -500, 0};
    ends.e2 = {1000, 500, 0};
    ends.p2 = {1000, 300, 0};
    const pipe::TwoPartPlan plan = pipe::PlanTwoPartRoute(ends, nullptr);
    EXPECT_EQ(plan.status, 0);
    EXPECT_TRUE(plan.endsOnPiece);
    ExpectVertices(plan.vertices, {{0, 0, 2500}, {1000, 0, 2500}});
}

class PortRecordTest : public ConnectLibraryTest {};

TEST_F(PortRecordTest, ThePortRecordFallsBackToSppxAndDecidesWhichPortIsSmaller)
{
    const host::ObjectId equipment =
        builder->Fitting(L"RBRD", {50, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, L"01",
                         {{L"SSP1", L"80x80"}, {L"SPP2", L"P,,,,40,0"}, {L"SPPX", L"P,,,,65,0,D"}});
    EXPECT_EQ(CPipeView_GetPortRecord(equipment, L"SPP2"), L"P,,,,40,0");
    EXPECT_EQ(CPipeView_GetPortRecord(equipment, L"SPP1"), L"P,,,,65,0,D");
    const host::ObjectId other =
        builder->Fitting(L"RBRD", {1050, 0, 0}, {{1000, 0, 0}, {1100, 0, 0}}, L"01",
                         {{L"SSP1", L"50x50"}});
    // The second port's six-field record gives 40; its first port's SPPX 65; SSP1 gives 50.
    EXPECT_TRUE(CPipeView_FirstPortIsSmaller(equipment, other, {99, 0, 0}, {1000, 0, 0}));
    EXPECT_FALSE(CPipeView_FirstPortIsSmaller(equipment, other, {1, 0, 0}, {1000, 0, 0}));
    const host::ObjectId piece = Piece({0, 500, 0}, {1000, 500, 0}, L"2500");
    EXPECT_FALSE(CPipeView_FirstPortIsSmaller(piece, other, {500, 500, 0}, {1000, 0, 0}));
}

}  // namespace
}  // namespace tarvo::testing::two_part_geometry_test
