// The two-part connection's ends read from the picked parts: the order, the ports and their
// directions, sizes, heights and codes from the port records, the refusal of ports that cannot
// be joined, a route piece as the end, and the automatic points of the vertices.
#include "tarvo/pipe/commands/parts_connect.h"

#include "tarvo/pipe/palette/pipe_palette_owner.h"

#include "connect_library_fixture.h"

#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tarvo::testing::parts_connect_test {
namespace {

// In a route vertex z carries the height, so it is held to the same tolerance as x and y; the plan
// point of an end has z 0.
void ExpectPoint(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.z, expected.z, 1e-6);
}

class PartsConnectTest : public ConnectLibraryTest {
protected:
    // Equipment at `at` with one port at `port`, its S401 height and its SPP1 record.
    host::ObjectId Equipment(host::Point3d at, host::Point3d port, const wchar_t* height,
                             const wchar_t* record)
    {
        // The port is given in drawing coordinates, not relative to the part: a part at 1000,1100
        // with its port at 1000,1000 faces -y. In the SPP1 record the fifth field is the size, the
        // sixth an offset added to the S401 height and the seventh the code. SSP1 is 65x65
        // throughout, so a size of 50 or 40 in a result has to come from SPP1.
        return builder->Fitting(L"KK-001", at, {port}, L"01",
                                {{L"S401", height}, {L"SSP1", L"65x65"}, {L"SPP1", record}});
    }
};

TEST_F(PartsConnectTest, PortLinesMeetingAheadOfBothGiveOneBendWithTheTailAndBothHeights)
{
    pipe::PickedPartPair picked;
    picked.first = Equipment({0, 0, 0}, {100, 0, 0}, L"2500", L"P,,,,50,0,D");
    picked.second = Equipment({1000, 1100, 0}, {1000, 1000, 0}, L"3000", L"P,,,,50,100,D");
    // Both picks lie 10 away from their ports, yet the route is expected to begin and end exactly
    // on the ports: the position comes from the part, not from the cursor.
    picked.firstPick = {90, 0, 0};
    picked.secondPick = {1000, 1010, 0};
    pipe::TwoPartConnection connection;
    ASSERT_EQ(pipe::ReadTwoPartConnection(picked, connection), 0);
    // With both ports of size 50 there is nothing to exchange, and the part picked first stays the
    // start.
    EXPECT_EQ(connection.start, picked.first);
    EXPECT_EQ(connection.startSize, L"50");
    EXPECT_EQ(connection.startCode, L"D");
    EXPECT_NEAR(connection.ends.alphaRad, 0.0, 1e-9);
    // Checked through cosine and sine so that -90 and 270 degrees both pass as the direction -y.
    EXPECT_NEAR(std::cos(connection.ends.betaRad), 0.0, 1e-9);
    EXPECT_NEAR(std::sin(connection.ends.betaRad), -1.0, 1e-9);
    const pipe::TwoPartPlan plan = pipe::PlanTwoPartRoute(connection.ends, nullptr);
    ASSERT_EQ(plan.status, 0);
    ASSERT_EQ(plan.vertices.size(), 4u);
    ExpectPoint(plan.vertices[0], {100, 0, 2500});
    // The port lines y = 0 and x = 1000 cross at 1000,0, ahead of both ports. The bend there still
    // has the start's height.
    ExpectPoint(plan.vertices[1], {1000, 0, 2500});
    // The tail point, 300 before the second port, is already at the end's height, 3000 + 100 =
    // 3100. The change of height therefore falls between the bend and the tail, and the last
    // stretch into the port is level.
    ExpectPoint(plan.vertices[2], {1000, 700, 3100});
    ExpectPoint(plan.vertices[3], {1000, 1000, 3100});
}

TEST_F(PartsConnectTest, TheLargerPortGoesFirstAndAVerticalPortRisesThreeSizes)
{
    pipe::PickedPartPair picked;
    picked.first = Equipment({1000, 1100, 0}, {1000, 1000, 0}, L"3000", L"P,,,,40,-10,E");
    picked.second = Equipment({0, 0, 0}, {100, 0, 0}, L"2500", L"P,,,,50,0,D");
    picked.firstPick = {1000, 1000, 0};
    picked.secondPick = {100, 0, 0};
    pipe::TwoPartConnection connection;
    ASSERT_EQ(pipe::ReadTwoPartConnection(picked, connection), 0);
    EXPECT_EQ(connection.start, picked.second) << "the 40 port was picked first";
    // Size 50 against 40 exchanges the picks, so the end's values below belong to the part picked
    // first: code E, size 40 and 2990 - 3 * 40 = 2870 as the height.
    EXPECT_TRUE(connection.ends.swappedBySize);
    EXPECT_EQ(connection.endCode, L"E");
    EXPECT_EQ(connection.endSize, L"40");
    // 3000 - 10, lowered by three sizes for the negative offset.
    EXPECT_NEAR(connection.ends.endHeight, 2870.0, 1e-9);
    EXPECT_TRUE(connection.ends.vertical);
}

