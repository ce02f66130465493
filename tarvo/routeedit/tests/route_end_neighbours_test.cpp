// What lies beyond an elbow, a plain symbol, a 45-degree part and a tee a rework walk reaches.
#include "tarvo/routeedit/rework/route_end_neighbours.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr host::Point3d kUnset{-7, -7, -7};

class RouteEndNeighboursTest : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // An elbow at the origin between a piece coming from the left and one going up.
        elbow = builder->PartAt(L"RBL-001", {0, 0, 0}, {{-100, 0, 0}, {0, 100, 0}}, 2);
        left = builder->Piece(L"RT-001", {-300, 0, 0}, {-100, 0, 0}, 2);
        up = builder->Piece(L"RT-002", {0, 100, 0}, {0, 400, 0}, 2);
        // A tee at (1000, 0): its run from (900, 0) to (1100, 0), its branch up at (1000, 100).
        tee = builder->PartAt(L"RBT-001", {1000, 0, 0}, {{900, 0, 0}, {1100, 0, 0}, {1000, 100, 0}},
                              2);
        runIn = builder->Piece(L"RT-003", {600, 0, 0}, {900, 0, 0}, 2);
        runOut = builder->Piece(L"RT-004", {1100, 0, 0}, {1500, 0, 0}, 2);
        branchPiece = builder->Piece(L"RT-005", {1000, 100, 0}, {1000, 300, 0}, 2);
    }
    host::ObjectId elbow, left, up, tee, runIn, runOut, branchPiece;
};

TEST_F(RouteEndNeighboursTest, AnElbowWithOnlyTheArrivingPartStops)
{
    for (int follow : {0, 1}) {
        SCOPED_TRACE(follow);
        host::ObjectId next = up;
        host::ObjectIdList ends;
        host::Point3d point = kUnset;
        EXPECT_EQ(RouteEnd_NextBeyondElbow(follow, 1, left, elbow, next, {left}, ends, point, 0),
                  1);
        EXPECT_TRUE(next.IsNull());
        EXPECT_TRUE(ends.empty());
        EXPECT_TRUE(point.IsEqualTo({0, 0, 0}));
    }
}

TEST_F(RouteEndNeighboursTest, AnElbowIsPassedOrEndsTheWalkByItsFlags)
{
    struct Case {
        int follow, stop, result;
        bool goesOn;
    };
    for (const Case& c : {Case{1, 0, 0, true}, Case{1, 1, 1, false}, Case{0, 0, 1, false}}) {
        SCOPED_TRACE(c.follow * 10 + c.stop);
        host::ObjectId next;
        host::ObjectIdList ends;
        host::Point3d point = kUnset;
        EXPECT_EQ(RouteEnd_NextBeyondElbow(c.follow, 2, left, elbow, next, {left, up}, ends, point,
                                           c.stop),
                  c.result);
        if (c.goesOn) {
            EXPECT_EQ(next, up);
            EXPECT_TRUE(point.IsEqualTo({0, 400, 0})) << "the piece's end away from the elbow";
            EXPECT_TRUE(ends.empty());
        } else {
            EXPECT_TRUE(next.IsNull());
            EXPECT_TRUE(point.IsEqualTo({0, 0, 0}));
            EXPECT_EQ(ends, (host::ObjectIdList{up}));
        }
    }
}

TEST_F(RouteEndNeighboursTest, PlainAnd45DegreeSymbolsPassToTheOtherPart)
{
    host::ObjectId next;
    host::Point3d point = kUnset;
    // The part to skip listed second: the other part is the first.
    EXPECT_EQ(RouteEnd_NextBeyondSymbol(2, elbow, up, next, {left, up}, point), 0);
    EXPECT_EQ(next, left);
    EXPECT_TRUE(point.IsEqualTo({-300, 0, 0}));
    EXPECT_EQ(RouteEnd_NextBeyondSymbol(1, elbow, left, next, {left}, point), 1);
    EXPECT_TRUE(next.IsNull());

    EXPECT_EQ(RouteEnd_NextBeyond45(2, elbow, left, next, {left, up}, point, 0), 0);
    EXPECT_EQ(next, up);
    EXPECT_EQ(RouteEnd_NextBeyond45(2, elbow, left, next, {left, up}, point, 1), 1);
    EXPECT_TRUE(next.IsNull());
}

