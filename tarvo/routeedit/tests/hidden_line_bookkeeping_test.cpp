// The hidden-line bookkeeping of moving parts: the crossings are collected and undone before a
// move and redone after it, each crossing route once, the moved part itself last.
#include "tarvo/routeedit/edit/rebuild/hidden_line_bookkeeping.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/app/tests/hide_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Pieces at level 2800 cross a lower one at 2500, and each hides a stretch 100 wide of it, 50 to
// either side of its own x. RedoHiddenLinesAroundPart is called with step 0 to collect the crossed
// routes in related, step 1 to undo their breaks and step 2, after the move, to cut them again and
// note them in done. The lists belong to the caller and must be the same through all steps, while
// the exclusions and the batch flag are shared by the whole process.
class HiddenLineBookkeepingTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        // One test turns this off, so it is set anew for each.
        Settings().autoHide = true;
        routeedit::HiddenLineExclusions().clear();
        routeedit::HiddenLineBatchCollect = 0;
    }
    void TearDown() override
    {
        // The list would otherwise keep ids from this test's drawing for whatever runs next.
        routeedit::HiddenLineExclusions().clear();
        routeedit::HiddenLineBatchCollect = 0;
        HideDrawingTest::TearDown();
    }
    // The lower route every test moves parts across: 0..1000 along x at 2500.
    host::ObjectId Lower() { return Piece({0, 0, 0}, {1000, 0, 0}, L"2500"); }
    // An upper piece across it at x.
    host::ObjectId Upper(double x) { return Piece({x, -500, 0}, {x, 500, 0}, L"2800"); }
    // Only the insertion point changes. No hidden line is recomputed here, so breaks in other
    // parts stay where they were until the bookkeeping runs.
    void MoveBy(host::ObjectId part, double dx)
    {
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        ASSERT_TRUE(reference);
        const host::Point3d at = reference->Position();
        ASSERT_EQ(reference->SetPosition({at.x + dx, at.y, at.z}), host::Status::Ok);
    }
    std::vector<HideMember> Body(host::ObjectId part) { return On(Lines(part), L"PIPE"); }
};

TEST_F(HiddenLineBookkeepingTest, AMovedPieceTakesTheBreakOfTheRouteBelowWithIt)
{
    const host::ObjectId lower = Lower();
    const host::ObjectId upper = Upper(500);
    // The break has to exist before step 0, so that the test shows it being undone and not merely
    // made.
    ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
    ExpectRanges(Body(lower), {{0, 450}, {550, 1000}});

    host::ObjectIdList related, done;
    EXPECT_EQ(RedoHiddenLinesAroundPart(0, upper, related, done), 0);
    EXPECT_EQ(related, host::ObjectIdList{lower});
    EXPECT_EQ(RedoHiddenLinesAroundPart(1, upper, related, done), 0);
    // The lower route is whole again before the move; otherwise the old break at 450 to 550 would
    // remain beside the new one.
    EXPECT_FALSE(IsCut(lower));
    ExpectRanges(Body(lower), {{0, 1000}});

    MoveBy(upper, -200);
    EXPECT_EQ(RedoHiddenLinesAroundPart(2, upper, related, done), 0);
    // The upper piece now stands at 500 - 200 = 300, so the break runs from 250 to 350.
    ExpectRanges(Body(lower), {{0, 250}, {350, 1000}});
    EXPECT_FALSE(IsCut(upper));
    EXPECT_EQ(done, host::ObjectIdList{lower});
    EXPECT_EQ(routeedit::HiddenLineExclusions(), host::ObjectIdList{lower});
}