TEST_F(PartsConnectTest, PortsThatCannotBeJoinedAreRefused)
{
    pipe::PickedPartPair picked;
    picked.first = Equipment({0, 0, 0}, {100, 0, 0}, L"2500", L"P,,,,50,0,D");
    // This port looks along x = -1000 towards -y, and its line meets y = 0 at -1000,0. That is
    // behind the first port, which faces +x from 100,0, so reading the pair already fails and no
    // route is planned.
    picked.second = Equipment({-1000, 1000, 0}, {-1000, 900, 0}, L"2500", L"P,,,,50,0,D");
    picked.firstPick = {100, 0, 0};
    picked.secondPick = {-1000, 900, 0};
    pipe::TwoPartConnection connection;
    EXPECT_EQ(pipe::ReadTwoPartConnection(picked, connection), -1);
}

TEST_F(PartsConnectTest, ARoutePiecePickedFirstBecomesTheEndAtItsMiddle)
{
    pipe::PickedPartPair picked;
    // A straight piece can only be the end here, so it changes places with the equipment although
    // it was picked first.
    picked.first = Piece({1000, -500, 0}, {1000, 500, 0}, L"2500");
    picked.second = Equipment({0, 0, 0}, {100, 0, 0}, L"2500", L"P,,,,50,0,D");
    picked.firstPick = {1000, 0, 0};
    picked.secondPick = {100, 0, 0};
    pipe::TwoPartConnection connection;
    ASSERT_EQ(pipe::ReadTwoPartConnection(picked, connection), 0);
    EXPECT_EQ(connection.start, picked.second);
    EXPECT_TRUE(connection.ends.endIsPiece);
    // The piece runs from y = -500 to 500, which puts its middle at 1000,0.
    ExpectPoint(connection.ends.p2, {1000, 0, 0});
    const pipe::TwoPartPlan plan = pipe::PlanTwoPartRoute(connection.ends, nullptr);
    ASSERT_EQ(plan.status, 0);
    ASSERT_FALSE(plan.vertices.empty());
    EXPECT_NEAR(plan.vertices.back().x, 1000.0, 1e-6);
    EXPECT_NEAR(plan.vertices.back().y, 0.0, 1e-6);
}

TEST_F(PartsConnectTest, WithoutThePaletteTheCommandSaysSoAndPicksNothing)
{
    // The test only means something while no pipe palette is open; one left by an earlier test
    // would let the command go on to the picks.
    ASSERT_EQ(pipe::LivePipePalette(), nullptr);
    host::Transcript::Get().Clear();
    host::InputQueue::Get().Clear();
    // This pick is bait: a command that went on without the palette would take it, and the queue
    // would no longer hold one event.
    host::InputQueue::Get().Push(host::PickAtPoint{{100, 0, 0}, 1.0});
    pipe::PipeView_PartsConnect();
    const std::vector<std::wstring>& lines = host::Transcript::Get().Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), kPartsConnectNeedsPalette), lines.end());
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "the pick is left unread";
    // The queue is shared by the whole process, so the unread pick must not reach the next test.
    host::InputQueue::Get().Clear();
}

TEST(PartsConnectPoints, EveryInnerVertexComesTwice)
{
    const std::vector<host::Point3d> points =
        pipe::AutomaticPointsOf({{0, 0, 1}, {10, 0, 1}, {10, 10, 2}});
    // Three vertices give 2 * (3 - 1) = 4 points, because only the one inner vertex is doubled.
    ASSERT_EQ(points.size(), 4u);
    ExpectPoint(points[1], {10, 0, 1});
    ExpectPoint(points[2], {10, 0, 1});
    ExpectPoint(points[3], {10, 10, 2});
    // A single vertex has no stretch to draw, so it gives no points at all instead of one.
    EXPECT_TRUE(pipe::AutomaticPointsOf({{0, 0, 0}}).empty());
}

}  // namespace
}  // namespace tarvo::testing::parts_connect_test
