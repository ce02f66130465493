// The wire-group hit: its parallel model with the end collection on a bundle of three parallel
// wiring pieces whose third end part has a branch at 45 degrees, its drag options with the
// dimensions of the members, and the command's picks answered by queued input.
#include "tarvo/routeedit/edit/parallel_wiring_model.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/edit/wire_group_ends.h"
#include "tarvo/routeedit/edit/wire_group_hit.h"

#include "tarvo/app/command_handlers.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tarvo::routeedit;
using host::Point3d;

// Builds wires with end fittings and branches, then checks the path of a group move: collecting
// the end parts of one wire, building the whole model, setting the drag options and running the
// command. The model and the drag grow together, since each record points to its preview copy by
// index. RouteEditState, the input queue and the transcript are shared by the process, so the
// first two are reset around each test and the transcript is cleared before a command runs.
// Command tests must queue their answers in the order in which the command asks for them.
class WireGroupHitTest : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        ResetRouteEditState();
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        // Input that a failed test did not use up would otherwise answer the prompts of the next
        // one.
        host::InputQueue::Get().Clear();
        ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }

    // The last argument is the route kind: 3 makes a wiring piece, while the command test passes 1
    // for a pipe and 0 for equipment.
    host::ObjectId Wire(Point3d a, Point3d b) { return builder->Piece(L"RT-001", a, b, 3); }

    // Three wires along X, each ending on the right at a wiring fitting; the first fitting has
    // branches at 90 and 270 degrees, the second one at 90, the third one at 90 and one at 45.
    void BuildBundle()
    {
        for (int i = 0; i < 3; ++i) {
            const double y = 100.0 * i;
            wires[i] = Wire({0, y, 0}, {1000, y, 0});
        }
        // The order of the connection points matters, because records refer to them by index: 0 is
        // where the wire ends, 1 the upper branch and 2 the lower one.
        elbows[0] = builder->PartAt(L"RBT-001", {1000, 0, 0},
                                    {{1000, 0, 0}, {1020, 20, 0}, {1020, -20, 0}}, 3);
        up[0] = Wire({1020, 20, 0}, {1020, 80, 0});
        down = Wire({1020, -20, 0}, {1020, -80, 0});
        elbows[1] = builder->PartAt(L"RBL-001", {1000, 100, 0},
                                    {{1000, 100, 0}, {1020, 120, 0}}, 3);
        up[1] = Wire({1020, 120, 0}, {1020, 180, 0});
        elbows[2] = builder->PartAt(L"RBT-001", {1000, 200, 0},
                                    {{1000, 200, 0}, {1020, 220, 0}, {1040, 220, 0}}, 3);
        up[2] = Wire({1020, 220, 0}, {1020, 600, 0});
        // From (1040, 220) to (1340, 520) is 300 along both axes, which makes the 45 degrees.
        slanted = Wire({1040, 220, 0}, {1340, 520, 0});
        selection = {wires[0], wires[1], wires[2], elbows[0], elbows[1], elbows[2],
                     up[0],    down,     up[1],    up[2],     slanted};
    }

    // A rotated dimension, its KX_DIMENSION naming the parts.
    host::ObjectId Dimension(Point3d a, Point3d b, const host::ObjectIdList& measured)
    {
        // The space is closed by hand further down, before the handles are written to the new
        // dimension by its id.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        const host::ObjectId id =
            space->AppendEntity(std::make_unique<host::RotatedDimension>(0.0, a, b, a + host::Vector3d(0, -50, 0)))
                .value();
        space.Close();
        SetDimensionNames(id, measured);
        return id;
    }
    // Used in both directions: on a dimension it stores the handles of the measured parts, and on
    // a wire the handles of its dimensions.
    static void SetDimensionNames(host::ObjectId id, const host::ObjectIdList& named)
    {
        host::StringList handles;
        for (const host::ObjectId part : named)
            handles.push_back(part.GetHandle().ToText());
        ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_DIMENSION", handles),
                  hostutil::XDataWrite::Written);
    }

    // A pick is given as two handles, the reference and the first entity in its block. The block
    // must therefore hold at least one entity.
    static host::PickByHandle Into(host::ObjectId reference)
    {
        auto ref = host::OpenForRead<host::BlockReference>(reference);
        auto block = host::OpenForRead<host::BlockRecord>(ref->ReferencedBlockId());
        return {{reference.GetHandle().ToText(), block->EntityIds().front().GetHandle().ToText()}};
    }
    static std::size_t Count(const std::wstring& text, const std::wstring& what)
    {
        std::size_t n = 0;
        // The search goes on one character after each hit, so overlapping hits would count as
        // well.
        for (auto at = text.find(what); at != std::wstring::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    host::ObjectId wires[3], elbows[3], up[3], down, slanted;
    host::ObjectIdList selection;
};

TEST_F(WireGroupHitTest, ParallelPiecesMoveWithTheirEndPartsAndA45DegreeBranchDropsItsPiece)
{
    BuildBundle();
    CDrag drag;
    RouteEditModel model;

    RouteEdit_BuildParallelWiringModel(drag, selection, model);

    // The third wire's end part has branches at 90 and 45 degrees: that wire is dropped.
    ASSERT_EQ(model.pieces.size(), 5u);
    // The two fittings that are kept belong to the first two wires, and the five pieces are those
    // wires and their three branches.
    ASSERT_EQ(model.parts.size(), 2u);
    // Members follow wire by wire, each with its fitting and branches, and not in the order of the
    // selection.
    EXPECT_EQ(model.members,
              (host::ObjectIdList{wires[0], elbows[0], up[0], down, wires[1], elbows[1], up[1]}));
    EXPECT_EQ(model.parts[0]->part, elbows[0]);
    EXPECT_EQ(model.parts[1]->part, elbows[1]);
    for (const auto& part : model.parts) {
        EXPECT_EQ(part->pointSource, 1);
        // The count goes with the part: three points for the first fitting and two for the second.
        EXPECT_EQ(part->connectCount, static_cast<int>(part->initialPoints.size()));
        ASSERT_EQ(part->movedPoints.size(), part->initialPoints.size());
        for (std::size_t i = 0; i < part->movedPoints.size(); ++i)
            EXPECT_TRUE(part->movedPoints[i].IsEqualTo(part->initialPoints[i]));
    }

    const RouteEditPiece& first = *model.pieces[0];
    EXPECT_EQ(first.piece, wires[0]);
    EXPECT_EQ(first.type, 1);
    EXPECT_EQ(first.startPart, kNoRecordIndex) << "nothing at its left end";
    EXPECT_EQ(first.startEnd, kNoRecordIndex);
    EXPECT_EQ(first.endPart, 0u);
    EXPECT_EQ(first.endPartPoint, 0u);
    // The wire is drawn from x 0 to 1000, so the end at the fitting is its second one, index 1.
    EXPECT_EQ(first.endEnd, 1u);

    // The branches at 90 and 270 degrees stretch, each tied by its first end to its point.
    struct Branch {
        unsigned record;
        host::ObjectId piece;
        unsigned part, point;
    };
    // The first wire takes record 0 and its branches 1 and 2, the second wire takes 3 and its
    // branch 4.
    for (const Branch& branch : {Branch{1, up[0], 0, 1}, Branch{2, down, 0, 2},
                                 Branch{4, up[1], 1, 1}}) {
        SCOPED_TRACE(branch.record);
        const RouteEditPiece& record = *model.pieces[branch.record];
        EXPECT_EQ(record.piece, branch.piece);
        EXPECT_EQ(record.type, 2);
        EXPECT_EQ(record.startPart, branch.part);
        EXPECT_EQ(record.startPartPoint, branch.point);
        EXPECT_EQ(record.startEnd, 0u);
        // The far end of a branch is tied to nothing, so its three indexes stay at kNoRecordIndex.
        EXPECT_EQ(record.endPart, kNoRecordIndex);
        EXPECT_EQ(record.endPartPoint, kNoRecordIndex);
        EXPECT_EQ(record.endEnd, kNoRecordIndex);
    }
    EXPECT_EQ(model.pieces[3]->piece, wires[1]);
    EXPECT_EQ(model.pieces[3]->endPart, 1u);

    // Every record's preview index names a copy in the drag, each a different one.
    std::vector<unsigned> previews;
    for (const auto& piece : model.pieces)
        previews.push_back(piece->previewIndex);
    for (const auto& part : model.parts)
        previews.push_back(part->previewIndex);
    // Sorting puts equal indexes side by side for the search and the largest one last for the
    // range check.
    std::sort(previews.begin(), previews.end());
    EXPECT_EQ(std::adjacent_find(previews.begin(), previews.end()), previews.end());
    EXPECT_LT(previews.back(), static_cast<unsigned>(drag.Length()));
}

TEST_F(WireGroupHitTest, ABranchEndingAtTheEndPartIsTiedByItsSecondEnd)
{
    const host::ObjectId wire = Wire({0, 0, 0}, {500, 0, 0});
    const host::ObjectId bend =
        builder->PartAt(L"RBL-001", {500, 0, 0}, {{500, 0, 0}, {500, 30, 0}}, 3);
    // Drawn from the far end towards the fitting, so its second end lies on connection point 1 and
    // the tie moves from the start fields to the end fields.
    const host::ObjectId branch = Wire({500, 300, 0}, {500, 30, 0});  // 270 degrees, towards it
    CDrag drag;
    RouteEditModel model;

    RouteEdit_BuildParallelWiringModel(drag, {wire, bend, branch}, model);

    ASSERT_EQ(model.pieces.size(), 2u);
    const RouteEditPiece& record = *model.pieces[1];
    EXPECT_EQ(record.piece, branch);
    EXPECT_EQ(record.startPart, kNoRecordIndex);
    EXPECT_EQ(record.endPart, 0u);
    EXPECT_EQ(record.endPartPoint, 1u);
    EXPECT_EQ(record.endEnd, 1u);
    // The ends keep the order in which the piece was drawn; they are not swapped to put the tied
    // end first.
    EXPECT_TRUE(record.ends[0].IsEqualTo(Point3d(500, 300, 0)));
}

TEST_F(WireGroupHitTest, TwoFittingsAtOneEndMakeNoPartRecordThere)
{
    const host::ObjectId wire = Wire({0, 0, 0}, {500, 0, 0});
    // Both fittings have a connection point on the first end of the wire, so neither can be chosen
    // as its end part.
    const host::ObjectId one = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}, {0, 30, 0}}, 3);
    const host::ObjectId two = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}, {0, -30, 0}}, 3);
    const host::ObjectId panel = builder->PartAt(L"KK-001", {500, 0, 0}, {{500, 0, 0}}, 0);
    CDrag drag;
    RouteEditModel model;
    int previewCounter = 0, recordCounter = 0;
    // Starting at 4 and not 0 shows that the index is taken from the counter of the caller, which
    // then moves on to 5.
    unsigned partCounter = 4;
    const host::ObjectIdList group{wire, one, two, panel};
    ParallelEndContext context{drag, model, group, 7, previewCounter, recordCounter, partCounter};
    ParallelPieceEnds ends;

    // An end without a clear part is no refusal: the call still answers 0 and the other end keeps
    // its part.
    ASSERT_EQ(CollectParallelEndParts(context, wire, ends), 0);

    EXPECT_FALSE(ends.startPart) << "two fittings at the first end";
    EXPECT_EQ(ends.startPartIndex, kNoRecordIndex);
    ASSERT_TRUE(ends.endPart) << "the equipment at the second end";
    EXPECT_EQ(ends.endPart->part, panel);
    EXPECT_EQ(ends.endPart->group, 7u);
    EXPECT_EQ(ends.endPartIndex, 4u) << "the caller's part counter";
    EXPECT_EQ(ends.endPartPoint, 0u);
    EXPECT_EQ(partCounter, 5u);
    // The preview counter has to stay level with the number of copies in the drag, since records
    // use it as an index into them.
    EXPECT_EQ(previewCounter, drag.Length());
}

