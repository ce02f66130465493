// The main dialog bar's push buttons and its route-kind menu, against stand-in route palettes:
// each button presses its page's palette button (posted) and gives the drawing the focus back;
// the menu switches the page, opens the palette and sends the palette's command.
#include "tarvo/app/bar/bar_buttons.h"

#include "bar_palette_fixture.h"
#include "tarvo/app/double_click_edit.h"
#include "tarvo/common/double_click_state.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/conduit/denro_palette_host.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/wiring/wiring_palette_host.h"

#include "host/ui/input_queue.h"
#include "host/ui/menu_kit.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using BarButtonsTest = BarPaletteTest;

using namespace notice;

// The palette openings asked of the palettes' own code, in order (the page builds ask those
// palettes for more).
std::vector<std::wstring> PaletteOpenings()
{
    // Pending calls to other routines are dropped. An opening routine missing from this list would
    // go unnoticed by the tests that expect no opening, so a new one has to be added here.
    const std::vector<std::wstring> openingRoutines{L"ShowConduitPipeViewOnce", L"ShowCRackView"};
    std::vector<std::wstring> openings;
    for (const PendingCall& call : PendingCalls()) {
        if (std::find(openingRoutines.begin(), openingRoutines.end(), call.routine) !=
            openingRoutines.end())
            openings.push_back(call.routine);
    }
    return openings;
}

