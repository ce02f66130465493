// The route-move commands around the edit's entry: what each switches on while its drag runs
// (read at the drag's cancel), everything back after it however the edit ends, and the flange
// move refused in a section drawing before it asks for anything.
#include "tarvo/routeedit/edit/route_move_commands.h"

#include "hostutil/drag/drag.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/routeedit/tests/pick_then_escape.h"
#include "tarvo/routeedit/tests/route_edit_command_fixture.h"
#include "tarvo/routeedit/tests/section_of_new_plan.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvo::testing {
namespace {

// What the switches were while the drag ran.
struct SeenInDrag {
    bool active = false;
    bool settle = false;
    bool flange = false;
    bool appendedOff = false;
    int editChoice = -1;
};
std::optional<SeenInDrag> g_seen;

void RecordAtCancel(dragdata*)
{
    const routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    g_seen = SeenInDrag{state.routeMoveActive, state.settleEquipment, state.flangeEdit,
                        AppendedPartHandlingSuspended(), state.editChoice};
}

class RouteMoveCommandsTest : public RouteEditCommandTest {
protected:
    void SetUp() override
    {
        RouteEditCommandTest::SetUp();
        g_seen.reset();
        CDrag::notifyFunc(nullptr, nullptr, &RecordAtCancel, nullptr);
    }
    void TearDown() override
    {
        CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
        routeedit::ResetRouteEditState();
        SuspendAppendedPartHandling(false);
        RouteEditCommandTest::TearDown();
    }
    // A grouped duct piece, picked into (its first member), then Esc for the drag.
    void PickPieceThenCancel()
    {
        const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
        (void)builder->Group(L"*", {piece});
        PushPickThenEscape(piece);
    }
    static void ExpectAllOff(bool partsEmptied = true)
    {
        const routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
        EXPECT_FALSE(state.routeMoveActive);
        EXPECT_FALSE(state.settleEquipment);
        EXPECT_FALSE(state.flangeEdit);
        EXPECT_EQ(state.editChoice, 0);
        if (partsEmptied)
            EXPECT_TRUE(state.pickedParts.empty());
        EXPECT_FALSE(AppendedPartHandlingSuspended());
    }
};

TEST_F(RouteMoveCommandsTest, TheRouteMoveRunsActiveWithAppendedPartsLeftAlone)
{
    // The settle switch a former run might have left on is off for the route move.
    routeedit::RouteEditStateValue().settleEquipment = true;
    PickPieceThenCancel();
    routeedit::RunRouteMoveCommand();
    ASSERT_TRUE(g_seen) << "no drag ran: " << host::ToUtf8(Printed());
    EXPECT_TRUE(g_seen->active);
    EXPECT_FALSE(g_seen->settle);
    EXPECT_FALSE(g_seen->flange);
    EXPECT_TRUE(g_seen->appendedOff);
    ExpectAllOff();
}

TEST_F(RouteMoveCommandsTest, TheIndividualEditChoiceHoldsForOneRouteMoveOnly)
{
    // The route-edit dialog's individual edit: the rectangular-duct edit of the picked piece,
    // which refuses this piece (no rectangular shape); the next route move is a move again.
    routeedit::RouteEditStateValue().editChoice = 1;
    PickPieceThenCancel();
    routeedit::RunRouteMoveCommand();
    EXPECT_NE(Printed().find(L"角ダクトではありません"), std::wstring::npos)
        << host::ToUtf8(Printed());
    EXPECT_FALSE(g_seen);
    ExpectAllOff();

    // The refusal left the Esc meant for a drag.
    host::InputQueue::Get().Clear();
    host::Transcript::Get().Clear();
    PickPieceThenCancel();
    routeedit::RunRouteMoveCommand();
    EXPECT_EQ(Printed().find(L"角ダクトではありません"), std::wstring::npos)
        << host::ToUtf8(Printed());
    ASSERT_TRUE(g_seen) << "no drag ran: " << host::ToUtf8(Printed());
    EXPECT_EQ(g_seen->editChoice, 0);
}

TEST_F(RouteMoveCommandsTest, TheFlangeMoveSwitchesOnlyItsOwnMode)
{
    // A duct piece without an end flange: the flange move says so; its switch is off again.
    PickPieceThenCancel();
    routeedit::RunFlangeMoveCommand();
    EXPECT_NE(Printed().find(L"対応するフランジが見つかりません。"), std::wstring::npos)
        << host::ToUtf8(Printed());
    EXPECT_FALSE(g_seen);
    ExpectAllOff();
}

TEST_F(RouteMoveCommandsTest, TheFlangeMoveIsRefusedInASectionDrawing)
{
    ASSERT_NO_FATAL_FAILURE(MakeSectionOfNewPlan(doc));
    PickPieceThenCancel();
    routeedit::RunFlangeMoveCommand();
    EXPECT_NE(Printed().find(L"\n断面では使用できません。"), std::wstring::npos)
        << host::ToUtf8(Printed());
    // Nothing was asked: the pick and the Esc still wait.
    EXPECT_FALSE(host::InputQueue::Get().IsEmpty());
    ExpectAllOff();
}

TEST_F(RouteMoveCommandsTest, TheConnectionPointMoveAsksForAPieceAtEquipment)
{
    PickPieceThenCancel();
    routeedit::RunSettleMoveCommand();
    EXPECT_NE(Printed().find(L"経路を選択: "), std::wstring::npos) << host::ToUtf8(Printed());
    ASSERT_TRUE(g_seen) << "no drag ran: " << host::ToUtf8(Printed());
    EXPECT_TRUE(g_seen->active);
    EXPECT_TRUE(g_seen->settle);
    EXPECT_FALSE(g_seen->appendedOff);
    // The edited parts are the route move's to empty.
    ExpectAllOff(false);
}

}  // namespace
}  // namespace tarvo::testing
