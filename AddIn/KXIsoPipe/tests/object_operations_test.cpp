// The shared object operations of the isometric commands on small drawings: the polygon list,
// the conversion's id lists, the symbol scale and the fallback symbol, the hidden marks dropped,
// the balloon leader and the area drag's rectangle.
#include "AddIn/KXIsoPipe/app/edit_record.h"
#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/palette_ids.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/KXIsoPipe/shared/area_drag.h"
#include "AddIn/KXIsoPipe/shared/balloon_leader.h"
#include "AddIn/KXIsoPipe/shared/entity_style.h"
#include "AddIn/KXIsoPipe/shared/hidden_marks.h"
#include "AddIn/KXIsoPipe/shared/part_block_copy.h"
#include "AddIn/KXIsoPipe/shared/point_list.h"
#include "AddIn/KXIsoPipe/shared/symbol_scale.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "AddIn/shared/xdata_strings.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/selection_filter.h"

namespace {

using host::ObjectId;
using host::Point3d;

// Compares coordinate by coordinate with a small tolerance, since the corners and scaled points
// come from floating-point arithmetic.
void ExpectNear(const Point3d& got, const Point3d& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.z, want.z, 1e-9);
}

TEST(IsoPointList, EachPointIsOneThreeDPointEntryInOrderAndNoneGivesNoChain)
{
    EXPECT_TRUE(kxisopipe::PointsToCodedList({}).empty());
    const std::vector<Point3d> points = {{0, 0, 0}, {10, 0, 0}, {10, 5, 2}};
    const host::CodedList chain = kxisopipe::PointsToCodedList(points);
    // Stops the test on a wrong length, because the loop indexes the chain by the positions of the
    // points.
    ASSERT_EQ(chain.size(), 3u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(chain[i].code, 5009);
        ExpectNear(std::get<Point3d>(chain[i].value), points[i]);
    }
}

TEST(IsoEntityStyle, TheTargetTakesLayerLinetypeWeightAndColourAndOnlyLinesAreLines)
{
    // Neither the source nor the target is added to a drawing; the copy works on the objects in
    // memory.
    host::Line source({0, 0, 0}, {1, 0, 0});
    (void)source.SetLayer(L"PIPE");
    (void)source.SetLinetype(L"HIDDEN");
    (void)source.SetLineWeight(host::LineWeight::W050);
    (void)source.SetColorIndex(3);
    // A circle, to show that the properties pass between different kinds of entity. It also serves
    // below as the entity that is not a line, for which AsLine gives null, just as it does for a
    // null pointer.
    host::Circle target;
    kxisopipe::CopyEntityProperties(source, target);
    EXPECT_EQ(target.Layer(), L"PIPE");
    EXPECT_EQ(target.Linetype(), L"HIDDEN");
    EXPECT_EQ(target.GetLineWeight(), host::LineWeight::W050);
    EXPECT_EQ(target.ColorIndex(), 3);
    EXPECT_EQ(kxisopipe::AsLine(&source), &source);
    EXPECT_EQ(kxisopipe::AsLine(&target), nullptr);
    EXPECT_EQ(kxisopipe::AsLine(nullptr), nullptr);
}

TEST(IsoConversionIds, EachKindGoesToItsListAndClearEmptiesAll)
{
    kxisopipe::ConversionIds ids;
    // Pairs each kind with a pointer to the member list it must reach. Kinds 2, 6, 10 and 11 share
    // one list.
    const struct {
        int kind;
        host::ObjectIdList kxisopipe::ConversionIds::*list;
    } cases[] = {{0, &kxisopipe::ConversionIds::equipIds},
                 {1, &kxisopipe::ConversionIds::routeIds},
                 {2, &kxisopipe::ConversionIds::symbolSrcIds},
                 {6, &kxisopipe::ConversionIds::symbolSrcIds},
                 {10, &kxisopipe::ConversionIds::symbolSrcIds},
                 {11, &kxisopipe::ConversionIds::symbolSrcIds},
                 {7, &kxisopipe::ConversionIds::rbsIds},
                 {8, &kxisopipe::ConversionIds::rbrIds}};
    for (const auto& c : cases) {
        // The growth is measured rather than a fixed size, because four of the kinds add to the
        // same list.
        const std::size_t before = (ids.*c.list).size();
        EXPECT_TRUE(ids.Classify(ObjectId{}, c.kind)) << c.kind;
        EXPECT_EQ((ids.*c.list).size(), before + 1) << c.kind;
    }
    // Kinds outside the table are turned down through the return value.
    for (int kind : {9, 12, -1})
        EXPECT_FALSE(ids.Classify(ObjectId{}, kind)) << kind;
    // None of the kinds above fills this list, so an id is put in by hand to give Clear something
    // to remove.
    ids.isoObjIds.push_back(ObjectId{});
    ids.Clear();
    for (const host::ObjectIdList* list :
         {&ids.equipIds, &ids.rbrIds, &ids.symbolSrcIds, &ids.symbolIsoIds, &ids.routeIds,
          &ids.rbsIds, &ids.isoObjIds})
        EXPECT_TRUE(list->empty());
}

