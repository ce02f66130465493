// The drag follow-ups: the scale-step re-join's on the queue, and the valve placement's talking to
// the placement palette, each driven through a drag run on scripted input.
#include "tarvo/equipment/drag_follow_ups.h"

#include "hostutil/command_state_core.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "new_drawing_fixture.h"
#include "tarvo/app/scale_change.h"
#include "tarvo/app/scale_step_watch.h"
#include "tarvo/equipment/kiki_dialog.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"

#include <memory>

namespace tarvo::testing {
namespace {

// Runs CDrag drags on queued cursor moves and picks and checks what the follow-up callbacks leave
// in the drawing, in the scale-step queue and in the placement palette. A test first registers its
// callbacks, and for a placement also the palette and the pipe, then queues the input, and only
// then runs the drag, which takes that input. The registrations, the scale-step queue and the
// input queue are reached through static calls and outlast a single drag, so the tests clear or
// refill them between runs.
class DragFollowUpTest : public NewDrawingTest {
protected:
    void TearDown() override
    {
        // A failed ASSERT leaves a test early, so the command watch and the command group are
        // dropped here and not at the end of the test. The result of RemoveGroup is ignored
        // because only one test adds the group.
        hostutil::EndCommandWatch();
        (void)host::CommandStack::Get().RemoveGroup(L"FOLLOWUP_TEST");
        NewDrawingTest::TearDown();
    }

public:
    host::Document& Doc() { return *m_doc; }

