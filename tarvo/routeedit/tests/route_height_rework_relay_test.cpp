// KX_REJOB2 picked in a linked section drawing: the pick is left for the plan drawing without
// any change or dialog, and the plan's run of the command takes it without a second pick.
#include "tarvo/routeedit/rework/route_height_rework.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/routeedit/rework/rework_relay.h"
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"
#include "tarvo/routeedit/rework/route_height_rework_engines.h"

#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

namespace v = tarvo::routeedit::root_edit_value;

// The pipe engine's calls: the picked parts and points it was handed.
struct HandedPipeRun {
    double height = 0.0;
    host::ObjectIdList picked;
    std::vector<host::Point3d> points;
};

std::vector<HandedPipeRun>& Handed()
{
    static std::vector<HandedPipeRun> handed;
    return handed;
}

void RecordPipeRun(double height, host::ObjectIdList picked, std::vector<host::Point3d> points,
                   host::ObjectIdList*, host::ObjectIdList*)
{
    Handed().push_back({height, std::move(picked), std::move(points)});
}

class RouteHeightReworkRelayTest : public LinkedDrawingsTest {
protected:
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        Handed().clear();
        routeedit::ResetRouteHeightEngines();
        routeedit::HeightEngines().pipeChange = &RecordPipeRun;
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        routeedit::ResetRouteHeightEngines();
        routeedit::InstallRouteHeightEngines();
        routeedit::ResetReworkRelay();
        LinkedDrawingsTest::TearDown();
    }
    static void QueueUi(int id, host::UiVerb verb,
                        std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{
            .windowId = v::kTemplateId, .controlId = id, .verb = verb, .value = std::move(value)});
    }
};

TEST_F(RouteHeightReworkRelayTest, ASectionPickGoesOnInThePlanWithoutASecondPick)
{
    host::ObjectId planPiece;
    host::ObjectId sectionPiece;
    {
        const EditLocks locks(*this);
        planPiece = planParts->Piece(L"RT-001", {2000, 0, 0}, {2000, 3000, 0}, 1,
                                     {{L"S401", L"1200"}});
        (void)planParts->Group(L"RTGR00001", {planPiece});
        sectionPiece = partsA->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1,
                                     {{L"S401", L"1200"}});
        const host::StringList extras{L"B"};
        ASSERT_EQ(KxceComn_SetPlane(planPiece, sectionPiece, &extras, kPlaneLinkApp), 0);
    }
    MakeCurrent(*sectionA);
    host::InputQueue::Get().Push(host::PickAtPoint{{700, 0, 0}, 1.0});
    RouteEdit_ChangeHeight();
    const routeedit::ReworkRelay& relay = routeedit::PendingReworkRelay();
    EXPECT_EQ(relay.command, L"KX_REJOB2");
    EXPECT_EQ(relay.part, planPiece);
    EXPECT_TRUE(Handed().empty());
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the pick taken, no dialog asked";

    // The plan drawing current, the command runs again: only the dialog is answered.
    MakeCurrent(*plan);
    QueueUi(v::kHeightEdit, host::UiVerb::Set, std::wstring(L"2800"));
    QueueUi(v::kOk, host::UiVerb::Click);
    RouteEdit_ChangeHeight();
    ASSERT_EQ(Handed().size(), 1u);
    EXPECT_EQ(Handed()[0].picked, host::ObjectIdList{planPiece});
    ASSERT_EQ(Handed()[0].points.size(), 1u);
    EXPECT_EQ(Handed()[0].points[0].x, 2000.0);
    EXPECT_EQ(Handed()[0].points[0].y, 700.0);
    EXPECT_DOUBLE_EQ(Handed()[0].height, 2800);
    EXPECT_TRUE(routeedit::PendingReworkRelay().command.empty());
}

}  // namespace
}  // namespace tarvo::testing
