// KX_REJOB3 picked in a linked section drawing: without SIZECHANGE the pick is left for the plan
// drawing, whose run of the command takes it without a second pick; with SIZECHANGE a pipe
// changes in the section drawing itself (started there by the route-edit hub), judged by its plan
// parts; a section part whose plan part is sloped is refused.
#include "tarvo/routeedit/rework/route_size_change.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/rack/rack_piece_kinds.h"
#include "tarvo/routeedit/rework/rework_relay.h"
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"
#include "tarvo/duct/core/route_search_switches.h"
#include "tarvo/routeedit/rework/route_size_change_engines.h"

#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {
namespace size_change_section {

namespace v = tarvo::routeedit::root_edit_value;

// The pipe engine's calls: the size and the picked parts it was handed, and the section switch.
struct HandedPipeRun {
    std::wstring size;
    host::ObjectIdList picked;
    std::vector<host::Point3d> points;
    int sectionSizeChange = 0;
};

std::vector<HandedPipeRun>& Handed()
{
    static std::vector<HandedPipeRun> handed;
    return handed;
}

void RecordPipeRun(const std::wstring& size, host::ObjectIdList picked,
                   std::vector<host::Point3d> points, host::ObjectIdList&, host::ObjectIdList&,
                   int)
{
    Handed().push_back({size, std::move(picked), std::move(points), gSectionSizeChange});
}

class RouteSizeChangeSectionTest : public LinkedDrawingsTest {
protected:
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        CopySampleFolders({"System/材質"});
        Handed().clear();
        routeedit::ResetRouteSizeEngines();
        routeedit::SizeEngines().pipeChange = &RecordPipeRun;
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        routeedit::ResetRouteSizeEngines();
        routeedit::InstallRouteSizeEngines();
        routeedit::ResetReworkRelay();
        gSectionSizeChange = 0;
        rack::SectionEditMode = 0;
        LinkedDrawingsTest::TearDown();
    }
    // A plan piece (0.02 slope when asked) and the section piece linked to it in view B.
    void BuildLinkedPiece(const wchar_t* slope = L"0")
    {
        const EditLocks locks(*this);
        planPiece = planParts->Piece(L"RT-001", {2000, 0, 0}, {2000, 3000, 0}, 1,
                                     {{L"S401", L"1200"}, {L"S402", slope}, {L"S120", L"50"},
                                      {L"S040", L"SGP"}});
        (void)planParts->Group(L"RTGR00001", {planPiece});
        sectionPiece = partsA->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1,
                                     {{L"S401", L"1200"}, {L"S120", L"50"}, {L"S040", L"SGP"}});
        (void)partsA->Group(L"RTGR00001", {sectionPiece});
        const host::StringList extras{L"B"};
        ASSERT_EQ(KxceComn_SetPlane(planPiece, sectionPiece, &extras, kPlaneLinkApp), 0);
    }
    static void QueueSize(const wchar_t* size)
    {
        host::InputQueue::Get().Push(host::UiAction{.windowId = v::kTemplateId,
                                                    .controlId = v::kSizeList,
                                                    .verb = host::UiVerb::Select,
                                                    .value = std::wstring(size)});
        host::InputQueue::Get().Push(host::UiAction{
            .windowId = v::kTemplateId, .controlId = v::kOk, .verb = host::UiVerb::Click});
    }
    static void QueueSectionPick()
    {
        host::InputQueue::Get().Push(host::PickAtPoint{{700, 0, 0}, 1.0});
    }

    host::ObjectId planPiece;
    host::ObjectId sectionPiece;
};

TEST_F(RouteSizeChangeSectionTest, ASectionPickGoesOnInThePlanWithoutASecondPick)
{
    BuildLinkedPiece();
    MakeCurrent(*sectionA);
    QueueSectionPick();
    RouteEdit_ChangeSize();
    const routeedit::ReworkRelay& relay = routeedit::PendingReworkRelay();
    EXPECT_EQ(relay.command, L"KX_REJOB3");
    EXPECT_EQ(relay.part, planPiece);
    EXPECT_TRUE(Handed().empty());
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the pick taken, no dialog asked";

    MakeCurrent(*plan);
    QueueSize(L"65");
    RouteEdit_ChangeSize();
    ASSERT_EQ(Handed().size(), 1u);
    EXPECT_EQ(Handed()[0].size, L"65");
    EXPECT_EQ(Handed()[0].picked, host::ObjectIdList{planPiece});
    ASSERT_EQ(Handed()[0].points.size(), 1u);
    EXPECT_EQ(Handed()[0].points[0].y, 700.0);
    EXPECT_EQ(Handed()[0].sectionSizeChange, 0);
    EXPECT_TRUE(routeedit::PendingReworkRelay().command.empty());
}

TEST_F(RouteSizeChangeSectionTest, WithSizeChangeOnAPipeChangesInTheSectionDrawing)
{
    UseOptions("SIZECHANGE=on");
    BuildLinkedPiece();
    MakeCurrent(*sectionA);
    // Not started through the route-edit hub: the section drawing's search refuses.
    QueueSectionPick();
    RouteEdit_ChangeSize();
    EXPECT_NE(host::Transcript::Get().Text().find(L"断面側ではこの操作は出来ません。"),
              std::wstring::npos)
        << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_TRUE(Handed().empty());
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "no dialog after the refused search";

    rack::SectionEditMode = 3;  // started through the route-edit hub in the section drawing
    QueueSectionPick();
    QueueSize(L"65");
    RouteEdit_ChangeSize();
    ASSERT_EQ(Handed().size(), 1u) << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_EQ(Handed()[0].picked, host::ObjectIdList{sectionPiece});
    EXPECT_EQ(Handed()[0].sectionSizeChange, 1);
    EXPECT_TRUE(routeedit::PendingReworkRelay().part.IsNull()) << "nothing left for the plan";

    // The next run clears the switch at its start.
    MakeCurrent(*plan);
    host::InputQueue::Get().Push(host::EscapeKey{});
    RouteEdit_ChangeSize();
    EXPECT_EQ(gSectionSizeChange, 0);
}

TEST_F(RouteSizeChangeSectionTest, ASectionPartIsJudgedByTheSlopeOfItsPlanPart)
{
    UseOptions("SIZECHANGE=ON");
    BuildLinkedPiece(L"0.02");
    MakeCurrent(*sectionA);
    rack::SectionEditMode = 3;
    QueueSectionPick();
    host::InputQueue::Get().Push(host::EscapeKey{});
    RouteEdit_ChangeSize();
    EXPECT_NE(host::Transcript::Get().Text().find(L"勾配が無い経路を選択して下さい。"),
              std::wstring::npos)
        << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_TRUE(Handed().empty());
}

}  // namespace size_change_section
}  // namespace
}  // namespace tarvo::testing
