// The duct route continuation driven through the route callback list as the palette drives it:
// the first updates and "LASTPOINT", the joins the drag refuses, accepted points that commit or
// not, and the joins to straight pieces and equipment.
#include "route_drag_harness.h"
#include "duct_route_builder.h"
#include "hostutil/xdata_core.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "drag_update_fixture.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/plane_accessors.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/drag/last_part_compare.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/route/route_continue.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/route/route_join.h"
#include "tarvo/duct/route/route_join_services.h"
#include "tarvo/duct/route/route_join_straight.h"
#include "tarvo/duct/route/route_join_symbol.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/duct/connect/linked_block_of_wiring.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The tests share one setup: a preview pair in the drag, the route state held by the engine, and a
// list of pieces that the harness reads and extends. A test places these, sends moves, picks or
// accepted points through the harness, then checks all three. Tests that loop over cases reset the
// route inside the loop, because state left by one case would steer the next.
class RouteContinueTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        // A fatal assertion leaves just the function it stands in. Wrapped like this, a failure in
        // the base set-up also ends this one, so the lines below don't run on a half-built palette
        // or drag.
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        // The route state belongs to the engine and not to the fixture, so it outlives a test and
        // has to be cleared before the next one starts.
        ResetRoute();
        UseContinuationOnly();
        // The transcript is shared by the whole process. Tests that expect exactly one message box
        // would otherwise count boxes left by earlier ones.
        host::Transcript::Get().Clear();
    }
    // Returns a reference to the live state, so a field written by a test, such as LocatedObject,
    // is what the route code finds at the next update or accepted point.
    duct::DuctRouteState& Route() { return duct::DuctEngine().route; }
    void ResetRoute() { ResetRouteForEquipmentStart(); }
    // The harness works on the fixture's own list: a test may assign pieces after building the
    // harness and the next update sees them, and pieces committed by an accepted point appear in
    // the list afterwards.
    RouteDragHarness Harness() { return RouteDragHarness(*drag, Palette(), pieces); }

    // The preview pair of a segment dragged from start and the drag's base point there, as the
    // start leaves them.
    void DragFrom(const host::Point3d& start)
    {
        // Previews of an earlier case go first, because tests check the number of entities in the
        // drag and read the one at index 0.
        drag->RemoveAll(1);
        drag->SetBasePoint(start);
        // The pair starts with zero length, both ends at start, and is stretched by the first
        // move. A failure here leaves just this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(DuctCore_MakeDragLine(start, start, &drag->Data(), &Palette()), nullptr);
    }
    // The line is found from the end of the drag because a corner or junction preview is put in
    // front of the pair and shifts the indexes from the start. The result is null if the last
    // entity is no line. Fetch it again after each accepted point, which may replace the pair.
    host::Line* Rubber() const { return dynamic_cast<host::Line*>(drag->At(drag->Length() - 1)); }
    static int Sent(const std::wstring& command)
    {
        int count = 0;
        // A queued command counts only if its text is the command plus one blank, so
        // "KX_DUCT_RECONST" matches "KX_DUCT_RECONST " and not a longer string. Nothing here
        // empties the queue, so a test clears it first or compares with an earlier count.
        for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings())
            count += pending.text == command + L" " ? 1 : 0;
        return count;
    }
    const std::vector<host::MessageBoxRecord>& Boxes() const
    {
        return host::Transcript::Get().MessageBoxes();
    }
    // A straight route part ("RT" name, no 3D record) between a and b, 400 x 300 at level.
    host::ObjectId StraightPart(const std::wstring& name, host::Point3d a, host::Point3d b,
                                int level = 2500)
    {
        // The part is inserted at the midpoint of its ends, with z set to 0 whatever the ends
        // hold. For (0, 5000) and (1000, 5400) that is (500, 5200, 0).
        const host::Point3d middle{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
        return duct->Fitting(name, middle, {a, b}, {}, 400, 300, level);
    }

    // The pieces' attribute template with the shape, size, level and support items.
    void UseStraightPieceTable()
    {
        // The file is written below the test's installation folder, while the palette gets a path
        // below C:\kx. Both must lead to the same file, so a change to the folder names here has
        // to be repeated in the path at the end.
        const fs::path folder = Installation() / "Parts" / "経路" / "試験";
        fs::create_directories(folder);
        std::wstring table;
        // Rows are numbered from 1 in list order. The first one becomes 直管|直管|S016|KAKU|1|1|1|1|
        // and the second 直管|直管|S121|0|6|1|2|1|, so the number is the last field but one.
        int number = 1;
        for (const wchar_t* item : {L"S016|KAKU|1", L"S121|0|6", L"S122|0|6", L"S390|0|6",
                                    L"S401|0|6"})
            table += std::wstring(L"直管|直管|") + item + L"|1|" + std::to_wstring(number++) +
                     L"|1|\n";
        // Encoding can fail for a character without a code in this code page, so the result is
        // checked before it is dereferenced.
        const auto bytes = host::Encode(table, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(folder / "直管.csv", *bytes);
        // Set last, so the palette names the table only after the encoding has succeeded and the
        // file has been written.
        Palette().m_strPartsTable = L"C:\\kx\\Parts\\経路\\試験\\直管.csv";
    }

    // The route's parts in route order. The route code appends to this list: the committed segment
    // comes after the parts already there, and equipment that is joined ends up last.
    host::ObjectIdList pieces;
};

TEST_F(RouteContinueTest, LastPointIsSetByTheFirstQualifyingUpdateOnly)
{
    struct Case {
        int drawMode;
        host::Point3d expected;
    };
    // Mode 2 takes the point the drag started from. Mode 1 takes the left edge end and mode 3 the
    // right one, which are set below to 200 on either side of (520, 0). Their x of 520 differs
    // from the drag's 500, so a mix-up of edge and axis would show.
    const Case cases[] = {{2, {500, 0, 0}}, {1, {520, 200, 0}}, {3, {520, -200, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawMode);
        ResetRoute();
        Route().EdgeLeftEnd = {520, 200, 0};
        Route().EdgeRightEnd = {520, -200, 0};
        Palette().m_nReferenceSide = c.drawMode;
        ASSERT_NO_FATAL_FAILURE(DragFrom({500, 0, 0}));
        // A marker value that differs from each expected point, so a variable that was left alone
        // can be told from one that was written.
        const host::Point3d untouched{-7, -7, 0};
        ASSERT_EQ(host::SetVarPoint(L"LASTPOINT", untouched), host::Status::Normal);
        RouteDragHarness harness = Harness();

        // Without pieces the update only takes the palette's sizes.
        pieces.clear();
        EXPECT_EQ(harness.Run(MoveTo({900, 0, 0})).lastResult, 0);
        EXPECT_TRUE(NearPoint(host::GetVarPoint(L"LASTPOINT"), untouched));
        // StartPhase tells how far the start has come: it is still -1 after an update without
        // pieces, 0 after the first update with a piece, and 1 once later updates have run.
        EXPECT_EQ(Route().StartPhase, -1);

        // With the equipment as the last piece the first update moves the base to the route end.
        pieces = {run.fan};
        EXPECT_EQ(harness.Run(MoveTo({1500, 0, 0})).lastResult, 0);
        EXPECT_TRUE(NearPoint(host::GetVarPoint(L"LASTPOINT"), c.expected));
        EXPECT_TRUE(NearPoint(Rubber()->Start(), c.expected));
        EXPECT_TRUE(NearPoint(Rubber()->End(), {1500, 0, 0}));
        EXPECT_EQ(Route().StartPhase, 0);

        // The next update puts the palette into the centre mode (moving the drag's base); from
        // then on nothing sets the point.
        (void)harness.Run(MoveTo({1600, 0, 0}));
        // The marker is put back after the second update, so the check below tests the third
        // update by itself and says nothing about what the second one wrote.
        ASSERT_EQ(host::SetVarPoint(L"LASTPOINT", untouched), host::Status::Normal);
        (void)harness.Run(MoveTo({1700, 0, 0}));
        EXPECT_TRUE(NearPoint(host::GetVarPoint(L"LASTPOINT"), untouched));
        EXPECT_EQ(Route().StartPhase, 1);
        // The mode ends as 2 in all three cases, so a side chosen at the start does not survive
        // the later updates.
        EXPECT_EQ(Palette().m_nReferenceSide, 2);
    }
}

TEST_F(RouteContinueTest, CheckBox412ShowsThePieceOrTheLine)
{
    pieces = {run.fan};
    for (const bool doubleLine : {true, false}) {
        SCOPED_TRACE(doubleLine);
        UseDoubleLine(doubleLine);
        ASSERT_NO_FATAL_FAILURE(DragFrom({500, 0, 0}));
        RouteDragHarness harness = Harness();
        (void)harness.Run(MoveTo({1500, 0, 0}));
        // The pair lies at the end of the drag, the piece's block at Length() - 2 and the line at
        // Length() - 1. At reports through its second argument whether the entity is shown. One of
        // the two must be on and the other off, or the user would see both or neither.
        int blockOn = 0, lineOn = 0;
        (void)drag->At(drag->Length() - 2, &blockOn);
        (void)drag->At(drag->Length() - 1, &lineOn);
        EXPECT_EQ(blockOn != 0, doubleLine);
        EXPECT_EQ(lineOn != 0, !doubleLine);
    }
}

TEST_F(RouteContinueTest, TheSegmentLineFollowsTheDragsBaseOnlyWhereTheRouteUpdatesTheDrag)
{
    struct Case {
        const char* name;
        host::ObjectIdList route;
        host::Point3d expectedStart;
    };
    // The drag's base point lies off the rubber line's start: only the drag-record update
    // moves the line's start there.
    const host::Point3d base{600, 100, 0};
    // With an empty route the line's start jumps to the drag's base at (600, 100). With piece1 in
    // the route it stays at (500, 0), while the end follows the cursor in both cases.
    const Case cases[] = {
        {"no pieces yet", {}, base},
        {"a straight piece without a symbol preview", {run.piece1}, {500, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRoute();
        pieces = c.route;
        ASSERT_NO_FATAL_FAILURE(DragFrom({500, 0, 0}));
        // This has to come after DragFrom, which sets the base point and the line's start to the
        // same place. The gap between the two is what lets the test tell them apart.
        drag->SetBasePoint(base);
        RouteDragHarness harness = Harness();
        EXPECT_EQ(harness.Run(MoveTo({900, 0, 0})).lastResult, 0);
        EXPECT_TRUE(NearPoint(Rubber()->Start(), c.expectedStart))
            << Rubber()->Start().x << ", " << Rubber()->Start().y;
        EXPECT_TRUE(NearPoint(Rubber()->End(), {900, 0, 0}));
    }
}

TEST_F(RouteContinueTest, RefusedJoinsShowAnInformationBoxAndTheRouteGoesOn)
{
    // Gives piece1 a 3D record while the elbow stays without one. The two refusals below rest on
    // this difference.
    duct->TurnIn3D(run.piece1);
    struct Case {
        const char* name;
        bool rising;
        host::ObjectId located;
        unsigned textId;
    };
    // The first row locates a part without the record while the palette's stored rotation is 0.5,
    // which counts as a rise in progress. The second has no rotation, but locates a piece that
    // does carry the record and is not the last of the route, which holds just the fan.
    const Case cases[] = {
        {"part without a 3D record during a 3D rise", true, run.elbow, res::kJoinDuring3DRise},
        {"3D-rise piece that is not the last", false, run.piece1, res::kJoinTo3DRiseRoute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Transcript::Get().Clear();
        ResetRoute();
        Palette().m_stored3dRotation[0] = c.rising ? 0.5 : 0.0;
        pieces = {run.fan};
        ASSERT_NO_FATAL_FAILURE(DragFrom({500, 0, 0}));
        RouteDragHarness harness = Harness();
        // Cleared before the pick, so the 0 expected afterwards shows that the refused join did
        // not end the drag.
        drag->Data().terminate = 0;
        const auto round = harness.Run(PickAt(c.located, {1500, 0, 0}));
        EXPECT_EQ(round.lastResult, 0);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text, L"\r\n" + LoadText(c.textId));
        EXPECT_EQ(Boxes()[0].icon, host::MessageBoxIcon::Information);
        // The refusal must forget the located part in the route state as well as in the drag's own
        // list. An accepted point with LocatedObject still set would run the join that was just
        // refused.
        EXPECT_TRUE(Route().LocatedObject.IsNull());
        EXPECT_TRUE(drag->Data().locate.ids.empty());
        EXPECT_EQ(drag->Data().locateMode, 0);
        EXPECT_EQ(drag->Data().terminate, 0);
        for (int i = 0; i < drag->Length(); ++i) {
            // Starts as 1, so the check fails if At leaves the flag unwritten and does not pass by
            // accident.
            int on = 1;
            (void)drag->At(i, &on);
            EXPECT_EQ(on, 0) << "preview entity " << i;
        }
        // The route goes on: the disabled preview commits nothing and the next segment starts
        // at the accepted point.
        const auto accepted = harness.Run(AcceptAt({1500, 0, 0}));
        EXPECT_EQ(accepted.routeEnd, 0);
        EXPECT_EQ(harness.RouteEnd(), 0);
        EXPECT_EQ(pieces, host::ObjectIdList{run.fan});
        // Two entities mean just the new preview pair. No corner preview stands in front of it,
        // because no piece was committed that could form a corner.
        ASSERT_EQ(drag->Length(), 2);
        EXPECT_TRUE(NearPoint(Rubber()->Start(), {1500, 0, 0}));
    }
    Palette().m_stored3dRotation[0] = 0.0;
}

TEST_F(RouteContinueTest, SectionChecksRefuseSlopedAndSinglePointPieces)
{
    // Only this piece changes in both directions, 1000 in x and 400 in y. The level one has no
    // change in y and the upright one none in x, and a section accepts both of those.
    const host::ObjectId sloped = StraightPart(L"RT-S01", {0, 5000, 0}, {1000, 5400, 0});
    const host::ObjectId level = StraightPart(L"RT-S02", {0, 6000, 0}, {1000, 6000, 0});
    const host::ObjectId upright = StraightPart(L"RT-S03", {0, 7000, 0}, {0, 8000, 0});
    const host::ObjectId elbow = run.elbow;
    struct Case {
        const char* name;
        host::ObjectId located;
        bool section;
        unsigned refusal;
    };
    const Case cases[] = {
        {"sloped piece in a section", sloped, true, res::kJoinSlopedRoute},
        {"sloped piece in a plan", sloped, false, 0},
        {"level piece in a section", level, true, 0},
        {"upright piece in a section", upright, true, 0},
        {"a fitting is no straight piece", elbow, true, 0},
    };
    const host::ObjectIdList route = {run.fan};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // JoinRefusal returns the id of the text to show, or 0 when the join is allowed. It takes
        // the view as an argument, so the same sloped piece is checked in a section and in a plan
        // without touching the route state.
        EXPECT_EQ(duct::JoinRefusal(c.located, route, &Palette(), c.section), c.refusal);
    }
}

TEST_F(RouteContinueTest, LocatedPartsEndTheDragAtTheJoinPoint)
{
    const host::ObjectId crossing = StraightPart(L"RT-C01", {1500, -1000, 0}, {1500, 1000, 0});
    struct Case {
        const char* name;
        host::ObjectId located;
        host::Point3d cursor;
        host::Point3d join;
    };
    // In no row is the join point the cursor. The line from (3000, 0) through (1400, 0) crosses
    // the axis x = 1500 at (1500, 0). For the equipment, (0, 300) lies about 102 from the cursor,
    // and for the elbow (2200, 200) lies about 71 from it.
    const Case cases[] = {
        {"straight piece: where the rubber line meets its axis", crossing, {1400, 0, 0},
         {1500, 0, 0}},
        {"equipment: its nearest connection point", run.fan, {100, 280, 0}, {0, 300, 0}},
        {"fitting: its nearest connection point", run.elbow, {2150, 150, 0}, {2200, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRoute();
        pieces = {run.fan, run.piece1};
        ASSERT_NO_FATAL_FAILURE(DragFrom({3000, 0, 0}));
        // Reset for each case, so the 1 expected below comes from this pick and not from the case
        // before it.
        drag->Data().terminate = 0;
        RouteDragHarness harness = Harness();
        EXPECT_EQ(harness.Run(PickAt(c.located, c.cursor)).lastResult, 0);
        EXPECT_EQ(drag->Data().terminate, 1);
        EXPECT_TRUE(NearPoint(drag->Data().terminatePoint, c.join, 1e-6))
            << drag->Data().terminatePoint.x << ", " << drag->Data().terminatePoint.y;
        // Unlike a refused join, an allowed one keeps the located part in the route state, because
        // the join itself runs later, when the point is accepted.
        EXPECT_EQ(Route().LocatedObject, c.located);
        EXPECT_EQ(drag->Data().locateMode, 0);
    }
}

TEST_F(RouteContinueTest, AnAcceptedPointEqualToTheStartCommitsNothing)
{
    pieces = {run.fan};
    ASSERT_NO_FATAL_FAILURE(DragFrom({500, 0, 0}));
    const int previewLength = drag->Length();
    RouteDragHarness harness = Harness();
    // The point lies 0.5 from the start, 0.4 along x and 0.3 along y, and still counts as the
    // start. A tiny click movement must not leave a sliver of a piece, so neither the list nor the
    // number of previews may change.
    const auto still = harness.Run(AcceptAt({500.4, 0.3, 0}));
    EXPECT_EQ(still.lastResult, 0);
    EXPECT_EQ(harness.RouteEnd(), 0);
    EXPECT_EQ(drag->Length(), previewLength);
    EXPECT_EQ(pieces, host::ObjectIdList{run.fan});

    // A point that moved commits the segment as a straight piece and starts the next preview
    // pair at it, behind the corner preview there.
    (void)harness.Run(MoveTo({1500, 0, 0}));
    const auto moved = harness.Run(AcceptAt({1500, 0, 0}));
    EXPECT_EQ(moved.lastResult, 0);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(DuctCore_GetPartKind(pieces[1]), 1);
    // More than two entities, because the corner preview now stands in front of the pair. This is
    // why the first entity is read by index 0 and the line from the end.
    ASSERT_GT(drag->Length(), 2);
    std::wstring first;
    (void)drag->At(0, nullptr, &first);
    // rfind with start position 0 looks at the beginning of the text only, so a result of 0 means
    // that the name starts with the prefix.
    EXPECT_EQ(first.rfind(L"LXX ", 0), 0u) << "the corner's elbow comes first";
    EXPECT_TRUE(NearPoint(Rubber()->Start(), {1500, 0, 0}));
    EXPECT_TRUE(NearPoint(Rubber()->End(), {1500, 0, 0}));

    // The next update draws the junction again for the cursor (this fixture's pieces record no
    // shape, so it is the one for a change of shape) with a preview pair behind it.
    (void)harness.Run(MoveTo({1500, 1200, 0}));
    // Guards the read of index 0 below: with just the pair in the drag, that index would give the
    // piece's block and no junction.
    ASSERT_GT(drag->Length(), 2);
    (void)drag->At(0, nullptr, &first);
    EXPECT_NE(first.rfind(L"RT ", 0), 0u) << "a junction comes first";
    EXPECT_TRUE(NearPoint(Rubber()->Start(), {1500, 0, 0}));
    EXPECT_TRUE(NearPoint(Rubber()->End(), {1500, 1200, 0}));
    EXPECT_EQ(Route().StartPartKind, -1);
}

// The route attribute pane stays up while the segment is dragged and is put away by an accepted
// point, also one that commits nothing.
TEST_F(RouteContinueTest, AnAcceptedPointHidesTheRouteAttributePane)
{
    struct Case {
        const char* what;
        host::Point3d accepted;
        size_t piecesAfter;
    };
    // The second point is 0.3 from the start and so counts as the start itself. It shows that
    // hiding the pane depends on the accepted point and not on whether a piece was committed.
    const Case cases[] = {
        {"a point that moved commits the segment", {1500, 0, 0}, 2},
        {"a point at the segment's start commits nothing", {500.3, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetRoute();
        pieces = {run.fan};
        ASSERT_NO_FATAL_FAILURE(DragFrom({500, 0, 0}));
        ShowRouteAttrPane({L"00000000|0000|S401|2700|0|1|1|1|0|取付高"}, L"", L"ダクト経路",
                          L"ダクト経路属性編集");
        ASSERT_NE(RouteAttrPane(), nullptr);
        RouteDragHarness harness = Harness();
        (void)harness.Run(MoveTo(c.accepted));
        // The pane must still be up right before the accepted point. Otherwise the check after it
        // could pass because the move had already hidden the pane.
        EXPECT_TRUE(RouteAttrPane()->IsShown()) << "a cursor move keeps the pane";
        const auto accepted = harness.Run(AcceptAt(c.accepted));
        EXPECT_EQ(accepted.lastResult, 0);
        EXPECT_EQ(pieces.size(), c.piecesAfter);
        EXPECT_FALSE(RouteAttrPane()->IsShown());
    }
    // The pane is registered outside the fixture and would stay open into the next test. The pump
    // then handles the window messages that its destruction leaves behind.
    DestroyPalette(PaletteKind::RouteAttribute);
    host::PumpUntilIdle();
}

// The preview draws the segment's piece into its block as the cursor moves; the committed piece
// holds one drawing, on its final axis: one hidden-line outline of four lines, and no line
// beyond its two ends.
TEST_F(RouteContinueTest, ACommittedPieceHoldsOnlyItsOwnDrawing)
{
    UseDoubleLine(true);
    pieces = {run.fan};
    ASSERT_NO_FATAL_FAILURE(DragFrom({500, 0, 0}));
    RouteDragHarness harness = Harness();
    (void)harness.Run(MoveTo({1000, 0, 0}));
    (void)harness.Run(MoveTo({1500, 0, 0}));
    (void)harness.Run(AcceptAt({1500, 0, 0}));
    ASSERT_EQ(pieces.size(), 2u);
    auto reference = host::OpenForRead<host::BlockReference>(pieces[1]);
    ASSERT_TRUE(reference);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    // Lines in the block are stored relative to its insertion point. Adding the position alone
    // gives drawing coordinates as long as the reference is neither turned nor scaled, which this
    // check takes for granted for a segment along x.
    const host::Point3d origin = reference->Position();
    int outline = 0;
    int lines = 0;
    for (const host::ObjectId id : block->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line)
            continue;
        ++lines;
        // The outline is told from the piece's other lines by its layer alone.
        outline += line->Layer() == KXHIDE_LAYER ? 1 : 0;
        for (const host::Point3d& p : {line->Start(), line->End()}) {
            const double x = origin.x + p.x;
            EXPECT_GE(x, 500.0 - 0.5) << "a line before the piece's start";
            EXPECT_LE(x, 1500.0 + 0.5) << "a line past the piece's end";
        }
    }
    // There must be other lines besides the outline; a block with the four outline lines alone
    // would mean that the rest of the drawing had been lost.
    EXPECT_GT(lines, 4);
    // The two moves draw the piece once up to x 1000 and once up to 1500. Both drawings lie within
    // the allowed x range, so the limits above would not catch a leftover. This count does,
    // because a second outline would raise it to 8.
    EXPECT_EQ(outline, 4);
}

TEST_F(RouteContinueTest, AJoinToAStraightPieceSendsTheRebuildOnlyInAPlan)
{
    struct Case {
        const char* name;
        int sectionStart;
        bool fromEquipment;  // the route's first part has link kind 0
        int result;
        int sent;
    };
    // The three rows end with the same result and differ in the rebuild command: SectionStart 1
    // holds it back, while the kind of the route's first part makes no difference here.
    const Case cases[] = {
        // The joint at the piece is committed too: five pieces, not the four of an in-line
        // join, so no even connection.
        {"plan, from equipment", 0, true, 1, 1},
        {"section view, from equipment", 1, true, 1, 0},
        {"plan, from a duct piece", 0, false, 1, 1},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Commands queued by the case before are still there, since nothing runs them, and would
        // be added to this case's count.
        host::DocumentManager::Get().Current()->PendingStrings().clear();
        ResetRoute();
        Route().SectionStart = c.sectionStart;
        // The segment runs up from (x, -3000) and meets the crossing piece at (x, -1000).
        const double x = 8000.0 + 3000.0 * index;
        const host::ObjectId crossing = duct->DuctPiece(L"RT-C0" + std::to_wstring(index++),
                                                        {x - 1000, -1000, 0},
                                                        {x + 1000, -1000, 0}, 400, 300, 2600);
        pieces = c.fromEquipment ? host::ObjectIdList{run.fan, run.piece1}
                                 : host::ObjectIdList{run.piece2, run.piece1};
        ASSERT_NO_FATAL_FAILURE(DragFrom({x, -3000, 0}));
        RouteDragHarness harness = Harness();
        (void)harness.Run(MoveTo({x, -1000, 0}));
        // The located piece is set directly here and not through a pick, so the test covers the
        // join that the accepted point runs and not the search for the part.
        Route().LocatedObject = crossing;
        const auto round = harness.Run(AcceptAt({x, -1000, 0}));
        EXPECT_EQ(round.routeEnd, c.result);
        EXPECT_EQ(Sent(L"KX_DUCT_RECONST"), c.sent);
        // The piece's values are taken; the segment and the joint join the route list.
        EXPECT_EQ(Route().JoinedHeight, 2600.0);
        // The height of 2600 belongs to the crossing piece alone; the fixture's straight parts
        // default to 2500. Finding it in the route state shows that it was read from the located
        // piece.
        EXPECT_EQ(Route().JoinedPiece, crossing);
        // The route had two parts, so three were added. The segment comes first at index 2, and
        // the joint is last at index 4 with a part kind above 1. The assertion also guards the
        // index reads below.
        ASSERT_EQ(pieces.size(), 5u);
        EXPECT_EQ(DuctCore_GetPartKind(pieces[2]), 1);
        EXPECT_GT(DuctCore_GetPartKind(pieces[4]), 1);
        EXPECT_TRUE(Route().LocatedObject.IsNull());
        EXPECT_EQ(Route().JoinCommit, 0);
        // Result 4 hands the palette the two parts its even connection works between.
        EXPECT_EQ(Route().EvenConnectObjects,
                  c.result == 4 ? (host::ObjectIdList{run.fan, run.piece1}) : host::ObjectIdList{});
        Route().EvenConnectObjects.clear();
    }
}

TEST_F(RouteContinueTest, AJoinToEquipmentEndsTheRouteWithItsEvenConnectionPoint)
{
    struct Case {
        const char* name;
        const wchar_t* sevn;
        bool even;
        bool threePieces;  // the segment's commit brings the route to four pieces
        int result;
    };
    // The first three rows differ in SEVN alone and have the same result, so the mark changes just
    // the connection point. The result becomes 3 when the route from equipment reaches four
    // pieces.
    const Case cases[] = {
        {"marked for even connection", L"1", true, false, 2},
        {"SEVN 0", L"0", false, false, 2},
        {"no SEVN", nullptr, false, false, 2},
        {"fourth piece from equipment", nullptr, false, true, 3},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::wstring, std::wstring>> attributes = {{L"S401", L"2500"}};
        if (c.sevn != nullptr)
            attributes.emplace_back(L"SEVN", c.sevn);
        const host::ObjectId unit = duct->Equipment(L"KK-U0" + std::to_wstring(index++),
                                                    {6000, -4000, 0}, {{5800, -4000, 0}},
                                                    attributes);
        // Only the value "1" marks the unit. A SEVN of "0" counts the same as having no such
        // attribute.
        EXPECT_EQ(IsEvenConnectPart(unit), c.even ? 1 : 0);
        ResetRoute();
        pieces = c.threePieces ? host::ObjectIdList{run.fan, run.piece1, run.elbow}
                               : host::ObjectIdList{run.fan};
        ASSERT_NO_FATAL_FAILURE(DragFrom({500, -4000, 0}));
        RouteDragHarness harness = Harness();
        (void)harness.Run(MoveTo({5800, -4000, 0}));
        Route().LocatedObject = unit;
        const auto round = harness.Run(AcceptAt({5800, -4000, 0}));
        EXPECT_EQ(round.routeEnd, c.result);
        // For a marked unit this is the port at x 5800 and not the insertion point at x 6000.
        // Without the mark the point must stay at its default, so nothing can be left from a case
        // before.
        EXPECT_TRUE(NearPoint(Route().EvenConnectPoint,
                              c.even ? host::Point3d{5800, -4000, 0} : host::Point3d{}));
        EXPECT_EQ(Route().FittingStartHeight, 2500.0);
        ASSERT_FALSE(pieces.empty());
        EXPECT_EQ(pieces.back(), unit);
        EXPECT_TRUE(Route().LocatedObject.IsNull());
    }
}

TEST_F(RouteContinueTest, AJoinToEquipmentAtTheRouteHeightCarriesTheSupportIntoS390)
{
    // Without this table the committed piece would not get the attributes that the checks below
    // read from it, S390 above all. It has to be in place before the segment is committed.
    ASSERT_NO_FATAL_FAILURE(UseStraightPieceTable());

    struct Case {
        const char* name;
        const wchar_t* support;  // the equipment's SPP1, none when null
        const char* s390;
    };
    // The distance counts without its sign: 120 above gives 150 + 120 = 270, and 80 below gives
    // 150 + 80 = 230 and not 70. A unit without a support list behaves like one whose support lies
    // at the level.
    const Case cases[] = {
        // The commit writes S390 150; the join adds the support's distance from the level.
        {"support at the level", L"0,0,0,0,0,0,0", "150"},
        {"no support list", nullptr, "150"},
        {"support 120 above the level", L"120,120,120,120,120,120,120", "270"},
        {"support 80 below the level", L"-80,-80,-80,-80,-80,-80,-80", "230"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::wstring, std::wstring>> attributes = {{L"S401", L"2500"}};
        // The attribute is left off altogether for the null case, which is a different input from
        // a list of zeros even though both lead to 150.
        if (c.support != nullptr)
            attributes.emplace_back(L"SPP1", c.support);
        const double y = -6000.0 - 2000.0 * index;
        const host::ObjectId unit = duct->Equipment(L"KK-S0" + std::to_wstring(index++),
                                                    {6000, y, 0}, {{5800, y, 0}}, attributes);
        ResetRoute();
        pieces = {run.fan};
        ASSERT_NO_FATAL_FAILURE(DragFrom({500, y, 0}));
        RouteDragHarness harness = Harness();
        (void)harness.Run(MoveTo({5800, y, 0}));
        Route().LocatedObject = unit;
        const auto round = harness.Run(AcceptAt({5800, y, 0}));
        EXPECT_EQ(round.routeEnd, 2);
        // The list is the fan, the committed segment and the unit, so index 1 below is the segment
        // whose S390 the join changes.
        ASSERT_EQ(pieces.size(), 3u);
        const host::ObjectId piece = pieces[1];
        ASSERT_EQ(DuctCore_GetPartKind(piece), 1);
        std::wstring level, s390;
        KxceComn_GetAttValue(level, L"S401", nullptr, piece);
        KxceComn_GetAttValue(s390, L"S390", nullptr, piece);
        EXPECT_EQ(level, L"2500");
        EXPECT_EQ(host::ToUtf8(s390), c.s390);
    }
}

TEST(RouteContinuePreviewKind, FromAStraightPieceByOffsetLevelShapeSizeAndThe3dRecord)
{
    struct Case {
        const char* what;
        int riseMode;
        bool sideView;
        bool sectionStart;  // in a plan
        int level, shape, size, close, shortRise, slope;
        bool moved, atEnd, rise3d;
        int kind;
    };
    // The rows show which input wins. A rise mode decides first. A changed level then gives 4 with
    // the base moved, 6 in a side view and 19 when too close. Without a level change, shape gives
    // 10 and size 7. The slope sign matters for a 3D piece, where -1 gives 12 and 1 gives 13,
    // while a piece without the record gives 1 for slope -1.
    const Case cases[] = {
        {"offset, on the piece", 1, false, false, 0, 0, 0, 0, 0, 0, false, false, false, 1},
        {"offset down, at an end", 2, false, false, 0, 0, 0, 0, 0, 0, false, true, false, 13},
        {"level, base moved", 0, false, false, 1, 0, 0, 0, 0, 0, true, false, false, 4},
        {"level, moved, too close", 0, false, false, 1, 0, 0, 1, 0, 0, true, false, false, 19},
        {"level, at an end, short", 0, false, false, 1, 0, 0, 0, 1, 0, false, true, false, 20},
        {"level, moved, side view", 0, true, false, 1, 0, 0, 0, 0, 0, true, false, false, 6},
        {"level, on the piece, side view", 0, true, false, 1, 0, 0, 0, 0, 0, false, false, false,
         1},
        {"level, on the piece", 0, false, false, 1, 0, 0, 0, 0, 0, false, false, false, 5},
        {"level and shape, on the piece", 0, false, false, 1, 1, 0, 0, 0, 0, false, false, false,
         23},
        {"level, too close", 0, false, false, 1, 0, 0, 1, 0, 0, false, false, false, 21},
        {"level, too close, short", 0, false, false, 1, 0, 0, 1, 1, 0, false, false, false, 22},
        // A 3D piece skips the level rows and takes the moved-base kinds.
        {"level and shape, 3D", 0, false, false, 1, 1, 0, 0, 0, 0, false, false, true, 9},
        {"level, 3D, flat", 0, false, false, 1, 0, 0, 0, 0, 0, false, false, true, 0},
        {"shape, on the piece", 0, false, false, 0, 1, 0, 0, 0, 0, false, false, false, 10},
        {"shape, 3D", 0, false, false, 0, 1, 0, 0, 0, 0, false, false, true, 9},
        {"size, on the piece", 0, false, false, 0, 0, 1, 0, 0, 0, false, false, false, 7},
        {"size, 3D", 0, false, false, 0, 0, 1, 0, 0, 0, false, false, true, 6},
        {"nothing, on the piece", 0, false, false, 0, 0, 0, 0, 0, -1, false, false, false, 1},
        {"nothing, 3D, falling", 0, false, false, 0, 0, 0, 0, 0, -1, false, false, true, 12},
        {"nothing, 3D, rising", 0, false, false, 0, 0, 0, 0, 0, 1, false, false, true, 13},
        {"nothing, moved, rising, section start", 0, false, true, 0, 0, 0, 0, 0, 1, true, false,
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctRouteState route;
        route.RiseMode = c.riseMode;
        // Both flags set SectionStart, and PlanView tells the two situations apart: a side view
        // has it at 0, while a route started from a section but drawn in a plan keeps it at 1.
        route.SectionStart = c.sideView || c.sectionStart ? 1 : 0;
        route.PlanView = c.sideView ? 0 : 1;
        // Made anew for each row together with the route state, so fields that a row does not set
        // keep their defaults and nothing carries over.
        DuctLastPartComparison compared;
        compared.levelChanged = c.level;
        compared.shapeChanged = c.shape;
        compared.sizeChanged = c.size;
        compared.tooClose = c.close;
        compared.tooShort = c.shortRise;
        compared.slopeSign = c.slope;
        EXPECT_EQ(duct::ContinuedStraightPieceKind(route, compared, c.moved, c.atEnd, c.rise3d),
                  c.kind);
    }
}

TEST(RouteContinuePreviewKind, ARouteFollowingA3dRiseGetsTheStraightCaseOnlyForAChangedShape)
{
    struct Case {
        const char* what;
        int partKind;
        bool rise3d, shapeChanged, loneStartSymbol;
        int continuationCase;
    };
    // Without a 3D rise the part kind is passed on as the case, 2 for the elbow and 5 for the
    // symbol. With one, a changed shape gives 1 whatever the kind, an unchanged shape gives -1,
    // and a lone start symbol gives -1 even though its shape changed.
    const Case cases[] = {
        {"elbow", 2, false, true, false, 2},
        {"elbow, 3D, same shape", 2, true, false, false, -1},
        {"elbow, 3D, shape changed", 2, true, true, false, 1},
        {"straight, 3D, shape changed", 1, true, true, false, 1},
        {"lone start symbol, 3D, shape changed", 5, true, true, true, -1},
        {"lone start symbol", 5, false, true, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(duct::SegmentContinuationCase(c.partKind, c.rise3d, c.shapeChanged,
                                                c.loneStartSymbol),
                  c.continuationCase);
    }
}

TEST(RouteJoinSymbolSide, AlongOrAcrossByShapeDragModeAndStyle)
{
    struct Case {
        bool rectangular;
        int dragMode;
        int style;
        bool runAlong;
        bool along;
        int side;
    };
    // The remainder picks along or across. Style 5 with a drag mode leaves 5 % 4 = 1 and joins
    // along; style 6 without one leaves 6 % 5 = 1, also along; round style 4 leaves 4 % 3 = 1. For
    // a rectangular duct that joins along, the side is 1 if the run goes along the symbol and 0 if
    // not.
    const Case cases[] = {
        // Rectangular with a drag mode: style modulo 4.
        {true, 1, 0, true, false, 0},
        {true, 1, 1, true, true, 1},
        {true, 1, 2, false, true, 0},
        {true, 1, 3, true, false, 0},
        {true, 1, 5, true, true, 1},
        // Rectangular without one: style modulo 5.
        {true, 0, 0, true, false, 0},
        {true, 0, 3, true, true, 1},
        {true, 0, 4, true, false, 0},
        {true, 0, 6, false, true, 0},
        // Round: style modulo 3, no side.
        {false, 1, 1, true, true, 0},
        {false, 0, 2, true, false, 0},
        {false, 0, 4, false, true, 0},
    };
    for (const Case& c : cases) {
        // The rows have no names, so a failure is identified by the four input values.
        SCOPED_TRACE(::testing::Message() << c.rectangular << " " << c.dragMode << " " << c.style
                                        << " " << c.runAlong);
        const duct::SymbolJoinSide side =
            duct::ChooseSymbolJoinSide(c.rectangular, c.dragMode, c.style, c.runAlong);
        EXPECT_EQ(side.along, c.along);
        EXPECT_EQ(side.symbolSide, c.side);
    }
}

TEST_F(RouteContinueTest, AJoinToALevelSymbolCommitsTheJointWithTheSymbolsSizes)
{
    // A level symbol turned with its route (not placed alone) whose double-line angle is 90.
    const host::ObjectId symbol = duct->Fitting(L"RBS-1", {3000, -8000, 0},
                                                {{3000, -8200, 0}, {3000, -7800, 0}},
                                                {L"複線角度:90"}, 500, 250, 2500);
    ASSERT_EQ(DuctCore_GetPartKindDetail(symbol), 5);
    // The symbol's ends lie on x = 3000, so a run along y counts as along it from below and from
    // above. The third run comes in along x and does not.
    EXPECT_TRUE(duct::RunsAlongSymbol(symbol, {3000, -10000, 0}, {3000, -8200, 0}));
    EXPECT_TRUE(duct::RunsAlongSymbol(symbol, {3000, -6000, 0}, {3000, -7800, 0}));
    EXPECT_FALSE(duct::RunsAlongSymbol(symbol, {1000, -8000, 0}, {2800, -8000, 0}));

    ResetRoute();
    // The route's sizes are 400 x 300 and the symbol's 500 x 250. The joint is committed with the
    // symbol's sizes put in place for a while, so the difference shows whether the route's own
    // come back afterwards.
    Route().PieceWidth = 400;
    Route().PieceDepth = 300;
    Route().StartWidth = 400;
    Route().StartDepth = 300;
    pieces = {run.fan};
    ASSERT_NO_FATAL_FAILURE(DragFrom({3000, -10000, 0}));
    RouteDragHarness harness = Harness();
    (void)harness.Run(MoveTo({3000, -8200, 0}));
    Route().LocatedObject = symbol;
    const auto round = harness.Run(AcceptAt({3000, -8200, 0}));
    EXPECT_EQ(round.routeEnd, 1);
    // The symbol joins the route list; the joint the commit made follows it.
    const auto at = std::find(pieces.begin(), pieces.end(), symbol);
    ASSERT_NE(at, pieces.end());
    EXPECT_NE(at + 1, pieces.end());
    EXPECT_EQ(Route().PreviewKind, 18);
    // The marks that led the commit through the symbol join must be down again, or the next
    // accepted point would be treated as a join as well.
    EXPECT_EQ(Route().SymbolJoin, 0);
    EXPECT_EQ(Route().RouteEndJoin, 0);
    // The route's own sizes are back after the joint's commit.
    EXPECT_EQ(Route().StartWidth, 400.0);
    EXPECT_EQ(Route().StartDepth, 300.0);
    EXPECT_EQ(Route().PieceWidth, 400.0);
    EXPECT_TRUE(Route().LocatedObject.IsNull());
}

// The section generator of the linked plan tests: records what it is given and links each plan
// object to the one plane block, as the section it generates leaves them.
host::ObjectId& PlaneBlock()
{
    // The generator is installed as a plain function without an object behind it, so what it needs
    // is kept in statics like this one. They hold their values from test to test, so a test that
    // installs the generator sets the block and the document first.
    static host::ObjectId id;
    return id;
}
host::Document*& LinkedPlanDocument()
{
    static host::Document* document = nullptr;
    return document;
}
std::vector<host::ObjectIdList>& SectionedLists()
{
    static std::vector<host::ObjectIdList> lists;
    return lists;
}
void PlaningSectionGenerator(const host::ObjectIdList& objects, const std::wstring& code,
                             double /*angleDeg*/)
{
    // One list is recorded for each call, so a test can tell which parts were handed over together
    // and not just that they were handed over.
    SectionedLists().push_back(objects);
    // The links are written to objects of the plan, so the plan's document is locked by name,
    // whichever document is current when the route code calls this.
    const host::DocumentLock lock(*LinkedPlanDocument());
    const host::StringList items{code};
    for (const host::ObjectId id : objects)
        (void)KxceComn_SetPlane(PlaneBlock(), id, &items, kPlaneLinkApp);
}

TEST_F(RouteContinueTest, ASymbolJoinInALinkedPlanCarriesTheRouteAndKeepsTheSymbolForReplaning)
{
    PlaneBlock() = duct->Fitting(L"RBS-P01", {0, -30000, 0}, {{0, -30000, 0}}, {}, 400, 300,
                                 2500);
    host::Document* section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    LinkedPlanDocument() = doc;
    duct::SetSectionFromPlanRoutine(PlaningSectionGenerator);
    struct Case {
        const char* name;
        bool linked;
    };
    // The order matters. Registering the plan lasts beyond its case, so with the rows swapped the
    // case without sections would run in a plan that is already linked.
    const Case cases[] = {{"a plan without sections", false}, {"a linked plan", true}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.linked)
            CSecCtrl::RegisterPlan({doc, {L"A"}, {section}});
        // The route has to run in the plan. The section document was adopted before this, so the
        // plan is made current explicitly before each case.
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
        SectionedLists().clear();
        const double x = 3000.0 + 4000.0 * index++;
        const host::ObjectId symbol = duct->Fitting(L"RBS-" + std::to_wstring(index),
                                                    {x, -8000, 0}, {{x, -8200, 0}, {x, -7800, 0}},
                                                    {L"複線角度:90"}, 500, 250, 2500);
        auto& commit = duct::DuctEngine().routeCommit;
        // These two lists belong to the engine's commit state, which lies beside the route state,
        // so they are cleared here in addition to the route's own reset.
        commit.planeLinkParts.clear();
        commit.planeLinkPlanes.clear();
        ResetRoute();
        pieces = {run.fan};
        ASSERT_NO_FATAL_FAILURE(DragFrom({x, -10000, 0}));
        RouteDragHarness harness = Harness();
        (void)harness.Run(MoveTo({x, -8200, 0}));
        Route().LocatedObject = symbol;
        EXPECT_EQ(harness.Run(AcceptAt({x, -8200, 0})).routeEnd, 1);
        ASSERT_FALSE(pieces.empty());
        // The route's members from the symbol on went to the section together.
        const bool symbolCarried =
            std::any_of(SectionedLists().begin(), SectionedLists().end(),
                        [&](const host::ObjectIdList& list) {
                            return std::find(list.begin(), list.end(), symbol) != list.end();
                        });
        // The generator is installed in both cases. Whether it receives the symbol therefore
        // depends on the plan's links alone.
        EXPECT_EQ(symbolCarried, c.linked);
        if (!c.linked) {
            EXPECT_TRUE(commit.planeLinkParts.empty());
            continue;
        }
        // The route's last part is linked to its plane now: the symbol is kept with that plane.
        ASSERT_EQ(commit.planeLinkParts.size(), 1u);
        EXPECT_EQ(commit.planeLinkParts[0], symbol);
        ASSERT_EQ(commit.planeLinkPlanes.size(), 1u);
        EXPECT_EQ(commit.planeLinkPlanes[0], PlaneBlock());
    }
    // The engine keeps the routine after the test, so it is taken out again; later commits would
    // otherwise call it with this test's plane block and document.
    duct::SetSectionFromPlanRoutine(nullptr);
}

TEST_F(RouteContinueTest, TheSymbolJointGoesIntoThePreviewAlongTheRunOrTurnedAsTheSymbol)
{
    // A level symbol on a run along y, turned by half a turn (its ends swap places).
    const host::ObjectId symbol = duct->Fitting(L"RBS-1", {3000, -8000, 0},
                                                {{3000, -8200, 0}, {3000, -7800, 0}},
                                                {L"複線角度:90"}, 500, 250, 2500);
    {
        // The inner block closes the reference again before the joins below read the symbol. Left
        // open for writing, it could keep them from opening it.
        auto reference = host::OpenForWrite<host::BlockReference>(symbol);
        ASSERT_EQ(reference->SetRotationRad(std::numbers::pi), host::Status::Ok);
    }
    struct Case {
        const char* name;
        bool along;
        bool fitting;  // the preview holds a fitting
        host::Point3d segmentStart, segmentEnd;
        int placed;
        host::Point3d at;
        double angleDeg;
    };
    // The joint goes to the symbol's end nearest the segment's end. (3000, -8150) is 50 from the
    // end at -8200 and 350 from the one at -7800. Along the run it takes the run's direction, 90
    // going up and -90 coming down; across, it takes the symbol's own half turn. A segment without
    // length has no direction, so nothing is placed.
    const Case cases[] = {
        {"along from below", true, true, {3000, -10000, 0}, {3000, -8150, 0}, 1,
         {3000, -8200, 0}, 90},
        {"along from above", true, true, {3000, -6000, 0}, {3000, -7850, 0}, 1,
         {3000, -7800, 0}, -90},
        {"across", false, true, {1000, -8180, 0}, {2900, -8180, 0}, 1, {3000, -8200, 0}, 180},
        {"no fitting", true, false, {3000, -10000, 0}, {3000, -8150, 0}, 0, {0, 0, 0}, 0},
        {"no run", true, true, {3000, -8150, 0}, {3000, -8150, 0}, 0, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag->RemoveAll(1);
        host::BlockReference* joint = nullptr;
        if (c.fitting) {
            auto made = std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0},
                                                               host::ObjectId());
            // The plain pointer is kept because the drag takes the fitting over in the next
            // statement. It stays usable until the drag's entities are removed, so the checks have
            // to come before that.
            joint = made.get();
            ASSERT_NE(drag->Append(made.release(), L"STX"), 0);
        }
        ASSERT_NE(drag->Append(new host::Line(c.segmentStart, c.segmentEnd), L"RT"), 0);
        // The temporary line runs the opposite way to the segment in the drag, from the symbol
        // back to where the segment began.
        const host::Line temporary(c.segmentEnd, c.segmentStart);
        const int placed =
            c.along ? duct::DuctCore_JoinSymbolAlong(*drag, &Palette(), temporary, symbol)
                    : duct::DuctCore_JoinSymbolAcross(*drag, &Palette(), temporary, symbol);
        EXPECT_EQ(placed, c.placed);
        if (placed == 1 && joint != nullptr) {
            EXPECT_TRUE(NearPoint(joint->Position(), c.at));
            const double angleRad = c.angleDeg * std::numbers::pi / 180;
            // The angle is compared by cosine and sine, so -90 and 270 count as the same rotation.
            EXPECT_NEAR(std::cos(joint->RotationRad()), std::cos(angleRad), 1e-9);
            EXPECT_NEAR(std::sin(joint->RotationRad()), std::sin(angleRad), 1e-9);
        } else if (joint != nullptr) {
            EXPECT_TRUE(NearPoint(joint->Position(), {0, 0, 0})) << "left where it was";
        }
    }
    drag->RemoveAll(1);
}

TEST_F(RouteContinueTest, ASymbolJoinTellsWhetherTheSymbolRunsParallelToThePieceBeforeIt)
{
    struct Case {
        const char* name;
        bool round;
        host::Point3d a, b;  // the piece before the symbol
        bool parallel;
    };
    // A parallel result needs a rectangular duct as well as a piece that runs along the symbol.
    // The third row has the same piece as the first and still gives false because the duct is
    // round.
    const Case cases[] = {
        {"rectangular along the symbol", false, {3000, -12000, 0}, {3000, -10000, 0}, true},
        {"rectangular across the symbol", false, {1000, -10000, 0}, {3000, -10000, 0}, false},
        {"round along the symbol", true, {3000, -12000, 0}, {3000, -10000, 0}, false},
    };
    double x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole layout moves 10000 along x for each case, so symbols and pieces of earlier
        // cases, which stay in the drawing, are not found at the same place.
        x += 10000;
        const host::Vector3d shift{x, 0, 0};
        const host::ObjectId symbol = duct->Fitting(
            L"RBS-1", host::Point3d{3000, -8000, 0} + shift,
            {host::Point3d{3000, -8200, 0} + shift, host::Point3d{3000, -7800, 0} + shift},
            {L"複線角度:90"}, 500, 250, 2500);
        const host::ObjectId before = StraightPart(L"RTM-1", c.a + shift, c.b + shift);
        ResetRoute();
        UseRound(c.round);
        Palette().m_nBranchMode = 0;
        pieces = {before};
        ASSERT_NO_FATAL_FAILURE(DragFrom(host::Point3d{3000, -10000, 0} + shift));
        // The join step is called directly with a record filled by hand, so its own return value
        // can be checked. Drag, list and palette are passed as pointers to the fixture's, and the
        // line's ends must agree with the drag started above.
        duct::ContinueCall call;
        call.drag = &drag->Data();
        call.dragObject = drag.get();
        call.pieces = &pieces;
        call.palette = &Palette();
        call.lineStart = host::Point3d{3000, -10000, 0} + shift;
        call.lineEnd = host::Point3d{3000, -8200, 0} + shift;
        call.piecesAtEntry = 1;
        EXPECT_EQ(duct::JoinPlainLevelSymbol(call, symbol), c.parallel);
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), symbol), pieces.end());
        EXPECT_EQ(Route().RouteEndJoin, 0);
        EXPECT_EQ(Route().SymbolJoin, 0);
    }
    // The chosen shape belongs to the palette and not to the route state, so resetting the route
    // does not bring it back.
    UseRound(false);
}

TEST_F(RouteContinueTest, AStraightJointLinesUpTheJointsRotationWithBothPieces)
{
    struct Case {
        const char* name;
        double rotationDeg;                 // the joint's
        host::Point3d secondA, secondB;     // the piece drawn from it
        host::Point3d thirdA, thirdB;       // the piece it is dropped on
        int expected;
    };
    // Directions are compared as lines and not as arrows: a joint at 180 still fits pieces along
    // x, and one at -90 fits pieces along y. All three must agree, so either a turned joint or a
    // third piece lying across gives 0.
    const Case cases[] = {
        {"all along x", 0, {0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {3000, 0, 0}, 1},
        {"opposite directions", 180, {1000, 0, 0}, {0, 0, 0}, {2000, 0, 0}, {3000, 0, 0}, 1},
        {"turned joint", 90, {0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {3000, 0, 0}, 0},
        {"third across", 0, {0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}, 0},
        {"along y, joint turned back", -90, {0, 0, 0}, {0, 1000, 0}, {0, 2000, 0}, {0, 3000, 0},
         1},
    };
    double y = 40000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        y += 10000;
        const host::Vector3d shift{0, y, 0};
        const host::ObjectId joint = duct->Fitting(
            L"RJ-1", host::Point3d{0, y, 0},
            {host::Point3d{-100, 0, 0} + shift, host::Point3d{100, 0, 0} + shift}, {}, 400, 300,
            2500);
        {
            // The joint is made with its points along x and then turned, so the rotation is the
            // one thing that differs between joints. The block closes the reference before it is
            // read again.
            auto reference = host::OpenForWrite<host::BlockReference>(joint);
            ASSERT_EQ(reference->SetRotationRad(c.rotationDeg * std::numbers::pi / 180),
                      host::Status::Ok);
        }
        const host::ObjectId second = StraightPart(L"RTM-1", c.secondA + shift, c.secondB + shift);
        const host::ObjectId third = StraightPart(L"RTM-1", c.thirdA + shift, c.thirdB + shift);
        EXPECT_EQ(DuctCore_IsStraightJoint(joint, second, third), c.expected);
    }
    // A part without a connection line lines up with nothing.
    const host::ObjectId piece = StraightPart(L"RTM-1", {0, 0, 0}, {1000, 0, 0});
    EXPECT_EQ(DuctCore_IsStraightJoint(piece, piece, host::ObjectId()), 0);
}

TEST_F(RouteContinueTest, AJointInsertedOnARouteTakesItsSizesAndGroupAndAsksForTheRebuild)
{
    // The joint starts at 500 x 250 and the located piece is 400 x 300, so S121 shows whether the
    // sizes were taken over.
    const host::ObjectId joint = duct->Fitting(L"RJ-1", {0, 30000, 0},
                                               {{-100, 30000, 0}, {100, 30000, 0}}, {}, 500, 250,
                                               2500);
    const host::ObjectId drawn = StraightPart(L"RTM-1", {100, 30000, 0}, {2000, 30000, 0});
    const host::ObjectId located = StraightPart(L"RTM-1", {2000, 30000, 0}, {4000, 30000, 0});
    (void)duct->Group(L"RTGR00901", {located});
    (void)duct->Group(L"RTGR00902", {joint, drawn});
    // An erased object keeps a valid-looking id, so a test for a null id would not catch it. The
    // insertion has to open the piece to find out.
    const host::ObjectId erased = StraightPart(L"RTM-1", {2000, 31000, 0}, {4000, 31000, 0});
    ASSERT_EQ(host::OpenForWrite<host::Entity>(erased)->Erase(), host::Status::Ok);

    auto width = [](host::ObjectId id) {
        std::wstring value;
        KxceComn_GetAttValue(value, L"S121", nullptr, id);
        return value;
    };
    struct Refusal {
        const char* name;
        host::ObjectIdList pieces;
        host::ObjectId located;
    };
    // The list must hold exactly two parts, the joint and then the piece drawn from it. One or
    // three parts are refused, as are a null joint and an erased target.
    const Refusal refusals[] = {
        {"one piece", {joint}, located},
        {"three pieces", {joint, drawn, drawn}, located},
        {"erased located piece", {joint, drawn}, erased},
        {"no joint", {host::ObjectId(), drawn}, located},
    };
    // The queue is not cleared in this test, so later checks count from this number.
    const int sentBefore = Sent(L"KX_DUCT_RECONST");
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(DuctCore_InsertJointOnRoute(&drag->Data(), r.pieces, r.located), 0);
        // Still 500 after a refusal: the inputs have to be checked before anything is written, or
        // a refused joint would be left with changed sizes.
        EXPECT_EQ(width(joint), L"500");
        EXPECT_EQ(Sent(L"KX_DUCT_RECONST"), sentBefore);
    }

    EXPECT_EQ(DuctCore_InsertJointOnRoute(&drag->Data(), {joint, drawn}, located), 1);
    EXPECT_EQ(width(joint), L"400");
    EXPECT_EQ(DuctCore_GetRouteGroup(joint), DuctCore_GetRouteGroup(located));
    // Needed beside the comparison above, because two parts without a group would have equal null
    // ids.
    EXPECT_FALSE(DuctCore_GetRouteGroup(joint).IsNull());
    EXPECT_EQ(Sent(L"KX_DUCT_RECONST"), sentBefore + 1);

    // Started in a section drawing, the same insertion asks for no reconstruction.
    Route().SectionStart = 1;
    // The joint was already inserted by the first call, and the insertion still succeeds. The
    // count stays at one more than before, so SectionStart changes the command and not the
    // insertion itself.
    EXPECT_EQ(DuctCore_InsertJointOnRoute(&drag->Data(), {joint, drawn}, located), 1);
    EXPECT_EQ(Sent(L"KX_DUCT_RECONST"), sentBefore + 1);
    Route().SectionStart = 0;
}

TEST_F(RouteContinueTest, AJointPlacedAloneAndDrawnOntoAPieceInLineGoesIntoItsRoute)
{
    struct Case {
        const char* name;
        const wchar_t* solt;
        bool inserted;
    };
    // The two joints have the same kind and layout and differ in SOLT alone. Only with "1" does
    // the joint itself go into the located piece's route; otherwise the ordinary join to a piece
    // runs.
    const Case cases[] = {{"placed alone", L"1", true}, {"not placed alone", L"0", false}};
    double y = 150000;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        y += 10000;
        host::DocumentManager::Get().Current()->PendingStrings().clear();
        const host::ObjectId joint =
            duct->PartAt(L"RJ-1", {0, y, 0}, {{-100, y, 0}, {100, y, 0}}, 2,
                         {{L"S016", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"250"},
                          {L"S401", L"2500"}, {L"SOLT", c.solt}});
        const host::ObjectId drawn = StraightPart(L"RTM-1", {100, y, 0}, {3000, y, 0});
        const host::ObjectId located = StraightPart(L"RTM-1", {3000, y, 0}, {5000, y, 0});
        (void)duct->Group(L"RTGR0093" + std::to_wstring(index++), {located});
        ResetRoute();
        pieces = {joint, drawn};
        Route().LocatedObject = located;
        duct::ContinueCall call;
        call.drag = &drag->Data();
        call.dragObject = drag.get();
        call.pieces = &pieces;
        call.palette = &Palette();
        call.lineStart = {100, y, 0};
        call.lineEnd = {3000, y, 0};
        call.piecesAtEntry = 1;
        // The result is 1 both ways, so it cannot tell which join ran. The width and
        // JoinedHeightSet below do that.
        EXPECT_EQ(duct::JoinLocatedPart(call, {3000, y, 0}), 1);
        std::wstring width;
        KxceComn_GetAttValue(width, L"S121", nullptr, joint);
        // An inserted joint takes the located piece's 400; one joined in the ordinary way keeps
        // its 500.
        EXPECT_EQ(width, c.inserted ? L"400" : L"500");
        EXPECT_EQ(Route().JoinedHeightSet, c.inserted ? 0 : 1) << "the piece join is skipped";
        if (c.inserted) {
            EXPECT_FALSE(DuctCore_GetRouteGroup(joint).IsNull());
            EXPECT_EQ(DuctCore_GetRouteGroup(joint), DuctCore_GetRouteGroup(located));
            EXPECT_EQ(pieces, (host::ObjectIdList{joint, drawn, located}));
            EXPECT_EQ(Sent(L"KX_DUCT_RECONST"), 1);
        }
        EXPECT_TRUE(Route().LocatedObject.IsNull());
    }
}

TEST_F(RouteContinueTest, ARiserIntoEquipmentAtAnotherHeightCommitsTheRiserWithTheEquipmentLast)
{
    // The unit stands at 3000, above the route's height. This difference is what calls for a riser
    // in front of the port.
    const host::ObjectId unit = duct->Equipment(L"KK-R01", {6000, -14000, 0},
                                                {{5800, -14000, 0}}, {{L"S401", L"3000"}});
    ResetRoute();
    pieces = {run.fan};
    ASSERT_NO_FATAL_FAILURE(DragFrom({500, -14000, 0}));
    RouteDragHarness harness = Harness();
    (void)harness.Run(MoveTo({5800, -14000, 0}));
    // Set after the move and before the accepted point, so the commit finds a riser wanted
    // whatever the cursor update has taken from the palette.
    Route().RiserChoice = 1;
    Route().LocatedObject = unit;
    const auto round = harness.Run(AcceptAt({5800, -14000, 0}));
    EXPECT_EQ(round.routeEnd, 2);
    EXPECT_EQ(Route().FittingStartHeight, 3000.0);
    EXPECT_EQ(Route().PreviewKind, 16);
    EXPECT_EQ(Route().RiserPiece, unit);
    // These marks steer the riser's commit. All of them must be back at 0 at the end, or the next
    // join would take the same path.
    EXPECT_EQ(Route().RiserJoin, 0);
    EXPECT_EQ(Route().RiserIntoEquipment, 0);
    EXPECT_EQ(Route().RouteEndJoin, 0);
    EXPECT_TRUE(Route().LocatedObject.IsNull());
    EXPECT_NE(std::find(pieces.begin(), pieces.end(), unit), pieces.end());
    for (const host::ObjectId id : pieces) {
        // A part kind of -1 would show an entry that no longer stands for a usable part, such as
        // the segment that was replaced by a rebuilt one.
        EXPECT_NE(DuctCore_GetPartKind(id), -1) << "no erased piece is left in the list";
    }
}

TEST_F(RouteContinueTest, ThePieceRebuiltUpToARiserIntoEquipmentStaysLinkedToItsPlane)
{
    // The section generator links every committed plan object to the plane block.
    PlaneBlock() = duct->Fitting(L"RBS-P02", {0, -32000, 0}, {{0, -32000, 0}}, {}, 400, 300,
                                 2500);
    host::Document* section = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(section, nullptr);
    // Makes the plan a linked one, so the commit hands its new parts to the generator and they
    // receive a plane link. The link then has to survive when the piece is rebuilt.
    CSecCtrl::RegisterPlan({doc, {L"A"}, {section}});
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    LinkedPlanDocument() = doc;
    duct::SetSectionFromPlanRoutine(PlaningSectionGenerator);
    const host::ObjectId unit = duct->Equipment(L"KK-R03", {6000, -18000, 0},
                                                {{5800, -18000, 0}}, {{L"S401", L"3000"}});
    ResetRoute();
    pieces = {run.fan};
    ASSERT_NO_FATAL_FAILURE(DragFrom({500, -18000, 0}));
    RouteDragHarness harness = Harness();
    (void)harness.Run(MoveTo({5800, -18000, 0}));
    Route().RiserChoice = 1;
    Route().LocatedObject = unit;
    EXPECT_EQ(harness.Run(AcceptAt({5800, -18000, 0})).routeEnd, 2);
    duct::SetSectionFromPlanRoutine(nullptr);
    const auto at = std::find(pieces.begin(), pieces.end(), unit);
    ASSERT_NE(at, pieces.end());
    ASSERT_NE(at, pieces.begin());
    // The rebuilt piece stands directly in front of the unit, which is found first because the
    // list's length depends on the riser.
    const host::ObjectId rebuilt = *(at - 1);
    ASSERT_EQ(DuctCore_GetPartKind(rebuilt), 1);
    // Both ways: the rebuilt piece names its plane, and the plane names the rebuilt piece.
    const host::StringList forth =
        hostutil::XDataStrings(rebuilt, L"KX_PLANE").value_or(host::StringList{});
    // Absent data gives an empty list here, so a lost link fails at this assertion and the read of
    // the first entry is not reached.
    ASSERT_FALSE(forth.empty());
    EXPECT_EQ(forth[0], PlaneBlock().GetHandle().ToText());
    const host::StringList back =
        hostutil::XDataStrings(PlaneBlock(), L"KX_PLANE").value_or(host::StringList{});
    ASSERT_FALSE(back.empty());
    // The plane must name the piece that exists now. An entry left from the piece before the
    // rebuild would hold another handle and fail here.
    EXPECT_EQ(back[0], rebuilt.GetHandle().ToText());
}

TEST_F(RouteContinueTest, ARiserIntoEquipmentReplacesOnlyThePieceItRebuilt)
{
    const host::ObjectId unit = duct->Equipment(L"KK-R02", {6000, -16000, 0},
                                                {{5800, -16000, 0}}, {{L"S401", L"3000"}});
    // An unclassified part in the list stays what it is.
    const host::ObjectId odd = duct->Fitting(L"ZZ-1", {200, -16500, 0},
                                             {{100, -16500, 0}, {300, -16500, 0}}, {}, 400, 300,
                                             2500);
    // The odd part's kind is -1, the same value that the checks use to spot an entry that is no
    // longer a part. Picking the entry to replace by that value alone would hit this one too.
    ASSERT_EQ(DuctCore_GetPartKind(odd), -1);
    const host::ObjectId straight = StraightPart(L"RT-R02", {500, -16000, 0}, {3000, -16000, 0});
    ASSERT_EQ(DuctCore_GetPartKind(straight), 1);
    ResetRoute();
    // The odd part stands before the straight one, so a search from the front of the list would
    // reach it first.
    pieces = {run.fan, odd, straight};
    ASSERT_NO_FATAL_FAILURE(DragFrom({3000, -16000, 0}));
    RouteDragHarness harness = Harness();
    (void)harness.Run(MoveTo({5800, -16000, 0}));
    Route().RiserChoice = 1;
    Route().LocatedObject = unit;
    const auto round = harness.Run(AcceptAt({5800, -16000, 0}));
    EXPECT_EQ(round.routeEnd, 2);
    EXPECT_EQ(std::count(pieces.begin(), pieces.end(), odd), 1);
    if (pieces.size() > 1) {
        EXPECT_EQ(pieces[1], odd);
    }
    // The piece rebuilt up to the riser is listed once, and nothing else became it.
    for (std::size_t i = 2; i < pieces.size(); ++i) {
        EXPECT_NE(DuctCore_GetPartKind(pieces[i]), -1) << i;
        // A count of 1 rules out that the rebuilt piece was written into several entries or added
        // a second time.
        EXPECT_EQ(std::count(pieces.begin(), pieces.end(), pieces[i]), 1) << i;
    }
    EXPECT_NE(std::find(pieces.begin(), pieces.end(), unit), pieces.end());
}

TEST_F(RouteContinueTest, TheSymbolSideOfAJoinFollowsThePalettesShape)
{
    // Style value 1: a rectangular duct joins along and takes the run's side; a round one joins
    // along without a side. The palette's division text stays rectangular.
    struct Case {
        bool round;
        int side;
    };
    const Case cases[] = {{false, 1}, {true, 0}};
    double y = -20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        // The layouts lie at y = -23000 and -26000. Each symbol reaches 200 to either side, so the
        // two cases stay well apart.
        y -= 3000;
        const host::ObjectId symbol = duct->Fitting(L"RBS-1", {3000, y, 0},
                                                    {{3000, y - 200, 0}, {3000, y + 200, 0}},
                                                    {L"複線角度:90"}, 500, 250, 2500);
        ResetRoute();
        UseRound(c.round);
        Palette().m_strDivision = L"角ダクト";
        // Style 1 leaves a remainder of 1 by 3, 4 and 5 alike, so both shapes join along and the
        // side is the one difference between the rows.
        Palette().m_nBranchMode = 1;
        pieces = {run.fan};
        ASSERT_NO_FATAL_FAILURE(DragFrom({3000, y - 2000, 0}));
        RouteDragHarness harness = Harness();
        (void)harness.Run(MoveTo({3000, y - 200, 0}));
        Route().LocatedObject = symbol;
        (void)harness.Run(AcceptAt({3000, y - 200, 0}));
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), symbol), pieces.end());
        // SymbolSide is still readable after the join, unlike LocatedObject, which the join
        // clears.
        EXPECT_EQ(Route().SymbolSide, c.side);
    }
    UseRound(false);
}