// All seven palettes are open and keep a log, so a press that reaches the wrong one shows up as an
// extra entry there and not just as a gap in the right one.
TEST_F(BarButtonsTest, ButtonsPressTheirPagesPaletteButtonAndGiveBackTheFocus)
{
    std::map<PaletteKind, CommandLogPalette*> palettes{
        {PaletteKind::Pipe, &AddPalette(PaletteKind::Pipe, PipePaletteControls())},
        {PaletteKind::Duct, &AddPalette(PaletteKind::Duct, DuctPaletteControls())},
        {PaletteKind::Wiring, &AddPalette(PaletteKind::Wiring, WiringPaletteControls())},
        {PaletteKind::CableRack, &AddPalette(PaletteKind::CableRack, RackPaletteControls())},
        {PaletteKind::BoxRoute, &AddPalette(PaletteKind::BoxRoute, BoxPaletteControls())},
        {PaletteKind::Conduit, &AddPalette(PaletteKind::Conduit, ConduitPaletteControls())},
        {PaletteKind::Equipment, &AddPalette(PaletteKind::Equipment, EquipmentPaletteControls())},
    };
    using Show = void (*)(CTarvoDlgBar&);
    // These lambdas capture nothing and so convert to plain function pointers, which lets the
    // table below hold them directly.
    const Show pipe = [](CTarvoDlgBar& b) { b.ShowPipePage(false); };
    const Show duct = [](CTarvoDlgBar& b) { b.ShowDuctPage(false); };
    const Show busDuct = [](CTarvoDlgBar& b) { b.ShowBusDuctPage(); };
    const Show wiring = [](CTarvoDlgBar& b) { b.ShowWiringPage(); };
    const Show rack = [](CTarvoDlgBar& b) { b.ShowCableRackPage(); };
    const Show box = [](CTarvoDlgBar& b) { b.ShowBoxRoutePage(); };
    const Show conduit = [](CTarvoDlgBar& b) { b.ShowConduitPage(); };
    const Show equipment = [](CTarvoDlgBar& b) { b.ShowEquipmentPage(0); };
    const Show section = [](CTarvoDlgBar& b) { b.ShowSectionPage(); };
    struct Case {
        const char* name;
        Show show;
        int barButton;
        PaletteKind palette;
        int pressed;  // 0: nothing pressed
        bool focusBack;
    };
    // The same bar button means different things on different pages. 12022 presses 429 on the duct
    // palette from the bus duct page and 607 on the rack palette from the rack page, and presses
    // nothing on the box route page.
    const Case cases[] = {
        {"the route button leaves the focus to the drawing command", pipe, 12013, PaletteKind::Pipe,
         362, false},
        {"the box route's route button", box, 12013, PaletteKind::BoxRoute, 362, false},
        {"the section page has no route to draw", section, 12013, PaletteKind::Pipe, 0, false},
        {"duct height", duct, 12014, PaletteKind::Duct, 438, true},
        {"the bus duct presses the duct palette", busDuct, 12022, PaletteKind::Duct, 429, true},
        {"wiring tool", wiring, 12026, PaletteKind::Wiring, 236, true},
        {"rack part shape", rack, 12022, PaletteKind::CableRack, 607, true},
        {"rack section rebuild", rack, 12018, PaletteKind::CableRack, 657, true},
        {"duct linked section", duct, 12016, PaletteKind::Duct, 235, true},
        {"pipe section rebuild", pipe, 12018, PaletteKind::Pipe, 239, true},
        {"conduit height", conduit, 12014, PaletteKind::Conduit, 237, true},
        {"equipment grip", equipment, 12040, PaletteKind::Equipment, 2022, true},
        {"equipment height", equipment, 12014, PaletteKind::Equipment, 437, true},
        {"a button without a press on its page", box, 12022, PaletteKind::BoxRoute, 0, true},
        {"the section page's linked section goes to the pipe palette", section, 12016,
         PaletteKind::Pipe, 235, true},
        {"the swatch presses the colour button on any page", pipe, 12059, PaletteKind::Equipment,
         2023, true},
        {"the empty handler", pipe, 12020, PaletteKind::Pipe, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is shown before the logs and the focus count are cleared, so whatever building
        // the page sends or asks for is not counted as the button's doing.
        c.show(*bar);
        for (auto& [kind, palette] : palettes)
            palette->log.clear();
        (void)FocusGivenBack();

        Click(c.barButton);
        // Posted: the palette sees nothing before the bar's handler has returned.
        for (auto& [kind, palette] : palettes)
            EXPECT_TRUE(palette->log.empty());
        // Counted before the posted messages run, so this is the bar's own handing back of the
        // focus, not something the palette did later. The route button and the empty handler leave
        // it alone.
        EXPECT_EQ(FocusGivenBack(), c.focusBack ? 1 : 0);
        host::DispatchPosted();
        // The target palette must have exactly one click in its log and the other six none; with
        // pressed at 0 all seven must stay empty.
        for (auto& [kind, palette] : palettes) {
            std::vector<PaletteNotification> expected;
            if (kind == c.palette && c.pressed != 0)
                expected.push_back({c.pressed, kClicked});
            EXPECT_EQ(palette->log, expected) << static_cast<int>(kind);
        }
    }
    // Checked once after the loop, so it covers all rows: with the palettes open, a press neither
    // sends a command nor opens a palette.
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_TRUE(PaletteOpenings().empty());
}

TEST_F(BarButtonsTest, TheTemplateSectionButtonsHandTheViewDirectionToThePipePalette)
{
    CommandLogPalette& pipe = AddPalette(PaletteKind::Pipe, PipePaletteControls());
    (void)AddPalette(PaletteKind::Duct, DuctPaletteControls());  // open: nothing else opens
    // The wiring page is shown on purpose: the press still has to go to the pipe palette and not
    // to the palette of the page.
    bar->ShowWiringPage();
    // The page made the wiring palette, which gave the drawing the focus once.
    (void)FocusGivenBack();
    const host::WindowHandle view = bar->Control(13000);
    for (const wchar_t* item : {L"A", L"B", L"C"})
        (void)host::Send(view, host::msg::kComboAddString, 0, host::LParamFromPointer(item));
    (void)host::Send(view, host::msg::kComboSetCurSel, 2);

    Click(13002);
    // The view direction is handed over by its index in the list, here 2. It is already set before
    // the posted messages run, so the palette has it when the press arrives.
    EXPECT_EQ(host::Send(pipe.Item(265), host::msg::kComboGetCurSel), 2);
    EXPECT_EQ(FocusGivenBack(), 1);
    host::DispatchPosted();
    // 239 is the same palette button that the section rebuild presses on the pipe page.
    EXPECT_EQ(pipe.log, (std::vector<PaletteNotification>{{239, kClicked}}));
}

TEST_F(BarButtonsTest, OffTheRoutePagesTheSectionButtonOpensTheDuctAndPipePalettes)
{
    bar->ShowConduitPage();
    // Control 12108 serves as the mark of the page change: visible on the conduit page and hidden
    // once the click has been handled.
    ASSERT_TRUE(bar->Control(12108).IsVisible());
    // A precondition: with a pipe palette already open, the check after the click would prove
    // nothing about the opening.
    ASSERT_TRUE(PaletteWindow(PaletteKind::Pipe).IsNull());
    Click(12016);
    EXPECT_FALSE(bar->Control(12108).IsVisible());
    // The duct palette's own opener makes it in duct mode; the pipe palette is opened here.
    EXPECT_TRUE(PendingCalls().empty());
    // An assertion, not an expectation, because the next line reads through the palette pointer.
    ASSERT_FALSE(PaletteWindow(PaletteKind::Duct).IsNull());
    EXPECT_EQ(duct::DuctPalette()->m_strRouteFolder, L"\\経路\\ダクト");
    const host::WindowHandle pipe = PaletteWindow(PaletteKind::Pipe);
    ASSERT_FALSE(pipe.IsNull());
    // Takes the press out of the message queue instead of dispatching it, so the new palette's own
    // handler does not run in this test.
    const std::vector<host::Message> pressed = TakePosted(pipe, host::msg::kCommand);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].wParam, host::MakeWParam(235, kClicked));
    // The bar's, the duct palette's when it is shown and the pipe palette's.
    EXPECT_EQ(FocusGivenBack(), 3);
    // Open now: a second press opens nothing more.
    const host::WindowHandle duct = PaletteWindow(PaletteKind::Duct);
    // The other section button is used for the second press. The unchanged duct window shows that
    // the palette was not built again, and the focus count drops from 3 to 1 because no palette is
    // shown anew.
    Click(12018);
    EXPECT_EQ(PaletteWindow(PaletteKind::Duct), duct);
    EXPECT_EQ(FocusGivenBack(), 1);
}

