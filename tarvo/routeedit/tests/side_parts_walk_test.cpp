// The search step's side walk: from a symbol through the symbols beyond it to the next route
// piece, the lists it fills by symbol kind, and where it ends when no piece comes.
#include "tarvo/routeedit/rework/side_parts_walk.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The helpers build a small route along the x axis and enter every part in one list, which the
// tests hand to RouteEdit_WalkSideParts as the parts to search. The walk reports through the
// RouteEditSideWalk it is given: the piece found, the symbol it stands on and the lists by kind.
// Its return value is true where it ended without a piece.
class SidePartsWalkTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Piece(host::Point3d a, host::Point3d b)
    {
        const host::ObjectId id =
            builder->Piece(L"RT-" + std::to_wstring(++m_serial), a, b, 2, {{L"S401", L"1000"}});
        all.push_back(id);
        return id;
    }
    // The prefix decides how the walk sorts the symbol; the serial, shared with Piece, only keeps
    // names apart, as in RT-1, RBL-2, RT-3. The two points are the symbol's ends, and a is also
    // its position.
    host::ObjectId Symbol(const std::wstring& prefix, host::Point3d a, host::Point3d b)
    {
        const host::ObjectId id = builder->PartAt(prefix + std::to_wstring(++m_serial), a, {a, b},
                                                  2, {{L"S401", L"1000"}});
        all.push_back(id);
        return id;
    }
    // The reference is the end the walk comes from, so it looks for parts at the other end. The
    // lists start empty and next starts null.
    RouteEditSideWalk StartAt(host::ObjectId symbol, host::Point3d reference)
    {
        RouteEditSideWalk walk;
        walk.current = symbol;
        walk.reference = reference;
        return walk;
    }
    static bool Lists(const host::ObjectIdList& list, host::ObjectId id)
    {
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    // Holds the start symbol and the parts behind it as well, so the walk itself has to tell which
    // way is onward.
    host::ObjectIdList all;

private:
    int m_serial = 0;
};

TEST_F(SidePartsWalkTest, APieceBeyondTheSymbolIsTheNextPart)
{
    Piece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId elbow = Symbol(L"RBL-", {100, 0, 0}, {200, 0, 0});
    const host::ObjectId beyond = Piece({200, 0, 0}, {400, 0, 0});
    // Both modes must give the same result when a piece follows directly.
    for (int secondMode : {0, 1}) {
        SCOPED_TRACE(secondMode);
        RouteEditSideWalk walk = StartAt(elbow, {100, 0, 0});
        EXPECT_FALSE(RouteEdit_WalkSideParts(secondMode, 0, all, walk));
        EXPECT_EQ(walk.across, beyond);
        EXPECT_EQ(walk.next, beyond);
        EXPECT_TRUE(walk.away.IsEqualTo({200, 0, 0}));
        // The start symbol is collected, the piece found is not.
        EXPECT_EQ(walk.collected, host::ObjectIdList{elbow});
    }
}

TEST_F(SidePartsWalkTest, TheWalkPassesAChainOfSymbolsToThePieceAtItsEnd)
{
    // From the end at 200 the walk meets the second symbol, moves onto it and goes on to 300,
    // where the piece becomes next. Only the symbol moved onto enters the other list; collected
    // has the start symbol too.
    const host::ObjectId first = Symbol(L"RBL-", {100, 0, 0}, {200, 0, 0});
    const host::ObjectId second = Symbol(L"RBR-", {200, 0, 0}, {300, 0, 0});
    const host::ObjectId beyond = Piece({300, 0, 0}, {500, 0, 0});
    RouteEditSideWalk walk = StartAt(first, {100, 0, 0});
    EXPECT_FALSE(RouteEdit_WalkSideParts(0, 0, all, walk));
    EXPECT_EQ(walk.next, beyond);
    EXPECT_EQ(walk.current, second);
    EXPECT_EQ(walk.other, host::ObjectIdList{second});
    EXPECT_EQ(walk.collected, (host::ObjectIdList{first, second}));
    EXPECT_TRUE(walk.side.empty());
}

