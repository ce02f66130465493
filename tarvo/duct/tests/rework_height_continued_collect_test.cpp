// The searches of the continued height change around a fitting: a point that finds nothing takes
// the candidates of the class touching the part (so a leg drawn a little off the point still
// counts), and the straight pieces of the risers standing on a fitting are found through those
// searches.
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/rework/collect_ex_pieces.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/core/connect_blocks.h"

#include <gtest/gtest.h>

namespace {

using host::ObjectIdList;
using tarvo::duct::kFittingClass;
using tarvo::duct::kStraightPieceClass;

class ReworkHeightContinuedCollect : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        // A tee at the origin with ends west, east and north and a mark 0.04 off its centre.
        tee = builder->PartAt(L"RBT-001", {0, 0, 0},
                              {{-200, 0, 0}, {200, 0, 0}, {0, 200, 0}, {0.04, 0, 0}}, 2,
                              {{L"S401", L"2500"}});
        west = builder->Piece(L"RT-001", {-1200, 0, 0}, {-200, 0, 0}, 2, {{L"S401", L"2500"}});
        east = builder->Piece(L"RT-002", {200, 0, 0}, {1200, 0, 0}, 2, {{L"S401", L"2700"}});
        north = builder->Piece(L"RT-003", {0, 200, 0}, {0, 1200, 0}, 2, {{L"S401", L"2500"}});
        // A west leg drawn 0.15 off the tee's point: beyond the connection tolerance, within the
        // reach of the touching search.
        offWest =
            builder->Piece(L"RT-005", {-1200, 0.15, 0}, {-200, 0.15, 0}, 2, {{L"S401", L"2500"}});
        riser = builder->PartAt(L"RBS-001", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S401", L"2500"}});
        elbow = builder->PartAt(L"RBL-001", {-200, 0, 0}, {{-200, 0, 0}}, 2, {{L"S401", L"2500"}});
    }
    void TearDown() override
    {
        RouteEdit_SetConnectLevelSearch(0, 0.0, 0.0);
        RouteDrawingTest::TearDown();
    }

    host::ObjectId tee, west, east, north, offWest, riser, elbow;
};

TEST_F(ReworkHeightContinuedCollect, APointFindingNothingTakesThePartsOfItsClassTouchingIt)
{
    struct Case {
        const char* why;
        bool centre;
        int partClass;
        ObjectIdList candidates, before, expected;
        ObjectIdList plain;  // what the plain search finds
    };
    const Case cases[] = {
        {"a leg 0.15 off the point", false, kStraightPieceClass, {offWest}, {}, {offWest}, {}},
        {"every point finds its piece: nothing more",
         false,
         kStraightPieceClass,
         {west, east, north, riser},
         {},
         {west, east, north},
         {west, east, north}},
        {"the west point finds nothing: the pieces touching the tee anywhere, not its fittings",
         false,
         kStraightPieceClass,
         {offWest, north, riser, elbow},
         {},
         {offWest, north},
         {north}},
        {"the fittings touching the tee for a search of fittings",
         false,
         kFittingClass,
         {west, riser},
         {},
         {riser},
         {}},
        {"listed ids are not repeated and count in the result",
         false,
         kStraightPieceClass,
         {west, east, north},
         {north},
         {north, west, east},
         {north, west, east}},
        {"the riser at the centre", true, kFittingClass, {elbow, riser}, {}, {riser}, {riser}},
        {"nothing at the centre: every part touching the tee",
         true,
         kStraightPieceClass,
         {west, east},
         {},
         {west, east},
         {}},
        // The fall-back asks only that the part touch, not where: a fitting at one of the tee's
        // ends comes in as a centre part.
        {"nothing at the centre: the elbow at the west end is taken in",
         true,
         kFittingClass,
         {elbow},
         {},
         {elbow},
         {}},
        {"no candidates", false, kStraightPieceClass, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ObjectIdList found = c.before;
        const int count =
            c.centre ? DuctCore_CollectAtCentreEx(c.partClass, tee, c.candidates, found)
                     : DuctCore_CollectPiecesAtEndsEx(c.partClass, tee, c.candidates, found);
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(count, static_cast<int>(c.expected.size()));
        ObjectIdList plain = c.before;
        (void)(c.centre ? DuctCore_CollectAtCentre(c.partClass, tee, c.candidates, plain)
                        : DuctCore_CollectPiecesAtEnds(c.partClass, tee, c.candidates, plain));
        EXPECT_EQ(plain, c.plain);
    }
}

TEST_F(ReworkHeightContinuedCollect, RiserRunsByMode)
{
    // A level-change symbol at the tee's centre at the second level, with a piece below it.
    const host::ObjectId levelChange = builder->PartAt(
        L"RBSLU-001", {0, 0, 0}, {{0, 0, 0}, {0, -200, 0}}, 2, {{L"S401", L"2700"}});
    const host::ObjectId south =
        builder->Piece(L"RT-004", {0, -200, 0}, {0, -1200, 0}, 2, {{L"S401", L"2700"}});
    const host::ObjectId centreElbow =
        builder->PartAt(L"RBL-009", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S401", L"2500"}});

    struct Case {
        const char* why;
        int mode;
        ObjectIdList listA, listB;
        int total;
        ObjectIdList legsA, legsB;
        int countA, countB;
    };
    const Case cases[] = {
        {"mode 0: the east point takes the touching parts; an empty side keeps its count",
         0,
         {west, north},
         {},
         2,
         {west, north},
         {},
         2,
         99},
        {"mode 0: a leg off the point is still a leg",
         0,
         {offWest},
         {east},
         2,
         {offWest},
         {east},
         1,
         1},
        // The centre symbols (riser, elbow, level change) and the tee, searched at their ends:
        // the level change's lower end finds no piece of list A and touches none; the tee's
        // points find no piece of list B at its own level, so the east leg (at 2700) touching it
        // comes in.
        {"mode 1: through the centre symbols",
         1,
         {riser, centreElbow, west, north},
         {levelChange, east, south},
         4,
         {west, north},
         {south, east},
         2,
         2},
        {"an unknown mode finds nothing", 3, {west}, {east}, 0, {}, {}, 99, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        RouteEdit_SetConnectLevelSearch(0, 2500.0, 2700.0);
        int countA = 99;
        int countB = 99;
        ObjectIdList legsA{riser};
        ObjectIdList legsB{riser};
        EXPECT_EQ(DuctCore_CollectRiserRunsEx(c.mode, tee, c.listA, c.listB, countA, countB, legsA,
                                              legsB),
                  c.total);
        EXPECT_EQ(legsA, c.legsA);
        EXPECT_EQ(legsB, c.legsB);
        EXPECT_EQ(countA, c.countA);
        EXPECT_EQ(countB, c.countB);
    }
}

}  // namespace