// The swing button exists on all four pages tried here; on the bus duct and wiring pages the click
// sends no command but still gives the focus back.
TEST_F(BarButtonsTest, FortyFiveDegreeSwingIsSentOnThePipeAndDuctPagesOnly)
{
    struct Case {
        void (*show)(CTarvoDlgBar&);
        bool sent;
    };
    const Case cases[] = {
        {[](CTarvoDlgBar& b) { b.ShowPipePage(false); }, true},
        {[](CTarvoDlgBar& b) { b.ShowDuctPage(true); }, true},
        {[](CTarvoDlgBar& b) { b.ShowBusDuctPage(); }, false},
        {[](CTarvoDlgBar& b) { b.ShowWiringPage(); }, false},
    };
    for (const Case& c : cases) {
        c.show(*bar);
        SCOPED_TRACE(host::ToUtf8(bar->PageName()));
        (void)FocusGivenBack();  // the wiring page's palette, made for it, took the focus
        Click(12023);
        // Taking the commands also empties the list, so each row sees what its own click sent.
        EXPECT_EQ(TakeSentCommands(),
                  c.sent ? std::vector<std::wstring>{L"KX_REJOB4 "} : std::vector<std::wstring>{});
        EXPECT_EQ(FocusGivenBack(), 1);
    }
}

// The texts of the menu the route-kind button showed last.
std::vector<std::wstring> RouteKindMenuItems()
{
    std::vector<std::wstring> items;
    // With no menu shown yet the list stays empty, so a comparison against the expected items
    // fails cleanly.
    if (const auto shown = host::LastShownMenu())
        for (const host::ShownMenuEntry& entry : shown->entries)
            items.push_back(entry.text);
    return items;
}

TEST_F(BarButtonsTest, TheRouteKindMenuDismissedOnlyGivesBackTheFocus)
{
    bar->ShowSectionPage();
    // Any object id that is not null will do here; model space is simply at hand. The click has to
    // clear it again.
    tessal_Set_gbl_adoiDoubleClick(Db().ModelSpaceId());
    // The answer is queued before the click because the menu is answered while the click is being
    // handled.
    host::InputQueue::Get().Push(host::MenuAnswer{.cancel = true});
    Click(13003);
    EXPECT_TRUE(DoubleClicks().lastObject.IsNull());  // the bar forgets the edited object
    EXPECT_EQ(RouteKindMenuItems(),
              (std::vector<std::wstring>{L"配管", L"ﾀﾞｸﾄ", L"配線", L" 桝 ", L"電管", L"ＣＲ",
                                         L"電路", L"ＢＤ"}));
    // An empty queue shows that the menu really was shown and took the cancel.
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_TRUE(PendingCalls().empty());
    EXPECT_EQ(bar->PageName(), bar::kSectionPageName);
    EXPECT_EQ(FocusGivenBack(), 1);
}