TEST_F(RouteEndNeighboursTest, TakingTheNextPartMovesItToTheEnds)
{
    host::ObjectId next;
    host::ObjectIdList connected{left, up};
    host::ObjectIdList ends{up};
    host::Point3d point = kUnset;
    EXPECT_EQ(RouteEnd_TakeNextBeyond(2, elbow, left, next, connected, ends, point), 0);
    EXPECT_EQ(next, up);
    EXPECT_EQ(connected, (host::ObjectIdList{left}));
    EXPECT_EQ(ends, (host::ObjectIdList{up})) << "listed once";
    EXPECT_TRUE(point.IsEqualTo({0, 400, 0}));
}

TEST_F(RouteEndNeighboursTest, ATeeAlongItsRunIsPassedToThePieceOpposite)
{
    const host::ObjectIdList connected{runIn, runOut, branchPiece};
    host::ObjectId next;
    host::ObjectIdList ends;
    host::Point3d point = kUnset;
    EXPECT_EQ(RouteEnd_NextBeyondTee(runIn, tee, {900, 0, 0}, connected, ends, next, point, 0), 0);
    EXPECT_EQ(next, runOut);
    EXPECT_TRUE(point.IsEqualTo({1500, 0, 0}));
    EXPECT_EQ(ends, (host::ObjectIdList{branchPiece}));

    // From the other end of the run the same way back.
    ends.clear();
    EXPECT_EQ(RouteEnd_NextBeyondTee(runOut, tee, {1100, 0, 0}, connected, ends, next, point, 0),
              0);
    EXPECT_EQ(next, runIn);
    EXPECT_TRUE(point.IsEqualTo({600, 0, 0}));
    EXPECT_EQ(ends, (host::ObjectIdList{branchPiece}));
}

TEST_F(RouteEndNeighboursTest, ATeeEnteredAtItsBranchStops)
{
    const host::ObjectIdList connected{runIn, runOut, branchPiece};
    host::ObjectId next = runIn;
    host::ObjectIdList ends;
    host::Point3d point = kUnset;
    EXPECT_EQ(
        RouteEnd_NextBeyondTee(branchPiece, tee, {1000, 100, 0}, connected, ends, next, point, 0),
        1);
    EXPECT_TRUE(next.IsNull());
    EXPECT_EQ(ends, (host::ObjectIdList{runIn, runOut}));
}

TEST_F(RouteEndNeighboursTest, ATeeWithTheBranchFlagStopsButNamesThePieceOpposite)
{
    const host::ObjectIdList connected{runIn, runOut, branchPiece};
    host::ObjectId next;
    host::ObjectIdList ends;
    host::Point3d point = kUnset;
    EXPECT_EQ(RouteEnd_NextBeyondTee(runIn, tee, {900, 0, 0}, connected, ends, next, point, 1), 1);
    EXPECT_EQ(ends, (host::ObjectIdList{runOut, branchPiece}));
    EXPECT_EQ(next, runOut);
    EXPECT_TRUE(point.IsEqualTo({1500, 0, 0}));
}

TEST_F(RouteEndNeighboursTest, ATeeWithoutAPieceOppositeStops)
{
    const host::ObjectIdList connected{runIn, branchPiece};
    host::ObjectId next;
    host::ObjectIdList ends;
    host::Point3d point = kUnset;
    EXPECT_EQ(RouteEnd_NextBeyondTee(runIn, tee, {900, 0, 0}, connected, ends, next, point, 0), 1);
    EXPECT_TRUE(next.IsNull());
    EXPECT_EQ(ends, (host::ObjectIdList{branchPiece}));
}

}  // namespace