TEST(IsoAreaDrag, ThePreviewFollowsThePicksAndTheThirdPickGivesTheRectangle)
{
    kxisopipe::AreaDrag area;
    // A cursor move before the first pick has no corner to start from, so it must not show a
    // preview.
    kxisopipe::FollowCursor(area, {5, 5, 0});
    EXPECT_FALSE(area.previewShown) << "nothing picked";
    EXPECT_TRUE(kxisopipe::TakePick(area, {0, 0, 0}));
    kxisopipe::FollowCursor(area, {4, 4, 0});
    EXPECT_TRUE(area.previewShown);
    // After one pick the preview is a line: entry 0 holds the pick and entry 4 the cursor.
    ExpectNear(area.preview[0], {0, 0, 0});
    ExpectNear(area.preview[4], {4, 4, 0});
    EXPECT_TRUE(kxisopipe::TakePick(area, {3, 3, 0}));
    // Takes back the second pick (3, 3), so the next one is again the second point and fixes the
    // first edge.
    kxisopipe::StepBack(area);
    ASSERT_EQ(area.points.size(), 1u) << "the step back drops the last point";
    EXPECT_TRUE(kxisopipe::TakePick(area, {10, 0, 0}));
    // With the edge from (0, 0) to (10, 0), just the cursor's distance from that edge counts. The
    // 5 moves both far corners, while the 3 along the edge has no effect, giving (10, 5) and (0,
    // 5).
    kxisopipe::FollowCursor(area, {3, 5, 0});
    ExpectNear(area.preview[2], {10, 5, 0});
    ExpectNear(area.preview[3], {0, 5, 0});
    // TakePick returns true while more points are wanted and false once the rectangle is complete.
    // The list then holds four corners, not the three picks.
    EXPECT_FALSE(kxisopipe::TakePick(area, {3, 5, 0})) << "the third pick ends the drag";
    ASSERT_EQ(area.points.size(), 4u);
    ExpectNear(area.points[0], {0, 0, 0});
    ExpectNear(area.points[1], {10, 0, 0});
    ExpectNear(area.points[2], {10, 5, 0});
    ExpectNear(area.points[3], {0, 5, 0});
}

TEST(IsoAreaDrag, ATypedThirdPointGivesTheRectangleThroughIt)
{
    kxisopipe::AreaDrag area;
    EXPECT_TRUE(kxisopipe::TakePick(area, {0, 0, 0}));
    EXPECT_TRUE(kxisopipe::TakePick(area, {10, 0, 0}));
    // The rectangle must come from the picked point itself, as there is no earlier preview to take
    // it from: (4, 6) lies 6 from the edge, so the far corners are (10, 6) and (0, 6).
    EXPECT_FALSE(kxisopipe::TakePick(area, {4, 6, 0})) << "no cursor move before the pick";
    ASSERT_EQ(area.points.size(), 4u);
    ExpectNear(area.points[2], {10, 6, 0});
    ExpectNear(area.points[3], {0, 6, 0});
}

TEST(IsoAreaDrag, ASlantedEdgeGivesItsOwnRectangle)
{
    // The third point (0, 10) is split along and across the edge. The part along (1, 1) is (5, 5),
    // which leaves (-5, 5) across. Added to both ends of the edge, this gives (5, 15) and (-5, 5).
    // Entry 4 repeats the first corner and closes the outline.
    const auto rectangle = kxisopipe::AreaRectangle({0, 0, 0}, {10, 10, 0}, {0, 10, 0});
    ASSERT_TRUE(rectangle);
    ExpectNear((*rectangle)[2], {5, 15, 0});
    ExpectNear((*rectangle)[3], {-5, 5, 0});
    ExpectNear((*rectangle)[4], {0, 0, 0});
}

TEST(IsoAreaDrag, TheCallbacksDoNothingWithoutTheirPointList)
{
    // Carries no point list. The preview and step-back callbacks must return without touching
    // anything, and the pick callback gives 0. The preview callback also accepts a null pointer.
    dragdata drag;
    kxisopipe::IsoPipe_WindowPreviewCallback(&drag);
    kxisopipe::IsoPipe_WindowStepBackCallback(&drag);
    EXPECT_EQ(kxisopipe::IsoPipe_WindowPickCallback(&drag), 0);
    kxisopipe::IsoPipe_WindowPreviewCallback(nullptr);
}

