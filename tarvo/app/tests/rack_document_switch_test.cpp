// A rack route carried between a plan and its linked section drawing: the mouse over the other
// drawing presses 平断面切替 only when the route can go on there, the drawing the palette
// remembers is activated when KX_MAKE_CRACK's drag has ended, its activation goes on from the
// continuation target or places the riser, and 608 in a section drawing hands the riser over to
// the plan.
#include "route_drawing_fixture.h"
#include "tarvo/app/command_handlers.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/rack/palette/rack_document_switch.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/duct/core/dialog_controls.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = rack::view_ids;
namespace ctl = duct::controls;

class RackDocumentSwitchTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu", "SPA_ROUTE_DIALOG=ON");
        WriteBytes(Installation() / "Menu" / "QZMEAEEEE2017.mni", "KX_MENU|Menu|Tools|x.ico\n");
        auto& manager = host::DocumentManager::Get();
        section = manager.Adopt(host::Database::CreateDefault());
        ASSERT_NE(section, nullptr);
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc));
        const SecSection record{L"A", section, 0.0, {}, {}};
        ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc, &record));
        ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
        ASSERT_EQ(EnsureCRackView(), 1);
        host::PumpUntilIdle();
        (void)TakeSentCommands();
    }
    void TearDown() override
    {
        rack::ResetRackPalette();
        DestroyMenuPalette();
        Sections().arbitraryAngleDeg = 0.0;
        StandDoubleLineFlag = 0;
        RouteDrawingTest::TearDown();
    }
    static CCRackView& Palette() { return *rack::RackPaletteWindow(); }
    host::ObjectId Straight(host::Point3d a, host::Point3d b, const wchar_t* name = L"RTM-01")
    {
        return builder->Piece(name, a, b, 4);
    }
    static std::vector<std::wstring> SectionCommands(host::Document& target)
    {
        std::vector<std::wstring> texts;
        for (const auto& pending : target.PendingStrings())
            texts.push_back(pending.text);
        target.PendingStrings().clear();
        return texts;
    }

    host::Document* section = nullptr;
};

TEST_F(RackDocumentSwitchTest, TheSwitchIsPressedOnlyWhereTheRouteCanGoOn)
{
    CCRackView& palette = Palette();
    const host::ObjectId along = Straight({0, 0, 0}, {1000, 0, 0});
    const host::ObjectId across = Straight({0, 0, 0}, {0, 1000, 0});
    const host::ObjectId slanted = Straight({0, 0, 0}, {700, 700, 0});
    const host::ObjectId thirty = Straight({0, 0, 0}, {866.0254, 500, 0});
    const host::ObjectId riser = builder->PartAt(L"RBS01", {0, 0, 0}, {{0, 0, 0}}, 4);
    const host::ObjectId bend = builder->PartAt(L"RBL01", {0, 0, 0}, {{0, 0, 0}, {0, 50, 0}}, 4);
    struct Case {
        const char* what;
        host::ObjectId target;
        host::ObjectId last;
        int direction;  // row of list 265: 0 "↑" (A), 1 "←" (B)
        double freeAngle;
        bool intoSection;  // else into the plan
        bool pressed;
    } cases[] = {
        {"level run along A", along, along, 0, 0.0, true, true},
        {"a last piece across A", along, across, 0, 0.0, true, false},
        {"a last piece across B", along, across, 1, 0.0, true, true},
        {"a last piece along B", along, along, 1, 0.0, true, false},
        {"the free angle taken off", along, thirty, 0, 30.0, true, true},
        {"a slanted straight target", slanted, along, 0, 0.0, true, false},
        {"a riser target, any last fitting", riser, bend, 0, 0.0, true, true},
        {"a bend target", bend, along, 0, 0.0, true, false},
        {"into the plan along X", along, along, 0, 0.0, false, true},
        {"into the plan across X", along, across, 0, 0.0, false, false},
        {"into the plan from a riser", riser, along, 0, 0.0, false, false},
        {"no continuation target", host::ObjectId{}, along, 0, 0.0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        palette.linkedObject = c.target;
        palette.m_ids = {c.last};
        ctl::Select(palette.Item(ids::kDirectionList), c.direction);
        Sections().arbitraryAngleDeg = c.freeAngle;
        host::Document* start = c.intoSection ? doc : section;
        host::Document* under = c.intoSection ? section : doc;
        EXPECT_EQ(rack::palette::CheckPlanSectionSwitch(palette, start, under), c.pressed);
    }
    palette.linkedObject = along;
    palette.m_ids = {along};
    ctl::Select(palette.Item(ids::kDirectionList), 0);
    EXPECT_FALSE(rack::palette::CheckPlanSectionSwitch(palette, doc, doc)) << "same drawing";
    palette.m_ids.clear();
    EXPECT_FALSE(rack::palette::CheckPlanSectionSwitch(palette, doc, section)) << "no pieces";
}

TEST_F(RackDocumentSwitchTest, AMouseMoveOverTheSectionEndsTheDragAndRemembersIt)
{
    CCRackView& palette = Palette();
    const host::ObjectId along = Straight({0, 0, 0}, {1000, 0, 0});
    CDrag drag(0);
    palette.m_pDrag = &drag;
    palette.linkedObject = along;
    palette.m_ids = {along};
    host::Message move{section->ViewHandle(), host::msg::kMouseMove, 0, 0};
    dragdata data;
    data.message = &move;
    data.messageDocument = section;
    const auto hover = [&] {
        (void)host::Send(palette.Handle(), DRAGMSG_WINMSG, 0, host::LParamFromPointer(&data));
        host::PumpUntilIdle();
    };
    palette.autoPlanSectionSwitch = 0;
    hover();
    EXPECT_EQ(palette.documentToActivate, nullptr) << "automatic switching off";
    palette.autoPlanSectionSwitch = 1;
    hover();
    EXPECT_EQ(palette.documentToActivate, section);
    EXPECT_TRUE(palette.planSectionSwitch);
    EXPECT_FALSE(palette.Item(ids::kLevelList).IsEnabled());
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"CANCELCMD ", L"CANCELCMD "}));
    palette.m_pDrag = nullptr;
}

