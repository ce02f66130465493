// The drag of a route edit: the previews follow the cursor (the moving piece across its axis, a
// one-route symbol along it, the far pieces stretching to the moved elbows), the snap onto the
// parallel line, the drawing left exactly as it was when the drag is cancelled and moved when it
// is accepted, with the mirror watch on again after every edit.
#include "tarvo/routeedit/edit/route_edit_drag.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/rebuild/piece_stretch.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;
using routeedit::RouteEditModel;

// Drives the route edit's drag at two levels and compares the previews and the drawing with worked
// coordinates. Some tests build the model themselves and call the move, keyword, cancel or end
// handler with a hand-filled dragdata, which lets them look at the previews between steps. Others
// queue cursor input and run the whole edit in one call, then look at what is left in the drawing.
// The edit state, drawing aids, mirror watch and input queue are shared by the tests, so set-up
// and teardown put them back.
class RouteEditDragTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // Input left over from an earlier test would be read by the drag as its own.
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        routeedit::ResetRouteEditState();
        tarvo::ResetDrawingAids();
        // Set directly, so that a test which fails while the watch is suspended does not leave it
        // off for the next one.
        tarvo::MirrorWatch() = true;
        RouteDrawingTest::TearDown();
    }
    // F1 down to elbow E1 at the origin, P along x to elbow E2, F2 up from it, in one group.
    struct Run {
        host::ObjectId f1, e1, p, e2, f2, group;
    };
    // The elbows have their connection points 50 from their insertion points, and the pieces end
    // exactly there: P runs from x = 50 to 950 between elbows at 0 and 1000. F1 is inserted at its
    // far end (0, 1000), F2 at its elbow end (1000, 50). That is why, when the elbows move, F1
    // keeps its position and F2 does not.
    Run BuildRun()
    {
        Run r;
        r.f1 = builder->Piece(L"RT-001", {0, 1000, 0}, {0, 50, 0}, 1);
        r.e1 = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
        r.p = builder->Piece(L"RT-001", {50, 0, 0}, {950, 0, 0}, 1);
        r.e2 = builder->PartAt(L"RBL-001", {1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, 1);
        r.f2 = builder->Piece(L"RT-001", {1000, 50, 0}, {1000, 1000, 0}, 1);
        r.group = builder->Group(L"*", {r.f1, r.e1, r.p, r.e2, r.f2});
        return r;
    }
    // The drawing as a DXF file holds it: its tables, entities (with their extended data) and
    // objects (groups among them) with every handle, and the names and members of its blocks;
    // not the header, whose handle seed moves on with every object made, kept or not, nor the
    // block begin and end records the writer numbers from that seed.
    std::string DrawingText()
    {
        auto text = host::dxf::WriteText(Db());
        EXPECT_TRUE(text);
        if (!text)
            return {};
        const std::size_t tables = text->find("TABLES");
        const std::size_t blocks = text->find("BLOCKS");
        const std::size_t entities = text->find("ENTITIES");
        // With a section name not found the whole text is returned, header included, so a
        // comparison becomes stricter rather than passing on an empty string.
        if (tables == std::string::npos || blocks == std::string::npos ||
            entities == std::string::npos)
            return *text;
        // Keeps the text from TABLES up to BLOCKS and from ENTITIES to the end; the header and the
        // block section fall out.
        std::string kept = text->substr(tables, blocks - tables) + text->substr(entities);
        auto table = host::OpenForRead<host::SymbolTable>(Db().BlockTableId());
        if (table)
            for (const host::ObjectId id : table->Records())
                if (auto block = host::OpenForRead<host::BlockRecord>(id)) {
                    // Stands in for the block section left out above: one line per block with its
                    // name and the handles of its members in order. A block or member added or
                    // lost shows up here.
                    kept += host::ToUtf8(block->Name()) + ":";
                    for (const host::ObjectId member : block->EntityIds())
                        kept += std::to_string(member.GetHandle().Value()) + " ";
                    kept += "\n";
                }
        return kept;
    }
    // A preview definition is recognised by a block name starting with CL; rfind from position 0
    // tests that prefix without searching the rest of the name.
    bool HasPreviewBlock()
    {
        auto table = host::OpenForRead<host::SymbolTable>(Db().BlockTableId());
        if (!table)
            return false;
        for (const host::ObjectId id : table->Records())
            if (auto block = host::OpenForRead<host::BlockRecord>(id))
                if (block->Name().rfind(L"CL", 0) == 0)
                    return true;
        return false;
    }
    // Gives (-1, -1, -1) when the drag's entry is not a block reference. No test here expects a
    // preview at that point, so a wrong entry fails the comparison instead of crashing.
    static Point3d PreviewPosition(CDrag& drag, unsigned index)
    {
        auto* reference = host::Cast<host::BlockReference>(drag.At(static_cast<int>(index)));
        return reference != nullptr ? reference->Position() : Point3d(-1, -1, -1);
    }
};

