// The live preview of a dragged duct segment on the sample run: the segment and piece preview
// following the cursor at the palette's alignment, the offset start, the junction preview and the
// snap onto a route end.
#include "route_preview_fixture.h"

#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/route/route_preview.h"
#include "tarvo/duct/route/route_preview_live_state.h"
#include "tarvo/duct/route/route_snap.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <memory>

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// The bound is strict: points exactly 0.01 apart do not count as near.
bool NearWithin1e2(const host::Point3d& a, const host::Point3d& b)
{
    return a.DistanceTo(b) < 0.01;
}

// Adds the dragged segment to the preview fixture. A test sets the palette, the shared route state
// and routeObjects, calls Update, and then reads the result from the line, the drag's entities,
// the route state and LivePreview().
class RoutePreviewLiveTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first because drag is used right after it; if it fails, the
        // macro leaves before drag is dereferenced.
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        // The update receives only the drag data and the palette, so these two links lead from
        // them back to the drag, whose base point the tests expect to move.
        drag->Data().drag = drag.get();
        Palette().m_pDrag = drag.get();
        line = DuctCore_MakeDragLine({}, {}, &drag->Data(), &Palette());
        ASSERT_NE(line, nullptr);
        duct::DuctRouteState& route = duct::DuctEngine().route;
        // The engine's route state is shared, so each test starts from set values here. Colour 3
        // is the one the alignment test looks for on both the piece and the line.
        route.RouteColor = 3;
        route.PreviousDrawMode = 2;
        route.OffsetStartActive = 0;
    }
    void TearDown() override
    {
        // Cleared before the base fixture tears down, so that the palette keeps no pointer to a
        // drag that is going away.
        Palette().m_pDrag = nullptr;
        RoutePreviewTest::TearDown();
    }
    // One drag sample from the base point to the cursor.
    int Update(host::Point3d base, host::Point3d cursor)
    {
        // The base goes in through the drag and the cursor through its data. The result is the
        // junction's: -1 when no junction is drawn.
        drag->SetBasePoint(base);
        drag->Data().point = cursor;
        return DuctCore_UpdateDragSegment(&drag->Data(), &Palette(), line, routeObjects);
    }
    ::testing::AssertionResult SegmentRuns(host::Point3d from, host::Point3d to) const
    {
        // The direction counts: a segment with the right ends in reverse order fails.
        if (NearWithin1e2(line->Start(), from) && NearWithin1e2(line->End(), to))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "segment (" << line->Start().x << ","
                                             << line->Start().y << ")-(" << line->End().x << ","
                                             << line->End().y << ")";
    }

    host::Line* line = nullptr;
    host::ObjectIdList routeObjects;
};