TEST_F(RouteContinueTest, TheRouteEndEdgesAreHalfTheChosenShapesSizeBesideTheLastPiece)
{
    // W 400, D 200: a round duct's edges lie 100 beside the axis, a rectangular one's 200. The
    // palette's division text stays rectangular; the chosen shape decides.
    struct Case {
        bool round;
        double half;
    };
    // Half of W 400 is 200 for the rectangular duct, and half of D 200 is 100 for the round one.
    const Case cases[] = {{false, 200}, {true, 100}};
    double y = 30000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        y += 3000;
        ResetRoute();
        UseRound(c.round);
        Palette().m_strDivision = L"角ダクト";
        // Mode 2 is the centre mode, so the dragged line is the piece's axis and the edges lie at
        // equal distances on both sides of it.
        Palette().m_nReferenceSide = 2;
        pieces = {run.fan};
        ASSERT_NO_FATAL_FAILURE(DragFrom({500, y, 0}));
        RouteDragHarness harness = Harness();
        (void)harness.Run(MoveTo({1500, y, 0}));
        (void)harness.Run(AcceptAt({1500, y, 0}));
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_TRUE(NearPoint(Route().LastAxisEnd, {1500, y, 0}));
        // The segment runs in the direction of growing x, so its left edge is the one with the
        // larger y. For the round case that is y + 100, against y - 100 on the right.
        EXPECT_TRUE(NearPoint(Route().EdgeLeftEnd, {1500, y + c.half, 0}));
        EXPECT_TRUE(NearPoint(Route().EdgeRightEnd, {1500, y - c.half, 0}));
    }
    UseRound(false);
}

