// The flexible-duct route drag's set-up and route start, and the palette's relay.
#include "hostutil/xdata_core.h"
#include "kduct_drag_fixture.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/file_cache.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <algorithm>

namespace tarvo::testing {
namespace {

namespace flex = tarvo::duct::flex;
using Attrs = std::vector<std::pair<std::wstring, std::wstring>>;

class KDuctDragSetupTest : public KDuctDragTest {
protected:
    int Restarts()
    {
        const std::vector<std::wstring> sent = TakeSentCommands();
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [](const std::wstring& s) {
            return s.find(L"KX_MAKE_KATOU") != std::wstring::npos;
        }));
    }
    // Whether the string was printed (the command line drops a leading line break).
    static bool WasPrinted(unsigned id)
    {
        std::wstring text = LoadText(id);
        while (!text.empty() && (text.front() == L'\n' || text.front() == L'\r'))
            text.erase(text.begin());
        return host::Transcript::Get().Text().find(text) != std::wstring::npos;
    }
};

TEST_F(KDuctDragSetupTest, TheScaleBandGivesTheDisplayFactorAndTheDragScale)
{
    struct Case {
        double scale;
        double detail;
        double band;
        double dragScale;
    };
    const Case cases[] = {
        {30, 1, 1.25, 0.375}, {100, 1, 1.0, 1.0},  {200, 1, 0.8, 1.6}, {0.5, 1, 0.8, 0.004},
        {50, 1, 1.25, 0.625}, {50, 2, 1.25, 1.25}, {1, 1, 1.0, 0.01},  {99.9, 1, 1.25, 1.24875},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        KxComn_SetScale(c.scale);
        duct::DuctPaletteGlobals().detailFactor = c.detail;
        KDuctCore_PrepareRouteDrag();
        const flex::KDuctEngineState& engine = flex::KDuctEngine();
        EXPECT_DOUBLE_EQ(engine.bandFactor, c.band);
        EXPECT_DOUBLE_EQ(engine.scaleFactor, c.band * c.scale / 100.0);
        EXPECT_DOUBLE_EQ(engine.displayFactor, c.dragScale);
        EXPECT_DOUBLE_EQ(engine.lastDisplayFactor, c.dragScale);
        EXPECT_TRUE(StartCallbackWaits());
        EXPECT_EQ(flex::KDuctDragSetupState().dataRoot, L"C:\\kx\\Parts\\経路\\vez配管\\");
    }
    KxComn_SetScale(1.0);
}

TEST_F(KDuctDragSetupTest, WithoutTheStandardPartsKeyTheCallbackListStaysEmpty)
{
    KDuctCore_PrepareRouteDrag();
    ASSERT_TRUE(StartCallbackWaits());
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n");
    host::ClearFileCache();
    flex::KDuctDragSetupState().dataRoot = L"kept";
    KDuctCore_PrepareRouteDrag();
    EXPECT_TRUE(flex::KDuctRouteCallbacks().empty());
    EXPECT_EQ(flex::KDuctDragSetupState().dataRoot, L"kept");
    // The drag then changes nothing at an accepted point.
    ASSERT_NE(KDuctCore_AppendRubberBand({}, {}, &drag->Data(), palette), nullptr);
    EXPECT_EQ(AcceptAt({100, 100, 0}), -1);
    EXPECT_TRUE(palette.m_routePartIds.empty());
}

TEST_F(KDuctDragSetupTest, AFreeStartTakesThePointAndHandsOverToTheSegments)
{
    PrepareDrag();
    EXPECT_EQ(AcceptAt({100, 200, 0}), 0);
    EXPECT_TRUE(SegmentCallbackRuns());
    EXPECT_TRUE(State().routeStarted);
    EXPECT_TRUE(Same(palette.m_dragBasePoint, host::Point3d(100, 200, 0)));
    ASSERT_NE(RubberBand(), nullptr);
    EXPECT_TRUE(Same(RubberBand()->Start(), host::Point3d(100, 200, 0)));
    EXPECT_DOUBLE_EQ(State().currentHeight, 2500);
    EXPECT_DOUBLE_EQ(State().previousDiameter, 150);
    EXPECT_DOUBLE_EQ(State().previousWidth, 300);
    EXPECT_EQ(palette.m_controlMode, 0);
    EXPECT_EQ(palette.m_controlFlag, 0);
    // The next move goes to the segment callback: the band follows the pointer.
    EXPECT_EQ(MoveTo({900, 200, 0}), 0);
    EXPECT_TRUE(Same(RubberBand()->End(), host::Point3d(900, 200, 0)));
}

