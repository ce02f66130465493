// The walks and look-ups around the connection points of route parts: a tee's passage and
// neighbours, the walk through symbols to the next pieces (a ring of symbols ends it), the RBRD
// symbols and the routes beyond them, the chain beyond a piece and the search's collecting step.
#include "tarvo/routeedit/rework/connected_walks.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/route_search_switches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Every part made through Piece() or Part() is also added to the list handed to the walks as the
// parts to search. A test thus only lays out geometry, and rows within one test are kept far apart
// because earlier parts stay in the list.
class ConnectedWalksTest : public tarvo::testing::RouteDrawingTest {
protected:
    // The mode is a global that outlives the test. Resetting it here also covers a test that ends
    // while it is still 1.
    void TearDown() override
    {
        gRouteSearchMode2 = 0;
        RouteDrawingTest::TearDown();
    }
    host::ObjectId Piece(host::Point3d a, host::Point3d b, const wchar_t* height = L"1000")
    {
        const host::ObjectId id =
            builder->Piece(L"RT-" + std::to_wstring(++m_serial), a, b, 2, {{L"S401", height}});
        all.push_back(id);
        return id;
    }
    host::ObjectId Part(const std::wstring& prefix, host::Point3d at,
                        const std::vector<host::Point3d>& marks, const wchar_t* height = L"1000")
    {
        // The order of the marks sets the connection point indices that the tests expect back.
        const host::ObjectId id = builder->PartAt(prefix + std::to_wstring(++m_serial), at, marks,
                                                  2, {{L"S401", height}});
        all.push_back(id);
        return id;
    }
    // A tee at (1000, 0): its run from (900, 0) to (1100, 0), its branch up at (1000, 100).
    void BuildTee()
    {
        // Index 0 is the run's end at x 900, 1 the end at x 1100 and 2 the branch. The passage
        // test relies on these numbers.
        tee = Part(L"RBT-", {1000, 0, 0}, {{900, 0, 0}, {1100, 0, 0}, {1000, 100, 0}});
        // Each of the three pieces touches exactly one point of the tee, so a neighbour in a
        // result also tells which point it was found at.
        runIn = Piece({600, 0, 0}, {900, 0, 0});
        runOut = Piece({1100, 0, 0}, {1500, 0, 0});
        branchPiece = Piece({1000, 100, 0}, {1000, 300, 0});
    }
    host::ObjectIdList all;
    host::ObjectId tee, runIn, runOut, branchPiece;

private:
    int m_serial = 0;
};

TEST_F(ConnectedWalksTest, TheConnectPointAwayFromAPointByMode)
{
    // From (50, 50) the three points lie about 70.7, 28.3 and 158.1 away, so each mode has a
    // different answer. Mode 0 gives the nearest, mode 1 the farther of the two on the 45-degree
    // line, and mode 2 the farthest of all.
    const host::ObjectId part = Part(L"RBV-", {0, 0, 0}, {{0, 0, 0}, {30, 30, 0}, {0, 200, 0}});
    struct Case {
        int mode, index;
    };
    // From (50, 50): the line at 45 degrees through the origin.
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.mode);
        host::Point3d far{-7, -7, -7};
        EXPECT_EQ(GetConnectPointAwayFrom(part, {50, 50, 0}, far, c.mode), c.index);
    }
    // Both points are about 70.7 from (50, 50). Index 1 wins the tie, the opposite of the rule in
    // OrderTeeConnectPoints, where the lower index goes first.
    const host::ObjectId even = Part(L"RBV-", {0, 0, 0}, {{0, 0, 0}, {100, 100, 0}});
    host::Point3d far;
    EXPECT_EQ(GetConnectPointAwayFrom(even, {50, 50, 0}, far, 2), 1) << "equally far: the later";
    EXPECT_TRUE(far.IsEqualTo({100, 100, 0}));
}

