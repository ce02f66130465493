// The parts a flexible-duct symbol meets: centre points and arm ends split at 0.05 from its
// insertion point, the route pieces and symbols met at each, the pieces of a symbol and its
// companions, the companion and level mark at a centre, and the refit of the pieces at a part.
#include "tarvo/flexduct/rework/flex_symbol_neighbours.h"

#include "kduct_fixture.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/connection_points.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

// Builds small duct layouts in a test drawing and checks which parts the neighbour functions
// report for one symbol. The layouts place parts by shared coordinates, so a piece counts as met
// when one of its ends lies on an arm end, and a symbol when it lies on the centre. Output lists
// and counts are mostly seeded with marker values before a call, which shows whether the function
// appends, clears or leaves them alone. The last test goes from finding to changing: it runs the
// refit, then reads the change queue, the length points and an attribute back.
class FlexSymbolNeighbours : public KDuctTest {};

TEST_F(FlexSymbolNeighbours, PointsSplitAtFiveHundredthsFromTheInsertionPoint)
{
    // At the origin the mark at 0.05 lies exactly 0.05 away.
    const host::ObjectId symbol = builder->PartAt(
        L"RBL-0001", {0, 0, 0}, {{0.04, 0, 0}, {0.05, 0, 0}, {0.06, 0, 0}, {0, 500, 0}}, 2);
    // The point already in the list separates the two numbers checked below: the call returns 2,
    // the ends it added, while the list holds 3. The points at 0.04 and 0.05 are both left out, so
    // the limit itself still belongs to the centre.
    std::vector<host::Point3d> ends{{7, 7, 7}};
    EXPECT_EQ(KDuctCore_GetArmEndPoints(symbol, ends), 2);
    // Stops the test here on a wrong size, since the next lines index up to ends[2].
    ASSERT_EQ(ends.size(), 3u) << "appended after what was there";
    EXPECT_NEAR(ends[1].x, 0.06, 1e-9);
    EXPECT_NEAR(ends[2].y, 500, 1e-9);
    std::vector<host::Point3d> none;
    EXPECT_EQ(KDuctCore_GetArmEndPoints(host::ObjectId{}, none), 0);
}

TEST_F(FlexSymbolNeighbours, PiecesAtTheArmsAndSymbolsAtTheCentre)
{
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-0001", {1000, 0, 0}, {{1000, 0, 0}, {0, 0, 0}, {1000, 800, 0}}, 2);
    const host::ObjectId riser = builder->PartAt(L"RBS-0001", {1000, 0, 0}, {{1000, 0, 0}}, 2);
    const host::ObjectId left = builder->Piece(L"RT-0001", {-800, 0, 0}, {0, 0, 0}, 2);
    const host::ObjectId up = builder->Piece(L"RT-0002", {1000, 800, 0}, {1000, 1500, 0}, 2);
    const host::ObjectId away = builder->Piece(L"RT-0003", {0, 5000, 0}, {800, 5000, 0}, 2);
    const host::ObjectIdList all{elbow, riser, left, up, away};

    // left is already in the list and is also met at (0, 0, 0). The expected return of 2 therefore
    // includes it, although it must not be listed a second time.
    host::ObjectIdList pieces{left};
    EXPECT_EQ(KDuctCore_FindPartsAtArmEnds(1, elbow, all, pieces), 2);
    EXPECT_EQ(pieces, (host::ObjectIdList{left, up})) << "no repeats, block order";

    // The elbow lies at its own centre and is in the searched list too, so this result also shows
    // that a part is not its own neighbour.
    host::ObjectIdList symbols;
    EXPECT_EQ(KDuctCore_FindPartsAtCentre(2, elbow, all, symbols), 1);
    EXPECT_EQ(symbols, (host::ObjectIdList{riser})) << "never the part itself";
}

