// The view refresh after an edit and the parallel-wiring model, on drawings built here.
#include "tarvo/routeedit/edit/parallel_wiring_model.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_refresh.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/edit/three_piece_follow_up.h"

#include "tarvo/common/routines/pipe_common.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "hostutil/drag/drag.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace tarvo::routeedit;

// The fixture draws real pieces with the inherited builder and reads results back from the global
// 3D change queue, so a refresh is judged by which ids it queues and in what order.
class RouteEditModelTest : public tarvo::testing::RouteDrawingTest {
protected:
    void TearDown() override
    {
        // Tests here suspend the 3D update through a global switch. It is turned off again before
        // the base teardown, so a suspended state does not carry over into the next test.
        KxceComn_Suspend3D(0, false);
        RouteDrawingTest::TearDown();
    }
    host::ObjectId Wire(host::Point3d a, host::Point3d b)
    {
        return builder->Piece(L"RT-001", a, b, 3);
    }
    // Copies the ids in queue order and keeps duplicates, so comparing the result with a list
    // checks the order and number of reports as well as the objects.
    static host::ObjectIdList Queued3D()
    {
        host::ObjectIdList ids;
        for (const KX3DParam& change : tarvo::Queue3D().gbl3DParamList)
            ids.push_back(change.id);
        return ids;
    }
    // ASSERT_EQ needs a function returning void, and a failure here ends only this helper, not the
    // test that called it.
    static void Erase(host::ObjectId id)
    {
        auto entity = host::OpenForWrite<host::Entity>(id);
        ASSERT_EQ(entity->Erase(), host::Status::Ok);
    }
    // Builds the smallest model a refresh can walk: one part record and one piece record, with
    // only their ids set. The records are held by unique_ptr, so the model is moved out and cannot
    // be copied.
    static RouteEditModel ModelOf(host::ObjectId part, host::ObjectId piece)
    {
        RouteEditModel model;
        auto partRecord = std::make_unique<RouteEditPart>();
        partRecord->part = part;
        model.parts.push_back(std::move(partRecord));
        auto pieceRecord = std::make_unique<RouteEditPiece>();
        pieceRecord->piece = piece;
        model.pieces.push_back(std::move(pieceRecord));
        return model;
    }
};

TEST_F(RouteEditModelTest, RefreshReportsPartsChangedObjectsPiecesThenExtras)
{
    const host::ObjectId part = Wire({0, 0, 0}, {10, 0, 0});
    const host::ObjectId piece = Wire({10, 0, 0}, {20, 0, 0});
    const host::ObjectId changed = Wire({20, 0, 0}, {30, 0, 0});
    const host::ObjectId extra = Wire({30, 0, 0}, {40, 0, 0});
    // The changed objects come from the shared edit state, not from the model, yet they must be
    // reported between the model's parts and its pieces.
    RouteEditStateValue().changedObjects = {changed};
    const RouteEditModel model = ModelOf(part, piece);
    KxceComn_Suspend3D(1, false);  // keeps the queue to be read

    RouteEdit_RefreshModelViews(model, nullptr);
    EXPECT_EQ(Queued3D(), (host::ObjectIdList{part, changed, piece}));

    // Without this clear, the three ids of the first refresh would still stand ahead of those of
    // the second.
    tarvo::Queue3D().gbl3DParamList.clear();
    const host::ObjectIdList extras{extra};
    RouteEdit_RefreshModelViews(model, &extras);
    EXPECT_EQ(Queued3D(), (host::ObjectIdList{part, changed, piece, extra}));
    // The refresh reads the changed list without consuming it, which is also why the second call
    // reports the same object again.
    EXPECT_EQ(RouteEditStateValue().changedObjects, host::ObjectIdList{changed});
}

TEST_F(RouteEditModelTest, AnErasedPieceIsLeftOutOfThe3DViewOnlyWithAnExtraList)
{
    const host::ObjectId part = Wire({0, 0, 0}, {10, 0, 0});
    const host::ObjectId piece = Wire({10, 0, 0}, {20, 0, 0});
    const RouteEditModel model = ModelOf(part, piece);
    Erase(piece);
    KxceComn_Suspend3D(1, false);

    // The list is empty but its address is passed. The presence of a list, not its contents, makes
    // the refresh leave out the erased piece.
    const host::ObjectIdList none;
    RouteEdit_RefreshModelViews(model, &none);
    EXPECT_EQ(Queued3D(), host::ObjectIdList{part});

    tarvo::Queue3D().gbl3DParamList.clear();
    // This entry takes plain id lists instead of a model and still reports the erased piece.
    RouteEdit_RefreshRecordViews({part}, {piece});
    EXPECT_EQ(Queued3D(), (host::ObjectIdList{part, piece}));
}