class IsoObjects : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
    }
    // The palette and a pending edit live in state shared by the whole test program, so they are
    // dropped after each test, before the base class takes the host environment down.
    void TearDown() override
    {
        kxisopipe::ResetIsoState();
        FrameFixture::TearDown();
    }
    // Gives a default scale when the id cannot be opened as a block reference.
    static host::Scale3d ScaleOf(ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->ScaleFactors() : host::Scale3d{};
    }
};

TEST_F(IsoObjects, SymbolsTakeThePaletteScaleUnlessTheirPartIsDrawnFullSize)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const ObjectId valve = drawing.PartAt(L"RBL-01", {0, 0, 0}, {{0, 0, 0}}, 1);
    // The attribute $PP1 with value 1 is what sets this part apart from the valve: its scale stays
    // 1.0 before and after the palette changes.
    const ObjectId full = drawing.PartAt(L"RBL-02", {0, 0, 0}, {{0, 0, 0}}, 1, {{L"$PP1", L"1"}});
    // No palette is open yet, so this is the value used without one.
    EXPECT_DOUBLE_EQ(kxisopipe::SymbolScaleOf(valve), 0.8) << "the palette's first value";
    EXPECT_DOUBLE_EQ(kxisopipe::SymbolScaleOf(full), 1.0);
    kxisopipe::OpenPaletteCommand();
    ASSERT_NE(kxisopipe::Palette(), nullptr);
    (void)kxisopipe::Palette()->Item(kxisopipe::palette::kFittingScale).SetText(L"1.5");
    // The new text counts at once, with no step between typing it and asking for the scale.
    EXPECT_DOUBLE_EQ(kxisopipe::SymbolScaleOf(valve), 1.5);
    EXPECT_DOUBLE_EQ(kxisopipe::SymbolScaleOf(full), 1.0);
    host::BlockReference reference;
    // The part supplies the scale and the reference receives it. The reference is not in the
    // drawing, so it can be scaled before it is added.
    kxisopipe::ApplyFittingScale(valve, reference);
    EXPECT_DOUBLE_EQ(reference.ScaleFactors().sx, 1.5);
    EXPECT_DOUBLE_EQ(reference.ScaleFactors().sz, 1.5);
}

TEST_F(IsoObjects, TheFallbackSymbolCopiesTheBlockKeepsThePartNameAndIsScaled)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-07";
    // Gives the source block a member, so that the last check on the copy's block has something to
    // find.
    spec.codeLayerLines = {{L"1", {100, 0, 0}}};
    spec.connectMarks = {{0, 0, 0}};
    const ObjectId source = drawing.Place(spec);
    ObjectId copy;
    ASSERT_TRUE(kxisopipe::DuplicatePartBlock(source, copy));
    ASSERT_FALSE(copy.IsNull());
    EXPECT_NE(copy, source);
    ObjectId sourceBlock, copyBlock;
    {
        // Both references are open within this block alone; the name and the scale are looked up
        // after they are closed again.
        auto a = host::OpenForRead<host::BlockReference>(source);
        auto b = host::OpenForRead<host::BlockReference>(copy);
        ASSERT_TRUE(a && b);
        sourceBlock = a->BlockRecordId();
        copyBlock = b->BlockRecordId();
    }
    // With a shared block record, a later change to the symbol's contents would reach the original
    // part as well.
    EXPECT_NE(copyBlock, sourceBlock) << "a block of its own";
    wchar_t name[260] = {};
    ASSERT_EQ(KxComn_GetIDByBlockName(copy, name), 0);
    // The part name must survive although the copy has another block, since it is read here from
    // the copy itself.
    EXPECT_EQ(std::wstring(name), L"RBL-07");
    EXPECT_DOUBLE_EQ(ScaleOf(copy).sx, 0.8);
    auto block = host::OpenForRead<host::BlockRecord>(copyBlock);
    ASSERT_TRUE(block);
    EXPECT_FALSE(block->EntityIds().empty());
}

TEST_F(IsoObjects, AnythingButABlockReferenceGetsNoFallbackSymbol)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    auto line = std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{10, 0, 0});
    ObjectId lineId;
    // A result of 0 means that the drawing now owns the line. The unique_ptr must then let go of
    // it, or it would be deleted twice.
    ASSERT_EQ(KxComn_addEntity(line.get(), &lineId), 0);
    (void)line.release();
    // Starts as a valid id, so the null check below proves that a refused call clears its output.
    ObjectId copy = lineId;
    EXPECT_FALSE(kxisopipe::DuplicatePartBlock(lineId, copy));
    EXPECT_TRUE(copy.IsNull());
    EXPECT_FALSE(kxisopipe::DuplicatePartBlock(ObjectId{}, copy));
}