TEST_F(HiddenLineBookkeepingTest, TwoPartsMovingTogetherRedoTheRouteTheyCrossOnce)
{
    const host::ObjectId lower = Lower();
    const host::ObjectId first = Upper(300);
    const host::ObjectId second = Upper(700);
    host::ObjectIdList related, done;
    for (const host::ObjectId part : {first, second})
        (void)RedoHiddenLinesAroundPart(0, part, related, done);
    EXPECT_EQ(related, host::ObjectIdList{lower});  // collected once for both
    (void)RedoHiddenLinesAroundPart(1, host::ObjectId(), related, done);
    // Both parts move before the first redo. Since the lower route is cut only once, it must find
    // each crossing part at its final place: 400 gives the break 350 to 450, and 800 gives 750 to
    // 850.
    MoveBy(first, 100);
    MoveBy(second, 100);
    (void)RedoHiddenLinesAroundPart(2, first, related, done);
    EXPECT_EQ(done, host::ObjectIdList{lower});
    // Redone with both parts in place, so the second one's break is there already.
    ExpectRanges(Body(lower), {{0, 350}, {450, 750}, {850, 1000}});
    (void)RedoHiddenLinesAroundPart(2, second, related, done);
    // The route is already in done, so the second part's redo passes over it, and neither list
    // gets it twice.
    EXPECT_EQ(done, host::ObjectIdList{lower});
    EXPECT_EQ(routeedit::HiddenLineExclusions(), host::ObjectIdList{lower});
    ExpectRanges(Body(lower), {{0, 350}, {450, 750}, {850, 1000}});
}

TEST_F(HiddenLineBookkeepingTest, TheMovedPartInItsOwnListIsRedoneOnlyAtTheEnd)
{
    // The moved part is the lower one here: it is cut again under the upper part by its own
    // recomputation, never entered in the done list.
    const host::ObjectId lower = Lower();
    const host::ObjectId upper = Upper(500);
    // The list is filled by hand, without step 0, so that it holds the moved part itself.
    host::ObjectIdList related{lower, upper}, done;
    (void)RedoHiddenLinesAroundPart(2, lower, related, done);
    EXPECT_EQ(done, host::ObjectIdList{upper});
    ExpectRanges(Body(lower), {{0, 450}, {550, 1000}});
    // Unlike done, the exclusions take in the moved part as well.
    EXPECT_EQ(routeedit::HiddenLineExclusions(), (host::ObjectIdList{lower, upper}));
}

TEST_F(HiddenLineBookkeepingTest, ExcludedRoutesAreCollectedAgainOnlyInABatch)
{
    const host::ObjectId lower = Lower();
    const host::ObjectId upper = Upper(500);
    // A route on this list counts as dealt with, so outside a batch step 0 leaves it out.
    routeedit::HiddenLineExclusions() = {lower};
    host::ObjectIdList related, done;
    (void)RedoHiddenLinesAroundPart(0, upper, related, done);
    EXPECT_TRUE(related.empty());

    routeedit::HiddenLineBatchCollect = 1;
    (void)RedoHiddenLinesAroundPart(0, upper, related, done);
    EXPECT_EQ(related, host::ObjectIdList{lower});
    // Collecting in a batch empties the exclusions, which is why the lower route could be
    // collected again.
    EXPECT_TRUE(routeedit::HiddenLineExclusions().empty());
}

TEST_F(HiddenLineBookkeepingTest, WithHiddenLinesOffNothingIsCollectedOrCut)
{
    const host::ObjectId lower = Lower();
    const host::ObjectId upper = Upper(500);
    // The pieces are placed first; the switch is read when the bookkeeping runs, and with it off
    // all three steps leave the lists and the drawing alone.
    Settings().autoHide = false;
    host::ObjectIdList related, done;
    (void)RedoHiddenLinesAroundPart(0, upper, related, done);
    EXPECT_TRUE(related.empty());
    (void)RedoHiddenLinesAroundPart(1, upper, related, done);
    (void)RedoHiddenLinesAroundPart(2, upper, related, done);
    EXPECT_TRUE(done.empty());
    EXPECT_FALSE(IsCut(lower));
}

TEST_F(HiddenLineBookkeepingTest, AnUnknownStepDoesNothing)
{
    const host::ObjectId lower = Lower();
    const host::ObjectId upper = Upper(500);
    // The list holds a real crossing, so a step number wrongly taken for a redo would have a route
    // to cut.
    host::ObjectIdList related{lower}, done;
    // An unknown step returns 0 like the valid ones, so only the lists and the drawing show that
    // nothing was done.
    EXPECT_EQ(RedoHiddenLinesAroundPart(3, upper, related, done), 0);
    EXPECT_EQ(RedoHiddenLinesAroundPart(-1, upper, related, done), 0);
    EXPECT_TRUE(done.empty());
    EXPECT_FALSE(IsCut(lower));
    EXPECT_TRUE(routeedit::HiddenLineExclusions().empty());
}

}  // namespace
}  // namespace tarvo::testing