TEST_F(RouteEditDragTest, TheCursorMovesThePiecesAndPartsOfTheModel)
{
    const Run r = BuildRun();
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    // The movement is measured from this point. With the cursor at (620, 300) it is (120, 300),
    // and the 120 along P's axis is dropped, which leaves (0, 300).
    state.basePoint = {500, 0, 0};
    CDrag drag;
    RouteEditModel model;
    routeedit::RouteEditMotion motion{};
    ASSERT_EQ(routeedit::BuildRouteEditModel(1, r.group, r.p, 1, drag, model, motion), 0);
    dragdata& data = drag.Data();
    // The handler gets nothing but dragdata, so the drag and the model have to be hung on it by
    // hand when no real drag is running.
    data.drag = &drag;
    data.userData = &model;
    // Along the piece the cursor does nothing; across it the piece and both elbows follow.
    data.point = {620, 300, 0};
    routeedit::RouteEdit_OnDragMove(&data);
    // In this model pieces[0] is the picked P, pieces[1] is F1 and pieces[2] is F2; parts[0] is E1
    // and parts[1] is E2.
    const routeedit::RouteEditPiece& moving = *model.pieces[0];
    EXPECT_TRUE(PreviewPosition(drag, moving.previewIndex).IsEqualTo({50, 300, 0}));
    EXPECT_TRUE(PreviewPosition(drag, model.parts[0]->previewIndex).IsEqualTo({0, 300, 0}));
    EXPECT_TRUE(PreviewPosition(drag, model.parts[1]->previewIndex).IsEqualTo({1000, 300, 0}));
    // E2's upper connection point goes from y = 50 to 350, while the initial point keeps its 50. A
    // later cursor position can thus be worked out from the start instead of from the last move.
    EXPECT_TRUE(model.parts[1]->movedPoints[1].IsEqualTo({1000, 350, 0}));
    EXPECT_TRUE(model.parts[1]->initialPoints[1].IsEqualTo({1000, 50, 0}));
    // F2 now runs from the moved elbow (1000, 350) up to where it ended.
    auto* f2 =
        host::Cast<host::BlockReference>(drag.At(static_cast<int>(model.pieces[2]->previewIndex)));
    // The cast yields null for an entry of another class, and the lines below dereference it.
    ASSERT_NE(f2, nullptr);
    std::vector<Point3d> ends;
    ASSERT_EQ(GetLocalConnectPoints(*f2, ends, true), 0);
    ASSERT_GE(ends.size(), 2u);
    EXPECT_TRUE(f2->Position().IsEqualTo({1000, 350, 0}));
    // The points are local to the block, so their difference is compared and not their place: 1000
    // - 350 = 650, where it was 1000 - 50 = 950.
    EXPECT_NEAR(ends[1].y - ends[0].y, 650.0, 1e-9) << "stretched from 950 to 650 long";
    // F1 keeps its top and follows E1 down at its lower end.
    auto* f1 =
        host::Cast<host::BlockReference>(drag.At(static_cast<int>(model.pieces[1]->previewIndex)));
    ASSERT_NE(f1, nullptr);
    // F1's insertion point is its top end, so an unchanged position shows that the top held; the
    // stretched lower end is not measured here.
    EXPECT_TRUE(f1->Position().IsEqualTo({0, 1000, 0}));
    // Neither accept nor cancel runs in this test, so the previews are taken out of the drag by
    // hand.
    drag.RemoveAll(1);
}