TEST_F(KDuctDragSetupTest, AChangedTypeBeforeTheFirstPointRestartsTheCommandOnce)
{
    PrepareDrag();
    EXPECT_EQ(MoveTo({0, 0, 0}), -1);  // the first run remembers the choice
    EXPECT_EQ(Restarts(), 0);
    palette.m_type.selection = 2;
    EXPECT_EQ(MoveTo({10, 0, 0}), -1);
    EXPECT_EQ(Restarts(), 1);
    EXPECT_EQ(MoveTo({20, 0, 0}), -1);
    EXPECT_EQ(MoveTo({30, 0, 0}), -1);
    EXPECT_EQ(Restarts(), 0);
    EXPECT_TRUE(StartCallbackWaits());
    EXPECT_EQ(palette.m_sideAlignMode, 2);
}

TEST_F(KDuctDragSetupTest, ASectionDrawingRoundsTheDragPointAndRefusesAFreeStart)
{
    MakeLinkedSection();
    struct Case {
        double y;
        double rounded;
    };
    for (const Case c : {Case{12.5, 13}, Case{-12.5, -13}, Case{12.4, 12}, Case{7, 7}}) {
        SCOPED_TRACE(c.y);
        PrepareDrag();
        host::Transcript::Get().Clear();
        EXPECT_EQ(AcceptAt({5, c.y, 0}), 0);
        EXPECT_DOUBLE_EQ(drag->Data().point.y, c.rounded);
        EXPECT_TRUE(WasPrinted(res::kNoNewRouteInSection));
        EXPECT_TRUE(StartCallbackWaits());  // refused: the drag goes on waiting for a start
    }
}

TEST_F(KDuctDragSetupTest, ASectionDrawingRefusesASlopedRouteWithoutAFreeEnd)
{
    const Attrs round = {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}};
    const host::ObjectId sloped = builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 1000, 0}, 2, round);
    const host::ObjectId before = builder->Piece(L"RT-0002", {-1000, 0, 0}, {0, 0, 0}, 2, round);
    const host::ObjectId after =
        builder->Piece(L"RT-0003", {1000, 1000, 0}, {2000, 1000, 0}, 2, round);
    (void)builder->Group(L"RTGR00001", {before, sloped, after});
    ASSERT_EQ(KxceComn_GetRoutePartEnds(sloped, nullptr, nullptr, nullptr, 0), 0);
    const host::ObjectId vertical =
        builder->Piece(L"RT-0004", {5000, 0, 0}, {5000, 1000, 0}, 2, round);
    MakeLinkedSection();
    PrepareDrag();
    host::Transcript::Get().Clear();
    EXPECT_EQ(PickAt(sloped, {500, 500, 0}), 0);
    EXPECT_TRUE(WasPrinted(res::kLocateVerticalRoute));
    EXPECT_TRUE(drag->Data().locate.ids.empty());
    EXPECT_TRUE(StartCallbackWaits());
    EXPECT_TRUE(palette.m_routePartIds.empty());

    // A vertical piece with a free end starts, snapping at 45 degrees with control mode 2.
    EXPECT_EQ(PickAt(vertical, {5000, 1000, 0}), 0);
    EXPECT_TRUE(SegmentCallbackRuns());
    EXPECT_TRUE(State().sectionMode);
    EXPECT_EQ(palette.m_shapeListMode, 1);
    EXPECT_EQ(palette.m_controlMode, 0);
    EXPECT_EQ(palette.m_controlFlag, 2);
    EXPECT_EQ(palette.m_strFL, L"2500");
}

TEST_F(KDuctDragSetupTest, ASectionStartChoosesThePiecesPlaneDirection)
{
    struct Case {
        host::StringList plane;
        int selection;
        char letter;
        std::size_t items;
    };
    const Case cases[] = {
        {{L"A", L"↓"}, 2, 'C', 4},
        {{L"A", L"→"}, 3, 'D', 4},
        {{L"A", L"↗"}, 4, 'A', 5},  // added at the end: a position beyond D gives A
        {{L"A"}, 0, 'A', 4},        // one item: the list keeps its choice
    };
    MakeLinkedSection();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        palette.m_direction = {{L"↑", L"←", L"↓", L"→"}, 0};
        palette.m_routePartIds.clear();
        const host::ObjectId piece = builder->Piece(L"RT-0001", {0, 0, 0}, {0, 1000, 0}, 2,
                                                    {{L"S016", L"MARU"}, {L"S401", L"1800"}});
        ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_PLANE", c.plane),
                  hostutil::XDataWrite::Written);
        PrepareDrag();
        ASSERT_EQ(PickAt(piece, {0, 1000, 0}), 0);
        EXPECT_EQ(palette.m_direction.selection, c.selection);
        EXPECT_EQ(palette.m_direction.items.size(), c.items);
        EXPECT_EQ(State().sectionLetter, c.letter);
        EXPECT_EQ(palette.m_strFL, L"1800");
    }
}