TEST_F(RouteContinueTest, TheFirstStepOfATwoStepOffsetMakesTheRunEqualTheRise)
{
    struct Case {
        const char* name;
        int riseMode;          // the palette's: 1 up, 2 down
        double heightChange;   // of the centre height since the rise began
        host::Point3d cursor;  // the segment runs from (500, 0)
        double centreChange;   // of the centre height at the accepted point
        host::Point3d accepted;
    };
    // In the first row the run of 300 becomes a rise of 300, and in the second the run of 400 a
    // drop of 400. In the third the height has already changed by 200, so it stays and the run of
    // 1000 is cut to 200, which ends it at x 700.
    const Case cases[] = {
        {"up by the dragged length", 1, 0.0, {800, 0, 0}, 300.0, {800, 0, 0}},
        {"down by the dragged length", 2, 0.0, {500, 400, 0}, -400.0, {500, 400, 0}},
        {"the height was changed: the run is cut to the rise", 1, 200.0, {1500, 0, 0}, 0.0,
         {700, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRoute();
        Palette().m_strFL = L"2500";
        std::wstring centreText;
        DuctCore_GetCenterHeightText(centreText, &Palette());
        const double centre = host::WtoF(centreText);
        // The rise height holds the centre height at which the rise began. Writing it 200 below
        // the present centre height therefore looks as if the user had changed the height since
        // then.
        Palette().m_strRiseHeight = std::to_wstring(static_cast<int>(centre - c.heightChange));
        Palette().m_nLevelChange = c.riseMode;
        // Two steps are to go: the accepted point below takes the first and leaves one.
        Route().RiseActive = 2;
        Route().RiseMode = c.riseMode;
        pieces = {run.fan};
        ASSERT_NO_FATAL_FAILURE(DragFrom({500, 0, 0}));
        RouteDragHarness harness = Harness();
        (void)harness.Run(MoveTo(c.cursor));
        const auto round = harness.Run(AcceptAt(c.cursor));
        EXPECT_EQ(round.routeEnd, 0);
        DuctCore_GetCenterHeightText(centreText, &Palette());
        EXPECT_NEAR(host::WtoF(centreText), centre + c.centreChange, 0.5);
        if (c.centreChange != 0.0) {
            const host::WindowHandle heights = Palette().Item(duct::duct_view::kFLList);
            const int row = duct::controls::FindExact(heights, Palette().m_strFL);
            // Without this check, a value not in the list and a list without a selection could
            // both give a negative row and compare as equal.
            EXPECT_GE(row, 0) << "list 406 holds the new FL";
            EXPECT_EQ(duct::controls::Selection(heights), row);
        }
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_EQ(DuctCore_GetPartKind(pieces[1]), 1);
        // The next segment starts where the run of the rise ended.
        EXPECT_TRUE(NearPoint(Rubber()->Start(), c.accepted)) << Rubber()->Start().x << ","
                                                              << Rubber()->Start().y;
        EXPECT_EQ(Route().RiseActive, 1) << "one step is left";
        EXPECT_EQ(Palette().m_nLevelChange, c.riseMode);
    }

    // The second accepted point ends the offset and leaves the palette without a rise.
    const host::Point3d next{2500, 0, 0};
    // Nothing is reset here. The drag, list and route state are those of the last case above, with
    // one step left and the segment starting at x 700, and a new harness carries on from them.
    RouteDragHarness harness = Harness();
    (void)harness.Run(MoveTo(next));
    (void)harness.Run(AcceptAt(next));
    EXPECT_EQ(Route().RiseActive, 0);
    EXPECT_EQ(Route().RiseMode, 0);
    EXPECT_EQ(Palette().m_nLevelChange, 0);
}

TEST_F(RouteContinueTest, ATwoStepOffsetReachesEquipmentAtAnotherHeightJustBeforeItsPort)
{
    // The riser list is the palette model's; the window shows it.
    duct::DuctPaletteList& risers = Palette().m_riserList;
    // The choices are numbered from 0, so the cases' selection 2 is the third item.
    risers.Fill({L"無", L"有", L"段"});
    struct Case {
        const char* name;
        int selection;          // of the riser list
        double startX;          // of the segment to the port at x 5800
        double level;           // of the equipment; the route runs at 2500
        bool offset;
    };
    // The offset needs 600 plus the height change in front of the port. From 500 to 5800 there are
    // 5300, which is enough for 600 + 500. From 4800 there are only 1000, less than the 1100
    // needed, so that route stays level.
    const Case cases[] = {
        {"item 2, equipment 500 higher", 2, 500, 3000, true},
        {"item 2, equipment 400 lower", 2, 500, 2100, true},
        {"item 2, segment too short for the offset and the base run", 2, 4800, 3000, false},
        {"item 0: the equipment is only hidden under the route", 0, 500, 3000, false},
    };
    ASSERT_NO_FATAL_FAILURE(UseStraightPieceTable());
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double y = -20000.0 - 2000.0 * index;
        const host::ObjectId unit =
            duct->Equipment(L"KK-O0" + std::to_wstring(index++), {6000, y, 0}, {{5800, y, 0}},
                            {{L"S401", host::Format(L"%g", c.level)}});
        ResetRoute();
        Palette().m_strFL = L"2500";
        pieces = {run.fan};
        ASSERT_NO_FATAL_FAILURE(DragFrom({c.startX, y, 0}));
        // The list is chosen and shown before the move, because the cursor update is what turns
        // selection 2 into the RiserFlag checked below.
        risers.Choose(c.selection);
        duct::ShowModelList(Palette(), duct::DuctPaletteField::Riser);
        std::wstring centre;
        DuctCore_GetCenterHeightText(centre, &Palette());
        RouteDragHarness harness = Harness();
        (void)harness.Run(MoveTo({5800, y, 0}));
        EXPECT_EQ(Route().RiserFlag, c.selection == 2 ? 2 : 0);
        EXPECT_EQ(Route().RiserChoice, 0);
        Route().LocatedObject = unit;
        const auto round = harness.Run(AcceptAt({5800, y, 0}));
        EXPECT_EQ(round.routeEnd, 2);
        host::ObjectIdList straight;
        for (const host::ObjectId id : pieces)
            if (DuctCore_GetPartKind(id) == 1)
                straight.push_back(id);
        EXPECT_EQ(Route().RiseActive, 0);
        EXPECT_EQ(Palette().m_nLevelChange, 0);
        if (!c.offset) {
            // Without the offset there is one level piece up to the port, and the route still ends
            // at the unit with the same result of 2.
            EXPECT_EQ(straight.size(), 1u);
            continue;
        }
        ASSERT_GE(straight.size(), 2u);
        // RiseHeight keeps the centre height read before the move, the height at which the offset
        // began, although the route has since reached the unit's level.
        EXPECT_EQ(Palette().m_strRiseHeight, centre);
        // The chain to the port: the level run, the two 45-degree fittings (with the offset's
        // piece between them where they leave room for one) and the base run, each part
        // meeting the next.
        EXPECT_EQ(pieces.front(), run.fan);
        EXPECT_EQ(pieces.back(), unit);
        EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(),
                                [](host::ObjectId id) { return DuctCore_GetPartKind(id) == 8; }),
                  2);
        // Starts after the fan and stops before the unit, whose points are not part of the chain.
        // With six parts the pairs compared are 1-2, 2-3 and 3-4.
        for (std::size_t i = 1; i + 2 < pieces.size(); ++i) {
            const auto here = duct::PartPointsOn(pieces[i]);
            const auto next = duct::PartPointsOn(pieces[i + 1]);
            ASSERT_EQ(here.size(), 2u) << i;
            ASSERT_EQ(next.size(), 2u) << i;
            // The end of a part is compared with the start of the next one, so this checks the
            // order of their two points as well as their position.
            EXPECT_TRUE(NearPoint(here[1], next[0], 0.5)) << i;
        }
        // The offset begins before the height change and the base run are left to the port;
        // the base run reaches the port at the equipment's level.
        const double change = std::fabs(c.level - 2500.0);
        host::Point3d a, b;
        ASSERT_EQ(RuleComn_rootPoint(straight.front(), a, b, false), 0);
        // For the unit 500 higher the level run must end at x 4700 or before, and for the one 400
        // lower at 4800. The larger x is taken because the two ends may come in either order.
        EXPECT_LE(std::max(a.x, b.x), 5800.0 - 600.0 - change + 0.5);
        ASSERT_EQ(RuleComn_rootPoint(straight.back(), a, b, false), 0);
        EXPECT_NEAR(std::max(a.x, b.x), 5800.0, 0.5);
        // A base run of at least 500 has to be left at the new level, so the second fitting does
        // not sit directly on the port.
        EXPECT_GE(std::fabs(a.x - b.x), 500.0);
        std::wstring level;
        KxceComn_GetAttValue(level, L"S401", nullptr, straight.front());
        EXPECT_NEAR(host::WtoF(level), 2500.0, 0.5);
        KxceComn_GetAttValue(level, L"S401", nullptr, straight.back());
        EXPECT_NEAR(host::WtoF(level), c.level, 0.5);
    }
}

