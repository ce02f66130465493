// The samples of the route-edit drag: the moving piece goes onto the cursor's line, the elbows at
// its ends slide along their own legs, the far pieces stretch, the cursor snaps to a piece end's
// line, a one-route symbol keeps its pulled point on the axis, extra objects follow across the
// piece, and the keywords WM and LC; edits run with queued cursor moves, pictured while they run.
#include "tarvo/routeedit/edit/drag_move_step.h"

#include "hostutil/drag/drag.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tools/testing/near_expect.h"
#include "tarvo/routeedit/edit/drag_keywords.h"
#include "tarvo/routeedit/edit/rebuild/piece_stretch.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/editor/drag_wait_hook.h"
#include "host/editor/drawing_render.h"
#include "host/editor/sysvars.h"
#include "host/ui/image.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tarvo::testing {
namespace {

using host::Point3d;
using routeedit::RouteEditModel;

// Every coordinate within 5e-7, so the points lie less than 1e-6 apart.
::testing::AssertionResult Near(const Point3d& actual, const Point3d& expected)
{
    // With all three coordinates off by the full 5e-7 the distance is about 8.7e-7, still under
    // 1e-6.
    return kxtest::Near(actual, expected, 5e-7);
}

constexpr double kR = 35.35533905932738;  // 50 at 45 degrees

// Feeds cursor points straight to the drag's sample handler, without an input loop. A test builds
// a run, fills the shared route-edit state, calls Start and then Sample, and reads the previews.
// The order matters: the model is built from the state, and the previews are there once Start has
// succeeded.
class DragMoveStepTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        // Previews are removed only if a model was built and the test has not ended the drag
        // itself, as the test of the extra objects does.
        if (started)
            drag.RemoveAll(1);
        // The route-edit state and the drawing aids outlive the fixture, so they are put back here
        // or the next test would start with this one's picks.
        routeedit::ResetRouteEditState();
        tarvo::ResetDrawingAids();
        RouteDrawingTest::TearDown();
    }
    // P runs along x to the end cap C at (1000, 0), picked 50 beyond the cap's position.
    struct CapRun {
        host::ObjectId p, c, group;
    };
    // The three state values belong together: the pick at 1050 is the cap's position 1000 plus the
    // offset 50. A cursor whose foot on the axis is at 1400 therefore puts the cap at 1350.
    CapRun BuildPickedCapRun()
    {
        CapRun r;
        r.p = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
        r.c = builder->PartAt(L"RBC-001", {1000, 0, 0}, {{1000, 0, 0}}, 1);
        r.group = builder->Group(L"*", {r.p, r.c});
        routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
        state.pickedRouteKind = 1;
        state.basePoint = {1050, 0, 0};
        state.symbolTargetOffset = {50, 0, 0};
        return r;
    }
    // F1 comes down at 45 degrees to elbow E1 at the origin, P runs along x to elbow E2 at
    // (1000, 0), F2 goes up from it.
    struct Run {
        host::ObjectId f1, e1, p, e2, f2, group;
    };
    // Each elbow's connection points coincide with the ends of the pieces beside it: F1 ends at
    // (-kR, kR), P runs from 50 to 950, and F2 starts at (1000, 50). The elbows are linked to
    // their pieces by these shared points, so moving one end here means moving its partner too.
    Run BuildSlantedRun()
    {
        Run r;
        r.f1 = builder->Piece(L"RT-001", {-700, 700, 0}, {-kR, kR, 0}, 1);
        r.e1 = builder->PartAt(L"RBL-001", {0, 0, 0}, {{-kR, kR, 0}, {50, 0, 0}}, 1);
        r.p = builder->Piece(L"RT-001", {50, 0, 0}, {950, 0, 0}, 1);
        r.e2 = builder->PartAt(L"RBL-001", {1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, 1);
        r.f2 = builder->Piece(L"RT-001", {1000, 50, 0}, {1000, 1000, 0}, 1);
        r.group = builder->Group(L"*", {r.f1, r.e1, r.p, r.e2, r.f2});
        // The elbows drawn as their two legs from the corner, so that a picture shows them.
        DrawLegs(r.e1, {{-kR, kR, 0}, {50, 0, 0}});
        // These ends are in block coordinates, while the points given to PartAt are in the
        // drawing: (950, 0) and (1000, 50) become (-50, 0) and (0, 50) from the corner at (1000,
        // 0).
        DrawLegs(r.e2, {{-50, 0, 0}, {0, 50, 0}});
        return r;
    }
    // Adds the legs to the elbow's definition, not to the drawing, so a preview that shows the
    // same block shows them as well.
    void DrawLegs(host::ObjectId elbow, const std::vector<Point3d>& ends)
    {
        // The reference is open just long enough to read its block id and is closed again before
        // the definition is opened for writing. If it does not open, the id stays null and the
        // ASSERT below reports it.
        host::ObjectId definition;
        if (auto reference = host::OpenForRead<host::BlockReference>(elbow))
            definition = reference->BlockRecordId();
        auto block = host::OpenForWrite<host::BlockRecord>(definition);
        ASSERT_TRUE(block);
        for (const Point3d& end : ends)
            ASSERT_TRUE(block->AppendEntity(std::make_unique<host::Line>(Point3d(), end)));
    }
    // The model of an edit of the part, ready for samples.
    void Start(int mode, host::ObjectId group, host::ObjectId part, int kind)
    {
        routeedit::RouteEditMotion motion{};
        ASSERT_EQ(routeedit::BuildRouteEditModel(mode, group, part, kind, drag, model, motion), 0);
        // Set after the build has succeeded, so TearDown does not remove previews of a model that
        // failed to build.
        started = true;
        dragdata& data = drag.Data();
        // The sample handler receives nothing but this record, so the drag and the model have to
        // be reachable through it.
        data.drag = &drag;
        data.userData = &model;
    }
    // Stands for one cursor move. The handler reads the point from the drag's record, so it is
    // stored before the call.
    void Sample(const Point3d& cursor)
    {
        drag.Data().point = cursor;
        routeedit::RouteEdit_OnDragMove(&drag.Data());
    }
    // Null when the object at that index is not a block reference, for instance the copy of a
    // line.
    host::BlockReference* Preview(unsigned index)
    {
        return host::Cast<host::BlockReference>(drag.At(static_cast<int>(index)));
    }
    // The two ends of a piece preview in the drawing (plan).
    std::pair<Point3d, Point3d> PreviewEnds(unsigned index)
    {
        // Reads the connection points of the preview itself, so the result shows what the user
        // sees and not what the model has noted. A preview without two points gives ends far
        // outside the drawing, which no comparison here accepts.
        host::BlockReference* preview = Preview(index);
        std::vector<Point3d> points;
        if (preview == nullptr || GetLocalConnectPoints(*preview, points, true) != 0 ||
            points.size() < 2)
            return {Point3d(-1e9, 0, 0), Point3d(-1e9, 0, 0)};
        return {points[0], points[1]};  // placed by the block transform
    }
    // An ASSERT cannot be used in a function that returns a value, so a missing record is noted as
    // a failure and the test goes on with index 0.
    unsigned PartPreview(host::ObjectId part)
    {
        for (const auto& record : model.parts)
            if (record->part == part)
                return record->previewIndex;
        ADD_FAILURE() << "no record of the part";
        return 0;
    }
    // The fallback for a missing piece is the first record, so the model must hold at least one
    // piece.
    const routeedit::RouteEditPiece& PieceRecord(host::ObjectId piece)
    {
        for (const auto& record : model.pieces)
            if (record->piece == piece)
                return *record;
        ADD_FAILURE() << "no record of the piece";
        return *model.pieces.front();
    }

    CDrag drag;
    RouteEditModel model;
    bool started = false;
};

