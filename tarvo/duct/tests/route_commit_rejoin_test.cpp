// The route re-joined at a reducer whose join was reworked, and the run through a split tee
// rebuilt when a route drawn from an elbow leaves the tee in line.
#include "route_commit_fixture.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/route/route_commit_tee.h"
#include "tarvo/duct/route/route_rejoin.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/route_commit_state.h"

#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Adds one duty to the shared route fixture: the tests below change the engine's StartPartKind,
// which outlives a single test, so it has to be undone after each one.
class RouteCommitRejoinTest : public RouteCommitTest {
protected:
    void TearDown() override
    {
        // Cleared before the base teardown, so a route started from an elbow in one test cannot
        // make a later test rejoin its pieces.
        duct::DuctEngine().route.StartPartKind = 0;
        RouteCommitTest::TearDown();
    }
    static bool InList(const host::ObjectIdList& list, host::ObjectId id)
    {
        return std::find(list.begin(), list.end(), id) != list.end();
    }
};

// The piece stops at x 1800 while the reducer's near port lies at 2000. The rejoin has to close
// that gap of 200 by building a new piece, not by moving the old one.
TEST_F(RouteCommitRejoinTest, ThePieceAtTheIndexIsRebuiltOntoTheLastPart)
{
    constexpr double y = -150000;
    const host::ObjectId piece = duct->DuctPiece(L"RTM-RJ", {0, y, 0}, {1800, y, 0}, 400, 300, 2500);
    const host::ObjectId reducer =
        duct->Fitting(L"RBHP-RJ", {2200, y, 0}, {{2000, y, 0}, {2400, y, 0}}, {}, 400, 300, 2500);
    // The index names the piece and the part after it is the join. -1 names nothing, 1 is the last
    // part with nothing behind it, and 2 is past the end of a list of two. A refusal returns -1
    // and leaves the list as it was.
    for (const int index : {-1, 1, 2}) {
        SCOPED_TRACE(index);
        host::ObjectIdList route{piece, reducer};
        EXPECT_EQ(DuctCore_RejoinAtPart(index, route), -1);
        EXPECT_EQ(route, (host::ObjectIdList{piece, reducer}));
    }
    host::ObjectIdList route{piece, reducer};
    // From index 0 the new piece runs from the old start at 0 to the reducer's port at 2000. It
    // takes over slot 0, the old entity is erased, and the level of 2500 carries over.
    ASSERT_EQ(DuctCore_RejoinAtPart(0, route), 0);
    ASSERT_EQ(route.size(), 2u);
    EXPECT_EQ(route[1], reducer);
    EXPECT_NE(route[0], piece);
    EXPECT_TRUE(piece.IsErased());
    EXPECT_TRUE(RunsFromTo(route[0], {0, y, 0}, {2000, y, 0}));
    EXPECT_EQ(Attr(route[0], L"S401"), L"2500");
}

// The same gap of 200, this time closed by a whole commit. The rebuilt piece is a new entity, so
// its extended data and its place in the committed list must be carried over explicitly or they
// are lost.
TEST_F(RouteCommitRejoinTest, AReducerJoinReworkedAfterAnElbowRejoinsThePieceKeepingItsRecords)
{
    struct Case {
        const char* what;
        int startKind;
        bool rejoined;
    };
    // Both rows use the same geometry, so the start kind alone decides whether the piece grows to
    // 2000 or stays at 1800.
    const Case cases[] = {{"the route started from an elbow", 2, true},
                          {"a route started elsewhere", 1, false}};
    double y = -160000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parts of the previous row stay in the drawing, so each row is laid out 3000 further
        // down, clear of them.
        y -= 3000;
        duct::ResetRouteCommitState();
        duct::DuctEngine().route.StartPartKind = c.startKind;
        const host::ObjectId piece =
            duct->DuctPiece(L"RTM-RW", {0, y, 0}, {1800, y, 0}, 400, 300, 2500);
        const host::StringList para{L"角ダクト", L"材質:2"};
        ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_DUCTPARA", para),
                  hostutil::XDataWrite::Written);
        const host::ObjectId reducer = duct->Fitting(
            L"RBHP-RW", {2200, y, 0}, {{2000, y, 0}, {2400, y, 0}}, {}, 400, 300, 2500);
        host::ObjectIdList& committed = duct::CommittedParts(Palette());
        // Seeding the list with the old piece makes the swap visible: afterwards it must hold the
        // new id and no longer the erased one.
        committed = {piece};
        ASSERT_NO_FATAL_FAILURE(PreviewLine({2400, y, 0}, {4000, y, 0}));
        host::ObjectIdList route{piece, reducer};
        Point3d end;
        Commit(route, &end);
        // Three parts in both rows: the new run is appended, while a rejoin replaces slot 0 and
        // adds nothing.
        ASSERT_EQ(route.size(), 3u);
        EXPECT_EQ(route[1], reducer);
        EXPECT_TRUE(RunsFromTo(route[2], {2400, y, 0}, {4000, y, 0}));
        EXPECT_LT(end.DistanceTo({4000, y, 0}), 0.01);
        if (c.rejoined) {
            EXPECT_TRUE(piece.IsErased());
            EXPECT_TRUE(RunsFromTo(route[0], {0, y, 0}, {2000, y, 0}));
            EXPECT_EQ(hostutil::XDataStrings(route[0], L"KX_DUCTPARA"), para);
            EXPECT_EQ(Attr(route[0], L"S401"), L"2500");
            EXPECT_TRUE(InList(committed, route[0])) << "the rejoined piece takes its place";
            EXPECT_FALSE(InList(committed, piece));
        } else {
            EXPECT_EQ(route[0], piece);
            EXPECT_TRUE(RunsFromTo(piece, {0, y, 0}, {1800, y, 0}));
        }
    }
}