TEST_F(IsoObjects, HiddenMarksGoFromThePartsBlockAndItsOtherMembersStay)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-08";
    spec.codeLayerLines = {{L"1", {100, 0, 0}}};
    // One text lies on the hidden-mark layer and one on an ordinary layer, so the test can tell
    // dropping the marks from dropping all texts.
    spec.texts = {{KXHIDEMARK_LAYER, {0, 0, 0}, L"x"}, {L"5", {0, 0, 0}, L"note"}};
    const ObjectId part = drawing.Place(spec);
    // Reads the block afresh on each call, so the same helper serves before and after the change.
    // The reference and the block record are each closed before the next step opens something
    // else, and members that cannot be opened are left out.
    auto layersOf = [&] {
        std::vector<std::wstring> layers;
        ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            block = reference->BlockRecordId();
        host::ObjectIdList members;
        if (auto record = host::OpenForRead<host::BlockRecord>(block))
            members = record->EntityIds();
        for (ObjectId member : members)
            if (auto entity = host::OpenForRead<host::Entity>(member))
                layers.push_back(entity->Layer());
        return layers;
    };
    auto count = [](const std::vector<std::wstring>& layers, const std::wstring& layer) {
        return std::count(layers.begin(), layers.end(), layer);
    };
    // Confirms that the mark is there to begin with; otherwise its absence afterwards would prove
    // nothing.
    ASSERT_EQ(count(layersOf(), KXHIDEMARK_LAYER), 1);
    kxisopipe::DropHiddenMarks(part);  // without Tarvo.arx the restoring is skipped
    const std::vector<std::wstring> after = layersOf();
    EXPECT_EQ(count(after, KXHIDEMARK_LAYER), 0);
    EXPECT_EQ(count(after, L"5"), 1);
    EXPECT_EQ(count(after, L"1"), 1);
    // A null id must be accepted without a crash; there is no result to check.
    kxisopipe::DropHiddenMarks(ObjectId{});
}

TEST_F(IsoObjects, TheBalloonLeaderRunsFromThePartToTheBalloonAtThePartsHeight)
{
    const fs::path iso = Folder() / "drive-c" / "kx" / "System" / "KXISO.ini";
    ASSERT_TRUE(host::WriteProfileString(iso, L"バルーン", L"矢印", L"3"));
    kxcomn_test::RouteDrawingBuilder drawing;
    const ObjectId balloon = drawing.PartAt(L"KK-BALLOON", {0, 0, 0}, {}, std::nullopt);
    // The part lies at height 500 and the balloon at 0. The leader stays level: its second vertex
    // takes x and y from the balloon and z from the part, which gives (300, 400, 500).
    const auto leader = kxisopipe::MakeBalloonLeader({0, 0, 500}, {300, 400, 0}, balloon);
    // The size checks are ASSERTs because the lines after them index into the leader, its lines
    // and its vertices.
    ASSERT_EQ(leader->Leaders().size(), 1u);
    ASSERT_EQ(leader->Leaders()[0].lines.size(), 1u);
    const auto& vertices = leader->Leaders()[0].lines[0].vertices;
    ASSERT_EQ(vertices.size(), 2u);
    ExpectNear(vertices[0], {0, 0, 500});
    ExpectNear(vertices[1], {300, 400, 500});
    EXPECT_EQ(leader->TextLeftAttachment(), 5);
    EXPECT_EQ(leader->TextRightAttachment(), 5);
    EXPECT_FALSE(leader->HasDogleg());
    EXPECT_EQ(leader->ContentKind(), host::MLeaderContent::Block);
    EXPECT_EQ(leader->BlockContentId(), balloon);
    EXPECT_EQ(leader->ColorIndex(), 256);
    // The 3 set in KXISO.ini above is multiplied by the drawing's global scale.
    EXPECT_DOUBLE_EQ(leader->ArrowSize(), 3.0 * KxComn_GetGlobalScale());
}

TEST_F(IsoObjects, APendingEditIsWithdrawnFromItsDocumentWhenTheAddInGoes)
{
    // A reference to the slot in the shared state, so the assignment below hands the filter to the
    // add-in's state, which owns it from then on.
    auto& pending = kxisopipe::Iso().pendingEdit;
    pending = std::make_unique<CIsoSSGetFilter>();
    EXPECT_TRUE(pending->editedBlocks.empty());
    EXPECT_FALSE(pending->savedOrthomode);
    // The host gets a plain pointer while the state keeps ownership. The filter must therefore be
    // withdrawn from the host when it is destroyed, or the host would be left with a dangling
    // pointer.
    ASSERT_EQ(host::AddSelectionFilter(pending.get()), host::Status::Ok);
    ASSERT_EQ(host::CurrentSelectionFilters().size(), 1u);
    // Has to do both: empty the slot and take the filter off the document's list. The two checks
    // below cover one each.
    kxisopipe::ResetIsoState();
    EXPECT_EQ(kxisopipe::Iso().pendingEdit, nullptr);
    EXPECT_TRUE(host::CurrentSelectionFilters().empty());
}

}  // namespace