TEST_F(RoutePreviewLiveTest, WithoutRouteObjectsTheSegmentFollowsTheCursorAtTheAlignment)
{
    // Width 400: the left and right modes shift both ends half of it to the right and to the
    // left of the direction.
    struct Case {
        int mode;
        host::Point3d start;
        host::Point3d end;
    };
    // The direction is +x, so its right is -y. Mode 1 gives y = 1000 - 400/2 = 800 and mode 3
    // gives y = 1000 + 200 = 1200, while mode 2 leaves the segment on the line from base to
    // cursor.
    const Case cases[] = {
        {2, {1000, 1000, 0}, {4000, 1000, 0}},
        {1, {1000, 800, 0}, {4000, 800, 0}},
        {3, {1000, 1200, 0}, {4000, 1200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Palette().m_nReferenceSide = c.mode;
        EXPECT_EQ(Update({1000, 1000, 0}, {4000, 1000, 0}), -1) << "no junction without objects";
        EXPECT_TRUE(SegmentRuns(c.start, c.end));
        // The angle is the segment's direction in degrees, 0 along +x. Mode 2 shifts nothing, so
        // no angle is demanded of it.
        if (c.mode != 2) {
            EXPECT_DOUBLE_EQ(duct::LivePreview().alignAngle, 0.0);
        }
        // The line is the drag's last entity and its piece stands just before it, hence Length() -
        // 2. The cast also confirms that the entity there is a block reference.
        const auto* piece = dynamic_cast<const host::BlockReference*>(drag->At(drag->Length() - 2));
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(NearWithin1e2(piece->Position(), c.start)) << "the piece preview is drawn on the segment";
        EXPECT_EQ(piece->ColorIndex(), 3);
        EXPECT_EQ(line->ColorIndex(), 3);
    }
}

TEST_F(RoutePreviewLiveTest, LeftAlignmentFromAStraightPieceKeepsTheNewDuctsEdgeOnItsEnd)
{
    // piece1 runs (500,0)-(2000,0), 400 wide; the new duct turns up at its end.
    routeObjects = {run.piece1};
    Palette().m_nReferenceSide = 1;
    // Equal to the mode chosen above, so the move made for a changed mode, which the next test
    // covers, stays out of this one.
    duct::DuctEngine().route.PreviousDrawMode = 1;
    (void)Update({2000, 0, 0}, {2000, 1000, 0});
    const duct::DuctRouteState& route = duct::DuctEngine().route;
    EXPECT_TRUE(NearWithin1e2(route.LastAxisStart, {500, 0, 0}));
    EXPECT_TRUE(NearWithin1e2(route.LastAxisEnd, {2000, 0, 0}));
    EXPECT_TRUE(NearWithin1e2(route.EdgeLeftEnd, {2000, 200, 0}));
    EXPECT_TRUE(NearWithin1e2(route.EdgeRightEnd, {2000, -200, 0}));
    EXPECT_TRUE(NearWithin1e2(duct::LivePreview().edgeLeftStart, {500, 200, 0}));
    EXPECT_DOUBLE_EQ(duct::LivePreview().alignAngle, 90.0);
    // The route heads up, at 90 degrees, so its right is +x: both ends move from x = 2000 to 2000
    // + 400/2 = 2200. The left edge of the new duct then lies at x = 2000, on the end of piece1.
    EXPECT_TRUE(SegmentRuns({2200, 0, 0}, {2200, 1000, 0}));
}

// The mode before is 3 and the palette asks for 2. The base given as the origin is replaced by the
// stored right edge end (2000,-200,0), and the palette is set back to 3, so the test checks both
// the point and the mode.
TEST_F(RoutePreviewLiveTest, AChangedDrawingModeMovesTheBaseToTheEdgeOfTheModeBefore)
{
    routeObjects = {run.piece1};
    duct::DuctRouteState& route = duct::DuctEngine().route;
    route.PreviousDrawMode = 3;
    route.EdgeRightEnd = {2000, -200, 0};
    Palette().m_nReferenceSide = 2;
    drag->Data().point = {3000, 0, 0};
    drag->SetBasePoint({0, 0, 0});
    (void)DuctCore_UpdateDragSegment(&drag->Data(), &Palette(), line, routeObjects);
    EXPECT_TRUE(NearWithin1e2(drag->m_basePoint, {2000, -200, 0}));
    EXPECT_EQ(Palette().m_nReferenceSide, 3) << "a rectangular route keeps its mode";
}

TEST_F(RoutePreviewLiveTest, AnOffsetStartMovesTheSegmentStart)
{
    routeObjects = {run.piece1};
    duct::DuctRouteState& route = duct::DuctEngine().route;
    // Without an offset start the base follows the segment start as the update found it.
    (void)Update({1000, 0, 0}, {1000, 2000, 0});
    (void)Update({1000, 0, 0}, {1000, 2500, 0});
    // Two updates are needed: the first puts the segment start at (1000,0,0), and the second finds
    // it there and records it.
    const host::Point3d base = duct::LivePreview().offsetStartBase;
    ASSERT_TRUE(NearWithin1e2(base, {1000, 0, 0}));

    route.OffsetStartActive = 1;
    // With distance 0 the start is the recorded base itself, so the base (5000,5000,0) passed to
    // the next update has to be discarded.
    route.OffsetStartDistance = 0.0;
    (void)Update({5000, 5000, 0}, {1000, 2000, 0});
    EXPECT_TRUE(NearWithin1e2(drag->m_basePoint, base));

    // 300 to the left of piece1's direction, from the foot of the base on its line.
    route.OffsetStartDistance = 300.0;
    // The foot of (1200,50,0) on piece1's line y = 0 is (1200,0,0), and left of +x is +y, which
    // gives (1200,300,0). Measured from the base itself instead of its foot, y would be 350.
    duct::LivePreview().offsetStartBase = {1200, 50, 0};
    (void)Update({1200, 50, 0}, {1200, 2000, 0});
    EXPECT_TRUE(NearWithin1e2(drag->m_basePoint, {1200, 300, 0}));
    EXPECT_TRUE(NearWithin1e2(line->Start(), {1200, 300, 0}));
    // The sample point follows too: it went in as the cursor (1200,2000,0) and comes out as the
    // moved start.
    EXPECT_TRUE(NearWithin1e2(drag->Data().point, {1200, 300, 0}));
}

TEST_F(RoutePreviewLiveTest, WhileTheDragTerminatesOnlyTheJunctionIsRefreshed)
{
    routeObjects = {run.piece1};
    (void)Update({2000, 0, 0}, {3000, 0, 0});
    // The segment was laid out by the update before, with the flag still 0. From here a new cursor
    // at (2000,3000,0) must leave both its ends where they are.
    drag->Data().terminate = 1;
    (void)Update({2000, 0, 0}, {2000, 3000, 0});
    EXPECT_TRUE(SegmentRuns({2000, 0, 0}, {3000, 0, 0}));
    drag->Data().terminate = 0;
}

// The return value tells the cases apart: -1 for an empty list and for the cross, which draw no
// junction, and 0 for the fan, which does.
TEST_F(RoutePreviewLiveTest, TheJunctionIsDrawnForHandledKindsOnly)
{
    EXPECT_EQ(DuctCore_PreviewJunction(&drag->Data(), &Palette(), line, routeObjects), -1);
    routeObjects = {run.fan};
    EXPECT_EQ(DuctCore_PreviewJunction(&drag->Data(), &Palette(), line, routeObjects), 0);
    const host::ObjectId cross =
        duct->Fitting(L"RBC-X01", {6000, 0, 0}, {{5800, 0, 0}, {6200, 0, 0}}, {}, 400, 300, 2500);
    routeObjects = {cross};
    EXPECT_EQ(DuctCore_PreviewJunction(&drag->Data(), &Palette(), line, routeObjects), -1);
}

TEST_F(RoutePreviewLiveTest, ARiserSymbolsRotationIsTheAngleTheRouteLeavesItAt)
{
    const tarvo_test::SampleDuctSymbols symbols = tarvo_test::BuildSampleDuctSymbols(*duct);
    routeObjects = {symbols.riser};
    // A value set beforehand, so that the comparison below passes only if the preview has written
    // the rotation.
    duct::DuctEngine().route.StartSymbolRotation = 123.0;
    EXPECT_EQ(DuctCore_PreviewJunction(&drag->Data(), &Palette(), line, routeObjects), 0);
    EXPECT_DOUBLE_EQ(duct::DuctEngine().route.StartSymbolRotation,
                     duct::DuctEngine().route.SymbolAngle);
}

TEST_F(RoutePreviewLiveTest, AReducerBesideTheSegmentKeepsTheSignedHatchOffset)
{
    // The reducer's connection points are 50 apart across the run; the branch side and whether
    // the start is wider than the new piece give the offset's sign.
    const host::ObjectId reducer =
        duct->Fitting(L"RBHP-R01", {0, 0, 0}, {{-100, 0, 0}, {100, 50, 0}},
                      {L"レジューサ", L"S2:50"}, 400, 300, 0);
    struct Case {
        int side;
        double startWidth;
        double expected;
    };
    // With the new piece 400 wide, a start of 600 is wider and one of 300 narrower. Side 1 gives
    // +50 for the wider start and -50 for the narrower; side 2 turns both signs round. Side 0
    // writes nothing, so the 7 put in beforehand remains.
    const Case cases[] = {
        {1, 600, 50}, {1, 300, -50}, {2, 600, -50}, {2, 300, 50}, {0, 600, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "side " << c.side << " start " << c.startWidth);
        ASSERT_EQ(Update({1000, 1000, 0}, {4000, 1000, 0}), -1);
        // Removing from the front leaves the last two entities, the segment's piece and its line,
        // and makes index 0 free for the reducer.
        while (drag->Length() > 2)
            drag->Remove(0, 0);
        auto symbol = host::OpenForRead<host::BlockReference>(reducer);
        ASSERT_TRUE(symbol);
        std::unique_ptr<host::DbObject> copy = symbol->Clone();
        // The drag takes over the copy only when the insert succeeds, so the unique_ptr lets go of
        // it after this check. If the check fails, the test returns and the copy is still freed.
        ASSERT_EQ(drag->Insert(0, static_cast<host::Entity*>(copy.get())), 1);
        (void)copy.release();
        drag->SetEntEnable(0, 1);
        duct::DuctRouteState& route = duct::DuctEngine().route;
        route.StartWidth = c.startWidth;
        route.PieceWidth = 400;
        // 7 marks an offset that was not written. The line is then laid by hand along y = 0, so
        // that the update finds a segment running past the reducer at the origin.
        route.ReducerOffset = 7;
        Palette().m_nBranchMode = c.side;
        (void)line->SetStart({-1000, 0, 0});
        (void)line->SetEnd({4000, 0, 0});
        (void)Update({1000, 1000, 0}, {4000, 1000, 0});
        EXPECT_DOUBLE_EQ(route.ReducerOffset, c.expected);
        // ReducerWider is checked only where a side is chosen, as side 0 leaves the offset
        // undecided.
        if (c.side != 0) {
            EXPECT_EQ(route.ReducerWider, c.startWidth > 400 ? 1 : 0);
        }
    }
}

// Checks the snap, which reads the junction code at the head of the text of the drag's entity 0,
// redraws the preview for that code's situation and puts the joint on the route piece's line.
class RouteSnapTest : public RoutePreviewLiveTest {
protected:
    // The preview: an elbow fitting first, then the segment pair from (1500,1000); the
    // continuation alone in the callback list.
    void Prepare()
    {
        // After this the line pointer from SetUp or from the row before must not be used; it is
        // replaced below before a test reads it.
        drag->RemoveAll(1);
        ASSERT_EQ(Draw(0, {1500, 1000, 0}, {1500, 2000, 0}, {2500, 1000, 0}), 0);
        // The segment points down at piece1, which lies on y = 0. Its x of 1500 falls within
        // piece1's 500 to 2000, so the corrected joint can be found at (1500,0,0).
        line = DuctCore_MakeDragLine({1500, 1000, 0}, {1500, 500, 0}, &drag->Data(), &Palette());
        ASSERT_NE(line, nullptr);
        drag->m_snapAngle = 45.0;
        routeObjects = {run.piece1};
        // The callback list is shared, so it is emptied first; with one known entry a test can
        // check both its size and its front.
        duct::ClearRouteCallbacks();
        duct::AppendRouteCallback(&DuctCore_ContinueRoute);
    }
    void Code(const std::wstring& code)
    {
        std::wstring text;
        (void)drag->At(0, nullptr, &text);
        // Only the code before the first blank is exchanged and the reference after it stays: with
        // VL, a text "LXX path" becomes "VL path". A text without a blank is replaced as a whole.
        const std::size_t blank = text.find(L' ');
        const std::wstring rest = blank == std::wstring::npos ? L"" : text.substr(blank);
        drag->SetEntAttributes(0, (code + rest).c_str());
    }
};

TEST_F(RouteSnapTest, TheJunctionCodeChoosesThePreviewAndTheCallbacks)
{
    struct Case {
        const wchar_t* code;
        int situation;
        bool extends;
    };
    // The situations are those the preview is drawn with: 20 for HLS, 0 for a corner, 1 for a tee.
    // The three elbow codes also swap the continuation for the callback that extends the route
    // end; the other three keep it.
    const Case cases[] = {
        {L"HLS", 20, true}, {L"L", 0, true},    {L"VL", 9, true},
        {L"T", 1, false},   {L"SL", 4, false},  {L"HTX", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.code));
        // Prepared anew for each row, because a snap changes the preview, the base point and the
        // callback list.
        ASSERT_NO_FATAL_FAILURE(Prepare());
        Code(c.code);
        // No row expects -1, so a situation that was not stored cannot pass.
        duct::DuctEngine().preview.situation = -1;
        EXPECT_EQ(DuctCore_SnapToRouteEnd(&drag->Data(), routeObjects, &Palette(), {1500, 500, 0}),
                  0);
        // The corrected joint lies on piece1's line under the segment.
        const host::Point3d w{1500, 0, 0};
        EXPECT_EQ(duct::DuctEngine().preview.situation, c.situation);
        // Taken from the drag's last place and not through line, which need not survive the
        // redraw.
        const auto* segment = dynamic_cast<const host::Line*>(drag->At(drag->Length() - 1));
        ASSERT_NE(segment, nullptr);
        EXPECT_TRUE(NearWithin1e2(segment->Start(), w));
        EXPECT_TRUE(NearWithin1e2(segment->End(), {1500, 500, 0}));
        EXPECT_TRUE(NearWithin1e2(drag->m_basePoint, w));
        ASSERT_EQ(duct::RouteCallbacks().size(), 1u);
        EXPECT_EQ(duct::RouteCallbacks().front(),
                  c.extends ? &DuctCore_ExtendRouteEnd : &DuctCore_ContinueRoute);
        // The route end point is recorded only for the codes that extend the route, so it says
        // nothing in the other rows.
        if (c.extends) {
            EXPECT_TRUE(NearWithin1e2(duct::DuctEngine().route.RouteEndPoint, w));
        }
    }
}

// The call returns 0 here as it does after a snap, so its result cannot show that nothing
// happened. The unchanged length, situation and callback show it instead.
TEST_F(RouteSnapTest, NothingIsSnappedWithoutAFittingFirstOrAKnownCode)
{
    struct Case {
        const char* what;
        bool dropFitting;
        const wchar_t* code;
    };
    const Case cases[] = {{"an unknown code", false, L"X"}, {"no fitting first", true, L"L"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Prepare());
        Code(c.code);
        // Dropping from the front leaves the segment's piece and line, so the entity now at index
        // 0 is no fitting. The code L set above goes with the dropped elbow.
        if (c.dropFitting)
            while (drag->Length() > 2)
                drag->Remove(0, 1);
        const int before = drag->Length();
        duct::DuctEngine().preview.situation = -1;
        EXPECT_EQ(DuctCore_SnapToRouteEnd(&drag->Data(), routeObjects, &Palette(), {1500, 500, 0}),
                  0);
        EXPECT_EQ(drag->Length(), before);
        EXPECT_EQ(duct::DuctEngine().preview.situation, -1);
        EXPECT_EQ(duct::RouteCallbacks().front(), &DuctCore_ContinueRoute);
    }
}

}  // namespace
}  // namespace tarvo::testing