TEST_F(KDuctDragSetupTest, ASlopedPieceStartsAtTheHeightOfItsMiddle)
{
    struct Case {
        const wchar_t* slope;
        host::Point3d pick;
        int previewKind;
        int request;
    };
    const Case cases[] = {
        {L"0.1", {0, 0, 0}, 13, 2},     // leaves by the first end, rising to the second
        {L"0.1", {1000, 0, 0}, 12, 1},  // leaves by the second end
        {L"-0.1", {0, 0, 0}, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.slope));
        const host::ObjectId piece = builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2,
                                                    {{L"S016", L"MARU"},
                                                     {L"S120", L"150"},
                                                     {L"S401", L"2500"},
                                                     {L"S304", L"1000"},
                                                     {L"S402", c.slope}});
        PrepareDrag();
        palette.m_routePartIds.clear();
        EXPECT_EQ(PickAt(piece, c.pick), 0);
        const int expected = c.slope[0] == L'-' ? 2450 : 2550;
        EXPECT_DOUBLE_EQ(State().startHeight, expected);
        EXPECT_EQ(palette.m_strFL, std::to_wstring(expected));
        EXPECT_EQ(palette.m_levelChangeBaseText, std::to_wstring(expected));
        EXPECT_EQ(State().pendingPreviewKind, c.previewKind);
        EXPECT_EQ(palette.m_levelChangeRequest, c.request);
        EXPECT_EQ(State().levelChangeCountdown, 1);
        EXPECT_EQ(palette.m_routePartIds, host::ObjectIdList{piece});
        EXPECT_TRUE(SegmentCallbackRuns());
    }
}

TEST_F(KDuctDragSetupTest, APieceStartTakesThePiecesSizesAndShape)
{
    struct Case {
        const char* why;
        Attrs attributes;
        const wchar_t* d;
        const wchar_t* w;
        const wchar_t* h;
        const wchar_t* fl;
        int shapeKind;
    };
    const Case cases[] = {
        {"round",
         {{L"S016", L"MARU"}, {L"S120", L"200"}, {L"S401", L"2700.6"}},
         L"200",
         L"300",
         L"200",
         L"2700",
         0},
        {"rectangular by S041",
         {{L"S041", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"250"}, {L"S401", L"3000"}},
         L"150",
         L"500",
         L"250",
         L"3000",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        palette.m_strSizeD = L"150";
        palette.m_strSizeW = L"300";
        palette.m_strSizeH = L"200";
        palette.m_routePartIds.clear();
        const host::ObjectId piece =
            builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2, c.attributes);
        PrepareDrag();
        ASSERT_EQ(PickAt(piece, {0, 0, 0}), 0);
        EXPECT_EQ(palette.m_strSizeD, c.d);
        EXPECT_EQ(palette.m_strSizeW, c.w);
        EXPECT_EQ(palette.m_strSizeH, c.h);
        EXPECT_EQ(palette.m_strFL, c.fl);
        EXPECT_EQ(State().shapeKind, c.shapeKind);
        EXPECT_DOUBLE_EQ(State().previousDiameter, host::WtoF(c.d));
        EXPECT_DOUBLE_EQ(State().previousWidth, host::WtoF(c.w));
    }
}