TEST_F(DragMoveStepTest, ElbowsSlideAlongTheirLegsAndTheFarPiecesStretch)
{
    const Run r = BuildSlantedRun();
    routeedit::RouteEditStateValue().basePoint = {500, 0, 0};
    routeedit::RouteEditStateValue().pickedRouteKind = 1;
    Start(1, r.group, r.p, 1);
    // The cursor moves by (120, 300) from the base point. P takes the 300 across its axis, and the
    // 120 along it is dropped.
    Sample({620, 300, 0});
    // E1 slides up its 45-degree leg until its end meets the moved line y = 300; E2 up its
    // vertical one.
    EXPECT_TRUE(Near(Preview(PartPreview(r.e1))->Position(), {-300, 300, 0}));
    EXPECT_TRUE(Near(Preview(PartPreview(r.e2))->Position(), {1000, 300, 0}));
    // E1's end at (50, 0) has to reach y = 300 along the 45-degree leg, which also takes it 300 to
    // the left, to (-250, 300). E2 goes straight up and keeps x = 950, so P grows from 900 to
    // 1200.
    const auto [p1, p2] = PreviewEnds(PieceRecord(r.p).previewIndex);
    EXPECT_TRUE(Near(p1, {-250, 300, 0})) << "P is longer by the elbow's slide";
    EXPECT_TRUE(Near(p2, {950, 300, 0}));
    const auto [f1a, f1b] = PreviewEnds(PieceRecord(r.f1).previewIndex);
    EXPECT_TRUE(Near(f1a, {-700, 700, 0}));
    EXPECT_TRUE(Near(f1b, {-kR - 300, kR + 300, 0})) << "F1 shortened along its own line";
    const auto [f2a, f2b] = PreviewEnds(PieceRecord(r.f2).previewIndex);
    EXPECT_TRUE(Near(f2a, {1000, 350, 0}));
    EXPECT_TRUE(Near(f2b, {1000, 1000, 0}));
    // The reference point is P's first end in its new place, including the shift to the left that
    // E1's slide causes.
    EXPECT_TRUE(Near(routeedit::RouteEditStateValue().movedReferencePoint, {-250, 300, 0}));
}

