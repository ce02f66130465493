// The index-route walk over networks built in code: the first step through the picked
// connection, the longest branch, the first of equal ones, fittings and loops.
#include "AddIn/KXDuctCalc/route/index_route.h"

#include "AddIn/KXDuctCalc/tests/network_fixture.h"

namespace kxductcalc_test {
namespace {

using kxductcalc::IndexRouteSearch;

class IndexRouteTest : public NetworkFixture {
protected:
    host::ObjectIdList Walk(host::ObjectId picked, host::Point3d start)
    {
        IndexRouteSearch search(start);
        host::ObjectIdList route = search.Run(picked);
        bestLength = search.BestLength();
        return route;
    }
    double bestLength = 0.0;
};

TEST_F(IndexRouteTest, PickNearTheLeftEndWalksLeftOnly)
{
    // left (0..1000) - picked (1000..3000) - right (3000..9000): the right piece is longer but
    // lies behind the far end of the pick.
    const auto left = net.Piece({0, 0, 0}, {1000, 0, 0});
    const auto picked = net.Piece({1000, 0, 0}, {3000, 0, 0});
    const auto right = net.Piece({3000, 0, 0}, {9000, 0, 0});
    net.Group();
    EXPECT_EQ(Walk(picked, {1000, 0, 0}), (host::ObjectIdList{picked, left}));
    EXPECT_DOUBLE_EQ(bestLength, 3000.0);
    EXPECT_EQ(Walk(picked, {3000, 0, 0}), (host::ObjectIdList{picked, right}));
}

TEST_F(IndexRouteTest, TeeLeadsIntoTheLongerBranchAndTheFirstOfEqualOnes)
{
    struct Case {
        const char* what;
        double first, second;
        int expectedBranch;
    };
    const Case cases[] = {
        {"5 m listed first, 8 m second", 5000, 8000, 1},
        {"8 m listed first, 5 m second", 8000, 5000, 0},
        {"two equal branches", 6000, 6000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DuctNetwork network;
        const auto unit = network.Unit({0, 0, 0});
        const auto main = network.Piece({0, 0, 0}, {2000, 0, 0});
        // The tee's mouths: the main at 2000, the branch up at (2100, 100), the run at 2200.
        const auto tee =
            network.Fitting(L"RBT-001", {2000, 0, 0}, {{2000, 0, 0}, {2100, 100, 0}, {2200, 0, 0}});
        const host::ObjectId branches[] = {
            network.Piece({2100, 100, 0}, {2100, 100 + c.first, 0}),
            network.Piece({2200, 0, 0}, {2200 + c.second, 0, 0}),
        };
        network.Group();
        IndexRouteSearch search({0, 0, 0});
        EXPECT_EQ(search.Run(unit),
                  (host::ObjectIdList{unit, main, tee, branches[c.expectedBranch]}));
        EXPECT_DOUBLE_EQ(search.BestLength(), 2000 + std::max(c.first, c.second));
    }
}

TEST_F(IndexRouteTest, LoneUnitIsItsOwnRoute)
{
    const auto unit = net.Unit({0, 0, 0});
    net.Group();
    EXPECT_EQ(Walk(unit, {0, 0, 0}), (host::ObjectIdList{unit}));
    EXPECT_EQ(bestLength, 0.0);
}

TEST_F(IndexRouteTest, FittingsAddNoLength)
{
    // Two elbows in a row behind the unit: no straight length, so the unit stays alone; a 1 m
    // piece behind them makes the whole run the best.
    for (const bool withPiece : {false, true}) {
        SCOPED_TRACE(withPiece ? "a piece behind the elbows" : "elbows only");
        DuctNetwork network;
        const auto unit = network.Unit({0, 0, 0});
        const auto first =
            network.Fitting(L"RBL-001", {0, 0, 0}, {{0, 0, 0}, {0, 500, 0}}, {{L"S304", L"999"}});
        const auto second = network.Fitting(L"RBL-002", {0, 500, 0}, {{0, 500, 0}, {500, 500, 0}});
        const auto piece =
            withPiece ? network.Piece({500, 500, 0}, {1500, 500, 0}) : host::ObjectId{};
        network.Group();
        IndexRouteSearch search({0, 0, 0});
        const host::ObjectIdList expected =
            withPiece ? host::ObjectIdList{unit, first, second, piece} : host::ObjectIdList{unit};
        EXPECT_EQ(search.Run(unit), expected);
        EXPECT_DOUBLE_EQ(search.BestLength(), withPiece ? 1000.0 : 0.0);
    }
}

TEST_F(IndexRouteTest, SymbolStandingOnAPieceLeadsIntoItsBranch)
{
    // A thin symbol stands in the middle of the first piece; the 9 m piece behind it is reached
    // only through the symbol.
    const auto unit = net.Unit({0, 0, 0});
    const auto piece = net.Piece({0, 0, 0}, {4000, 0, 0});
    const auto symbol = net.Fitting(L"RBTH-001", {2000, 0, 0}, {{2000, 0, 0}, {2000, 0.05, 0}});
    const auto branch = net.Piece({2000, 0.05, 0}, {2000, 9000, 0});
    net.Group();
    EXPECT_EQ(Walk(unit, {0, 0, 0}), (host::ObjectIdList{unit, piece, symbol, branch}));
    EXPECT_NEAR(bestLength, 4000.0 + 8999.95, 1e-6);
}

TEST_F(IndexRouteTest, LoopEndsThroughTheVisitedParts)
{
    // A square of four pieces: every part is entered once along the loop.
    const auto a = net.Piece({0, 0, 0}, {1000, 0, 0});
    const auto b = net.Piece({1000, 0, 0}, {1000, 1000, 0});
    const auto c = net.Piece({1000, 1000, 0}, {0, 1000, 0});
    const auto d = net.Piece({0, 1000, 0}, {0, 0, 0});
    net.Group();
    EXPECT_EQ(Walk(a, {1000, 0, 0}), (host::ObjectIdList{a, b, c, d}));
    EXPECT_DOUBLE_EQ(bestLength, 4000.0);
}

TEST_F(IndexRouteTest, StraightLengthIsThatOfTheLengthMarksOfStraightPiecesOnly)
{
    const auto piece = net.Piece({0, 0, 0}, {3000, 4000, 0});
    const auto fitting = net.Fitting(L"RBL-001", {0, 0, 0}, {{0, 0, 0}, {0, 500, 0}});
    EXPECT_DOUBLE_EQ(kxductcalc::StraightLengthOf(piece), 5000.0);
    EXPECT_EQ(kxductcalc::StraightLengthOf(fitting), 0.0);
    EXPECT_EQ(kxductcalc::StraightLengthOf(host::ObjectId{}), 0.0);
}

}  // namespace
}  // namespace kxductcalc_test