TEST_F(KDuctDragSetupTest, ARiserSymbolStartTakesItsSizesAndClearsALoneSymbolsRecords)
{
    const Attrs records = {{L"S120", L"175"},
                           {L"S121", L"400"},
                           {L"S122", L"300"},
                           {L"S401", L"2000"},
                           {L"S304", L"500"}};
    kxcomn_test::PartSpec lone;
    lone.name = L"RBS-0001";
    lone.connectMarks = {{0, 0, 0}, {0, 100, 0}};
    lone.at = {1000, 0, 0};
    lone.rotationDeg = 30;
    lone.linkKind = 2;
    lone.attributes = records;
    const host::ObjectId alone = builder->Place(lone);
    palette.m_diameterList = {{L"150", L"200"}, 0};
    PrepareDrag();
    ASSERT_EQ(PickAt(alone, {1000, 10, 0}), 0);
    std::wstring value;
    DuctCore_GetAttrValue(alone, L"S401", value);
    EXPECT_EQ(value, L"");
    DuctCore_GetAttrValue(alone, L"S304", value);
    EXPECT_EQ(value, L"-");
    EXPECT_EQ(palette.m_strSizeD, L"175");
    EXPECT_EQ(palette.m_diameterList.items, (host::StringList{L"150", L"175", L"200"}));
    EXPECT_EQ(palette.m_diameterList.selection, 1);
    EXPECT_EQ(palette.m_strSizeW, L"400");
    EXPECT_DOUBLE_EQ(State().startTopHeight, 300);
    EXPECT_DOUBLE_EQ(State().startTopHeight2, 300);
    EXPECT_EQ(State().symbolRotationDeg, 30);
    EXPECT_TRUE(State().riserSymbolStart);
    EXPECT_TRUE(Same(palette.m_dragBasePoint, host::Point3d(1000, 0, 0)));

    // A symbol a route piece joins keeps its records.
    lone.at = {5000, 0, 0};
    const host::ObjectId joined = builder->Place(lone);
    const host::ObjectId piece = builder->Piece(L"RT-0001", {4000, 0, 0}, {5000, 0, 0}, 2,
                                                {{L"S016", L"MARU"}, {L"S120", L"175"}});
    (void)builder->Group(L"RTGR00002", {piece, joined});
    palette.m_routePartIds.clear();
    PrepareDrag();
    ASSERT_EQ(PickAt(joined, {5000, 10, 0}), 0);
    DuctCore_GetAttrValue(joined, L"S401", value);
    EXPECT_EQ(value, L"2000");
    DuctCore_GetAttrValue(joined, L"S304", value);
    EXPECT_EQ(value, L"500");
}

TEST_F(KDuctDragSetupTest, LockedLayersAndAMissingRubberBandRefuseTheStart)
{
    const host::ObjectId locked = builder->Piece(L"RT-0002", {0, 0, 0}, {1000, 0, 0}, 2,
                                                 {{L"S016", L"MARU"}, {L"S120", L"150"}});
    LockLayer(L"FLEX-LOCKED", locked);
    PrepareDrag();
    EXPECT_EQ(PickAt(locked, {0, 0, 0}), -1);  // 1 from the start: passed on, not taken
    EXPECT_TRUE(drag->Data().locate.ids.empty());
    EXPECT_TRUE(StartCallbackWaits());
    EXPECT_TRUE(palette.m_routePartIds.empty());

    // The current layer locked: a free start and an equipment start are refused.
    const host::ObjectId fan = builder->PartAt(L"KK-FAN1", {0, 500, 0}, {{200, 500, 0}}, 0);
    LockLayer(L"CURRENT-LOCKED");
    ASSERT_EQ(host::SetVarString(L"CLAYER", L"CURRENT-LOCKED"), host::Status::Normal);
    // An accepted point the start does not take ends the drawing (1), as the palette reads it.
    EXPECT_EQ(AcceptAt({50, 50, 0}), 1);
    PrepareDrag();
    EXPECT_EQ(PickAt(fan, {200, 500, 0}), -1);
    EXPECT_TRUE(StartCallbackWaits());

    // The last preview must be the rubber band line.
    CDrag empty;
    empty.Data().drag = &empty;
    host::ObjectIdList parts;
    EXPECT_EQ(KDuctCore_RouteStartCallback(&empty.Data(), parts, &palette, 1), 1);
}

TEST_F(KDuctDragSetupTest, AnEquipmentStartBeginsAtTheNearestPort)
{
    const host::ObjectId fan =
        builder->PartAt(L"KK-FAN1", {0, 0, 0}, {{500, 0, 0}, {0, 300, 0}}, 0, {{L"S401", L"2000"}});
    palette.m_equipmentRiser.selection = 1;
    PrepareDrag();
    EXPECT_EQ(PickAt(fan, {480, 20, 0}), 0);
    EXPECT_TRUE(Same(palette.m_dragBasePoint, host::Point3d(500, 0, 0)));
    EXPECT_TRUE(State().equipmentStart);
    EXPECT_EQ(State().pendingPreviewKind, 16);
    EXPECT_EQ(State().riserFlag, 1);
    EXPECT_DOUBLE_EQ(State().equipmentHeight, 2000);
    ASSERT_NE(RubberBand(), nullptr);
    EXPECT_TRUE(Same(RubberBand()->Start(), host::Point3d(500, 0, 0)));
}