// The first id of the list sets the direction. A piece running the same way or the opposite way
// joins; one at 90 degrees and an object that is no route piece are passed over.
TEST_F(RouteEditModelTest, PiecesAlongTheFirstOrOppositeJoinTheParallelModel)
{
    const host::ObjectId first = Wire({0, 0, 0}, {100, 0, 0});
    const host::ObjectId back = Wire({100, 50, 0}, {0, 50, 0});
    const host::ObjectId across = Wire({0, 0, 0}, {0, 100, 0});
    const host::ObjectId nearlyAlong = Wire({0, 80, 0}, {100, 80.6, 0});  // 0.34 degrees
    const host::ObjectId notAPiece =
        builder->Place({.name = L"KK-001", .connectMarks = {{0, 0, 0}}, .at = {5000, 5000, 0}});
    CDrag drag;
    // One preview is put in beforehand so that the count can tell replacing from appending: three
    // records must give a length of 3, where a kept line would make it 4.
    drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    RouteEditModel model;

    RouteEdit_BuildParallelWiringModel(drag, {first, back, across, nearlyAlong, notAPiece}, model);

    // This must be an ASSERT, because the loop below indexes three records and would read past the
    // end of a shorter list.
    ASSERT_EQ(model.pieces.size(), 3u);
    EXPECT_EQ(model.members, (host::ObjectIdList{first, back, nearlyAlong}));
    EXPECT_EQ(drag.Length(), 3);  // the earlier preview went; one copy per record
    for (unsigned i = 0; i < 3; ++i) {
        const RouteEditPiece& piece = *model.pieces[i];
        SCOPED_TRACE(i);
        // Record and preview share an index, and skipped inputs leave no gap: the piece given
        // fourth in the list ends up as record 2 with preview 2.
        EXPECT_EQ(piece.previewIndex, i);
        EXPECT_EQ(piece.type, 1);
        EXPECT_EQ(piece.group, 0);
        // The model holds no parts, so the ends have no record to point to and carry the "none"
        // index.
        EXPECT_EQ(piece.startPart, kNoRecordIndex);
        EXPECT_EQ(piece.endEnd, kNoRecordIndex);
    }
    // An opposite piece is not turned round to match the first one; its ends stay as drawn, from x
    // = 100 to x = 0.
    EXPECT_TRUE(model.pieces[1]->ends[0].IsEqualTo(host::Point3d(100, 50, 0)));
    EXPECT_TRUE(model.pieces[1]->ends[1].IsEqualTo(host::Point3d(0, 50, 0)));
    EXPECT_TRUE(model.parts.empty());
}

// With no first piece there is no direction to compare with, but old previews must still go.
TEST_F(RouteEditModelTest, AnEmptyListOnlyEmptiesTheDrag)
{
    CDrag drag;
    drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    RouteEditModel model;
    RouteEdit_BuildParallelWiringModel(drag, {}, model);
    EXPECT_EQ(drag.Length(), 0);
    EXPECT_TRUE(model.members.empty());
}

}  // namespace