TEST_F(BarButtonsTest, TheOrmundCustomerHasNoBusDuctInTheMenu)
{
    UseSettingsFixture("ormund");
    bar->ShowSectionPage();
    Click(13003);  // nothing queued: the menu is dismissed
    // ＢＤ is the last entry of the full menu, so leaving it out does not move the positions of the
    // other seven.
    EXPECT_EQ(RouteKindMenuItems(), (std::vector<std::wstring>{L"配管", L"ﾀﾞｸﾄ", L"配線", L" 桝 ",
                                                               L"電管", L"ＣＲ", L"電路"}));
    EXPECT_EQ(FocusGivenBack(), 1);
}

TEST_F(BarButtonsTest, EachRouteKindSwitchesThePageOpensThePaletteAndSendsItsCommand)
{
    struct Case {
        int item;
        const wchar_t* page;
        const wchar_t* routeKind;  // text of 13003
        const wchar_t* command;
        const wchar_t* opening;  // the palette opening asked of its own code; null: none
        const wchar_t* ductFolder;  // the duct palette made here, with its route folder
    };
    // The page and the button text do not always follow the menu text. Item 5 shows the pipe page
    // with 電管 on the button, and item 4, listed as 桝, shows the page 断面作図 with 経路 on the button.
    const Case cases[] = {
        {1, L"配管作図", L"配管", L"KX_VIEW_PIPE ", nullptr, nullptr},
        {2, L"ﾀﾞｸﾄ作図", L"ﾀﾞｸﾄ", L"KX_VIEW_DUCT ", nullptr, L"\\経路\\ダクト"},
        {3, L"配線作図", L"配線", L"KX_VIEW_WIRING ", nullptr, nullptr},
        {4, L"断面作図", L"経路", L"KX_VIEW_BOX ", nullptr, nullptr},
        {5, L"配管作図", L"電管", L"KX_VIEW_WPIPE ", nullptr, nullptr},
        {6, L"ｹｰﾌﾞﾙﾗｯｸ作図", L"ＣＲ", L"KX_VIEW_CRACK ", nullptr, nullptr},
        {7, L"電路作図", L"電路", L"KX_VIEW_DENRO ", nullptr, nullptr},
        {8, L"ﾊﾞｽﾀﾞｸﾄ作図", L"ＢＤ", L"KX_VIEW_BUSDUCT ", nullptr, L"\\経路\\バスダクト"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The palettes are removed for each row, so a palette found after the click was made by
        // that row's choice and not by an earlier one.
        DestroyPalette(PaletteKind::Pipe);
        DestroyPalette(PaletteKind::Duct);
        wiring::ResetWiringPalette();
        rack::ResetRackPalette();
        rack::conduit::ResetDenroPalette();
        rack::box::ResetBoxPalette();
        // The section page is not the target of any row, so the page name has to change each time.
        // Building it may add pending calls, which is why they are cleared afterwards.
        bar->ShowSectionPage();
        ClearPendingCalls();
        host::InputQueue::Get().Push(host::MenuAnswer{.commandId = c.item});
        Click(13003);
        EXPECT_EQ(bar->PageName(), c.page);
        EXPECT_EQ(bar->Control(13003).Text(), c.routeKind);
        EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{c.command});
        EXPECT_EQ(PaletteOpenings(),
                  c.opening ? std::vector<std::wstring>{c.opening} : std::vector<std::wstring>{});
        // The pipe palette is this module's own: the pipe and conduit-pipe kinds open it here.
        const bool pipePalette = c.item == bar::route_kind::kPipe || c.item == 5;
        // Comparing both sides as booleans checks two things at once: the palette exists for its
        // own kinds and does not exist for the others. The checks for the other palettes work the
        // same way.
        EXPECT_EQ(!PaletteWindow(PaletteKind::Pipe).IsNull(), pipePalette);
        // So is the wiring palette: the wiring kind makes it.
        EXPECT_EQ(!PaletteWindow(PaletteKind::Wiring).IsNull(), c.item == bar::route_kind::kWiring);
        // And the cable-rack palette: its kind makes it.
        const bool rackPalette = c.item == 6;
        EXPECT_EQ(!PaletteWindow(PaletteKind::CableRack).IsNull(), rackPalette);
        // And the conduit palette.
        const bool conduitPalette = c.item == 7;
        EXPECT_EQ(!PaletteWindow(PaletteKind::Conduit).IsNull(), conduitPalette);
        // And the box-route palette.
        const bool boxPalette = c.item == bar::route_kind::kBoxRoute;
        EXPECT_EQ(!PaletteWindow(PaletteKind::BoxRoute).IsNull(), boxPalette);
        // This has to be an assertion because the next block reads the folder through the palette
        // pointer.
        ASSERT_EQ(!PaletteWindow(PaletteKind::Duct).IsNull(), c.ductFolder != nullptr);
        if (c.ductFolder != nullptr) {
            EXPECT_EQ(duct::DuctPalette()->m_strRouteFolder, c.ductFolder);
        }
        // The bar's, and the duct or pipe palette's when it is shown.
        const bool wiringPalette = c.item == bar::route_kind::kWiring;
        // The bar gives the focus back once and a palette made by the choice once more, so 1 + 1 =
        // 2; a kind that made none would leave 1.
        EXPECT_EQ(FocusGivenBack(),
                  c.ductFolder != nullptr || pipePalette || wiringPalette || rackPalette ||
                          conduitPalette || boxPalette
                      ? 2
                      : 1);
    }
}