TEST_F(WireGroupHitTest, OnlyThePiecesTwoEndsTakeEndParts)
{
    // A piece with a third connection point in its middle, a fitting there only.
    const host::ObjectId piece =
        builder->Place({.name = L"RT-001",
                        .connectMarks = {{0, 0, 0}, {600, 0, 0}, {300, 0, 0}},
                        .linkKind = 3});
    // It touches the piece only at x 300, between the two ends at 0 and 600.
    const host::ObjectId middle =
        builder->PartAt(L"RBL-001", {300, 0, 0}, {{300, 0, 0}, {300, 40, 0}}, 3);
    CDrag drag;
    RouteEditModel model;
    int previewCounter = 0, recordCounter = 0;
    unsigned partCounter = 0;
    const host::ObjectIdList group{piece, middle};
    ParallelEndContext context{drag, model, group, 0, previewCounter, recordCounter, partCounter};
    ParallelPieceEnds ends;

    ASSERT_EQ(CollectParallelEndParts(context, piece, ends), 0);
    EXPECT_FALSE(ends.startPart);
    EXPECT_FALSE(ends.endPart);
    EXPECT_EQ(drag.Length(), 0) << "no preview of a part no record keeps";
    EXPECT_EQ(partCounter, 0u);
}

TEST_F(WireGroupHitTest, ARefusingEndDropsEverythingCollectedForThePiece)
{
    BuildBundle();
    CDrag drag;
    RouteEditModel model;
    int previewCounter = 0, recordCounter = 0;
    unsigned partCounter = 0;
    ParallelEndContext context{drag, model, selection, 0, previewCounter, recordCounter,
                               partCounter};
    ParallelPieceEnds ends;

    // The upper branch of this fitting would be accepted by itself, but the 45-degree one refuses
    // the whole wire, and nothing stays in the result.
    EXPECT_EQ(CollectParallelEndParts(context, wires[2], ends), -1);
    EXPECT_FALSE(ends.startPart);
    EXPECT_FALSE(ends.endPart);
    EXPECT_TRUE(ends.furtherPieces.empty());
    EXPECT_TRUE(ends.furtherGroups.empty());

    // Taking the 45-degree piece out of the selection lets the same end through.
    std::erase(selection, slanted);
    // The same counters go on from the refused call, and the context is made again with the
    // shortened selection.
    ParallelEndContext again{drag, model, selection, 0, previewCounter, recordCounter,
                             partCounter};
    ASSERT_EQ(CollectParallelEndParts(again, wires[2], ends), 0);
    ASSERT_EQ(ends.furtherPieces.size(), 1u);
    EXPECT_EQ(ends.furtherPieces[0]->piece, up[2]);
    // One group number is kept for each further piece, here the 0 passed in the context.
    EXPECT_EQ(ends.furtherGroups, std::vector<int>{0});
    // One branch was recorded, so the refused call before it left nothing in the counter.
    EXPECT_EQ(recordCounter, 1);
}