TEST_F(FlexSymbolNeighbours, ASymbolsPiecesAloneOrWithItsCompanions)
{
    // An elbow and a riser elbow at one point: the elbow's arms meet left and up, the riser
    // elbow's arm meets up as well and a second piece down.
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-0001", {1000, 0, 0}, {{1000, 0, 0}, {0, 0, 0}, {1000, 800, 0}}, 2);
    const host::ObjectId riser = builder->PartAt(
        L"RB90LU-0001", {1000, 0, 0}, {{1000, 0, 0}, {1000, 800, 0}, {1000, -800, 0}}, 2);
    const host::ObjectId left = builder->Piece(L"RT-0001", {-800, 0, 0}, {0, 0, 0}, 2);
    const host::ObjectId up = builder->Piece(L"RT-0002", {1000, 800, 0}, {1000, 1500, 0}, 2);
    const host::ObjectId down = builder->Piece(L"RT-0003", {1000, -800, 0}, {1000, -1500, 0}, 2);

    struct Case {
        const char* what;
        int mode;
        host::ObjectIdList listA, listB;
        int found, countA, countB;
        host::ObjectIdList resultA, resultB;
    };
    // In mode 1 the elbow meets left and up, and the riser elbow, taken from listA, meets up and
    // down. That makes 4 meetings but 3 different pieces, so found can exceed countA plus countB.
    // The lists are compared in order, hence up before left.
    const Case cases[] = {
        {"mode 0: the elbow's own arms", 0, {left, riser}, {up, down}, 2, 1, 1, {left}, {up}},
        {"mode 0: an empty result leaves its count", 0, {left}, {}, 1, 1, -7, {left}, {}},
        {"mode 1: up is met twice, listed once", 1, {left, up, riser}, {down}, 4, 2, 1,
         {up, left}, {down}},
        {"another mode finds nothing", 2, {left}, {up}, 0, -7, -7, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A count still at -7 afterwards was not written. Callers must set their counts
        // beforehand, because an empty result does not set them to 0.
        int countA = -7;
        int countB = -7;
        // Seeding with the elbow shows that both lists are emptied even when the mode finds
        // nothing, unlike the counts.
        host::ObjectIdList resultA{elbow};
        host::ObjectIdList resultB{elbow};
        EXPECT_EQ(KDuctCore_CollectSymbolNeighbours(c.mode, elbow, c.listA, c.listB, countA,
                                                    countB, resultA, resultB),
                  c.found);
        EXPECT_EQ(countA, c.countA);
        EXPECT_EQ(countB, c.countB);
        EXPECT_EQ(resultA, c.resultA);
        EXPECT_EQ(resultB, c.resultB);
    }
}

TEST_F(FlexSymbolNeighbours, TheLastCompanionAtTheCentreWins)
{
    const host::Point3d at{1000, 0, 0};
    const host::ObjectId tee = builder->PartAt(L"RBT-0001", at, {at, {0, 0, 0}}, 2);
    const host::ObjectId riseElbow = builder->PartAt(L"RB90LU-0001", at, {at}, 2);
    const host::ObjectId standpipe = builder->PartAt(L"RBSTU-0001", at, {at}, 2);
    const host::ObjectId mark = builder->PartAt(L"RBS-0001", at, {at}, 2);
    const host::ObjectId elsewhere = builder->PartAt(L"RBSTD-0001", {0, 900, 0}, {{0, 900, 0}}, 2);
    struct Case {
        const char* what;
        host::ObjectIdList listA, listB;
        int result;
        host::ObjectId companion, levelMark;
        int lastCode;
    };
    // The result is 1 for the rise elbow and 2 for the standpipe, and listB is searched after
    // listA, so swapping the lists swaps the winner. A level mark leaves the result at 0 and shows
    // up through levelMark and lastCode. The tee follows the mark in its list, yet lastCode stays
    // 12, so the part itself is passed over.
    const Case cases[] = {
        {"rise elbow, then standpipe", {riseElbow}, {standpipe}, 2, standpipe, {}, 10},
        {"standpipe, then rise elbow", {standpipe}, {riseElbow}, 1, riseElbow, {}, 17},
        {"the level mark alone", {mark, tee}, {}, 0, {}, mark, 12},
        {"nothing at the centre", {elsewhere, tee}, {}, 0, {}, {}, -99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // -99 survives when no other symbol lies at the centre.
        int lastCode = -99;
        host::ObjectId companion;
        host::ObjectId levelMark;
        EXPECT_EQ(KDuctCore_FindCentreSymbols(tee, c.listA, c.listB, lastCode, companion,
                                              levelMark),
                  c.result);
        EXPECT_EQ(companion, c.companion);
        EXPECT_EQ(levelMark, c.levelMark);
        EXPECT_EQ(lastCode, c.lastCode);
    }
}

TEST_F(FlexSymbolNeighbours, ThePiecesAtAPartsPointsAreRefittedFromTheFirstListFirst)
{
    // A tee whose arms end at 900 and 1100 on x and at y 200; three pieces end 100 short of them.
    const host::ObjectId tee = builder->PartAt(
        L"RBT-0001", {1000, 0, 0}, {{900, 0, 0}, {1100, 0, 0}, {1000, 200, 0}}, 2);
    const host::ObjectId left = builder->Piece(L"RT-0001", {0, 0, 0}, {900, 0, 0}, 2,
                                               {{L"S016", L"MARU"}, {L"S304", L"0"}});
    const host::ObjectId right =
        builder->Piece(L"RT-0002", {2000, 0, 0}, {1100, 0, 0}, 2, {{L"S016", L"MARU"}});
    // Shares the end (900, 0, 0) with left but is drawn the other way round, so both compete for
    // the same arm. No piece meets the third arm at (1000, 200, 0).
    const host::ObjectId otherLeft =
        builder->Piece(L"RT-0003", {900, 0, 0}, {0, 0, 0}, 2, {{L"S016", L"MARU"}});
    Queue3D().gbl3DSuspend = 1;  // reports stay in the queue to be read
    // Cleared after the pieces are built, so that the records read below come from the refit
    // alone.
    Queue3D().gbl3DParamList.clear();
    KDuctCore_RefitPiecesAtPoints(tee, {left}, {otherLeft, right});
    host::ObjectIdList queued;
    for (const KX3DParam& record : Queue3D().gbl3DParamList) {
        queued.push_back(record.id);
        EXPECT_EQ(record.mode, 2) << "changed";
    }
    EXPECT_EQ(queued, (host::ObjectIdList{left, right})) << "listB only where listA has none";
    // The refit runs the length span from the tee's insertion point; S304 keeps the old span.
    const auto lengths = [](host::ObjectId piece) {
        std::vector<host::Point3d> world;
        std::vector<host::Point3d> block;
        (void)DuctCore_CollectLayerPoints(piece, world, block, KXLENGTH_LAYER);
        return world;
    };
    const std::vector<host::Point3d> leftSpan = lengths(left);
    ASSERT_EQ(leftSpan.size(), 2u);
    // Either end may be the one at the insertion point, as the order of the two points is not part
    // of what is checked.
    EXPECT_TRUE(leftSpan[0].IsEqualTo({1000, 0, 0}) || leftSpan[1].IsEqualTo({1000, 0, 0}))
        << leftSpan[0].x << " " << leftSpan[1].x;
    // left was built with S304 at 0 and spanned 0 to 900. The refit stretches the span to 1000 but
    // stores 900, so the attribute must not be taken for the new length.
    EXPECT_EQ(duct::AttrItemValue(hostutil::XDataStrings(left, L"KX_ATTR").value_or(
                                      host::StringList{}),
                                  L"S304"),
              L"900");
}

}  // namespace
}  // namespace tarvo::testing