TEST_F(RouteEditDragTest, SnapDistanceByCorrection)
{
    struct Case {
        double correction, distance;
    };
    // The expected distances fit twice the correction with a floor of 100: 30 gives 60 and so 100,
    // 50 gives just 100, and 80 gives 160.
    for (const Case c : {Case{30, 100}, Case{80, 160}, Case{50, 100}}) {
        SCOPED_TRACE(c.correction);
        tarvo::DrawingAidValues().distanceCorrection = c.correction;
        EXPECT_EQ(routeedit::RouteEditSnapDistance(), c.distance);
        const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
        // One unit inside the distance, such as y = 99 for a distance of 100. The snap sets y to
        // 0, the line through the given base point along the piece, and leaves x at 400.
        Point3d near{400, c.distance - 1, 0};
        ASSERT_EQ(routeedit::SnapToPartAxisParallel(piece, {0, 0, 0}, near), 0);
        EXPECT_TRUE(near.IsEqualTo({400, 0, 0})) << "pulled onto the parallel line";
        Point3d far{400, c.distance + 1, 0};
        // The call returns 0 whether or not it snapped, so the unchanged point is what tells that
        // 101 was out of reach.
        ASSERT_EQ(routeedit::SnapToPartAxisParallel(piece, {0, 0, 0}, far), 0);
        EXPECT_TRUE(far.IsEqualTo({400, c.distance + 1, 0}));
    }
}

TEST_F(RouteEditDragTest, ACancelledEditLeavesTheDrawingAsItWasAndAnAcceptedOneMovesTheRoute)
{
    const Run r = BuildRun();
    // Taken after the run is built, so that a difference found later comes from the edit alone.
    const std::string before = DrawingText();
    ASSERT_FALSE(before.empty());
    routeedit::RouteEditStateValue().basePoint = {500, 0, 0};
    struct Case {
        const char* what;
        bool accept;
    };
    // Esc has to come first: its check needs the drawing untouched, and the accepted edit then
    // starts from the same place, which makes the expected y = 400 hold.
    for (const Case c : {Case{"Esc", false}, Case{"a picked point", true}}) {
        SCOPED_TRACE(c.what);
        host::InputQueue::Get().Push(host::CursorMove{{500, 200, 0}});
        // The drag gets two cursor positions before it ends, so the result must follow the last
        // one: 400 up, not 200 + 400. The 20 along x is dropped because P moves across its axis.
        host::InputQueue::Get().Push(host::CursorMove{{520, 400, 0}});
        if (c.accept)
            host::InputQueue::Get().Push(host::PickAtPoint{{520, 400, 0}});
        else
            host::InputQueue::Get().Push(host::EscapeKey{});
        // Zero is returned for a cancelled and for an accepted edit alike, so the return value
        // does not tell them apart; the drawing does.
        EXPECT_EQ(routeedit::RouteEdit_DragEdit(1, r.group, r.p, 1), 0);
        EXPECT_TRUE(tarvo::MirrorWatch()) << "on again after the edit";
        EXPECT_FALSE(HasPreviewBlock()) << "no preview definition stays";
        if (c.accept) {
            EXPECT_NE(DrawingText(), before);
            EXPECT_NEAR(tarvo::InsertionPointOf(r.e1).y, 400.0, 1e-6) << "the elbows moved";
            EXPECT_TRUE(tarvo::InsertionPointOf(r.e2).IsEqualTo({1000, 400, 0}));
        } else {
            EXPECT_EQ(DrawingText(), before);
        }
        // While the drag runs the previews take the place of the real parts, which are hidden.
        // Both ways out must show them again.
        for (const host::ObjectId id : {r.f1, r.e1, r.p, r.e2, r.f2}) {
            auto entity = host::OpenForRead<host::Entity>(id);
            ASSERT_TRUE(entity);
            EXPECT_TRUE(entity->IsVisible());
        }
    }
}

TEST_F(RouteEditDragTest, AnEntityHiddenBeforeStaysHidden)
{
    const Run r = BuildRun();
    {
        // The scope closes the write pointer before the edit starts, since the edit has to open
        // the same elbow.
        auto elbow = host::OpenForWrite<host::Entity>(r.e2);
        ASSERT_TRUE(elbow);
        ASSERT_EQ(elbow->SetVisible(false), host::Status::Ok);
    }
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(routeedit::RouteEdit_DragEdit(1, r.group, r.p, 1), 0);
    auto elbow = host::OpenForRead<host::Entity>(r.e2);
    ASSERT_TRUE(elbow);
    // The edit must put back the visibility it found. Showing the whole model at the end would
    // bring this elbow into view, while P, visible before, has to come back.
    EXPECT_FALSE(elbow->IsVisible());
    auto piece = host::OpenForRead<host::Entity>(r.p);
    EXPECT_TRUE(piece->IsVisible());
}

