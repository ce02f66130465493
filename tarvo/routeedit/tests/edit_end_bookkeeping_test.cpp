// The end bookkeeping of a route edit's model: which piece ends are tied to which moved parts,
// where tied ends go after a sample, how a moved part's points follow, and which piece end the
// drag snaps to. Records are made by hand; only the snap search reads previews.
#include "tarvo/routeedit/edit/edit_end_bookkeeping.h"

#include "hostutil/drag/drag.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;
using routeedit::kNoRecordIndex;
using routeedit::RouteEditModel;
using routeedit::RouteEditPart;
using routeedit::RouteEditPiece;

// The route edit state and the drawing aid values are reached through free functions and are
// written by the tests below, so a value left by one test would still stand in the next. Every
// test that sets them relies on the teardown here to put them back.
class EditEndBookkeepingTest : public RouteDrawingTest {
protected:
    // Both resets run while the base fixture is still up, and the base teardown comes last.
    void TearDown() override
    {
        routeedit::ResetRouteEditState();
        tarvo::ResetDrawingAids();
        RouteDrawingTest::TearDown();
    }
    // The model owns the record through a pointer, so the returned reference stays good when later
    // calls make the list grow. TwoCandidateRecordsAtEqualDistanceTakeTheFirst depends on this: it
    // keeps `second` while a third record is added.
    static RouteEditPiece& AddPiece(RouteEditModel& model, unsigned startPart, unsigned endPart)
    {
        auto piece = std::make_unique<RouteEditPiece>();
        piece->startPart = startPart;
        piece->endPart = endPart;
        model.pieces.push_back(std::move(piece));
        return *model.pieces.back();
    }
    // The point count and the copy into initialPoints must be taken before `moved` is moved from.
    // Both lists start out equal, so a test that has to tell them apart overwrites movedPoints
    // itself.
    static RouteEditPart& AddPart(RouteEditModel& model, std::vector<Point3d> moved)
    {
        auto part = std::make_unique<RouteEditPart>();
        part->connectCount = static_cast<int>(moved.size());
        part->initialPoints = moved;
        part->movedPoints = std::move(moved);
        model.parts.push_back(std::move(part));
        return *model.parts.back();
    }
};

TEST_F(EditEndBookkeepingTest, PiecesTiedToAMovedPart)
{
    // The model has no parts at all: the search only compares the part numbers stored in the
    // pieces. The freed slot still counts in the numbering, so the last piece is found as 3, not
    // 2.
    RouteEditModel model;
    AddPiece(model, 1, kNoRecordIndex);
    model.pieces.push_back(nullptr);  // a freed record is skipped
    AddPiece(model, 3, 3);
    AddPiece(model, kNoRecordIndex, 1);
    // One result object serves all three searches. The last one, for part 7, must come back with
    // -1 in both places, so a search has to clear what the previous one left.
    routeedit::TiedPieceEnds ties;
    routeedit::FindPiecesTiedTo(model, 3, ties);
    EXPECT_EQ(ties.piece1, 2);
    EXPECT_EQ(ties.end1, 0);
    EXPECT_EQ(ties.piece2, 2) << "a piece tied at both ends fills both";
    EXPECT_EQ(ties.end2, 1);
    routeedit::FindPiecesTiedTo(model, 1, ties);
    EXPECT_EQ(ties.piece1, 0);
    EXPECT_EQ(ties.end1, 0);
    EXPECT_EQ(ties.piece2, 3);
    EXPECT_EQ(ties.end2, 1);
    routeedit::FindPiecesTiedTo(model, 7, ties);
    EXPECT_EQ(ties.piece1, -1);
    EXPECT_EQ(ties.piece2, -1);
}

TEST_F(EditEndBookkeepingTest, MovedPartIndexByRecordOrByList)
{
    // The parts enter the model as a, b but the list as b, a, so the two ways of searching give
    // different numbers. With first argument 1 the records are searched and b is found at 1, where
    // the list would give 0. With 0 the list is searched and a is found at 1, where the records
    // would give 0.
    const host::ObjectId a = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
    const host::ObjectId b = builder->PartAt(L"RBL-001", {900, 0, 0}, {{900, 50, 0}}, 1);
    RouteEditModel model;
    AddPart(model, {}).part = a;
    AddPart(model, {}).part = b;
    host::ObjectIdList list{b, a};
    EXPECT_EQ(routeedit::FindMovedPartIndex(1, b, list, model), 1u);
    EXPECT_TRUE(list.empty()) << "the list is handed over";
    list = {b, a};
    EXPECT_EQ(routeedit::FindMovedPartIndex(0, a, list, model), 1u);
    // A part missing from the list is not looked up in the records instead: a is still record 0,
    // yet the answer is kNoRecordIndex.
    list = {b};
    EXPECT_EQ(routeedit::FindMovedPartIndex(0, a, list, model), kNoRecordIndex);
}