TEST_F(ConnectedWalksTest, ATeesPointsOrderedByDistance)
{
    const host::ObjectId even = Part(L"RBT-", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}, {0, 100, 0}});
    std::vector<host::Point3d> points;
    struct Case {
        host::Point3d from;
        int nearest, middle, farthest;
    };
    // Points at equal distance keep their index order, whether they tie for nearest or for
    // farthest. From (100, 100), points 1 and 2 are both 100 away and point 0 about 223.6, which
    // gives 1, 2, 0.
    const Case cases[] = {
        {{0, 0, 0}, 0, 1, 2},      // all equally far
        {{0, -50, 0}, 0, 1, 2},    // 0 and 1 equally near
        {{100, 100, 0}, 1, 2, 0},  // 1 and 2 equally near
        {{-50, 50, 0}, 0, 2, 1},   // 0 and 2 equally near
        {{0, 200, 0}, 2, 0, 1},    // 0 and 1 equally far
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nearest * 100 + c.middle * 10 + c.farthest);
        int nearest = -1, farthest = -1, middle = -1;
        // The farthest index comes before the middle one in the arguments, and the nearest is also
        // the return value.
        EXPECT_EQ(OrderTeeConnectPoints(even, c.from, points, nearest, farthest, middle),
                  c.nearest);
        EXPECT_EQ(middle, c.middle);
        EXPECT_EQ(farthest, c.farthest);
    }
}

TEST_F(ConnectedWalksTest, ATeeReachedOnItsRunLetsTheSearchPassOnlyInTheSecondMode)
{
    BuildTee();
    std::vector<host::Point3d> points;
    int otherEnd = -1;
    int flag = -1;
    // Entered at index 0, the tee reports index 1 as the run's other end. The neighbour given is
    // runOut, which touches that end, so the flag is 0.
    EXPECT_EQ(CheckTeePassage(otherEnd, tee, {900, 0, 0}, runOut, points, flag), 0);
    EXPECT_EQ(otherEnd, 1);
    EXPECT_EQ(flag, 0) << "the neighbour on the run's other end";
    EXPECT_EQ(points.size(), 3u);
    otherEnd = -1;
    // Now entered at index 1, so the other end is index 0. The neighbour is the branch piece,
    // which does not touch that end, and the flag becomes 1.
    EXPECT_EQ(CheckTeePassage(otherEnd, tee, {1100, 0, 0}, branchPiece, points, flag), 0);
    EXPECT_EQ(otherEnd, 0);
    EXPECT_EQ(flag, 1);

    // The same call as the first one, with only the global changed: the result goes from 0 to 1,
    // and the flag is 1 even though runOut lies on the other end.
    gRouteSearchMode2 = 1;
    otherEnd = -1;
    EXPECT_EQ(CheckTeePassage(otherEnd, tee, {900, 0, 0}, runOut, points, flag), 1);
    EXPECT_EQ(flag, 1);
    gRouteSearchMode2 = 0;

    // 5 is no valid index of a tee, so finding it afterwards shows that nothing was written. A
    // caller entering from the branch can't take the value as a connection point.
    otherEnd = 5;
    EXPECT_EQ(CheckTeePassage(otherEnd, tee, {1000, 100, 0}, runOut, points, flag), 1);
    EXPECT_EQ(otherEnd, 5) << "at the branch the preset stays";
    EXPECT_EQ(flag, 1);
}