TEST_F(RouteEditDragTest, ARefusedEditTurnsTheMirrorWatchBackOn)
{
    const host::ObjectId pump = builder->PartAt(L"KK-PUMP", {0, 0, 0}, {{100, 0, 0}}, 0);
    const host::ObjectId group = builder->Group(L"*", {pump});
    // The refusal leaves by an early return, and the watch has to be on after that path as well as
    // after a finished drag.
    EXPECT_EQ(routeedit::RouteEdit_DragEdit(0, group, pump, 0), -1);
    EXPECT_TRUE(tarvo::MirrorWatch());
    // The argument is the opposite of the flag: suspended true makes MirrorWatch false.
    routeedit::SetMirrorWatchSuspended(true);
    EXPECT_FALSE(tarvo::MirrorWatch());
    routeedit::SetMirrorWatchSuspended(false);
    EXPECT_TRUE(tarvo::MirrorWatch());
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(RouteEditDragTest, DimensionsOfTheModelLeaveAndRejoinTheDrag)
{
    const Run r = BuildRun();
    // D1 measures P and P names it; D2 is named by P but measures something else.
    const auto dimension = [&](host::ObjectId measured) {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        const host::ObjectId id = space
                                      ->AppendEntity(std::make_unique<host::Line>(
                                          Point3d{50, -300, 0}, Point3d{950, -300, 0}))
                                      .value();
        // Model space is closed as soon as the line is in, before the extended data is written to
        // the new entity.
        space.Close();
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_DIMENSION", {measured.GetHandle().ToText()}),
                  hostutil::XDataWrite::Written);
        return id;
    };
    const host::ObjectId d1 = dimension(r.p);
    const host::ObjectId d2 = dimension(r.f1);
    // P names both lines, but d2 itself names F1. A dimension is taken into the drag when the two
    // directions agree, so d1 qualifies and d2 does not.
    ASSERT_EQ(hostutil::WriteXDataStrings(r.p, L"KX_DIMENSION",
                                          {d1.GetHandle().ToText(), d2.GetHandle().ToText()}),
              hostutil::XDataWrite::Written);
    CDrag drag;
    RouteEditModel model;
    routeedit::RouteEditMotion motion{};
    ASSERT_EQ(routeedit::BuildRouteEditModel(1, r.group, r.p, 1, drag, model, motion), 0);
    // The count of the model's own previews, so that the checks below do not depend on how many
    // there are.
    const int own = drag.Length();
    routeedit::CollectDraggedDimensions(drag, model);
    const routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    const auto visible = [](host::ObjectId id) {
        auto entity = host::OpenForRead<host::Entity>(id);
        return entity && entity->IsVisible();
    };
    // Reads the keywords the drag offers at the moment of the call, which is how the swap between
    // DD and ED is seen.
    const auto offers = [&drag](const wchar_t* keyword) {
        for (const DragOption& option : drag.Options())
            if (option.keyword == keyword)
                return true;
        return false;
    };
    EXPECT_EQ(state.dimensionObjects, host::ObjectIdList{d1});
    EXPECT_EQ(drag.Length(), own + 1);
    // The real dimension is hidden while its preview is in the drag; d2, left out, stays in view.
    EXPECT_FALSE(visible(d1));
    EXPECT_TRUE(visible(d2));
    EXPECT_TRUE(offers(L"DD"));

    dragdata& data = drag.Data();
    data.drag = &drag;
    data.userData = &model;
    data.optionKeyword = L"DD";
    // DD takes the dimension's preview out, shows the real one again and replaces its own keyword
    // with ED, so the drag is back to the model's previews.
    EXPECT_EQ(routeedit::RouteEdit_OnDragKeyword(&data), 1);
    EXPECT_EQ(drag.Length(), own);
    EXPECT_TRUE(visible(d1));
    EXPECT_TRUE(offers(L"ED"));
    EXPECT_FALSE(offers(L"DD"));
    EXPECT_TRUE(state.extraSelection.empty());

    data.optionKeyword = L"ED";
    EXPECT_EQ(routeedit::RouteEdit_OnDragKeyword(&data), 1);
    EXPECT_EQ(drag.Length(), own + 1) << "the dimension is back";
    EXPECT_FALSE(visible(d1));
    EXPECT_TRUE(offers(L"DD"));
    // The keyword is still ED although the dimensions are already in the drag. Repeating it must
    // not add a second preview of d1.
    EXPECT_EQ(routeedit::RouteEdit_OnDragKeyword(&data), 1);
    EXPECT_EQ(drag.Length(), own + 1) << "a second ED adds nothing";

    // Ending with the dimension still in the drag must show both it and P again and leave the drag
    // empty.
    routeedit::EndRouteEditDrag(&data, model);
    EXPECT_TRUE(visible(d1));
    EXPECT_TRUE(visible(r.p));
    EXPECT_EQ(drag.Length(), 0);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(RouteEditDragTest, CancellingUndoesWhatTheSetUpChanged)
{
    const Run r = BuildRun();
    const std::string before = DrawingText();
    CDrag drag;
    RouteEditModel model;
    routeedit::RouteEditMotion motion{};
    // The model is built while the run is unchanged. The changes a set-up would make are then
    // applied by hand, together with the saved values the cancel needs to reverse them.
    ASSERT_EQ(routeedit::BuildRouteEditModel(1, r.group, r.p, 1, drag, model, motion), 0);
    // The set-up turned E1, moved and turned E2 and made a provisional piece in the group.
    ASSERT_EQ(model.parts.size(), 2u);
    model.parts[0]->runMode = 1;
    model.parts[0]->savedRotation = 0.0;
    ASSERT_EQ(SetBlockRotationDegrees(r.e1, 90.0), 0);
    // The two parts cover different repairs: mode 1 goes with a saved rotation alone, mode 3 with
    // a saved rotation and position. E2 must return from (1000, 300) to its insertion point (1000,
    // 0).
    model.parts[1]->runMode = 3;
    model.parts[1]->savedRotation = 0.0;
    model.parts[1]->savedPosition = {1000, 0, 0};
    {
        auto elbow = host::OpenForWrite<host::BlockReference>(r.e2);
        ASSERT_TRUE(elbow);
        (void)elbow->SetPosition({1000, 300, 0});
        (void)elbow->SetRotationRad(1.0);
    }
    // Created after the snapshot, so cancelling must both erase this piece and take it out of the
    // group; a leftover member would show in the group's entry in the text.
    const host::ObjectId provisional = builder->Piece(L"RT-009", {1000, 300, 0}, {1000, 0, 0}, 1);
    {
        auto group = host::OpenForWrite<host::Group>(r.group);
        ASSERT_TRUE(group);
        ASSERT_EQ(group->Append(provisional), host::Status::Ok);
    }
    // The cancel finds the pieces to erase through this list, and has to empty it so that a later
    // cancel does not meet them again.
    routeedit::RouteEditStateValue().provisionalPieces = {provisional};
    dragdata& data = drag.Data();
    data.drag = &drag;
    data.userData = &model;
    EXPECT_EQ(routeedit::RouteEdit_OnDragCancel(&data), 0);
    EXPECT_TRUE(routeedit::RouteEditStateValue().provisionalPieces.empty());
    // The second argument lets an erased entity be opened; an ordinary open could not confirm the
    // erasure.
    EXPECT_TRUE(host::OpenForRead<host::Entity>(provisional, true)->IsErased());
    EXPECT_EQ(DrawingText(), before) << "rotations, positions, group and blocks as they were";
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(RouteEditDragTest, AOneRouteSymbolMovesOnlyAlongItsRoute)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    // One connection point makes this a one-route symbol, in contrast to the elbows with two.
    const host::ObjectId cap = builder->PartAt(L"RBC-001", {1000, 0, 0}, {{1000, 0, 0}}, 1);
    const host::ObjectId group = builder->Group(L"*", {piece, cap});
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    state.pickedRouteKind = 1;
    state.basePoint = {1000, 0, 0};
    CDrag drag;
    RouteEditModel model;
    routeedit::RouteEditMotion motion{};
    ASSERT_EQ(routeedit::BuildRouteEditModel(2, group, cap, 1, drag, model, motion), 0);
    dragdata& data = drag.Data();
    data.drag = &drag;
    data.userData = &model;
    // One cursor beyond the route's end and one short of it, on opposite sides of the axis. The
    // second result must be x = 800; moves added up from the first would give 1300 - 200 = 1100.
    for (const Point3d cursor : {Point3d{1300, 400, 0}, Point3d{800, -250, 0}}) {
        data.point = cursor;
        routeedit::RouteEdit_OnDragMove(&data);
        const Point3d at = PreviewPosition(drag, model.parts[0]->previewIndex);
        EXPECT_NEAR(at.x, cursor.x, 1e-9);
        EXPECT_NEAR(at.y, 0.0, 1e-9) << "never off the route's axis";
    }
    drag.RemoveAll(1);
}

}  // namespace
}  // namespace tarvo::testing