TEST_F(BarButtonsTest, TheDuctKindChoosesTheRoundLayoutByThePalettesKind)
{
    int reloads = 0;
    PaletteCalls calls;
    // The counter stands in for the palette's real reload, so the test can tell how often an
    // already open palette is asked for it.
    calls.reloadHatchingPatterns = [&reloads] { ++reloads; };
    CommandLogPalette& duct = AddPalette(PaletteKind::Duct, DuctPaletteControls(), std::move(calls));
    struct Case {
        int kindIndex;  // 0 角ダクト, 1 丸ダクト
        std::vector<int> shown, hidden;
    };
    // The round layout comes first and the rectangular one second, so the second row also shows
    // that the controls are switched back and not only switched once.
    const Case cases[] = {
        {1, {12047, 12145}, {12048, 12104, 12049, 12105}},
        {0, {12048, 12104, 12049, 12105}, {12047, 12145}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kindIndex);
        (void)host::Send(duct.Item(401), host::msg::kComboSetCurSel, c.kindIndex);
        // Leaving for the section page first makes the duct choice build its page again with the
        // kind now selected in the palette. The reload count is cleared after that, so it covers
        // the click alone.
        bar->ShowSectionPage();
        ClearPendingCalls();
        reloads = 0;
        host::InputQueue::Get().Push(host::MenuAnswer{.commandId = bar::route_kind::kDuct});
        Click(13003);
        EXPECT_EQ(bar->PageName(), L"ﾀﾞｸﾄ作図");
        for (int id : c.shown)
            EXPECT_TRUE(bar->Control(id).IsVisible()) << id;
        for (int id : c.hidden)
            EXPECT_FALSE(bar->Control(id).IsVisible()) << id;
        // The palette is open: it is asked only to reload its hatching patterns.
        EXPECT_EQ(reloads, 1);
        EXPECT_TRUE(PendingCalls().empty());
        // The same window handle shows that the open palette was kept and not replaced.
        EXPECT_EQ(PaletteWindow(PaletteKind::Duct), duct.Handle());
        EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_VIEW_DUCT "});
    }
}

// Starts without a bar, unlike the fixture of the tests above, because here making the bar is the
// thing under test. TearDown removes it so that the next test finds none.
class DrawManagerBarTest : public TarvoTest {
protected:
    void TearDown() override
    {
        DestroyPalette(PaletteKind::MainDialogBar);
        TarvoTest::TearDown();
    }
};

TEST_F(DrawManagerBarTest, TheFirstRunMakesTheBarWithTheViewDirectionUp)
{
    UseSettingsText("");
    // If a bar were left over, the call below would take the path of a later run and the first-run
    // checks would mean nothing.
    ASSERT_EQ(bar::ExistingMainDialogBar(), nullptr);
    bar::ShowDrawManagerBar();
    CTarvoDlgBar* made = bar::ExistingMainDialogBar();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->DockedSide(), host::DockSide::Top);
    const host::WindowHandle view = made->Control(13000);
    EXPECT_EQ(view.Text(), L"↑");

    // A later run leaves the bar and its combo as they are.
    (void)view.SetText(L"B");
    bar::ShowDrawManagerBar();
    EXPECT_EQ(bar::ExistingMainDialogBar(), made);
    EXPECT_EQ(view.Text(), L"B");
}

}  // namespace
}  // namespace tarvo::testing
