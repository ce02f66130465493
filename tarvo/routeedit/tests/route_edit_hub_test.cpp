// The route-edit hub KX_ROOT_EDIT: the command and switches each menu result queues, the preset
// pick that skips the menu, the results a section drawing refuses or changes, and the runs that
// queue nothing (the menu closed, a number above 17, the bend-radius change not installed).
#include "tarvo/routeedit/route_edit_hub.h"

#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/rack/rack_piece_kinds.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/rework/root_edit_dialog.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/routeedit/tests/section_of_new_plan.h"

#include "host/base/text.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace menu = tarvo::routeedit::root_edit;

// One queued command: its text and whether it activates its drawing or only wraps up.
struct HubQueued {
    std::wstring text;
    bool activate = false;
    bool wrapUp = false;
    bool operator==(const HubQueued&) const = default;
};

constexpr wchar_t kHubSectionRefusal[] = L"断面側ではこの操作は出来ません。";

class RouteEditHubTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("", "RSIZE_MODIFY=ON\n");
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        DestroyPalette(PaletteKind::RouteEdit);
        routeedit::ResetRouteEditState();
        routeedit::ResetRouteEditPreset();
        tarvo::rack::SectionEditMode = 0;
        RouteDrawingTest::TearDown();
    }
    static void QueueClick(int id)
    {
        host::InputQueue::Get().Push(host::UiAction{
            .windowId = menu::kTemplateId, .controlId = id, .verb = host::UiVerb::Click});
    }
    // Leftovers of earlier runs the hub must put right or leave alone.
    static void DirtySwitches()
    {
        routeedit::RouteEditStateValue().editChoice = 9;
        routeedit::RouteEditStateValue().flangeEdit = true;
        tarvo::rack::SectionEditMode = 7;
    }
    std::vector<HubQueued> TakeQueued()
    {
        std::vector<HubQueued> queued;
        for (const auto& pending : doc->PendingStrings())
            queued.push_back(
                {pending.text, pending.options.activate, pending.options.wrapUpInactive});
        doc->PendingStrings().clear();
        return queued;
    }
    static bool Printed(const std::wstring& text)
    {
        return host::Transcript::Get().Text().find(text) != std::wstring::npos;
    }
};

TEST_F(RouteEditHubTest, EachMenuResultQueuesItsCommandWithItsSwitches)
{
    struct Case {
        int result;
        int button;  // 0: the hidden 配線一括移動, handed to the hub's choice directly
        const wchar_t* command;
        bool activates;
    };
    const Case cases[] = {
        {0, menu::kRouteMove, L"KX_REJOB1 ", true},
        {1, menu::kIndividualEdit, L"KX_REJOB1 ", true},
        {2, menu::kHeightChange, L"KX_REJOB2 ", false},
        {3, menu::kSizeChange, L"KX_REJOB3 ", false},
        {4, menu::kShift45, L"KX_REJOB4 ", false},
        {5, menu::kSlopeIndividual, L"KX_SLOPE_INDIVIDUAL ", false},
        {6, menu::kSlopeLump, L"KX_SLOPE_LUMP ", false},
        {7, menu::kSlopeHeight, L"KX_SLOPE_HEIGHT ", false},
        {8, menu::kSlopeTextClear, L"KX_SLOPE_DELTEXT ", false},
        {9, menu::kBoxSlope, L"KX_BOX_SLOPE ", false},
        {10, menu::kEquipmentMove, L"KX_KIKI_CIRCUMFERENCE ", false},
        {11, menu::kConnectPointMove, L"KX_ROOT_MOVEKIKISETTLE ", false},
        {12, menu::kEquipmentEquality, L"KX_KIKI_EQUALITY ", false},
        {13, menu::kRouteEquality, L"KX_ROOT_EQUALITY ", false},
        {14, 0, L"KX_ROOT_WIREGROUPEDHIT ", false},
        {15, menu::kLineScale, L"KX_LINE_SCALE ", false},
        {16, menu::kRadiusEdit, L"KX_REJOB5 ", false},
        {17, menu::kFlangeMove, L"KX_REJOB6 ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        DirtySwitches();
        if (c.button != 0) {
            QueueClick(c.button);
            routeedit::RunRootEditCommand();
        } else {
            routeedit::RouteEditStateValue().editChoice = c.result;
            EXPECT_TRUE(routeedit::SendRouteEditChoice(c.result, false));
        }
        EXPECT_EQ(TakeQueued(), (std::vector<HubQueued>{{c.command, c.activates, !c.activates}}));
        const routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
        // The route move keeps the menu's choice (1: the individual edit); the others start
        // from the move again.
        EXPECT_EQ(state.editChoice, c.result <= 1 ? c.result : 0);
        EXPECT_EQ(state.flangeEdit, c.result != 17) << "only the flange row clears it";
        // A plan drawing: the section edit mode is back to none whatever it held.
        EXPECT_EQ(tarvo::rack::SectionEditMode, c.button != 0 ? 0 : 7);
        EXPECT_FALSE(Printed(kHubSectionRefusal));
    }
}

// The SP pipe button sends its own command before the menu closes; the hub adds none.
TEST_F(RouteEditHubTest, TheSpPipeButtonLeavesTheHubNothingToSend)
{
    UseSettingsText("", "SPPIPE_CONNECT=ON\n");
    QueueClick(menu::kSpPipeButton);
    routeedit::RunRootEditCommand();
    const std::vector<HubQueued> queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued.front().text, L"KX_SPPIPE_CONNECT ");
    EXPECT_EQ(routeedit::RouteEditStateValue().editChoice, 0);
}

