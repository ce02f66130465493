// The duct route engine's set-up and the route start, driven through the route callback list as
// the palette drives it.
#include "route_drag_harness.h"
#include "drag_update_fixture.h"

#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/route/route_engine_setup.h"
#include "tarvo/duct/route/route_preview.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/file_cache.h"
#include "host/base/numbers.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include "host/db/entities/line.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace tarvo::testing {
namespace {

// Drives the first steps of a duct route through the callback list and checks which callback is
// entered afterwards. Set-up fills the global route state and enters the start callback; an
// accepted point or a picked piece makes the start hand over to the continuation, while a refused
// or locked pick leaves the start in place. An elbow snap puts the route-end callback in between,
// which moves the last piece's end and then hands back. The harnesses of a test share one drag,
// one object list and the engine state, so a second start needs the set-up again.
class RouteStartTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns only from that function; the macro ends this
        // one too, before the drag is used.
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        // The scale comes first because the engine set-up derives its display factors from it: at
        // 100 the band is 1.0 and the factor is 1.0.
        KxComn_SetScale(100.0);
        DuctCore_PrepareRouteEngine();
        // The drag as the route command starts it: one zero-length piece preview and line.
        (void)DuctCore_MakeDragLine({}, {}, &drag->Data(), &Palette());
        // The route functions are handed the drag data alone and reach the preview entities
        // through this pointer. It does not own the drag.
        drag->Data().drag = drag.get();
    }
    // Locks the whole layer the entity lies on, so other entities on that layer are locked with
    // it. True means the lock was really set.
    static bool LockLayerOf(host::ObjectId entity)
    {
        const host::ObjectId layer = host::OpenForRead<host::Entity>(entity)->LayerId();
        return host::OpenForWrite<host::LayerRecord>(layer)->SetLocked(true) == host::Status::Ok;
    }
    duct::DuctRouteState& Route() { return duct::DuctEngine().route; }
    RouteDragHarness Harness() { return RouteDragHarness(*drag, Palette(), routeObjects); }

    // The harness passes this list to the callbacks, which add the picked piece to it, so the
    // tests read the result here.
    host::ObjectIdList routeObjects;
};

