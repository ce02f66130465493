// KX_REJOB5 picked in a linked section drawing: the slope check reads the plan part the bend
// stands for, and an unsloped bend is left for the plan drawing without a dialog.
#include "tarvo/routeedit/rework/bend_radius.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/routeedit/rework/rework_relay.h"
#include "tarvo/routeedit/tests/bend_radius_parts.h"

#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

class BendRadiusSectionTest : public LinkedDrawingsTest {
protected:
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        routeedit::ResetReworkRelay();
        LinkedDrawingsTest::TearDown();
    }
    // A programmed elbow in the plan with the slope, and its twin in section A at the origin.
    void DrawLinkedElbow(const wchar_t* slope)
    {
        const EditLocks locks(*this);
        planElbow =
            PlaceTestElbow(*planParts, {2000, 1000, 0}, {{1950, 1000, 0}, {2000, 1050, 0}}, true);
        ASSERT_EQ(hostutil::WriteXDataStrings(planElbow, L"KX_ATTR",
                                              {std::wstring(L"S402|") + slope + L"|6|1|99|1|"}),
                  hostutil::XDataWrite::Written);
        sectionElbow = PlaceTestElbow(*partsA, {0, 0, 0}, {{-50, 0, 0}, {0, 50, 0}}, true);
        const host::StringList extras{L"A"};
        ASSERT_EQ(KxceComn_SetPlane(planElbow, sectionElbow, &extras, kPlaneLinkApp), 0);
    }

    host::ObjectId planElbow, sectionElbow;
};

TEST_F(BendRadiusSectionTest, TheSlopeOfThePlanPartRefusesTheSectionPick)
{
    DrawLinkedElbow(L"0.02");
    MakeCurrent(*sectionA);
    host::Transcript::Get().Clear();
    host::InputQueue::Get().Push(host::PickAtPoint{ElbowPickPoint({0, 0, 0}), 1.0});
    host::InputQueue::Get().Push(host::EscapeKey{});
    RouteEdit_ChangeBendRadius();
    EXPECT_NE(host::Transcript::Get().Text().find(L"勾配が無い経路を選択して下さい。"),
              std::wstring::npos);
    EXPECT_TRUE(routeedit::PendingReworkRelay().command.empty()) << "nothing handed over";
}

TEST_F(BendRadiusSectionTest, AnUnslopedSectionPickIsLeftForThePlan)
{
    DrawLinkedElbow(L"0");
    MakeCurrent(*sectionA);
    host::InputQueue::Get().Push(host::PickAtPoint{ElbowPickPoint({0, 0, 0}), 1.0});
    RouteEdit_ChangeBendRadius();
    const routeedit::ReworkRelay& relay = routeedit::PendingReworkRelay();
    EXPECT_EQ(relay.command, L"KX_REJOB5");
    EXPECT_EQ(relay.part, planElbow);
    EXPECT_EQ(relay.routeKind, 1);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the pick taken, no dialog asked";
}

}  // namespace
}  // namespace tarvo::testing