TEST_F(RackDocumentSwitchTest, TheActivatedDrawingGoesOnFromTheTargetOrPlacesTheRiser)
{
    CCRackView& palette = Palette();
    const host::ObjectId along = Straight({0, 0, 0}, {1000, 0, 0});
    palette.documentToActivate = doc;
    palette.linkedObject = along;
    palette.linkedPoint = {1000, 0, 0};
    (void)host::Send(palette.Handle(), ids::kDocumentActivated, 0, 0);
    EXPECT_EQ(palette.documentToActivate, doc) << "wParam 0 is no activation";
    EXPECT_TRUE(TakeSentCommands().empty());
    (void)host::Send(palette.Handle(), ids::kDocumentActivated, 1, host::LParamFromPointer(doc));
    EXPECT_EQ(palette.documentToActivate, nullptr);
    EXPECT_TRUE(palette.linkedObject.IsNull()) << "the target is used once";
    EXPECT_EQ(TakeSentCommands(),
              (std::vector<std::wstring>{L"KX_MAKE_CRACK ", L"1000.000000,0.000000 "}));

    palette.documentToActivate = doc;
    palette.verticalPending = true;
    (void)host::Send(palette.Handle(), ids::kDocumentActivated, 1, host::LParamFromPointer(doc));
    EXPECT_FALSE(palette.verticalPending);
    EXPECT_EQ(StandDoubleLineFlag, 1);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_CRACK_STAND "}));

    (void)host::Send(palette.Handle(), ids::kDocumentActivated, 1, host::LParamFromPointer(doc));
    EXPECT_TRUE(TakeSentCommands().empty()) << "nothing remembered: nothing sent";
}

TEST_F(RackDocumentSwitchTest, TheStandButtonInASectionDrawingPlacesTheRiserInThePlan)
{
    ASSERT_TRUE(CreateMenuPalette());
    CCRackView& palette = Palette();
    auto& manager = host::DocumentManager::Get();
    const auto press = [&] {
        (void)host::Send(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(ids::kStandButton),
                                          static_cast<unsigned>(host::notify::kButtonClicked)),
                         palette.Item(ids::kStandButton).AsLParam());
    };
    press();
    EXPECT_EQ(StandDoubleLineFlag, 1) << "in the plan the riser is placed at once";
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_CRACK_STAND "}));
    EXPECT_FALSE(palette.verticalPending);

    StandDoubleLineFlag = 0;
    ASSERT_EQ(manager.SetCurrent(*section), host::Status::Ok);
    press();
    EXPECT_TRUE(palette.verticalPending);
    EXPECT_EQ(palette.documentToActivate, doc);
    EXPECT_EQ(StandDoubleLineFlag, 0) << "set only when the plan places it";
    EXPECT_EQ(SectionCommands(*section),
              (std::vector<std::wstring>{L"CANCELCMD ", L"CANCELCMD "}));
    host::PumpUntilIdle();
    EXPECT_EQ(manager.Current(), doc) << "the menu palette activates the plan";
}

TEST_F(RackDocumentSwitchTest, TheRouteCommandActivatesTheRememberedDrawingWhenItsDragEnds)
{
    ASSERT_TRUE(CreateMenuPalette());
    CCRackView& palette = Palette();
    palette.documentToActivate = section;
    host::InputQueue::Get().Push(host::EscapeKey{});
    HandlerOf(L"KX_MAKE_CRACK")();
    EXPECT_EQ(host::DocumentManager::Get().Current(), doc) << "not before the drag has ended";
    host::PumpUntilIdle();
    EXPECT_EQ(host::DocumentManager::Get().Current(), section);
}

}  // namespace
}  // namespace tarvo::testing