TEST_F(WireGroupHitTest, BranchesOfAnotherGroupThanTheEndPartsAreLeftOut)
{
    BuildBundle();
    // The fitting shares a group with its upper branch and its wire, while the lower branch is in
    // a group of its own.
    builder->Group(L"*", {elbows[0], up[0], wires[0]});
    builder->Group(L"*", {down});
    CDrag drag;
    RouteEditModel model;

    RouteEdit_BuildParallelWiringModel(drag, selection, model);

    ASSERT_GE(model.pieces.size(), 2u);
    EXPECT_EQ(model.pieces[1]->piece, up[0]);
    // Without the groups record 2 would be the lower branch. With it left out, the second wire
    // moves up from 3 to 2.
    EXPECT_EQ(model.pieces[2]->piece, wires[1]) << "the branch in another group stays";
}

TEST_F(WireGroupHitTest, DimensionsOfTheMembersJoinTheDragOnceAndDDIsOfferedOnce)
{
    BuildBundle();
    // The three cases are a dimension named by two wires, one named by a single wire, and one that
    // is in the extra selection before the drag starts.
    const host::ObjectId shared = Dimension({0, 0, 0}, {1000, 0, 0}, {wires[0], wires[1]});
    const host::ObjectId own = Dimension({0, 100, 0}, {1000, 100, 0}, {wires[1]});
    const host::ObjectId already = Dimension({0, 200, 0}, {500, 200, 0}, {wires[1]});
    SetDimensionNames(wires[0], {shared});
    SetDimensionNames(wires[1], {shared, own, already});
    RouteEditState& state = RouteEditStateValue();
    state.extraSelection = {already};
    CDrag drag;
    RouteEditModel model;
    // The model has to be built first, because the options are set up from its members and the
    // dimension copies go after its previews.
    RouteEdit_BuildParallelWiringModel(drag, selection, model);
    const int previews = drag.Length();
    // Taken before the call, which adds the dimensions to the same member list.
    const std::size_t members = model.members.size();

    SetUpWireGroupDragOptions(drag, model);

    EXPECT_EQ(state.dragEntityCount, previews);
    // The shared dimension is reached through both wires but listed once, and the one already
    // selected is not taken again.
    EXPECT_EQ(state.dimensionObjects, (host::ObjectIdList{shared, own}));
    EXPECT_EQ(state.extraSelection, (host::ObjectIdList{already, shared, own}));
    EXPECT_EQ(drag.Length(), previews + 2) << "one clone each";
    // The copies of the dimensions begin right after the previews of the parts, so their first
    // index equals the number of previews.
    EXPECT_EQ(state.dimensionStart, previews);
    ASSERT_EQ(model.members.size(), members + 2);
    EXPECT_EQ(model.members[members], shared);
    EXPECT_EQ(model.members[members + 1], own);
    std::vector<std::wstring> keywords;
    for (const auto& option : drag.Options())
        keywords.push_back(option.keyword);
    // Two dimensions joined the drag, yet DD appears a single time.
    EXPECT_EQ(keywords, (std::vector<std::wstring>{L"WM", L"DD"}));
    for (const host::ObjectId member : model.members) {
        SCOPED_TRACE(member.GetHandle().ToText());
        EXPECT_FALSE(KxceComn_IsVisible(member)) << "hidden while its copy stands in";
    }
    // It did not become a member of the model and has no copy in the drag, so it must stay
    // visible.
    EXPECT_TRUE(KxceComn_IsVisible(already));

    // Ending the drag shows the hidden originals again, the dimensions among them.
    EndRouteEditDrag(nullptr, model);
    for (const host::ObjectId id : {wires[0], wires[1], elbows[0], shared, own})
        EXPECT_TRUE(KxceComn_IsVisible(id));
}