// A preset pick starts the route move at once: the menu is not shown, so the click waiting for
// it stays unused.
TEST_F(RouteEditHubTest, APresetPickSkipsTheMenu)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    routeedit::RouteEditPreset() = {1, piece, {500, 0, 0}, 0, 0, false};
    DirtySwitches();
    QueueClick(menu::kSizeChange);
    routeedit::RunRootEditCommand();
    EXPECT_EQ(TakeQueued(), (std::vector<HubQueued>{{L"KX_REJOB1 ", true, false}}));
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "the menu took the click";
    EXPECT_EQ(routeedit::RouteEditStateValue().editChoice, 0);
    EXPECT_EQ(tarvo::rack::SectionEditMode, 0);
    EXPECT_EQ(routeedit::RouteEditPreset().mode, 1) << "left for the route move's pick";
    EXPECT_FALSE(PaletteWindow(PaletteKind::RouteEdit).IsNull()) << "the hidden view is made";
}

TEST_F(RouteEditHubTest, ASectionDrawingRefusesSomeResultsAndMarksTheReworks)
{
    ASSERT_NO_FATAL_FAILURE(MakeSectionOfNewPlan(doc));
    struct Case {
        int button;
        const wchar_t* command;  // null: refused
        int sectionEditMode;
    };
    const Case cases[] = {
        {menu::kRouteMove, L"KX_REJOB1 ", 0},
        {menu::kIndividualEdit, nullptr, 0},
        {menu::kHeightChange, L"KX_REJOB2 ", 2},
        {menu::kSizeChange, L"KX_REJOB3 ", 3},
        {menu::kShift45, nullptr, 0},
        {menu::kSlopeLump, nullptr, 0},
        {menu::kEquipmentMove, nullptr, 0},
        {menu::kConnectPointMove, nullptr, 0},
        {menu::kRadiusEdit, L"KX_REJOB5 ", 0},
        {menu::kFlangeMove, L"KX_REJOB6 ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        host::Transcript::Get().Clear();
        DirtySwitches();
        QueueClick(c.button);
        routeedit::RunRootEditCommand();
        const std::vector<HubQueued> queued = TakeQueued();
        if (c.command == nullptr) {
            EXPECT_TRUE(queued.empty());
            EXPECT_TRUE(Printed(kHubSectionRefusal))
                << host::ToUtf8(host::Transcript::Get().Text());
        } else {
            ASSERT_EQ(queued.size(), 1u);
            EXPECT_EQ(queued.front().text, c.command);
            EXPECT_FALSE(Printed(kHubSectionRefusal));
        }
        EXPECT_EQ(tarvo::rack::SectionEditMode, c.sectionEditMode);
        // A refused individual edit leaves no choice behind for a later route move.
        EXPECT_EQ(routeedit::RouteEditStateValue().editChoice, 0);
    }
}

TEST_F(RouteEditHubTest, ClosingTheMenuOrANumberAbove17SendsNothing)
{
    DirtySwitches();
    host::InputQueue::Get().Push(host::UiAction{
        .windowId = menu::kTemplateId, .verb = host::UiVerb::Close, .value = host::kIdCancel});
    routeedit::RunRootEditCommand();
    EXPECT_TRUE(TakeQueued().empty());
    EXPECT_EQ(routeedit::RouteEditStateValue().editChoice, 0)
        << "the cancel code is no choice for a later route move";
    EXPECT_EQ(tarvo::rack::SectionEditMode, 0);

    for (const int result : {18, 50, 99, -1}) {
        SCOPED_TRACE(result);
        routeedit::RouteEditStateValue().editChoice = result;
        EXPECT_FALSE(routeedit::SendRouteEditChoice(result, false));
        EXPECT_FALSE(routeedit::SendRouteEditChoice(result, true));
        EXPECT_TRUE(TakeQueued().empty());
        EXPECT_EQ(routeedit::RouteEditStateValue().editChoice, 0);
    }
    EXPECT_FALSE(Printed(kHubSectionRefusal));
    EXPECT_EQ(routeedit::RouteEditHubRowOf(18), nullptr);
}

// Without RSIZE_MODIFY "ON" the bend-radius change is not installed: its result queues nothing.
TEST_F(RouteEditHubTest, TheBendRadiusChangeNeedsItsOption)
{
    for (const char* options : {"", "RSIZE_MODIFY=OFF\n", "RSIZE_MODIFY=ONE\n"}) {
        SCOPED_TRACE(options);
        UseSettingsText("", options);
        routeedit::RouteEditStateValue().editChoice = 16;
        EXPECT_FALSE(routeedit::SendRouteEditChoice(16, false));
        EXPECT_TRUE(TakeQueued().empty());
        EXPECT_EQ(routeedit::RouteEditStateValue().editChoice, 0);
    }
    UseSettingsText("", "RSIZE_MODIFY=ON\n");
    EXPECT_TRUE(routeedit::SendRouteEditChoice(16, false));
    EXPECT_EQ(TakeQueued(), (std::vector<HubQueued>{{L"KX_REJOB5 ", false, true}}));
}

}  // namespace
}  // namespace tarvo::testing