TEST_F(EditEndBookkeepingTest, EndLinksByTiesAndSettling)
{
    const host::ObjectId pump = builder->PartAt(L"KK-PUMP", {0, 0, 0}, {{100, 0, 0}}, 0);
    // With settling on and no snap, the end that has the equipment keeps its link and the other
    // reads -1, even though it is tied. With a snap, the other end takes the snap index as its
    // part point: an end tied to part 3 at point 5 reads {3, 6, 1} after a snap to 6, and an
    // untied end carries kNoRecordIndex as its link with the snapped point beside it.
    struct Case {
        const char* what;
        unsigned startPart, endPart;
        bool settle;
        bool anchored;
        int atStart;
        int snapIndex;
        routeedit::PieceEndLinks expected;
    };
    // Records: start part point 4, start end 0; end part point 5, end end 1.
    const Case cases[] = {
        {"both tied", 2, 3, false, false, 0, -1, {2, 4, 0, 3, 5, 1}},
        {"only the start", 2, kNoRecordIndex, false, false, 0, -1, {2, 4, 0, -1, -1, -1}},
        {"only the end", kNoRecordIndex, 3, false, false, 0, -1, {-1, -1, -1, 3, 5, 1}},
        {"neither", kNoRecordIndex, kNoRecordIndex, false, false, 0, -1, {-1, -1, -1, -1, -1, -1}},
        {"settling, equipment at the start, no snap", 2, 3, true, true, 1, -1,
         {2, 4, 0, -1, -1, -1}},
        {"settling, equipment at the end", 2, 3, true, true, 0, -1, {-1, -1, -1, 3, 5, 1}},
        {"settling, start tied, snapped to point 2", 2, kNoRecordIndex, true, false, 0, 2,
         {2, 4, 0, static_cast<int>(kNoRecordIndex), 2, 1}},
        {"settling, equipment at a free start, snapped", kNoRecordIndex, 3, true, true, 1, 6,
         {-1, -1, -1, 3, 6, 1}},
        {"a snap outside the settling edit counts for nothing", 2, kNoRecordIndex, false, false, 0,
         2, {2, 4, 0, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This is the shared state, not a copy, and GetPieceEndLinks gets only the piece as
        // argument. Each case sets both fields, so nothing carries over from the case before.
        routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
        state.settleEquipment = c.settle;
        state.settleSnapIndex = c.snapIndex;
        RouteEditPiece piece;
        piece.startPart = c.startPart;
        piece.endPart = c.endPart;
        piece.startPartPoint = 4;
        piece.endPartPoint = 5;
        piece.startEnd = 0;
        piece.endEnd = 1;
        // A null id stands for a piece without equipment; settleAtStart is then 0 in these cases.
        piece.settleAnchor = c.anchored ? pump : host::ObjectId();
        piece.settleAtStart = c.atStart;
        const routeedit::PieceEndLinks links = routeedit::GetPieceEndLinks(piece);
        EXPECT_EQ(links.startLink, c.expected.startLink);
        EXPECT_EQ(links.startPartPoint, c.expected.startPartPoint);
        EXPECT_EQ(links.startPieceEnd, c.expected.startPieceEnd);
        EXPECT_EQ(links.endLink, c.expected.endLink);
        EXPECT_EQ(links.endPartPoint, c.expected.endPartPoint);
        EXPECT_EQ(links.endPieceEnd, c.expected.endPieceEnd);
    }
}

TEST_F(EditEndBookkeepingTest, FreeEndOfARecord)
{
    // The number fields hold mostly different values, so a result taken from the wrong end shows
    // up. With first argument 0 the free end is looked for: its side, position and part point are
    // its own, while the link is the part tied at the opposite end.
    RouteEditPiece piece;
    piece.group = 4;
    piece.previewIndex = 7;
    piece.ends = {Point3d{0, 0, 0}, Point3d{100, 0, 0}};
    piece.startPartPoint = 1;
    piece.endPartPoint = 2;
    piece.startEnd = 0;
    piece.endEnd = 1;
    piece.startPart = kNoRecordIndex;
    piece.endPart = 3;
    routeedit::PieceFreeEnd free = routeedit::GetPieceFreeEnd(0, piece);
    EXPECT_EQ(free.group, 4);
    EXPECT_EQ(free.previewIndex, 7u);
    EXPECT_EQ(free.side, 0);
    EXPECT_EQ(free.link, 3u);
    EXPECT_TRUE(free.end.IsEqualTo({0, 0, 0}));
    // The ties change places: now the second end is free, so side is 1 and the part point is 2,
    // from endPartPoint, but the link is still 3 because it now comes from startPart.
    piece.startPart = 3;
    piece.endPart = kNoRecordIndex;
    free = routeedit::GetPieceFreeEnd(0, piece);
    EXPECT_EQ(free.side, 1);
    EXPECT_EQ(free.link, 3u);
    EXPECT_TRUE(free.end.IsEqualTo({100, 0, 0}));
    EXPECT_EQ(free.partPoint, 2u);
    piece.endPart = 5;
    EXPECT_EQ(routeedit::GetPieceFreeEnd(0, piece).side, -1) << "both ends tied";
    // With first argument 1 the ties do not matter: both ends are reported in piece order,
    // although the same record has no free end when asked with 0.
    free = routeedit::GetPieceFreeEnd(1, piece);
    EXPECT_TRUE(free.end.IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(free.secondEnd.IsEqualTo({100, 0, 0}));
    EXPECT_EQ(free.secondPieceEnd, 1u);
}

TEST_F(EditEndBookkeepingTest, EndsAfterTheMove)
{
    // Each x value tells its origin: the tens digit is the part index plus one, the units digit
    // the point index. So 22 is point 2 of part 1, and a wrong lookup can be read straight from
    // the failure message.
    RouteEditModel model;
    AddPart(model, {{10, 0, 0}, {11, 0, 0}});
    AddPart(model, {{20, 0, 0}, {21, 0, 0}, {22, 0, 0}});
    AddPart(model, {{30, 0, 0}, {31, 0, 0}}).takeOtherEnd = 1;
    // These are the piece's own ends, which come back unchanged wherever no valid tie replaces
    // them.
    const Point3d a{1, 1, 0}, b{2, 2, 0};
    using routeedit::EndTie;
    // A tie is a part index, a point index and a flag that is true when the tie belongs to the
    // piece's second end. With two ties the first one's flag decides and the second tie gets the
    // remaining end: {0, 1, true} with {1, 0, false} puts 11 at the second end and 20 at the
    // first, though the second flag is false.
    const EndTie none{-1, 0, false};
    struct Case {
        const char* what;
        EndTie first, second;
        Point3d out1, out2;
    };
    // takeOtherEnd swaps the two points of part 2, so point 0 gives 31 and point 1 gives 30, but
    // only when both ties are valid. With a single tie point 0 gives 30 as usual.
    const Case cases[] = {
        {"no ties", none, none, a, b},
        {"0xffff is no tie", {0xffff, 0, false}, none, a, b},
        {"a part number beyond the list is no tie", {9, 0, false}, none, a, b},
        {"a point number beyond the part is no tie", {0, 5, false}, none, a, b},
        {"first tie at the first end", {1, 2, false}, none, {22, 0, 0}, b},
        {"first tie at the second end", {1, 2, true}, none, a, {22, 0, 0}},
        {"only the second tie", none, {0, 1, false}, {11, 0, 0}, b},
        {"both ties", {0, 1, false}, {1, 0, false}, {11, 0, 0}, {20, 0, 0}},
        {"both ties, swapped", {0, 1, true}, {1, 0, false}, {20, 0, 0}, {11, 0, 0}},
        {"a part taking its other end", {2, 0, false}, {1, 1, false}, {31, 0, 0}, {21, 0, 0}},
        {"its other end from 1", {2, 1, false}, {1, 1, false}, {30, 0, 0}, {21, 0, 0}},
        {"the other end is only asked for with both ties", {2, 0, false}, none, {30, 0, 0}, b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The outputs start at a position no case expects, so an end that is never written fails
        // the check.
        Point3d out1{-5, -5, -5}, out2{-5, -5, -5};
        routeedit::GetPieceEndsAfterMove(model, a, b, c.first, c.second, out1, out2);
        EXPECT_TRUE(out1.IsEqualTo(c.out1)) << out1.x << "," << out1.y;
        EXPECT_TRUE(out2.IsEqualTo(c.out2)) << out2.x << "," << out2.y;
    }
}

TEST_F(EditEndBookkeepingTest, MovedPointsFollowTheShift)
{
    RouteEditModel model;
    RouteEditPart& part = AddPart(model, {{0, 0, 0}, {50, 0, 0}, {0, 50, 0}, {9, 9, 0}});
    // The stale single point shows that the moved list is rebuilt from initialPoints: it must come
    // back with four points. Shifting from the start points also means that repeated samples do
    // not add up. Point 3 goes from (9, 9) by (10, 5) to (19, 14).
    part.movedPoints = {{999, 999, 0}};
    routeedit::ShiftMovedPoints(part, {0, 0, 0}, {10, 5, 0});
    ASSERT_EQ(part.movedPoints.size(), 4u);
    EXPECT_TRUE(part.movedPoints[0].IsEqualTo({10, 5, 0}));
    EXPECT_TRUE(part.movedPoints[3].IsEqualTo({19, 14, 0}));
    EXPECT_TRUE(part.initialPoints[0].IsEqualTo({0, 0, 0})) << "the start points stay";

    // A piece along x (angle 0); the fitting's double line at 0 or 90 degrees.
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId along = builder->PartAt(L"RBT-001", {0, 0, 0}, {{0, 0, 0}}, 1);
    const host::ObjectId across = builder->PartAt(L"RBT-001", {0, 0, 0}, {{0, 0, 0}}, 1);
    // 360.2 must count as along the piece: the angle is taken round the full turn and matched with
    // some tolerance, not compared exactly with 0.
    ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(along, {L"複線角度:360.2"}));
    ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(across, {L"複線角度:90"}));
    // `shifted` marks which of the four points are expected to move. With mode clear the angle
    // plays no part; with it set just one point moves, chosen by the angle and the flag.
    struct Case {
        const char* what;
        host::ObjectId fitting;
        bool mode, flag;
        std::vector<bool> shifted;
    };
    const Case cases[] = {
        {"mode clear: every point", across, false, false, {true, true, true, true}},
        {"across the double line: point 0", across, true, false, {true, false, false, false}},
        {"along the double line: point 1", along, true, false, {false, true, false, false}},
        {"with the flag: point 2", along, true, true, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The shift is (4, 5) minus (1, 1), that is (3, 4). The same part runs through all cases,
        // so points that are not chosen must be written back to their start: point 0 moves in the
        // second case and has to be home again in the third.
        routeedit::ShiftMovedPointsSelectively(part, piece, c.fitting, c.mode, c.flag, {1, 1, 0},
                                               {4, 5, 0});
        ASSERT_EQ(part.movedPoints.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(part.movedPoints[i].IsEqualTo(
                c.shifted[i] ? part.initialPoints[i] + host::Vector3d(3, 4, 0)
                             : part.initialPoints[i]))
                << "point " << i;
    }
}

// A drag holding one moving piece's preview (its axis along y = 0) at index 0.
class SnapEndTest : public EditEndBookkeepingTest {
protected:
    // The preview index is fixed at 0, so this must be called on an empty drag and once per drag.
    // It returns void because the ASSERT macros need that.
    void AddMovingPreview(CDrag& drag, RouteEditModel& model)
    {
        const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        auto copy = reference->Clone();
        // The plain pointer is taken before release(), after which `copy` no longer holds the
        // entity.
        auto* entity = host::Cast<host::Entity>(copy.get());
        ASSERT_NE(entity, nullptr);
        (void)copy.release();
        ASSERT_NE(drag.Append(entity, nullptr, 1), 0);
        RouteEditPiece& moving = AddPiece(model, kNoRecordIndex, kNoRecordIndex);
        moving.type = 1;
        moving.previewIndex = 0;
    }
};

TEST_F(SnapEndTest, TheNearerEndWithinTheSnapDistance)
{
    // The cases fit a reach of twice the distance correction, but at least 100: 80 gives 160, so
    // 150 snaps and 170 does not, while 30 gives 100 rather than 60, and 120 is still too far.
    struct Case {
        const char* what;
        double correction;
        double startY, endY;  // a candidate's distance from the axis; < 0 none
        int whichEnd;
        Point3d point;
        // Index of the snapping record, or -1. This alone tells whether the drag snaps: at 120
        // with correction 30 the choice still names the start and its point, but the segment is
        // -1.
        int segment;
    };
    const Case cases[] = {
        {"the start nearer", 50, 40, 90, 0, {0, 40, 0}, 0},
        {"the end nearer", 50, 90, 40, 1, {900, 40, 0}, 0},
        {"a tie goes to the start", 50, 60, 60, 0, {0, 60, 0}, 0},
        {"only the end", 50, -1, 70, 1, {900, 70, 0}, 0},
        {"beyond 100 with correction 30", 30, 120, -1, 0, {0, 120, 0}, -1},
        {"within 160 with correction 80", 80, 150, -1, 0, {0, 150, 0}, 0},
        {"beyond 160 with correction 80", 80, 170, -1, 0, {0, 170, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tarvo::DrawingAidValues().distanceCorrection = c.correction;
        CDrag drag;
        RouteEditModel model;
        AddMovingPreview(drag, model);
        RouteEditPiece& record = *model.pieces[0];
        // A negative distance only clears the flag; the position is still filled in, so the search
        // must go by the flag.
        record.hasStartCandidate = c.startY >= 0 ? 1 : 0;
        record.startCandidate = {0, c.startY, 0};
        record.hasEndCandidate = c.endY >= 0 ? 1 : 0;
        record.endCandidate = {900, c.endY, 0};
        const routeedit::SnapEndChoice choice = routeedit::ChooseSnapEnd(drag, model, 1);
        EXPECT_EQ(choice.whichEnd, c.whichEnd);
        EXPECT_TRUE(choice.point.IsEqualTo(c.point)) << choice.point.x << "," << choice.point.y;
        EXPECT_EQ(choice.start, c.whichEnd == 0);
        EXPECT_EQ(choice.end, c.whichEnd == 1);
        EXPECT_EQ(record.startChosen, c.whichEnd == 0 ? 1 : 0);
        EXPECT_EQ(record.endChosen, c.whichEnd == 1 ? 1 : 0);
        EXPECT_EQ(routeedit::RouteEditStateValue().snapSegmentIndex, c.segment);
        drag.RemoveAll(1);
    }
}

TEST_F(SnapEndTest, TwoCandidateRecordsAtEqualDistanceTakeTheFirst)
{
    CDrag drag;
    RouteEditModel model;
    AddMovingPreview(drag, model);
    model.pieces[0]->hasStartCandidate = 1;
    model.pieces[0]->startCandidate = {0, 50, 0};
    // Both records use preview 0 and so are measured from the same axis. One candidate lies at 50
    // and the other at -50, which makes them equal only if the side of the axis is ignored.
    RouteEditPiece& second = AddPiece(model, kNoRecordIndex, kNoRecordIndex);
    second.type = 1;
    second.previewIndex = 0;
    second.hasEndCandidate = 1;
    second.endCandidate = {500, -50, 0};
    RouteEditPiece& stretched = AddPiece(model, kNoRecordIndex, kNoRecordIndex);
    stretched.type = 2;  // not a moving piece: its candidate counts for nothing
    stretched.hasStartCandidate = 1;
    stretched.startCandidate = {0, 1, 0};
    (void)routeedit::ChooseSnapEnd(drag, model, model.pieces.size());
    EXPECT_EQ(routeedit::RouteEditStateValue().snapSegmentIndex, 0);
    // Each moving record gets its own end chosen, even when another record wins the snap.
    EXPECT_EQ(second.endChosen, 1);
    // Nearer now: the second record.
    second.endCandidate = {500, -20, 0};
    (void)routeedit::ChooseSnapEnd(drag, model, model.pieces.size());
    EXPECT_EQ(routeedit::RouteEditStateValue().snapSegmentIndex, 1);
    // Counting only the first record leaves the second out.
    (void)routeedit::ChooseSnapEnd(drag, model, 1);
    // The second record is still nearer, at 20 against 50, but a count of 1 ends the search before
    // it.
    EXPECT_EQ(routeedit::RouteEditStateValue().snapSegmentIndex, 0);
    drag.RemoveAll(1);
}

TEST_F(SnapEndTest, NoCandidateNoSnap)
{
    CDrag drag;
    RouteEditModel model;
    AddMovingPreview(drag, model);
    // A stale index from an earlier sample must not survive, so the search has to write -1 even
    // when it finds nothing.
    routeedit::RouteEditStateValue().snapSegmentIndex = 3;
    const routeedit::SnapEndChoice choice = routeedit::ChooseSnapEnd(drag, model, 1);
    EXPECT_EQ(choice.whichEnd, -1);
    EXPECT_FALSE(choice.start || choice.end);
    EXPECT_EQ(routeedit::RouteEditStateValue().snapSegmentIndex, -1);
    drag.RemoveAll(1);
}

}  // namespace
}  // namespace tarvo::testing