TEST_F(SidePartsWalkTest, NothingBeyondEndsTheWalkWithThePiecesAroundInTheSideList)
{
    const host::ObjectId before = Piece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId end = Symbol(L"RBR-", {100, 0, 0}, {200, 0, 0});
    RouteEditSideWalk walk = StartAt(end, {100, 0, 0});
    EXPECT_TRUE(RouteEdit_WalkSideParts(0, 0, all, walk));
    EXPECT_TRUE(walk.next.IsNull());
    // Nothing touches the far end at 200, so the piece at the near end, 100, is what the side list
    // receives.
    EXPECT_EQ(walk.side, host::ObjectIdList{before});
}

TEST_F(SidePartsWalkTest, UnderTheSideOnlyCodeAPieceBeyondDoesNotEndTheWalk)
{
    const host::ObjectId end = Symbol(L"RBR-", {100, 0, 0}, {200, 0, 0});
    const host::ObjectId beyond = Piece({200, 0, 0}, {400, 0, 0});
    RouteEditSideWalk walk = StartAt(end, {100, 0, 0});
    // With 0 in place of 1313 a piece at this spot would become across and next, as in the first
    // test; here it is only listed at the side.
    EXPECT_TRUE(RouteEdit_WalkSideParts(0, 1313, all, walk));
    EXPECT_TRUE(walk.next.IsNull());
    EXPECT_TRUE(walk.across.IsNull());
    EXPECT_EQ(walk.side, host::ObjectIdList{beyond});
}

TEST_F(SidePartsWalkTest, AStandSymbolBeyondGoesToTheStandsAndTheSecondModeSaysWhereThePiecesGo)
{
    const host::ObjectId before = Piece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId end = Symbol(L"RBR-", {100, 0, 0}, {200, 0, 0});
    const host::ObjectId stand = Symbol(L"RBS-", {200, 0, 0}, {200, 100, 0});
    struct Case {
        int secondMode;
        bool endedWithoutPiece;
        bool piecesInOther;
    };
    // The only piece lies before the symbol. Mode 0 puts it in the side list and returns true;
    // mode 2 puts it in the other list and returns false, so false does not mean here that a piece
    // lies beyond.
    for (const Case& c : {Case{0, true, false}, Case{2, false, true}}) {
        SCOPED_TRACE(c.secondMode);
        RouteEditSideWalk walk = StartAt(end, {100, 0, 0});
        EXPECT_EQ(RouteEdit_WalkSideParts(c.secondMode, 0, all, walk), c.endedWithoutPiece);
        EXPECT_EQ(walk.stands, host::ObjectIdList{stand});
        EXPECT_EQ(walk.current, end) << "a stand symbol is not walked onto";
        // Checked in both lists, so that a piece entered twice is noticed.
        EXPECT_EQ(Lists(walk.other, before), c.piecesInOther);
        EXPECT_EQ(Lists(walk.side, before), !c.piecesInOther);
    }
}

TEST_F(SidePartsWalkTest, PastASlopeSymbolTheSymbolsGoToTheSideList)
{
    // RBSL- shares its first letters with the stand prefix RBS- but is treated differently: the
    // walk passes through it to the symbol beyond.
    const host::ObjectId slope = Symbol(L"RBSL-", {100, 0, 0}, {200, 0, 0});
    const host::ObjectId next = Symbol(L"RBR-", {200, 0, 0}, {300, 0, 0});
    const host::ObjectId around = Piece({0, 0, 0}, {100, 0, 0});
    RouteEditSideWalk walk = StartAt(slope, {100, 0, 0});
    EXPECT_TRUE(RouteEdit_WalkSideParts(0, 0, all, walk));
    // In the chain test, which starts from an RBL- symbol, a following RBR- symbol goes to the
    // other list; after a slope symbol it goes here.
    EXPECT_EQ(walk.side.front(), next);
    EXPECT_TRUE(walk.other.empty()) << "the other list did not grow, so the walk stops there";
    // The walk has moved onto this symbol even though it stops there. Its ends are 200 and 300, so
    // the piece ending at 100 does not touch it and stays out of the side list.
    EXPECT_EQ(walk.current, next);
    EXPECT_FALSE(Lists(walk.side, around)) << "the pieces around the symbol moved to, none";
}

}  // namespace