// Callbacks of a scripted route for the relay's rules.
int FinishesAtAccept(dragdata*, host::ObjectIdList&, CKDuctView*, int accepted)
{
    return accepted != 0 ? 1 : -1;
}
int PassesOn(dragdata*, host::ObjectIdList&, CKDuctView*, int)
{
    return -1;
}

TEST_F(KDuctDragSetupTest, TheRelayEndsARouteAndContinuesWithTheContinuationOption)
{
    UseSettingsText("", "経路継続=ON");
    PrepareDrag();
    flex::ClearKDuctRouteCallbacks();
    flex::AppendKDuctRouteCallback(&PassesOn);
    flex::AppendKDuctRouteCallback(&FinishesAtAccept);
    State().routeStarted = true;
    EXPECT_EQ(MoveTo({1, 1, 0}), -1);  // a move: 1 passes on, nobody decides
    EXPECT_TRUE(State().routeStarted);
    EXPECT_EQ(AcceptAt({1, 1, 0}), 1);
    EXPECT_FALSE(State().routeStarted);
    EXPECT_EQ(Restarts(), 1);
    EXPECT_EQ(CKDuctView_RelayDragMessage(palette, DRAGMSG_UNDO, &drag->Data()), 1);
    EXPECT_EQ(CKDuctView_RelayDragMessage(palette, DRAGMSG_CANCEL, &drag->Data()), -1);
    EXPECT_EQ(CKDuctView_RelayDragMessage(palette, DRAGMSG_MOVE, nullptr), -1);

    UseSettingsText("", "経路継続=on");  // only "ON" continues
    host::ClearFileCache();
    EXPECT_EQ(AcceptAt({1, 1, 0}), 1);
    EXPECT_EQ(Restarts(), 0);
}

TEST_F(KDuctDragSetupTest, TheCommandWithoutAPaletteDrawsNothing)
{
    flex::SetKDuctPalette(nullptr);
    host::Transcript::Get().Clear();
    KDuctView_MakeFlexRoute();
    EXPECT_TRUE(WasPrinted(res::kFlexPaletteMissing));
    EXPECT_TRUE(flex::KDuctRouteCallbacks().empty());
}

TEST_F(KDuctDragSetupTest, TheCommandRunsTheDragThroughThePalettesRelay)
{
    host::InputQueue& input = host::InputQueue::Get();
    input.Push(host::CursorMove{{3000, 100, 0}});  // before the first point: nothing taken
    input.Push(host::PickAtPoint{{100, 200, 0}});  // the start
    input.Push(host::CursorMove{{900, 200, 0}});   // a segment move
    input.Push(host::EscapeKey{});
    KDuctView_MakeFlexRoute();
    EXPECT_TRUE(SegmentCallbackRuns());
    EXPECT_TRUE(Same(palette.m_dragBasePoint, host::Point3d(100, 200, 0)));
    EXPECT_FALSE(State().routeStarted);
    EXPECT_EQ(palette.m_pDrag, nullptr);
    EXPECT_EQ(Restarts(), 0);
}

TEST_F(KDuctDragSetupTest, MoveBlockByVectorMovesOnlyBlockReferences)
{
    const host::ObjectId symbol = builder->PartAt(L"RBL-1", {100, 0, 0}, {{100, 0, 0}}, 2);
    EXPECT_EQ(KDuctCore_MoveBlockByVector(symbol, {10, -5, 0}), 0);
    auto moved = host::OpenForRead<host::BlockReference>(symbol);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(Same(moved->Position(), host::Point3d(110, -5, 0)));
    moved = {};
    host::ObjectId lineId;
    {
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(model);
        auto added = model->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
        ASSERT_TRUE(added);
        lineId = *added;
    }
    EXPECT_EQ(KDuctCore_MoveBlockByVector(lineId, {10, 0, 0}), -1);
    EXPECT_EQ(KDuctCore_MoveBlockByVector({}, {10, 0, 0}), -1);
}

}  // namespace
}  // namespace tarvo::testing