TEST_F(ConnectedWalksTest, TheWalkThroughSymbolsEndsAtPiecesOrWhenARingAddsNothing)
{
    const host::ObjectId from = Piece({-200, 0, 0}, {0, 0, 0});
    const host::ObjectId elbow = Part(L"RBL-", {0, 0, 0}, {{0, 0, 0}, {0, 100, 0}});
    const host::ObjectId beyond = Piece({0, 100, 0}, {0, 300, 0});
    host::ObjectIdList found;
    // The count covers the symbols passed as well as the pieces reached. The starting piece is in
    // the list searched but not in the result.
    EXPECT_EQ(WalkToRoutePieces(all, from, {0, 0, 0}, found), 2);
    EXPECT_EQ(found, (host::ObjectIdList{elbow, beyond}));

    // A ring of three symbols with no piece beyond it.
    const host::ObjectId start = Piece({-200, 1000, 0}, {0, 1000, 0});
    const host::ObjectId s1 = Part(L"RBV-", {50, 1000, 0}, {{0, 1000, 0}, {100, 1000, 0}});
    const host::ObjectId s2 = Part(L"RBV-", {100, 1050, 0}, {{100, 1000, 0}, {100, 1100, 0}});
    // The last symbol leads from (100, 1100) back to (0, 1000), where the walk began. Without a
    // stop once nothing new turns up, the walk would go round for ever.
    const host::ObjectId s3 = Part(L"RBV-", {50, 1050, 0}, {{100, 1100, 0}, {0, 1000, 0}});
    found.clear();
    EXPECT_EQ(WalkToRoutePieces(all, start, {0, 1000, 0}, found), 3);
    // Only the number of times each symbol appears is checked, which leaves their order open.
    EXPECT_EQ(std::count(found.begin(), found.end(), s1), 1);
    EXPECT_EQ(std::count(found.begin(), found.end(), s2), 1);
    EXPECT_EQ(std::count(found.begin(), found.end(), s3), 1);
}

TEST_F(ConnectedWalksTest, ATeesNeighboursBySide)
{
    BuildTee();
    host::ObjectIdList run, branch;
    // The point is about 5.8 from the tee's end at x 900 and still counts as that end. The piece
    // on the entered side, runIn, appears in neither list.
    EXPECT_EQ(SplitTeeNeighbours(all, tee, {905, 3, 0}, run, branch), 1);
    EXPECT_EQ(run, (host::ObjectIdList{runOut}));
    EXPECT_EQ(branch, (host::ObjectIdList{branchPiece}));
    run.clear();
    branch.clear();
    // Seen from the branch, both run pieces go into the second list and the first stays empty. The
    // return value tells the cases apart: 1 for the run, 2 for the branch.
    EXPECT_EQ(SplitTeeNeighbours(all, tee, {1000, 100, 0}, run, branch), 2);
    EXPECT_TRUE(run.empty());
    EXPECT_EQ(branch, (host::ObjectIdList{runIn, runOut}));

    // Seen from the insertion point, the three marks lie at 180, 90 and 45 degrees. No two are
    // opposite each other, so no run can be told from a branch and the answer is -1.
    const host::ObjectId bent =
        Part(L"RBT-", {0, 5000, 0}, {{-100, 5000, 0}, {0, 5100, 0}, {70, 5070, 0}});
    EXPECT_EQ(SplitTeeNeighbours(all, bent, {-100, 5000, 0}, run, branch), -1)
        << "no two points on one line";
}