// The edit as the user runs it, the cursor moves queued: once the drag has taken them and waits
// for more, check looks at the running drag (its previews and the model), then Esc ends it.
class RunningDragTest : public DragMoveStepTest {
protected:
    // The hook goes first, as it refers to locals of RunEdit. Events left in the queue would be
    // read by the next test's drag.
    void TearDown() override
    {
        host::SetDragWaitHook({});
        host::InputQueue::Get().Clear();
        DragMoveStepTest::TearDown();
    }
    // Runs the real edit command, which returns only when the drag ends, so the checks have to run
    // from the wait hook. Events a test queued beforehand come before the moves given here,
    // because the moves are added at the end of the queue.
    void RunEdit(int mode, host::ObjectId group, host::ObjectId part, int kind,
                 const std::vector<Point3d>& moves,
                 const std::function<void(CDrag&, RouteEditModel&)>& check)
    {
        for (const Point3d& move : moves)
            host::InputQueue::Get().Push(host::CursorMove{move});
        bool checked = false;
        host::SetDragWaitHook([&] {
            if (checked)
                return;
            // Set before the check runs, so a further wait neither repeats the check nor queues a
            // second Esc.
            checked = true;
            CDrag* running = CDrag::Running();
            // EXPECT and not ASSERT: the Esc below has to be queued even when something is wrong,
            // or the drag would go on waiting and the edit would not return.
            EXPECT_NE(running, nullptr);
            if (running != nullptr && running->Data().userData != nullptr)
                check(*running, *static_cast<RouteEditModel*>(running->Data().userData));
            host::InputQueue::Get().Push(host::EscapeKey{});
        });
        EXPECT_EQ(routeedit::RouteEdit_DragEdit(mode, group, part, kind), 0);
        // The hook holds references to this function's locals and must be gone before they are.
        host::SetDragWaitHook({});
        EXPECT_TRUE(checked) << "the drag waited for input";
    }
    // The edit command makes its own drag and model, so both are passed in here and the fixture's
    // members of the same kind stay unused. A part without a preview gives a point far away, which
    // fails the comparison.
    static Point3d PartPreviewAt(CDrag& drag, const RouteEditModel& model, host::ObjectId part)
    {
        for (const auto& record : model.parts)
            if (record->part == part)
                if (auto* preview =
                        host::Cast<host::BlockReference>(drag.At(static_cast<int>(record->previewIndex))))
                    return preview->Position();
        return {-1e9, -1e9, 0};
    }
};

TEST_F(RunningDragTest, APictureOfTheDrawingWhileTheDragRunsShowsTheMovedPreviews)
{
    const Run r = BuildSlantedRun();
    routeedit::RouteEditStateValue().basePoint = {500, 0, 0};
    const auto file = Root() / "route_edit_drag.png";
    host::DrawingPicture picture;
    picture.size = {800, 600};
    picture.window = host::Extents2d({-800, -200}, {1200, 1100});
    // Two moves are queued and the result fits the last alone: E1 stands at (-300, 300), not at
    // the sum of both moves. Each sample is worked out from the base point and not from the sample
    // before.
    RunEdit(1, r.group, r.p, 1, {{600, 200, 0}, {620, 300, 0}},
            [&](CDrag& running, RouteEditModel& runningModel) {
                EXPECT_TRUE(Near(PartPreviewAt(running, runningModel, r.e1), {-300, 300, 0}));
                EXPECT_FALSE(tarvo::MirrorWatch()) << "off while the edit runs";
                // The picture the script's "@picture drawing" takes: the drawing with the shown
                // drag preview over it.
                picture.overlay = host::ShownDragPreview();
                EXPECT_NE(picture.overlay, nullptr);
                // The picture has to be written inside the check, because the overlay is the
                // preview of the running drag and Esc ends that drag.
                EXPECT_TRUE(host::WriteDrawingPicture(Db(), picture, file));
            });
    auto image = host::ReadImageFile(host::PathToText(file));
    ASSERT_TRUE(image);
    // Must use the window and size the picture was written with, or the world points below would
    // land on the wrong pixels.
    const host::Matrix3d toPixel = host::WindowToPixel(*picture.window, picture.size);
    // Dark pixels near a world point (a small box around its pixel).
    const auto inked = [&](const Point3d& world) {
        // Looks at a box of 7 by 7 pixels, which allows for rounding and thin lines. A pixel
        // counts as dark when its channels add up to less than 600: white gives 765 and does not
        // count, pure red gives 255 and does.
        const Point3d px = toPixel * world;
        int dark = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) {
                const host::Rgb c = image->ColorAt(static_cast<int>(std::lround(px.x)) + dx,
                                                   static_cast<int>(std::lround(px.y)) + dy);
                if (c.r + c.g + c.b < 600)
                    ++dark;
            }
        return dark > 0;
    };
    EXPECT_TRUE(inked({400, 300, 0})) << "the moved piece";
    EXPECT_FALSE(inked({400, 0, 0})) << "the piece is hidden where it was";
    EXPECT_TRUE(inked({-300 - kR / 2, 300 + kR / 2, 0})) << "the moved elbow E1's slanted leg";
    EXPECT_FALSE(inked({-kR / 2, kR / 2, 0})) << "E1 is hidden where it was";
    // P started at x = 50 before the edit, so ink at x = -100 can come only from the stretched
    // preview, which starts at -250.
    EXPECT_TRUE(inked({-100, 300, 0})) << "the stretched piece reaches the moved elbow";
    EXPECT_TRUE(inked({1000, 325, 0})) << "the moved elbow E2's upright leg";
    EXPECT_FALSE(inked({1000, 25, 0})) << "E2 is hidden where it was";
    EXPECT_TRUE(inked({1000, 600, 0})) << "the far piece up from E2";
    // The point lay on F2 before the edit, which began at y = 50. Now E2 stands at 300 and F2
    // starts at 350, so the place must be empty.
    EXPECT_FALSE(inked({1000, 200, 0})) << "F2 no longer starts at 50";
    for (const host::ObjectId id : {r.f1, r.e1, r.p, r.e2, r.f2})
        EXPECT_TRUE(KxceComn_IsVisible(id)) << "shown again after Esc";
    EXPECT_TRUE(tarvo::MirrorWatch()) << "on again after it";
}