TEST_F(WireGroupHitTest, TheCommandAsksAgainForAWiringPieceAndLeavesTheDrawingOnCancel)
{
    BuildBundle();
    // The pipe at y -500 and the pump at y -800 lie outside the later selection area, so they
    // serve as wrong picks and nothing more.
    const host::ObjectId pipe = builder->Piece(L"RT-001", {0, -500, 0}, {800, -500, 0}, 1);
    const host::ObjectId pump = builder->PartAt(L"KK-001", {0, -800, 0}, {{0, -800, 0}}, 0);
    auto& queue = host::InputQueue::Get();
    // Each wrong pick is followed by an OK for its message box, after which the command asks
    // again; the third pick is a wire and goes through.
    queue.Push(Into(pipe));
    queue.Push(host::MessageBoxAnswer{host::kIdOk});
    queue.Push(Into(pump));
    queue.Push(host::MessageBoxAnswer{host::kIdOk});
    queue.Push(Into(wires[0]));
    // The area reaches from (-100, -100) to (1400, 700) and so takes in the whole bundle, whose
    // branches end at y -80 and y 600.
    queue.Push(host::AreaSelection{host::AreaKind::Crossing, {{-100, -100, 0}, {1400, 700, 0}}});
    queue.Push(host::EnterKey{});
    // The cursor moves once so that the drag is under way when Escape cancels it.
    queue.Push(host::CursorMove{{300, 40, 0}});
    queue.Push(host::EscapeKey{});
    host::Transcript::Get().Clear();

    tarvo::HandlerOf(L"KX_ROOT_WIREGROUPEDHIT")();

    const std::wstring text = host::Transcript::Get().Text();
    EXPECT_EQ(Count(text, L"配線経路をロケートしてください。"), 1u) << "for the pipe";
    // This text is also the tail of the longer message counted above, so the pipe gives one hit
    // and the pump the other.
    EXPECT_EQ(Count(text, L"経路をロケートしてください。"), 2u) << "and once for the pump";
    EXPECT_NE(text.find(L"配線一括移動"), std::wstring::npos) << "the drag ran";
    EXPECT_EQ(text.find(L"is not available yet"), std::wstring::npos);
    // An empty queue shows that the command asked for as many inputs as were queued.
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_FALSE(WireGroupMoveMode());
    for (const host::ObjectId id : selection)
        EXPECT_TRUE(KxceComn_IsVisible(id));
    // The fitting is still at its first position, so the cancelled drag moved only the copies.
    auto moved = host::OpenForRead<host::BlockReference>(elbows[0]);
    EXPECT_TRUE(moved->Position().IsEqualTo(Point3d(1000, 0, 0)));
    EXPECT_TRUE(RouteEditStateValue().extraSelection.empty());
}

TEST_F(WireGroupHitTest, TheCommandEndsQuietlyWhenTheSelectionIsCancelled)
{
    BuildBundle();
    auto& queue = host::InputQueue::Get();
    queue.Push(Into(wires[1]));
    // Escape comes in place of the area selection, so the command ends before a drag starts.
    queue.Push(host::EscapeKey{});
    host::Transcript::Get().Clear();

    WireGroupHitCommand();

    // The drag prompt must be missing here, where the cancelled drag of the test before does print
    // it.
    EXPECT_EQ(host::Transcript::Get().Text().find(L"配線一括移動"), std::wstring::npos);
    EXPECT_TRUE(queue.IsEmpty());
    for (const host::ObjectId id : selection)
        EXPECT_TRUE(KxceComn_IsVisible(id));
}

}  // namespace