    host::ObjectId AddEntity(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    host::ObjectId AddLine(double y)
    {
        return AddEntity(
            std::make_unique<host::Line>(host::Point3d(0, y, 0), host::Point3d(10, y, 0)));
    }
    // A drawing can hold several parts of the one PUMP definition: when the name cannot be added
    // again, its id is looked up instead. The inner scope closes the block table before AddEntity
    // opens the model space.
    host::ObjectId AddPart(const host::Point3d& at)
    {
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"PUMP"));
            block = added ? *added : table->GetId(L"PUMP").ValueOr(host::ObjectId{});
        }
        return AddEntity(std::make_unique<host::BlockReference>(at, block));
    }
    // An id that does not open at all counts as erased too, so false means that the entity is
    // there and alive.
    static bool IsErased(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id, true);
        return !entity || entity->IsErased();
    }
    static bool IsVisible(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        return entity && entity->IsVisible();
    }
    static host::Point3d PositionOf(host::ObjectId id)
    {
        auto part = host::OpenForRead<host::BlockReference>(id);
        return part ? part->Position() : host::Point3d{};
    }

    // A drag in the callback form, accepting the first point; its result.
    static int RunDrag()
    {
        // The input must be queued beforehand. The result is 0 when a pick ends the drag and -1
        // when Esc cancels it.
        CDrag drag;
        drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
        return drag.Dynamic(L"P", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // The move comes first because the start callback acts on a move of the cursor; the pick then
    // ends the drag.
    static void MoveAndPick(const host::Point3d& move, const host::Point3d& pick)
    {
        host::InputQueue::Get().Push(host::CursorMove{move});
        host::InputQueue::Get().Push(host::PickAtPoint{pick});
    }

private:
};

TEST_F(DragFollowUpTest, TheRejoinDragBringsBackTheRestoreListAndItsEndTakesOnePiece)
{
    const host::ObjectId part = AddPart({0, 0, 0});
    const host::ObjectId pieceA = AddLine(1);
    const host::ObjectId pieceB = AddLine(2);
    const host::ObjectId neighbour = AddLine(3);
    {
        auto erased = host::OpenForWrite<host::Entity>(neighbour);
        ASSERT_EQ(erased->Erase(), host::Status::Ok);
    }
    StConnect record;
    // The target differs from the part's place at the origin, so a part moved too early would show
    // in the position check below.
    record.target = {40, 5, 0};
    record.part = part;
    record.pieces = {pieceA, pieceB};
    record.restoreList = {neighbour};
    ScaleStepQueue() = {record};

    // The re-join command: a drag whose first move brings the erased neighbour back.
    ASSERT_EQ(host::CommandStack::Get().Add(L"FOLLOWUP_TEST", L"KX_REJOB1", L"", {},
                                            [] {
                                                CDrag::notifyFunc(&ScaleStepRejobStart, nullptr,
                                                                  nullptr, nullptr);
                                                (void)RunDrag();
                                            }),
              host::Status::Ok);
    // The watch goes by the command's name and has to stand before the command runs; the normal
    // end of KX_REJOB1 then calls ScaleStepRejobEnded.
    hostutil::BeginCommandWatch(L"KX_REJOB1", {.normalEnd = &ScaleStepRejobEnded});
    MoveAndPick({1, 1, 0}, {2, 2, 0});
    ASSERT_EQ(host::RunCommand(L"KX_REJOB1"), host::Status::Ok);

    EXPECT_FALSE(IsErased(neighbour));
    ASSERT_EQ(ScaleStepQueue().size(), 1u);
    // Pieces are taken from the back of the list: {pieceA, pieceB} becomes {pieceA}. The record
    // stays at the front of the queue until its last piece is used up.
    EXPECT_EQ(ScaleStepQueue().front().pieces, (host::ObjectIdList{pieceA}));
    EXPECT_FALSE(IsVisible(part)) << "a piece is left: the part waits hidden";
    EXPECT_TRUE(PositionOf(part).IsEqualTo({0, 0, 0}));

    // The watch ended with the first run: a second run changes nothing of the queue, and its
    // drag no longer calls the restore (the notifications were cleared).
    {
        auto erased = host::OpenForWrite<host::Entity>(neighbour);
        ASSERT_EQ(erased->Erase(), host::Status::Ok);
    }
    MoveAndPick({1, 1, 0}, {2, 2, 0});
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
    // The command is added again under the watched name but with a body that registers no
    // callback, so only something left over from the first run could act here.
    ASSERT_EQ(host::CommandStack::Get().Remove(L"FOLLOWUP_TEST", L"KX_REJOB1"), host::Status::Ok);
    ASSERT_EQ(host::CommandStack::Get().Add(L"FOLLOWUP_TEST", L"KX_REJOB1", L"", {},
                                            [] { (void)RunDrag(); }),
              host::Status::Ok);
    ASSERT_EQ(host::RunCommand(L"KX_REJOB1"), host::Status::Ok);
    // A watch still alive would have taken pieceA as well, the record's last piece.
    EXPECT_EQ(ScaleStepQueue().front().pieces.size(), 1u);
    EXPECT_TRUE(IsErased(neighbour));
}

TEST_F(DragFollowUpTest, APartNamedByTwoRecordsShowsAfterTheSecondRecordsLastRejoin)
{
    const host::ObjectId part = AddPart({0, 0, 0});
    const host::ObjectId other = AddPart({50, 0, 0});
    const host::ObjectId first = AddLine(1);
    const host::ObjectId second = AddLine(2);
    const host::ObjectId third = AddLine(3);
    StConnect a;
    a.part = part;
    a.target = {10, 0, 0};
    a.pieces = {first};
    // The copy keeps the part and the target, so both records name the same part and differ only
    // in index and piece.
    StConnect b = a;
    b.index = 1;
    b.pieces = {second};
    StConnect c;
    c.part = other;
    c.target = {60, 0, 0};
    c.pieces = {third};
    // With one piece in each record, every call of ScaleStepRejobEnded finishes the front record:
    // the queue goes from 3 to 2, 1 and 0, and a fourth call finds it empty.
    ScaleStepQueue() = {a, b, c};
    (void)host::OpenForWrite<host::Entity>(part)->SetVisible(false);

    struct Step {
        const char* what;
        std::size_t recordsLeft;
        bool partVisible;
        bool otherVisible;
        bool thirdErased;
    };
    const Step steps[] = {
        {"the first record ends; the second still names the part", 2, false, true, false},
        {"the second record ends: the part shows; the next record's pieces go", 1, true, true,
         true},
        {"the last record moves the other part", 0, true, true, true},
        {"an empty queue: nothing", 0, true, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Called directly, with no drag or command around it, so each step shows the effect of one
        // ended re-join.
        ScaleStepRejobEnded();
        EXPECT_EQ(ScaleStepQueue().size(), step.recordsLeft);
        EXPECT_EQ(IsVisible(part), step.partVisible);
        EXPECT_EQ(IsVisible(other), step.otherVisible);
        EXPECT_EQ(IsErased(third), step.thirdErased);
        // The part is moved as soon as the first record ends, though it stays hidden until the
        // second one does.
        EXPECT_TRUE(PositionOf(part).IsEqualTo({10, 0, 0}));
    }
    EXPECT_TRUE(PositionOf(other).IsEqualTo({60, 0, 0}));
    EXPECT_FALSE(IsErased(first)) << "the re-joined pieces are the route engine's to keep";
}

// The start callback locates the pipe at the drag's first move; the accepted point then brings the
// palette's OK, whose effect depends on whether the palette is continuing.
TEST_F(DragFollowUpTest, ThePickedPipeIsLocatedAsAPipeSegmentAndTheOkEndsUnlessContinued)
{
    struct Case {
        const char* name;
        bool continuing;
        bool escapeSent;
        std::size_t indexesLeft;
    };
    const Case cases[] = {
        {"the engine is done: Esc and an empty index list", false, true, 0},
        {"the engine goes on: nothing", true, false, 2},
    };
    kxcomn_test::RouteDrawingBuilder builder(Db());
    const host::ObjectId pipe = builder.Piece(L"RT-001", {0, 7, 0}, {10, 7, 0}, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Esc is recognised by the number of pending strings, so none may be left from the
        // case before.
        Doc().PendingStrings().clear();
        CKikiDlg palette;
        ASSERT_TRUE(palette.Create({.text = L"KikiDlg"}));
        palette.m_mode = 1;
        palette.SetContinuing(c.continuing);
        palette.IndexList() = {3, 5};
        CDrag::notifyWnd(&palette);
        // The point lies on the pipe, which runs from (0,7,0) to (10,7,0).
        CDrag::AddAuto({4, 7, 0}, pipe);
        CDrag::notifyFunc(&ValvePlacementStart, nullptr, nullptr, nullptr);
        MoveAndPick({1, 1, 0}, {2, 2, 0});
        EXPECT_EQ(RunDrag(), 0);

        EXPECT_EQ(palette.m_contactKind, 2) << "the pipe is the located route segment";
        EXPECT_EQ(palette.IndexList().size(), c.indexesLeft);
        // An Esc sent alone cancels what runs and leaves an empty line queued.
        const bool escape =
            Doc().PendingStrings().size() == 1 && Doc().PendingStrings().front().text.empty();
        EXPECT_EQ(escape, c.escapeSent);

        // The next drag: its move no longer locates; the OK is still there only when continued.
        Doc().PendingStrings().clear();
        // Set back to 0 so that a 2 after the next drag could come only from locating again.
        palette.m_contactKind = 0;
        // With continuing off, an OK that is still registered now empties the list and sends the
        // Esc. After the first case the OK is used up and {1} stays; after the second it is still
        // waiting and the list ends empty.
        palette.SetContinuing(false);
        palette.IndexList() = {1};
        MoveAndPick({1, 1, 0}, {2, 2, 0});
        EXPECT_EQ(RunDrag(), 0);
        EXPECT_EQ(palette.m_contactKind, 0);
        EXPECT_EQ(palette.IndexList().empty(), c.continuing);
        EXPECT_EQ(Doc().HasPendingStrings(), c.continuing);
        CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
        // The palette is local to the loop body while CDrag goes on using it from one drag to the
        // next, so it is withdrawn before it is destroyed.
        CDrag::notifyWnd(nullptr);
    }
}

TEST_F(DragFollowUpTest, CancellingThePlacementDragClearsItsNotifications)
{
    kxcomn_test::RouteDrawingBuilder builder(Db());
    CKikiDlg palette;
    ASSERT_TRUE(palette.Create({.text = L"KikiDlg"}));
    palette.m_mode = 1;
    palette.IndexList() = {2};
    CDrag::notifyWnd(&palette);
    CDrag::AddAuto({4, 7, 0}, builder.Piece(L"RT-001", {0, 7, 0}, {10, 7, 0}, 1));
    CDrag::notifyFunc(&ValvePlacementStart, nullptr, nullptr, nullptr);
    // The move before the Esc lets the start callback run, so the contact kind becomes 2 even
    // though the drag is then cancelled.
    host::InputQueue::Get().Push(host::CursorMove{{1, 1, 0}});
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(RunDrag(), -1);
    EXPECT_EQ(palette.m_contactKind, 2);

    // No OK follows in the next drag: the index list stays and no Esc is sent.
    Doc().PendingStrings().clear();
    palette.m_contactKind = 0;
    // This drag ends with a pick, which would bring the OK if the cancelled drag had left it
    // registered.
    MoveAndPick({1, 1, 0}, {2, 2, 0});
    EXPECT_EQ(RunDrag(), 0);
    EXPECT_EQ(palette.IndexList(), (std::vector<int>{2}));
    EXPECT_FALSE(Doc().HasPendingStrings());
    EXPECT_EQ(palette.m_contactKind, 0);
    CDrag::notifyWnd(nullptr);
}

}  // namespace
}  // namespace tarvo::testing