TEST_F(RunningDragTest, ObjectsChosenWithWmFollowTheDrag)
{
    const Run r = BuildSlantedRun();
    // The tag belongs to no group, so it is not part of the edited route and moves only if WM adds
    // it.
    const host::ObjectId tag = builder->PartAt(L"RBX-001", {300, -200, 0}, {{300, -200, 0}}, 1);
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    state.basePoint = {500, 0, 0};
    state.pickedRouteKind = 1;
    state.pickedParts = {r.p};
    // The order is the one a user follows: move, type the keyword, pick the object, end the
    // selection with Enter. RunEdit then adds the move to (621, 300), so the drag gets a sample
    // after the copy has joined it. The extra 1 runs along P and changes nothing across it.
    host::InputQueue& queue = host::InputQueue::Get();
    queue.Push(host::CursorMove{{620, 300, 0}});
    queue.Push(host::TypedText{L"WM"});
    queue.Push(host::PickByHandle{{tag.GetHandle().ToText()}});
    queue.Push(host::EnterKey{});
    RunEdit(1, r.group, r.p, 1, {{621, 300, 0}}, [&](CDrag& running, RouteEditModel&) {
        EXPECT_EQ(state.extraSelection, host::ObjectIdList{tag});
        EXPECT_FALSE(KxceComn_IsVisible(tag)) << "hidden while its copy is dragged";
        // Extra objects are added after the route's own previews, so the tag's copy is the last
        // one.
        auto* copy = host::Cast<host::BlockReference>(running.At(running.Length() - 1));
        ASSERT_NE(copy, nullptr);
        // The tag goes from y = -200 to 100, by the 300 that P moves across its axis, and keeps
        // its x although the cursor also moved along P.
        EXPECT_TRUE(Near(copy->Position(), {300, 100, 0})) << "across the piece with it";
    });
    EXPECT_TRUE(KxceComn_IsVisible(tag));
    // The preview is a copy, so Esc has nothing to move back: the tag is shown again where it was.
    EXPECT_TRUE(Near(tarvo::InsertionPointOf(tag), {300, -200, 0})) << "the drawing as it was";
    EXPECT_TRUE(state.extraSelection.empty());
}

TEST_F(RunningDragTest, EditMode2MovesTheSymbolByItsTargetOffsetAlongTheAxisOnly)
{
    const CapRun run = BuildPickedCapRun();
    const host::ObjectId cap = run.c;
    // The last cursor's foot on the axis is (1400, 0), and less the offset of 50 the cap stands at
    // 1350. The -300 beside the axis has no effect.
    RunEdit(2, run.group, cap, 1, {{1200, 80, 0}, {1400, -300, 0}},
            [&](CDrag& running, RouteEditModel& runningModel) {
                EXPECT_TRUE(Near(PartPreviewAt(running, runningModel, cap), {1350, 0, 0}));
                // The piece ending at the symbol stretches to it.
                const auto& record = *runningModel.pieces.front();
                auto* preview = host::Cast<host::BlockReference>(
                    running.At(static_cast<int>(record.previewIndex)));
                ASSERT_NE(preview, nullptr);
                std::vector<Point3d> ends;
                ASSERT_EQ(GetLocalConnectPoints(*preview, ends, true), 0);
                // An ASSERT, because the two lines after it index the list.
                ASSERT_GE(ends.size(), 2u);
                EXPECT_TRUE(Near(ends[0], {0, 0, 0}));
                EXPECT_TRUE(Near(ends[1], {1350, 0, 0}));
            });
}