TEST_F(ConnectedWalksTest, TheRbrdSymbolAcrossAPointAndTheRoutesBeyondIt)
{
    const host::ObjectId from = Piece({-200, 0, 0}, {0, 0, 0});
    const host::ObjectId behind = Piece({-400, 0, 0}, {-200, 0, 0});
    const host::ObjectId rbrd = Part(L"RBRD-", {50, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId beyond = Piece({100, 0, 0}, {300, 0, 0});

    // Starts as the piece itself, so the check shows that the call replaces it.
    host::ObjectId symbol = from;
    host::ObjectId piece;
    FindAcrossSymbol(0, all, from, {0, 0, 0}, symbol, piece);
    EXPECT_EQ(symbol, rbrd);
    EXPECT_EQ(piece, beyond);

    host::ObjectId found;
    // The point names the end one comes from: given the end at x -200, the symbol is found at the
    // other end, x 0.
    EXPECT_TRUE(FindRbrdBeyondPoint(all, from, {-200, 0, 0}, found));
    EXPECT_EQ(found, rbrd);
    found = host::ObjectId{};
    EXPECT_FALSE(FindRbrdBeyondPoint(all, from, {-100, 50, 0}, found)) << "off the piece's line";
    EXPECT_TRUE(FindRbrdBeyondOrigin(all, from, found));

    host::Point3d farEnd;
    piece = host::ObjectId{};
    EXPECT_TRUE(FindRouteBeyondRbrd(all, from, {-200, 0, 0}, found, piece, farEnd));
    EXPECT_EQ(piece, beyond);
    // The piece beyond runs from x 100 to 300. The end reported is the one away from the symbol,
    // from which a caller can go on.
    EXPECT_TRUE(farEnd.IsEqualTo({300, 0, 0}));
    EXPECT_TRUE(FindRouteBeyondRbrdAtOrigin(all, from, found, piece, farEnd));

    host::ObjectIdList rbrds, pieces;
    EXPECT_EQ(CollectRbrdAtPoints(all, from, rbrds), 1);
    EXPECT_EQ(rbrds, (host::ObjectIdList{rbrd}));
    rbrds.clear();
    // The piece behind touches the start directly, with no symbol between, so it is not among the
    // routes beyond one.
    EXPECT_EQ(CollectRoutesBeyondRbrd(all, from, rbrds, pieces), 1);
    EXPECT_EQ(pieces, (host::ObjectIdList{beyond}));
    // The return value here is 0 although pieces are found, so it is not a count. The list already
    // held the piece beyond, yet the piece behind now comes first: old contents are not kept in
    // front.
    EXPECT_EQ(CollectConnectedRoutePieces(all, from, rbrds, pieces), 0);
    EXPECT_EQ(rbrds, (host::ObjectIdList{rbrd}));
    EXPECT_EQ(pieces, (host::ObjectIdList{behind, beyond}));

    // Across an elbow there is nothing.
    const host::ObjectId other = Piece({-200, 800, 0}, {0, 800, 0});
    (void)Part(L"RBL-", {0, 800, 0}, {{0, 800, 0}, {0, 900, 0}});
    piece = host::ObjectId{};
    // The symbol still holds the RBRD found earlier, so the null afterwards shows that the call
    // clears it when the symbol at the point is of another kind.
    FindAcrossSymbol(0, all, other, {0, 800, 0}, symbol, piece);
    EXPECT_TRUE(symbol.IsNull());
    EXPECT_TRUE(piece.IsNull());
}

TEST_F(ConnectedWalksTest, AChainOfRbrdSymbolsIsFollowedToThePieceBeyond)
{
    // Two symbols in a row, from x 0 to 100 and from 100 to 200, stand between the two pieces. A
    // search one symbol deep meets the second symbol where it expects a piece.
    const host::ObjectId from = Piece({-200, 0, 0}, {0, 0, 0});
    const host::ObjectId first = Part(L"RBRD-", {50, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
    const host::ObjectId second = Part(L"RBRD-", {150, 0, 0}, {{100, 0, 0}, {200, 0, 0}});
    const host::ObjectId beyond = Piece({200, 0, 0}, {400, 0, 0});
    host::ObjectIdList rbrds, pieces;
    EXPECT_EQ(CollectRoutesBeyondRbrd(all, from, rbrds, pieces), 0) << "one symbol deep only";
    host::ObjectIdList symbols;
    pieces.clear();
    EXPECT_EQ(CollectRoutesBeyondRbrdChain(all, from, symbols, pieces), 1);
    EXPECT_EQ(pieces, (host::ObjectIdList{beyond}));
    ASSERT_FALSE(symbols.empty());
    // The list leads with the symbol next to the piece beyond. The first symbol is left out of it
    // altogether, so a caller that needs that one has to find it separately.
    EXPECT_EQ(symbols.front(), second);
    EXPECT_EQ(std::count(symbols.begin(), symbols.end(), first), 0);
}

TEST_F(ConnectedWalksTest, TheSymbolChainBeyondAPiece)
{
    const host::ObjectId from = Piece({-200, 0, 0}, {0, 0, 0});
    const host::ObjectId e1 = Part(L"RBL-", {0, 0, 0}, {{0, 0, 0}, {0, 100, 0}});
    const host::ObjectId e2 = Part(L"RBL-", {0, 100, 0}, {{0, 100, 0}, {100, 100, 0}});
    const host::ObjectId beyond = Piece({100, 100, 0}, {300, 100, 0});
    // Both results start with the piece walked from, to show that old contents are replaced. The
    // symbol given as the start, e1, is not listed again, so only e2 remains.
    host::ObjectIdList symbols{from};
    host::ObjectId piece = from;
    WalkSymbolChain(all, from, e1, symbols, piece);
    EXPECT_EQ(symbols, (host::ObjectIdList{e2}));
    EXPECT_EQ(piece, beyond);
}

TEST_F(ConnectedWalksTest, TheSearchsCollectingStepAtAPoint)
{
    // An elbow at the piece's height leads on to the piece beyond it.
    const host::ObjectId from = Piece({-200, 0, 0}, {0, 0, 0});
    const host::ObjectId elbow = Part(L"RBL-", {0, 0, 0}, {{0, 0, 0}, {0, 100, 0}});
    const host::ObjectId beyond = Piece({0, 100, 0}, {0, 300, 0});
    host::ObjectIdList symbols, others;
    host::ObjectId found;
    CollectAtSearchPoint(0, all, from, {0, 0, 0}, symbols, others, found);
    EXPECT_EQ(symbols, (host::ObjectIdList{elbow}));
    EXPECT_EQ(others, (host::ObjectIdList{beyond}));
    // The last argument is the symbol met at the point. When there is none, it is the starting
    // piece itself, as in the next two cases, so it is not null then.
    EXPECT_EQ(found, elbow);

    // An elbow at another height is not met.
    const host::ObjectId low = Piece({-200, 1000, 0}, {0, 1000, 0});
    (void)Part(L"RBL-", {0, 1000, 0}, {{0, 1000, 0}, {0, 1100, 0}}, L"3000");
    symbols.clear();
    others.clear();
    // The piece has height 1000 and the elbow 3000. They meet in plan, but the difference in
    // height keeps them apart.
    CollectAtSearchPoint(0, all, low, {0, 1000, 0}, symbols, others, found);
    EXPECT_TRUE(symbols.empty());
    EXPECT_TRUE(others.empty());
    EXPECT_EQ(found, low);

    // Equipment at the point, alone and with a symbol.
    const host::ObjectId toFan = Piece({-200, 2000, 0}, {0, 2000, 0});
    const host::ObjectId fan = Part(L"KK-", {0, 2000, 0}, {{0, 2000, 0}});
    symbols.clear();
    others.clear();
    CollectAtSearchPoint(0, all, toFan, {0, 2000, 0}, symbols, others, found);
    EXPECT_TRUE(symbols.empty());
    EXPECT_EQ(others, (host::ObjectIdList{fan}));
    EXPECT_EQ(found, toFan);
    const host::ObjectId damper = Part(L"RBV-", {0, 2000, 0}, {{0, 2000, 0}, {0, 2100, 0}});
    // Only this list needs emptying, since the call before left the symbols empty.
    others.clear();
    CollectAtSearchPoint(0, all, toFan, {0, 2000, 0}, symbols, others, found);
    EXPECT_EQ(symbols, (host::ObjectIdList{damper}));
    EXPECT_EQ(others, (host::ObjectIdList{fan}));
    // The fan stays among the others, but the symbol at the same point now takes the place of the
    // starting piece in the last argument.
    EXPECT_EQ(found, damper);

    // A symbol behind the first: it and the pieces around both.
    const host::ObjectId toPair = Piece({-200, 3000, 0}, {0, 3000, 0});
    const host::ObjectId bend = Part(L"RBL-", {0, 3000, 0}, {{0, 3000, 0}, {0, 3100, 0}});
    const host::ObjectId valve = Part(L"RBV-", {0, 3150, 0}, {{0, 3100, 0}, {0, 3200, 0}});
    const host::ObjectId past = Piece({0, 3200, 0}, {0, 3400, 0});
    symbols.clear();
    others.clear();
    CollectAtSearchPoint(0, all, toPair, {0, 3000, 0}, symbols, others, found);
    // Only the symbol at the point itself counts as a symbol here. The valve behind it goes into
    // the other list, ahead of the piece it leads to.
    EXPECT_EQ(symbols, (host::ObjectIdList{bend}));
    EXPECT_EQ(others, (host::ObjectIdList{valve, past}));
    EXPECT_EQ(found, bend);
}

}  // namespace