TEST_F(RouteContinueTest, AFortyFiveDegreeButtonMidRouteMakesTheNextSegmentATwoStepOffset)
{
    struct Case {
        const char* name;
        int button;    // of the palette
        int riseMode;  // the route takes over
        double centreChange;
    };
    const Case cases[] = {
        {"45°UP", 418, 1, 1000.0},
        {"45°DOWN", 419, 2, -1000.0},
    };
    // Filled by both cases and checked after the loop, because the view numbers of all the elbows
    // are held to the same two values.
    std::vector<int> views;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRoute();
        Palette().m_strFL = L"2500";
        pieces = {run.fan};
        ASSERT_NO_FATAL_FAILURE(DragFrom({500, 0, 0}));
        RouteDragHarness harness = Harness();
        (void)harness.Run(MoveTo({1500, 0, 0}));
        (void)harness.Run(AcceptAt({1500, 0, 0}));
        ASSERT_EQ(DuctCore_GetPartKind(pieces.back()), 1);
        std::wstring centreText;
        DuctCore_GetCenterHeightText(centreText, &Palette());
        const double centre = host::WtoF(centreText);
        // The button reads the palette's boxes: the FL list shows the route's FL.
        duct::DuctPaletteList& heights = Palette().m_flList;
        // AddNumber gives back the row of the value, which is chosen at once. The list in the
        // window is then refreshed from it, so that the button handler finds 2500 there.
        heights.Choose(heights.AddNumber(Palette().m_strFL, 0));
        duct::ShowFLList(Palette());

        (void)host::Send(Palette().Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(c.button), 0), 0);
        (void)harness.Run(MoveTo({2500, 0, 0}));
        // The button alone sets the palette; the route takes the offset over with the next cursor
        // update, which is why this is checked after a move.
        EXPECT_EQ(Route().RiseActive, 2) << "two steps to go";
        EXPECT_EQ(Route().RiseMode, c.riseMode);
        (void)harness.Run(AcceptAt({2500, 0, 0}));
        EXPECT_EQ(Route().RiseActive, 1);
        DuctCore_GetCenterHeightText(centreText, &Palette());
        // The segment runs from x 1500 to 2500, so its 1000 becomes the rise: up for the first
        // button and down for the second.
        EXPECT_NEAR(host::WtoF(centreText), centre + c.centreChange, 0.5)
            << "the dragged length is the rise";
        (void)harness.Run(MoveTo({4500, 0, 0}));
        (void)harness.Run(AcceptAt({4500, 0, 0}));
        EXPECT_EQ(Route().RiseActive, 0);
        EXPECT_EQ(Route().RiseMode, 0);
        EXPECT_EQ(Palette().m_nLevelChange, 0);

        int elbows = 0;
        for (const host::ObjectId id : pieces) {
            if (DuctCore_GetPartKind(id) != 8)
                continue;
            ++elbows;
            std::wstring view, bend;
            ASSERT_EQ(GetDuctParaValueById(id, L"VsNo:", view), 0);
            ASSERT_EQ(GetDuctParaValueById(id, L"A2:", bend), 0);
            // The bend is read back from the part's own parameters, which shows that the elbows
            // were made for 45 degrees and not just placed at that angle.
            EXPECT_EQ(host::WtoF(bend), 45.0);
            views.push_back(host::WtoI(view));
        }
        // One elbow starts the offset and one ends it. Other fittings of the route have another
        // kind and were skipped above.
        EXPECT_EQ(elbows, 2) << "an inclined elbow at each end of the offset";
    }
    for (const int view : views)
        EXPECT_TRUE(view == 5 || view == 6) << view;
}

TEST_F(RouteContinueTest, TheSectionStartPointIsKeptForTheSectionCode)
{
    // The setter writes into the engine's route state, so a section's start point lasts until the
    // route is reset, which puts it back to the origin. Code that needs the point has to set it
    // after a reset and not before.
    SetSectionRouteStartPoint({12, 34, 0});
    EXPECT_TRUE(NearPoint(Route().SectionStartPoint, {12, 34, 0}));
    ResetRoute();
    EXPECT_TRUE(NearPoint(Route().SectionStartPoint, {}));
}

}  // namespace
}  // namespace tarvo::testing