namespace {

using namespace tarvo::routeedit;

// The follow-up takes the first three pieces of a model as a run and evens out their heights,
// which are kept as text in the attribute S401. The helpers build the model record by record,
// because the order of adding decides which pieces form the run.
class ThreePieceFollowUpTest : public tarvo::testing::RouteDrawingTest {
protected:
    static void AddPiece(RouteEditModel& model, host::ObjectId id)
    {
        auto record = std::make_unique<RouteEditPiece>();
        record->piece = id;
        model.pieces.push_back(std::move(record));
    }
    static void AddPart(RouteEditModel& model, host::ObjectId id)
    {
        auto record = std::make_unique<RouteEditPart>();
        record->part = id;
        model.parts.push_back(std::move(record));
    }
    // Pieces lie on the x axis, so two of them are joined when one's x1 is the other's x0.
    host::ObjectId PieceAt(double x0, double x1, const wchar_t* height)
    {
        return builder->Piece(L"RT-001", {x0, 0, 0}, {x1, 0, 0}, 1, {{L"S401", height}});
    }
    static std::wstring Height(host::ObjectId piece)
    {
        return tarvo::pipe::PartAttribute(piece, L"S401");
    }
};

TEST_F(ThreePieceFollowUpTest, HandsOverOnlyThreePresentPieces)
{
    const host::ObjectId a = PieceAt(0, 10, L"2500");
    const host::ObjectId b = PieceAt(10, 20, L"2800");
    const host::ObjectId c = PieceAt(20, 30, L"2500");
    RouteEditModel two;
    AddPiece(two, a);
    AddPiece(two, b);
    EXPECT_EQ(StartThreePieceHeightFollowUp(two), 1);
    EXPECT_EQ(Height(b), L"2800") << "nothing handed over";

    // Three records are not enough: the null id in the middle means the run is not complete, and
    // the result is 1 as with two pieces.
    RouteEditModel gap;
    AddPiece(gap, a);
    AddPiece(gap, host::ObjectId());
    AddPiece(gap, c);
    EXPECT_EQ(StartThreePieceHeightFollowUp(gap), 1);
    EXPECT_EQ(Height(b), L"2800");

    RouteEditModel three;
    AddPiece(three, a);
    AddPiece(three, b);
    AddPiece(three, c);
    // A fourth record does not stop the hand-over; the first three still make up the run.
    AddPiece(three, a);
    EXPECT_EQ(StartThreePieceHeightFollowUp(three), 0);
    EXPECT_EQ(Height(a), L"2500");
    EXPECT_EQ(Height(b), L"2500") << "no joined route: the run takes its first piece's height";
    EXPECT_EQ(Height(c), L"2500");
}

TEST_F(ThreePieceFollowUpTest, TheRunFollowsTheRoutesJoinedToIt)
{
    struct Case {
        const char* name;
        const wchar_t* left;   // the route joined at the run's start; null: none
        const wchar_t* right;  // the route joined at its end; null: none
        bool rightInEdit;      // whether the right route is an object of the edit
        std::array<const wchar_t*, 3> after;
    };
    // Heights are compared as numbers, so "3000" and "3000.0" agree and the run takes 3000. With
    // 3000 against 2700 there is no common height, and the run keeps 2500, 2800 and 2600. In the
    // last row the 2700 route touches the run but is not in the model, so the 3000 on the left
    // decides alone.
    const Case cases[] = {
        {"both joined routes at one height", L"3000", L"3000.0", true,
         {L"3000", L"3000", L"3000"}},
        {"joined routes at two heights", L"3000", L"2700", true, {L"2500", L"2800", L"2600"}},
        {"one joined route", nullptr, L"2700", true, {L"2700", L"2700", L"2700"}},
        {"a route outside the edit is not asked", L"3000", L"2700", false,
         {L"3000", L"3000", L"3000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId a = PieceAt(0, 10, L"2500");
        const host::ObjectId b = PieceAt(10, 20, L"2800");
        const host::ObjectId d = PieceAt(20, 30, L"2600");
        // An elbow of the edit that meets the run is no route piece and gives no height.
        const host::ObjectId elbow =
            builder->PartAt(L"RBL-001", {30, 0, 0}, {{30, 0, 0}, {30, 10, 0}}, 1,
                            {{L"S401", L"1000"}});
        // Nothing is erased between rows, so pieces of earlier rows lie at the same coordinates; a
        // new model for each row keeps them out of the edit. The three run pieces must be added
        // before the joined routes.
        RouteEditModel model;
        AddPart(model, elbow);
        AddPiece(model, a);
        AddPiece(model, b);
        AddPiece(model, d);
        if (c.left != nullptr)
            AddPiece(model, PieceAt(-10, 0, c.left));
        const host::ObjectId right = PieceAt(30, 40, c.right);
        if (c.rightInEdit)
            AddPiece(model, right);
        // A piece of the edit away from the run is not joined to it.
        AddPiece(model, builder->Piece(L"RT-001", {0, 500, 0}, {10, 500, 0}, 1,
                                       {{L"S401", L"9000"}}));
        // The result is 0 even in the row where no height changes: it says that the run was handed
        // over, not that it was altered.
        ASSERT_EQ(StartThreePieceHeightFollowUp(model), 0);
        EXPECT_EQ(Height(a), c.after[0]);
        EXPECT_EQ(Height(b), c.after[1]);
        EXPECT_EQ(Height(d), c.after[2]);
    }
}

// One piece without a height holds back the whole run. No route is joined here, so the first
// piece's 2500 would otherwise replace the 2800 of the last.
TEST_F(ThreePieceFollowUpTest, PiecesWithoutAHeightLeaveTheRunAsItIs)
{
    const host::ObjectId a = PieceAt(0, 10, L"2500");
    const host::ObjectId b = builder->Piece(L"RT-001", {10, 0, 0}, {20, 0, 0}, 1);
    const host::ObjectId c = PieceAt(20, 30, L"2800");
    RouteEditModel model;
    AddPiece(model, a);
    AddPiece(model, b);
    AddPiece(model, c);
    EXPECT_EQ(StartThreePieceHeightFollowUp(model), 0);
    EXPECT_EQ(Height(c), L"2800");
    EXPECT_TRUE(Height(b).empty());
}

}  // namespace