TEST_F(RouteStartTest, SetUpBandsTheDisplayFactorByTheDrawingScale)
{
    struct Case { double scale; double band; };
    // The bands do not run evenly with the scale: 99 gives 1.25 but 100 and 10 give 1.0, and 0.5
    // falls in with 200 at 0.8.
    const Case cases[] = {{30, 1.25}, {99, 1.25}, {100, 1.0}, {10, 1.0}, {200, 0.8}, {0.5, 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        KxComn_SetScale(c.scale);
        DuctCore_PrepareRouteEngine();
        EXPECT_DOUBLE_EQ(Route().ScaleBandFactor, c.band);
        // For scale 30 this is 1.25 * 30 / 100 = 0.375, and for 200 it is 0.8 * 200 / 100 = 1.6.
        EXPECT_DOUBLE_EQ(Route().BaseDisplayFactor, c.band * c.scale / 100.0);
        EXPECT_DOUBLE_EQ(Route().DisplayFactor, Route().BaseDisplayFactor);
        EXPECT_DOUBLE_EQ(Route().SavedDisplayFactor, Route().DisplayFactor);
    }
}

TEST_F(RouteStartTest, DataRootEndsInExactlyOneBackslash)
{
    EXPECT_EQ(Route().RouteFolder, L"\\経路\\ダクト");
    EXPECT_EQ(Route().DataRoot, L"C:\\kx\\Parts\\経路\\ダクト\\");
    struct Case { const wchar_t* parts; const wchar_t* folder; const wchar_t* root; };
    // A folder that already ends in a backslash gets no second one, and two empty parts still give
    // a single backslash.
    const Case cases[] = {
        {L"C:\\kx\\Parts", L"\\経路\\ダクト", L"C:\\kx\\Parts\\経路\\ダクト\\"},
        {L"C:\\kx\\Parts", L"\\経路\\ダクト\\", L"C:\\kx\\Parts\\経路\\ダクト\\"},
        {L"", L"", L"\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.folder));
        EXPECT_EQ(duct::RouteDataRoot(c.parts, c.folder), c.root);
    }
}

TEST_F(RouteStartTest, SetUpEntersOnlyTheStartCallback)
{
    // A continuation left over from an earlier route has to be dropped by the set-up, not kept
    // beside the start.
    duct::AppendRouteCallback(&DuctCore_ContinueRoute);
    DuctCore_PrepareRouteDrawing();
    ASSERT_EQ(duct::RouteCallbacks().size(), 1u);
    EXPECT_EQ(duct::RouteCallbacks().front(), &DuctCore_StartRoute);
}

TEST_F(RouteStartTest, WithoutStandardPartsFolderNoRouteCanStart)
{
    UseSettingsText("");
    {
        // This settings file has a system folder entry but no entry for the standard parts.
        std::ofstream out(Root() / "Windows" / "NoParts.ini");
        out << "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n";
    }
    tarvo::Settings().settingsFile = L"NoParts.ini";
    // The settings must be read from the file just written, not from contents cached earlier.
    host::ClearFileCache();
    DuctCore_PrepareRouteEngine();
    EXPECT_TRUE(duct::RouteCallbacks().empty());
    RouteDragHarness harness = Harness();
    const auto round = harness.Run(AcceptAt({100, 0, 0}));
    // With an empty callback list the accepted point reaches nobody, and the route is not marked
    // as ended either.
    EXPECT_EQ(round.callsMade, 0);
    EXPECT_EQ(harness.RouteEnd(), 0);
}

TEST_F(RouteStartTest, FreeAcceptedPointHandsOverToTheContinuation)
{
    RouteDragHarness harness = Harness();
    // A cursor move alone must leave the start entered, or the route would begin before the user
    // has picked a point.
    const auto moved = harness.Run(MoveTo({50, 50, 0}));
    EXPECT_EQ(moved.lastResult, 1) << "an update before any pick takes no start";
    EXPECT_TRUE(duct::HasRouteCallback(&DuctCore_StartRoute));

    const auto accepted = harness.Run(AcceptAt({1000, 500, 0}));
    EXPECT_EQ(accepted.lastResult, 0);
    EXPECT_EQ(harness.RouteEnd(), 0);
    EXPECT_FALSE(duct::HasRouteCallback(&DuctCore_StartRoute));
    ASSERT_EQ(duct::RouteCallbacks().size(), 1u);
    EXPECT_EQ(duct::RouteCallbacks().front(), &DuctCore_ContinueRoute);
    EXPECT_EQ(Route().RouteStarted, 1);
    // The start width is taken from the palette's width text, converted to a number.
    EXPECT_DOUBLE_EQ(Route().StartWidth, host::WtoF(Palette().m_strSizeW.c_str()));
    const host::Point3d last = host::GetVarPoint(L"LASTPOINT");
    EXPECT_TRUE(NearPoint(last, {1000, 500, 0}));
    EXPECT_TRUE(NearPoint(drag->m_basePoint, {1000, 500, 0}));
    EXPECT_TRUE(routeObjects.empty());

    // The next round goes to the continuation, never to the start again: its update ends the
    // round and the rubber line follows the cursor.
    const auto next = harness.Run(MoveTo({2000, 500, 0}));
    EXPECT_EQ(next.callsMade, 1);
    EXPECT_EQ(next.lastResult, 0);
    const auto* rubber = dynamic_cast<const host::Line*>(drag->At(drag->Length() - 1));
    ASSERT_NE(rubber, nullptr);
    EXPECT_TRUE(NearPoint(rubber->End(), {2000, 500, 0}));
}

TEST_F(RouteStartTest, StartOnAPieceTakesItIntoTheRouteList)
{
    // The 3D rotation data would make the start refuse this piece, so it is removed to test the
    // plain pick.
    ASSERT_EQ(hostutil::RemoveXData(run.piece2, L"KX_ROTATE3D"), hostutil::XDataWrite::Written);
    RouteDragHarness harness = Harness();
    const auto round = harness.Run(PickAt(run.piece2, {2200, 1000, 0}));
    EXPECT_EQ(round.lastResult, 0);
    ASSERT_EQ(routeObjects.size(), 1u);
    EXPECT_EQ(routeObjects[0], run.piece2);
    EXPECT_EQ(Route().StartObject, run.piece2);
    EXPECT_EQ(Route().StartPartKind, 1);
    EXPECT_TRUE(drag->Data().locate.ids.empty()) << "the located objects are forgotten";
    EXPECT_EQ(duct::RouteCallbacks().front(), &DuctCore_ContinueRoute);
}

// Picks the same piece twice, first without and then with 3D rotation data, so that the data alone
// accounts for the refusal.
TEST_F(RouteStartTest, BranchFromA3DRiseRouteIsRefusedAndThePaletteAnswersZero)
{
    // A piece connected at both ends has no free end to start from; without 3D rotation data
    // the start is taken, with it refused.
    ASSERT_EQ(hostutil::RemoveXData(run.piece2, L"KX_ROTATE3D"), hostutil::XDataWrite::Written);
    {
        RouteDragHarness plain = Harness();
        ASSERT_EQ(plain.Run(PickAt(run.piece2, {2200, 1000, 0})).lastResult, 0);
    }
    // The accepted pick above has replaced the start by the continuation. The set-up enters the
    // start again, and the list and the preview are emptied so that the second pick begins from
    // the same state.
    DuctCore_PrepareRouteEngine();
    routeObjects.clear();
    drag->RemoveAll(1);
    (void)DuctCore_MakeDragLine({}, {}, &drag->Data(), &Palette());
    ASSERT_EQ(hostutil::WriteXDataStrings(run.piece2, L"KX_ROTATE3D", {L"0", L"0", L"1"}, true),
              hostutil::XDataWrite::Written);
    RouteDragHarness harness = Harness();
    const auto round = harness.Run(PickAt(run.piece2, {2200, 1000, 0}));
    // A refusal has its own result, -2, apart from the 1 of a locked layer. The start stays
    // entered, so another pick can follow.
    EXPECT_EQ(round.lastResult, -2);
    EXPECT_EQ(round.updateReply, 0);
    EXPECT_TRUE(duct::HasRouteCallback(&DuctCore_StartRoute));
    EXPECT_TRUE(routeObjects.empty());
    ASSERT_EQ(drag->Length(), 1) << "the preview is one empty line";
    EXPECT_NE(dynamic_cast<host::Line*>(drag->At(0)), nullptr);
}

TEST_F(RouteStartTest, LockedLayerLeavesTheRouteUnstarted)
{
    // Shows that the layer is unlocked beforehand, so the result below comes from the lock set by
    // the test.
    ASSERT_EQ(KxceComn_CheckEntityLayerLock(run.piece1, false), 0);
    ASSERT_TRUE(LockLayerOf(run.piece1));
    RouteDragHarness harness = Harness();
    const auto round = harness.Run(PickAt(run.piece1, {1000, 0, 0}));
    EXPECT_EQ(round.lastResult, 1);
    // The located piece is dropped although no route began, so the next pick does not find it
    // again.
    EXPECT_TRUE(drag->Data().locate.ids.empty());
    ASSERT_EQ(duct::RouteCallbacks().size(), 1u);
    EXPECT_EQ(duct::RouteCallbacks().front(), &DuctCore_StartRoute);
}

TEST_F(RouteStartTest, ElbowCodesOfASnapEnterTheRouteEndCallbackAndItHandsBack)
{
    struct Case { const wchar_t* code; int kind; bool extends; };
    // Only L, HLX, HLS and VL lead to the route-end callback; SL holds an L as well but does not.
    // A code outside the known ones gives kind -1 and leaves the continuation entered.
    const Case cases[] = {
        {L"L", 0, true},   {L"HLX", 6, true},  {L"HLS", 20, true}, {L"VL", 9, true},
        {L"T", 1, false},  {L"C", 3, false},   {L"SL", 4, false},  {L"STU", 5, false},
        {L"HTX", 7, false}, {L"HC", 8, false}, {L"VT", 10, false}, {L"X", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        // Each case begins with the continuation alone, since an extending case before it has
        // changed the list.
        duct::ReplaceRouteCallbacks(&DuctCore_ContinueRoute);
        const auto junction = duct::ApplyRouteEndJunction(c.code, {300, 400, 0});
        EXPECT_EQ(junction.previewKind, c.kind);
        ASSERT_EQ(duct::RouteCallbacks().size(), 1u);
        EXPECT_EQ(duct::RouteCallbacks().front(),
                  c.extends ? &DuctCore_ExtendRouteEnd : &DuctCore_ContinueRoute);
        if (!c.extends)
            continue;
        // The snap point is kept in the route state because the piece end is moved to it only
        // later, when a point is accepted.
        EXPECT_TRUE(NearPoint(Route().RouteEndPoint, {300, 400, 0}));
        RouteDragHarness harness = Harness();
        const auto update = harness.Run(MoveTo({500, 400, 0}));
        EXPECT_EQ(duct::RouteCallbacks().front(), &DuctCore_ExtendRouteEnd)
            << "an update keeps the route-end callback";
        // The update is passed on: the continuation moves the rubber line's end to the cursor.
        EXPECT_EQ(update.lastResult, 0);
        const auto* rubber = dynamic_cast<const host::Line*>(drag->At(drag->Length() - 1));
        ASSERT_NE(rubber, nullptr);
        EXPECT_TRUE(NearPoint(rubber->End(), {500, 400, 0}));
        (void)harness.Run(AcceptAt({500, 400, 0}));
        EXPECT_EQ(duct::RouteCallbacks().front(), &DuctCore_ContinueRoute);
    }
}

TEST_F(RouteStartTest, RouteEndCallbackMovesTheLastPieceEndToTheCorner)
{
    routeObjects = {run.piece1};  // (500,0)-(2000,0)
    // The corner lies 600 beyond the piece's end, so the piece grows from 1500 to 2100 while its
    // start stays at x = 500.
    Route().RouteEndPoint = {2600, 0, 0};
    duct::ReplaceRouteCallbacks(&DuctCore_ExtendRouteEnd);
    // Without a preview the continuation it hands over to commits nothing: only the move shows.
    drag->RemoveAll(1);
    RouteDragHarness harness = Harness();
    (void)harness.Run(AcceptAt({2600, 1000, 0}));
    host::Point3d start;
    host::Point3d end;
    ASSERT_EQ(RuleComn_rootPoint(run.piece1, start, end, false), 0);
    EXPECT_TRUE(NearPoint(start, {500, 0, 0}));
    EXPECT_TRUE(NearPoint(end, {2600, 0, 0}));
}

TEST(RouteDragLine, IsTheLastLineOfThePreview)
{
    CDrag drag;
    dragdata& data = drag.Data();
    data.drag = &drag;
    // An index no lookup would give: finding it unchanged shows that the output is left alone when
    // the preview has no line.
    int index = -7;
    EXPECT_EQ(DuctCore_GetDragLine(&data, &index), nullptr);
    EXPECT_EQ(index, -7);
    auto* first = new host::Line({0, 0, 0}, {1, 0, 0});
    (void)drag.Append(first, L"RT a");
    auto* second = new host::Line({0, 0, 0}, {2, 0, 0});
    (void)drag.Append(second, L"RT b");
    EXPECT_EQ(DuctCore_GetDragLine(&data, &index), second);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(DuctCore_GetDragLine(nullptr, nullptr), nullptr);
}

}  // namespace
}  // namespace tarvo::testing