TEST_F(RunningDragTest, EditingEquipmentTheReferencePointIsTheEquipmentsNewPlace)
{
    // The pump's route: P along x to an elbow, F up from it.
    const host::ObjectId pump = builder->PartAt(L"KK-PUMP", {0, 0, 0}, {{100, 0, 0}}, 0);
    const host::ObjectId p = builder->Piece(L"RT-001", {100, 0, 0}, {900, 0, 0}, 1);
    // The elbow's point at P is its second.
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-001", {1000, 0, 0}, {{1000, 100, 0}, {900, 0, 0}}, 1);
    const host::ObjectId f = builder->Piece(L"RT-001", {1000, 100, 0}, {1000, 1000, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {pump, p, elbow, f});
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    struct Case {
        const char* what;
        bool firstEnd;
        Point3d elbowAt;
    };
    // The pump's route moves to y = 300. Placed by its end at P, which lies at y = 0, the elbow
    // slides 300 up to (1000, 300). Placed by its first end, which is already at y = 100, it
    // slides 200 up to (1000, 200).
    for (const Case c : {Case{"by the end at the piece", false, {1000, 300, 0}},
                         Case{"by the first end", true, {1000, 200, 0}}}) {
        SCOPED_TRACE(c.what);
        // Filled in anew for each case, because the edit before ran on the same shared state.
        state.pickedParts = {pump};
        state.pickedRouteKind = 0;
        state.basePoint = state.startPoint = {0, 0, 0};
        state.placeAtFirstEnd = c.firstEnd;
        // The pump goes where the cursor takes its pick; the elbow slides up its other leg.
        RunEdit(0, group, pump, 0, {{50, 300, 0}},
                [&](CDrag& running, RouteEditModel& runningModel) {
                    EXPECT_TRUE(Near(PartPreviewAt(running, runningModel, pump), {50, 300, 0}));
                    EXPECT_TRUE(Near(PartPreviewAt(running, runningModel, elbow), c.elbowAt));
                });
        // The last part placed in the sample was the elbow.
        EXPECT_TRUE(Near(state.movedReferencePoint, c.elbowAt));
    }
}

TEST_F(DragMoveStepTest, ASymbolBetweenTwoRoutesInLineSlidesAlongThemAndBothStretch)
{
    // A valve at the origin between a piece to +x and one to -x.
    const host::ObjectId valve =
        builder->PartAt(L"RBV-001", {0, 0, 0}, {{100, 0, 0}, {-100, 0, 0}}, 1);
    const host::ObjectId right = builder->Piece(L"RT-001", {100, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId left = builder->Piece(L"RT-001", {-1000, 0, 0}, {-100, 0, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {valve, right, left});
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    state.pickedRouteKind = 1;
    state.basePoint = {10, 5, 0};
    routeedit::RouteEditMotion motion{};
    // The model is built here and not through Start, since the test also checks the motion the
    // build chose, which Start drops. That motion goes with the straight handler called below.
    ASSERT_EQ(routeedit::BuildRouteEditModel(3, group, valve, 1, drag, model, motion), 0);
    ASSERT_EQ(motion, routeedit::RouteEditMotion::StraightThrough);
    started = true;
    drag.Data().drag = &drag;
    drag.Data().userData = &model;
    drag.Data().point = {310, 205, 0};
    routeedit::RouteEdit_OnDragMoveStraight(&drag.Data());
    // The cursor moved by (300, 200) from the base point (10, 5). The valve takes the 300 along
    // the run and none of the 200 across it.
    EXPECT_TRUE(Near(Preview(PartPreview(valve))->Position(), {300, 0, 0})) << "along the run only";
    EXPECT_TRUE(Near(state.movedReferencePoint, {300, 0, 0}));
    const auto [r1, r2] = PreviewEnds(PieceRecord(right).previewIndex);
    // Both neighbours keep their far ends while the near ends follow the valve by 300: the right
    // piece now starts at 100 + 300 = 400 and the left one ends at -100 + 300 = 200.
    EXPECT_TRUE(Near(r1, {400, 0, 0}));
    EXPECT_TRUE(Near(r2, {1000, 0, 0}));
    const auto [l1, l2] = PreviewEnds(PieceRecord(left).previewIndex);
    EXPECT_TRUE(Near(l1, {-1000, 0, 0}));
    EXPECT_TRUE(Near(l2, {200, 0, 0}));
}

TEST_F(DragMoveStepTest, TheCursorSnapsOntoTheLineOfACandidateEnd)
{
    const Run r = BuildSlantedRun();
    routeedit::RouteEditStateValue().basePoint = {500, 0, 0};
    Start(1, r.group, r.p, 1);
    // A reference into the model and not a copy, so the candidate set below is what the next
    // sample reads.
    routeedit::RouteEditPiece& moving = *model.pieces.front();
    ASSERT_EQ(moving.type, 1);
    moving.hasStartCandidate = 1;
    moving.startCandidate = {2000, 80, 0};  // 80 from P's axis: within the 100 snap distance
    Sample({620, 150, 0});
    // The cursor asks for y = 150 and the piece is held at the candidate's 80. The index names the
    // record that gave the snap, here the first.
    EXPECT_EQ(routeedit::RouteEditStateValue().snapSegmentIndex, 0);
    EXPECT_NEAR(PreviewEnds(moving.previewIndex).second.y, 80.0, 1e-6) << "pulled onto y = 80";
    // The flag alone switches the candidate off, although its point is still stored. The same
    // cursor then gives y = 150, and the index goes back to -1, so a snap does not carry over from
    // one sample to the next.
    moving.hasStartCandidate = 0;
    Sample({620, 150, 0});
    EXPECT_EQ(routeedit::RouteEditStateValue().snapSegmentIndex, -1);
    EXPECT_NEAR(PreviewEnds(moving.previewIndex).second.y, 150.0, 1e-6);
}

TEST_F(DragMoveStepTest, AOneRouteSymbolKeepsItsPulledPointOnTheAxis)
{
    const CapRun run = BuildPickedCapRun();
    const host::ObjectId cap = run.c;
    Start(2, run.group, cap, 1);
    // One cursor lies beyond the cap and one before it, on opposite sides of the axis. The cap
    // goes to 1250 and then to 750, so the run can grow and shrink, and the second sample does not
    // build on the first.
    for (const Point3d cursor : {Point3d{1300, 400, 0}, Point3d{800, -250, 0}}) {
        SCOPED_TRACE(cursor.x);
        Sample(cursor);
        EXPECT_TRUE(Near(Preview(PartPreview(cap))->Position(), {cursor.x - 50, 0, 0}))
            << "the pulled point under the cursor's foot on the axis";
    }
}

TEST_F(DragMoveStepTest, ExtraObjectsFollowAcrossThePieceOnly)
{
    const Run r = BuildSlantedRun();
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    state.basePoint = {500, 0, 0};
    state.pickedRouteKind = 1;
    state.pickedParts = {r.p};
    Start(1, r.group, r.p, 1);
    const host::ObjectId tag = builder->PartAt(L"RBX-001", {300, -200, 0}, {{300, -200, 0}}, 1);
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    const host::ObjectId line =
        *space->AppendEntity(std::make_unique<host::Line>(Point3d{0, -300, 0}, Point3d{9, -300, 0}));
    // Ends the write access to model space before the calls below work on the drawing's objects.
    space.Close();
    // Extra copies are added at the end, so the length before the calls is also the index of the
    // tag's copy.
    const int before = drag.Length();
    EXPECT_EQ(routeedit::AddLinkedMoveObjects(drag, model, {tag, line}), 1);
    // The tag is already in the list. The call still returns 1, but it adds no second copy, which
    // the length of before + 2 shows.
    EXPECT_EQ(routeedit::AddLinkedMoveObjects(drag, model, {tag}), 1);
    EXPECT_EQ(drag.Length(), before + 2) << "each object once";
    EXPECT_EQ(state.extraSelection, (host::ObjectIdList{tag, line}));
    EXPECT_FALSE(KxceComn_IsVisible(tag)) << "hidden while its copy is dragged";
    Sample({620, 300, 0});
    // P's first end went to (-250, 300), but the extras only move across P: by (0, 300).
    EXPECT_TRUE(Near(state.movedReferencePoint, {50, 300, 0}));
    EXPECT_TRUE(Near(Preview(static_cast<unsigned>(before))->Position(), {300, 100, 0}));
    // Applied to the origin, the transform gives its translation alone: (0, 300), with nothing
    // along P.
    EXPECT_TRUE(Near(state.lastDragTransform * Point3d(), {0, 300, 0}));
    // Ending the drag shows the originals again. The flag is cleared with it, so TearDown does not
    // remove the previews a second time.
    routeedit::EndRouteEditDrag(&drag.Data(), model);
    started = false;
    EXPECT_TRUE(KxceComn_IsVisible(tag));
    EXPECT_TRUE(KxceComn_IsVisible(line));
}

TEST_F(DragMoveStepTest, AnElbowChosenWithLcHoldsThePieceAndTheSecondFindAccepts)
{
    const Run r = BuildSlantedRun();
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    state.basePoint = {500, 0, 0};
    Start(1, r.group, r.p, 1);
    // A free elbow above the run; its end at (950, 400) faces P's second end.
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-001", {1000, 400, 0}, {{950, 400, 0}, {1000, 450, 0}}, 1);
    // The call returns 1 for a refused object as well as for an accepted one, so the stored target
    // is what tells the two apart.
    EXPECT_EQ(routeedit::TakeElbowTarget(drag.Data(), r.p), 1);
    EXPECT_TRUE(state.elbowTarget.IsNull()) << "a piece is no elbow";
    EXPECT_EQ(routeedit::TakeElbowTarget(drag.Data(), elbow), 1);
    EXPECT_EQ(state.elbowTarget, elbow);
    // Accepting the elbow also gives the drag a point to end at, the elbow's corner, and runs the
    // preview update once. That update is the first hit, so the count is 1 before any cursor move.
    EXPECT_EQ(drag.Data().terminate, 1);
    EXPECT_TRUE(Near(drag.Data().terminatePoint, {1000, 400, 0}));
    EXPECT_EQ(state.elbowHits, 1) << "the preview update ran once";
    // Of the elbow's two ends, the one at (950, 400) faces P, and the other points up. P's axis
    // goes through the facing end, so the piece lies at y = 400.
    EXPECT_TRUE(Near(state.elbowPoint, {950, 400, 0}));
    EXPECT_NEAR(PreviewEnds(model.pieces.front()->previewIndex).second.y, 400.0, 1e-6)
        << "P's axis through the elbow's end";
    // A sample exactly at the point to end at is the second hit. The next cursor, somewhere else,
    // leaves the count at 2.
    Sample({1000, 400, 0});
    EXPECT_EQ(state.elbowHits, 2);
    // A cursor elsewhere (no terminate point) does not count.
    Sample({500, 100, 0});
    EXPECT_EQ(state.elbowHits, 2);
}

TEST_F(DragMoveStepTest, TheStartStepSetsTheReferenceLineOrPoint)
{
    ASSERT_EQ(host::DocumentManager::Get().Activate(*doc), host::Status::Ok);  // for LASTPOINT
    // The steps below share this state and change only some fields each time, so their order
    // matters: a later step still sees what an earlier one set.
    routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    state.editMode = 1;
    state.pickedPieceEnds = {Point3d{50, 0, 0}, Point3d{950, 0, 0}};
    EXPECT_EQ(routeedit::StartRouteEditDrag(drag), 0);
    EXPECT_EQ(drag.m_lockKind, 3);
    EXPECT_TRUE(Near(drag.m_guidePoint1, {50, 0, 0}));
    EXPECT_TRUE(Near(drag.m_guidePoint2, {950, 0, 0}));
    // The base point is the middle of the guide line: between x = 50 and x = 950 that is 500.
    // LASTPOINT is set to the same point.
    EXPECT_TRUE(Near(drag.m_basePoint, {500, 0, 0}));
    EXPECT_TRUE(Near(host::GetVarPoint(L"LASTPOINT"), {500, 0, 0}));
    // With the picked ends cleared the axis takes over, and its middle between y = 100 and y = 300
    // is 200.
    state.pickedPieceEnds = {};
    state.axisStart = {0, 100, 0};
    state.axisEnd = {0, 300, 0};
    EXPECT_EQ(routeedit::StartRouteEditDrag(drag), 0);
    EXPECT_TRUE(Near(drag.m_basePoint, {0, 200, 0})) << "the axis without picked ends";

    const host::ObjectId pump =
        builder->PartAt(L"KK-PUMP", {0, 0, 0}, {{100, 0, 0}, {-100, 0, 0}}, 0);
    state.editMode = 0;
    state.pickedParts = {pump};
    state.pickedRouteKind = 0;
    // The start point is about 11 away from the pump's point at (-100, 0) and 190 from the one at
    // (100, 0), so the first becomes the reference point. The lock kind is 2 here, with one guide
    // point instead of a line.
    state.startPoint = {-90, 5, 0};
    EXPECT_EQ(routeedit::StartRouteEditDrag(drag), 0);
    EXPECT_TRUE(Near(drag.m_guidePoint1, {-100, 0, 0})) << "its point nearest the start";
    EXPECT_EQ(drag.m_lockKind, 2);
    EXPECT_EQ(drag.m_dispMode, 2);
    EXPECT_TRUE(Near(host::GetVarPoint(L"LASTPOINT"), {-100, 0, 0}));
    state.equipmentLinkState = 2;
    // With the angle 0 the linked route runs along x. The second guide point is set 100 away at a
    // right angle to it, from (-100, 0) to (-100, 100), and the lock kind is 3 as for a piece.
    state.equipmentLinkAngle = 0.0;
    EXPECT_EQ(routeedit::StartRouteEditDrag(drag), 0);
    EXPECT_EQ(drag.m_lockKind, 3);
    EXPECT_TRUE(Near(drag.m_guidePoint2, {-100, 100, 0})) << "across the linked route";
    // The start point is still near (-100, 0), but with a route kind other than 0 the insertion
    // point is taken and not the nearest connection point.
    state.pickedRouteKind = 1;
    EXPECT_EQ(routeedit::StartRouteEditDrag(drag), 0);
    EXPECT_TRUE(Near(drag.m_guidePoint1, {0, 0, 0})) << "a routed part: its insertion point";
    state.editMode = 2;
    // Mode 2 gives 2, where modes 0 and 1 above gave 0.
    EXPECT_EQ(routeedit::StartRouteEditDrag(drag), 2);
}

TEST_F(DragMoveStepTest, StretchedPiecesFollowTheirLinksByRule)
{
    // A set of records made by hand, with no drawing or drag behind it, so the rule for the ends
    // is tested alone.
    RouteEditModel records;
    const auto addPart = [&](std::vector<Point3d> moved, int runPair) {
        auto part = std::make_unique<routeedit::RouteEditPart>();
        part->movedPoints = std::move(moved);
        part->runPair = runPair;
        records.parts.push_back(std::move(part));
    };
    // The coordinates spell out their source: x = 21 is point 1 of part 1. The order of these
    // calls sets the part numbers 0, 1 and 2 used in the table, and the last part is the run pair.
    addPart({{10, 0, 0}, {11, 0, 0}, {12, 0, 0}}, 0);
    addPart({{20, 0, 0}, {21, 0, 0}}, 0);
    addPart({{30, 0, 0}, {31, 0, 0}}, 1);
    constexpr unsigned kNone = routeedit::kNoRecordIndex;
    const Point3d a0{1, 1, 0}, b0{2, 2, 0};
    struct Case {
        const char* what;
        unsigned startPart, startPoint, startEnd, endPart, endPoint, endEnd;
        int both, anchor;
        Point3d a, b;
    };
    // An end without a link keeps a0 or b0. With both ends followed, the anchor side takes its
    // named point, and the other side takes its named point for end value 1 and the other point
    // for 0: part 1, point 0, value 0 gives point 1, x = 21. For a run pair, point 0 at A gives
    // point 1, x = 31, and point 3 at B is taken as 1, also x = 31.
    const Case cases[] = {
        {"no link", kNone, 0, 0, kNone, 0, 0, 0, 0, a0, b0},
        {"the first end follows its part", 0, 2, 0, kNone, 0, 0, 0, 0, {12, 0, 0}, b0},
        {"a link naming end 1 moves the second end", 0, 2, 1, kNone, 0, 0, 0, 0, a0, {12, 0, 0}},
        {"only the second link", kNone, 0, 0, 1, 1, 1, 0, 0, a0, {21, 0, 0}},
        {"two links not both followed: the first counts", 0, 1, 0, 1, 0, 1, 0, 0, {11, 0, 0},
         b0},
        {"both followed from the first", 0, 1, 0, 1, 0, 1, 1, 0, {11, 0, 0}, {20, 0, 0}},
        {"both, the second's end value 0: its other point", 0, 1, 0, 1, 0, 0, 1, 0, {11, 0, 0},
         {21, 0, 0}},
        {"both followed from the second", 0, 1, 0, 1, 0, 1, 1, 1, {20, 0, 0}, {10, 0, 0}},
        {"a run pair at A takes its other point", 2, 0, 0, 1, 0, 1, 1, 0, {31, 0, 0},
         {20, 0, 0}},
        {"a run pair at B caps the number at 1", 0, 0, 0, 2, 3, 0, 1, 0, {10, 0, 0},
         {31, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new piece for each row, so no link of the row before remains.
        routeedit::RouteEditPiece piece;
        piece.ends = {a0, b0};
        piece.startPart = c.startPart;
        piece.startPartPoint = c.startPoint;
        piece.startEnd = c.startEnd;
        piece.endPart = c.endPart;
        piece.endPartPoint = c.endPoint;
        piece.endEnd = c.endEnd;
        piece.bothEndsLinked = c.both;
        piece.anchorEnd = c.anchor;
        Point3d a, b;
        routeedit::StretchedPieceEnds(records, piece, a, b);
        EXPECT_TRUE(Near(a, c.a));
        EXPECT_TRUE(Near(b, c.b));
    }
}

TEST_F(DragMoveStepTest, BlockPositionMirrorAndAxisFoot)
{
    const host::ObjectId elbow = builder->PartAt(L"RBL-001", {0, 0, 0}, {{50, 0, 0}}, 1);
    EXPECT_EQ(routeedit::SetBlockPosition(elbow, {5, 6, 0}), 0);
    // Mirrors about the insertion point: the x scale becomes -1, while the position stays at (5,
    // 6).
    routeedit::MirrorBlockX(elbow);
    {
        auto reference = host::OpenForRead<host::BlockReference>(elbow);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(Near(reference->Position(), {5, 6, 0}));
        EXPECT_EQ(reference->ScaleFactors().sx, -1.0);
        EXPECT_EQ(reference->ScaleFactors().sy, 1.0);
    }
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    const host::ObjectId line =
        *space->AppendEntity(std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{9, 0, 0}));
    space.Close();
    // A line has no insertion point to set and gives -1. A null id gives 0, so a caller without a
    // block does not see an error.
    EXPECT_EQ(routeedit::SetBlockPosition(line, {5, 6, 0}), -1);
    EXPECT_EQ(routeedit::SetBlockPosition(host::ObjectId(), {5, 6, 0}), 0);

    // The piece runs along y = x, and the foot of (0, 1000) on it is halfway, at (500, 500).
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 1000, 0}, 1);
    Point3d point{0, 1000, 0};
    EXPECT_EQ(routeedit::ProjectOntoPartAxis(piece, point), 0);
    EXPECT_TRUE(Near(point, {500, 500, 0}));
    point = {0, 1000, 0};
    // An axis takes two connection points and this elbow has one. The call still returns 0, so the
    // result code does not tell whether the point was projected.
    EXPECT_EQ(routeedit::ProjectOntoPartAxis(elbow, point), 0);
    EXPECT_TRUE(Near(point, {0, 1000, 0})) << "one connection point: unchanged";
}

}  // namespace
}  // namespace tarvo::testing