// Calls the join step directly with two candidate pieces and a new run from x 2200 to 4000. The
// piece that is replaced is the one lying on the line of that run.
TEST_F(RouteCommitRejoinTest, OnlyAPieceInLineWithTheNewRunIsRebuiltThroughTheTee)
{
    constexpr double y = -180000;
    const host::ObjectId inLine =
        duct->DuctPiece(L"RTM-TL", {0, y, 0}, {1800, y, 0}, 400, 300, 2500);
    const host::ObjectId beside =
        duct->DuctPiece(L"RTM-TB", {0, y + 600, 0}, {1800, y + 600, 0}, 400, 300, 2500);
    const host::ObjectId across =
        duct->DuctPiece(L"RTM-TA", {2000, y + 200, 0}, {2000, y + 1800, 0}, 400, 300, 2500);
    host::ObjectId rebuilt;
    host::ObjectId replaced;
    const Point3d from{2200, y, 0};
    const Point3d to{4000, y, 0};
    // Neither candidate qualifies: one stands at right angles to the run, the other is parallel
    // but 600 to the side. The step returns -1 and both output ids stay null, so a caller can tell
    // that nothing was swapped.
    EXPECT_EQ(DuctCore_RebuildTeeJoin(rebuilt, &DuctCore_RebuildPieceFromLine, across, beside,
                                      replaced, from, to, 1, 2),
              -1);
    EXPECT_TRUE(rebuilt.IsNull());
    EXPECT_TRUE(replaced.IsNull());
    EXPECT_FALSE(beside.IsErased());
    // Now the first candidate shares the run's line. The result starts at its far end, x 0, and
    // reaches the new run's end at 4000, bridging the stretch from 1800 to 2200 that the tee
    // occupies.
    ASSERT_EQ(DuctCore_RebuildTeeJoin(rebuilt, &DuctCore_RebuildPieceFromLine, inLine, across,
                                      replaced, from, to, 1, 2),
              0);
    EXPECT_EQ(replaced, inLine);
    EXPECT_TRUE(inLine.IsErased());
    EXPECT_FALSE(across.IsErased());
    EXPECT_TRUE(RunsFromTo(rebuilt, {0, y, 0}, to));
}

// The tee's straight ports lie at 1800 and 2200 and its side port at y + 200. The new run leaves
// at 2200, directly in line with the piece that arrives at 1800.
TEST_F(RouteCommitRejoinTest, ARunLeavingASplitTeeFromAnElbowStartIsOnePieceThroughTheTee)
{
    struct Case {
        const char* what;
        int startKind;
        const wchar_t* tee;
        bool through;
    };
    // The second and third rows each change one condition of the first, the start kind or the
    // tee's name. Losing either one is enough to keep the two runs separate.
    const Case cases[] = {
        {"a split tee after an elbow start", 2, L"RBTH-SP", true},
        {"a route started elsewhere", 1, L"RBTH-SP", false},
        {"a plain tee", 2, L"RBT-SP", false},
    };
    double y = -200000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y -= 4000;
        duct::ResetRouteCommitState();
        duct::DuctEngine().route.StartPartKind = c.startKind;
        const host::ObjectId elbow = duct->Fitting(
            L"RBL-SP", {-200, y, 0}, {{-200, y + 200, 0}, {0, y, 0}}, {}, 400, 300, 2500);
        const host::ObjectId piece =
            duct->DuctPiece(L"RTM-SP", {0, y, 0}, {1800, y, 0}, 400, 300, 2500);
        const host::ObjectId tee =
            duct->Fitting(c.tee, {2000, y, 0}, {{1800, y, 0}, {2200, y, 0}, {2000, y + 200, 0}},
                          {}, 400, 300, 2500);
        host::ObjectIdList& committed = duct::CommittedParts(Palette());
        committed = {piece};
        ASSERT_NO_FATAL_FAILURE(PreviewLine({2200, y, 0}, {4000, y, 0}));
        host::ObjectIdList route{elbow, piece, tee};
        Commit(route);
        if (c.through) {
            // The merged piece goes to the end of the route and the old one leaves slot 1, so
            // elbow, piece, tee becomes elbow, tee, merged piece and the count stays at 3.
            ASSERT_EQ(route.size(), 3u) << "nothing is added for the new run";
            EXPECT_EQ(route[0], elbow);
            EXPECT_EQ(route[1], tee);
            EXPECT_TRUE(piece.IsErased());
            EXPECT_TRUE(RunsFromTo(route[2], {0, y, 0}, {4000, y, 0}));
            EXPECT_EQ(committed, (host::ObjectIdList{route[2]}));
        } else {
            // Without the merge the old piece keeps its slot and the run from 2200 is appended as
            // a fourth part.
            ASSERT_EQ(route.size(), 4u);
            EXPECT_EQ(route[1], piece);
            EXPECT_FALSE(piece.IsErased());
            EXPECT_TRUE(RunsFromTo(route[3], {2200, y, 0}, {4000, y, 0}));
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
