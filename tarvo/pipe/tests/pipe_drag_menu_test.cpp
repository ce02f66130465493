// The menu a right click shows during a pipe route drag: what it offers for the R drawing, the
// elbow table, the route drawn so far and the document, and what its items do to the palette,
// the settings and the command line.
#include "tarvo/pipe/palette/pipe_view_drag_menu.h"

#include "pipe_palette_fixture.h"
#include "pipe_route_builder.h"
#include "hostutil/drag/drag.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_end_requests.h"
#include "tarvo/common/section/section_control.h"

#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

namespace ids = pipe_ids;
namespace menu_ids = pipe::drag_menu;

// The menu as lines: "text id" per item ("*" after a checked one), "text[...]" for a sub-menu.
std::wstring Describe(const host::Menu& menu)
{
    // Sub-menus are described by recursion, which covers menus nested deeper, such as 1F[A棟 800|B棟
    // 801]. A space stands before each id, so a test can search for " 1000" without knowing the
    // item's text.
    std::wstring out;
    for (int i = 0; i < menu.Count(); ++i) {
        if (!out.empty())
            out += L"|";
        // A sub-menu is written with its text alone, without an id or a check mark.
        if (const host::Menu* sub = menu.SubMenu(i)) {
            out += menu.ItemText(i) + L"[" + Describe(*sub) + L"]";
            continue;
        }
        const int id = menu.ItemId(i);
        out += menu.ItemText(i) + L" " + std::to_wstring(id) + (menu.IsChecked(id) ? L"*" : L"");
    }
    return out;
}

// Calls the menu's two handlers directly instead of running a command. MenuNow builds the menu
// from the palette's present state and Run passes an item id to the handler, so a test changes the
// palette, runs an item and builds the menu again to see the effect.
class PipeDragMenuTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only returns from that function; the macro makes this
        // one stop as well.
        ASSERT_NO_FATAL_FAILURE(PipePaletteTest::SetUp());
        OpenPalette();
        // Both handlers do nothing without a drag on the palette, so an idle one stands in for the
        // running command.
        Palette().m_pDrag = &drag;
        pipe::testing::PipeRouteBuilder pipes(doc->GetDatabase());
        // The piece carries the height 2000 in S401. Tests set the palette's height to 2000 for an
        // unchanged route height, or to 2500 for a changed one.
        piece = pipes.PieceWith({0, 0, 0}, {3000, 0, 0}, L"RT-001", {{L"S401", L"2000"}});
        duct::controls::SetCheck(Control(ids::kRDrawingCheck), false);
    }
    void TearDown() override
    {
        // The hooks hold the palette's address, so they are removed before the palette is reset.
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        CSecCtrl::Clear();
        // The drag is a member of the fixture, so the palette must not keep its address beyond the
        // test.
        Palette().m_pDrag = nullptr;
        pipe::ResetRouteEnds();
        pipe::ResetTableElbow();
        pipe::ResetPipePalette();
        PipePaletteTest::TearDown();
    }
    std::wstring MenuNow()
    {
        host::Menu menu;
        // A null answer means that no menu is shown and is written as (none), so it cannot be
        // mistaken for an empty menu.
        host::Menu* built = CPipeView_BuildDragMenu(nullptr, nullptr, &menu, nullptr, &Palette());
        return built == nullptr ? L"(none)" : Describe(*built);
    }
    void Run(int id) { CPipeView_OnDragMenu(static_cast<unsigned>(id), nullptr, &Palette()); }
    static bool Has(const std::wstring& menu, const std::wstring& part)
    {
        return menu.find(part) != std::wstring::npos;
    }

    CDrag drag;
    host::ObjectId piece;
};

TEST_F(PipeDragMenuTest, RDrawingOffersTheSnapAngleInPlaceOfTheElbows)
{
    duct::controls::SetCheck(Control(ids::kRDrawingCheck), true);
    std::wstring menu = MenuNow();
    EXPECT_TRUE(Has(menu, L"作図角度解除 1000")) << menu;
    EXPECT_FALSE(Has(menu, L"曲がり[")) << menu;
    // The item keeps its id 1000 and changes its text with the state: 作図角度解除 before the run,
    // 作図角度設定 after it.
    Run(menu_ids::kSnapAngle);
    EXPECT_TRUE(Palette().m_bSnapAngleSet);
    EXPECT_TRUE(Has(MenuNow(), L"作図角度設定 1000"));

    duct::controls::SetCheck(Control(ids::kRDrawingCheck), false);
    menu = MenuNow();
    EXPECT_FALSE(Has(menu, L" 1000")) << menu;
    EXPECT_TRUE(Has(menu, L"曲がり[９０°エルボ 100*|９０°大曲りエルボ 101|９０°大曲りＹ（ＴＹ） 102|"
                          L"９０°Ｙ（ＳＴ） 103]"))
        << menu;
}

// The option asks for the elbow table but no table file is written, so the four fixed elbows
// remain.
TEST_F(PipeDragMenuTest, WithoutAnElbowTableTheFixedElbowsStillWriteTheCorner)
{
    UseOptions("PPELBOW=ON");
    const std::wstring menu = MenuNow();
    EXPECT_TRUE(Has(menu, L"９０°Ｙ（ＳＴ） 103")) << menu;
    EXPECT_FALSE(Has(menu, L"[エルボ 100")) << menu;
    // The corner kind is the distance from the first elbow id: 102 - 100 = 2.
    Run(menu_ids::kElbowFirst + 2);
    EXPECT_EQ(Palette().m_nCornerKind, 2);
    EXPECT_EQ(ReadKey(ConfigFile(), L"ROUTE", L"CORNER").value_or(L""), L"2");
    EXPECT_TRUE(Has(MenuNow(), L"９０°大曲りＹ（ＴＹ） 102*"));
}

// With a table, id 100 is the plain elbow and the rows follow from 101 in file order.
TEST_F(PipeDragMenuTest, AnElbowOfTheTableBecomesTheTableElbowAndThePlainElbowClearsIt)
{
    UseOptions("PPELBOW=ON");
    // For the row ロング, the second and third fields become first = 1 and second = 0, and the two
    // paths come back with backslashes. ショート has one path only.
    WriteBytes(SystemDir() / "配管エルボ.csv", "ロング|1|0|A/B.dxf|C/D.dxf\nショート|2|1|E/F.dxf\n");
    const std::wstring menu = MenuNow();
    EXPECT_TRUE(Has(menu, L"曲がり[エルボ 100*|ロング 101|ショート 102]")) << menu;
    Run(101);
    EXPECT_EQ(pipe::TableElbow().first, 1);
    EXPECT_EQ(pipe::TableElbow().path, L"A\\B.dxf");
    EXPECT_EQ(pipe::TableElbow().secondPath, L"C\\D.dxf");
    Run(102);
    EXPECT_EQ(pipe::TableElbow().second, 1);
    EXPECT_EQ(pipe::TableElbow().secondPath, L"") << "a row of four fields has no second text";
    // Going back to the plain elbow empties the path and sets first to -1, the state without a
    // table elbow.
    Run(menu_ids::kElbowFirst);
    EXPECT_EQ(pipe::TableElbow().path, L"");
    EXPECT_EQ(pipe::TableElbow().first, -1);
}

TEST_F(PipeDragMenuTest, RiserEndsAskForTheirDirectionAndOnlyTheCleanoutsForACleanout)
{
    Palette().m_routeParts = {piece};
    Palette().m_strHeight = L"2000";
    const std::wstring menu = MenuNow();
    EXPECT_TRUE(Has(menu, L"竪管止[中 200|下向 201|上向 202|COA掃除口 203|COB掃除口 204]")) << menu;
    struct Case {
        int item;
        int request;
        int cleanout;
    };
    // Item 202 comes right after the cleanout 203 on purpose: both give request 3, so only the
    // cleanout value going from 1 back to 0 tells them apart.
    for (const Case c : {Case{200, 1, 0}, Case{201, 2, 0}, Case{203, 3, 1}, Case{202, 3, 0},
                         Case{204, 3, 2}}) {
        Run(c.item);
        EXPECT_EQ(Palette().m_nRiserEndRequest, c.request) << c.item;
        EXPECT_EQ(pipe::RouteEnds().cleanout, c.cleanout) << c.item;
    }
}

TEST_F(PipeDragMenuTest, ARiserStopAtTheCurrentPointWhenTheRouteHeightChangedIn3D)
{
    Palette().m_routeParts = {piece};
    // 2500 differs from the 2000 of the drawn piece. Only together with the 3D flag does this turn
    // the sub-menu into the single item 500; with the flag off the sub-menu is back at the same
    // heights.
    Palette().m_strHeight = L"2500";
    Palette().m_bRoute3D = true;
    EXPECT_TRUE(Has(MenuNow(), L"竪管止 500"));
    Palette().m_bRoute3D = false;
    EXPECT_TRUE(Has(MenuNow(), L"竪管止[中 200"));
}

TEST_F(PipeDragMenuTest, NoRiserItemsInASectionDocument)
{
    Palette().m_routeParts = {piece};
    Palette().m_strHeight = L"2000";
    // Proves that the items are offered before the sections are registered, so their absence later
    // is due to the section alone.
    EXPECT_TRUE(Has(MenuNow(), L"竪管配置 1200")) << "a drawing without sections offers them";
    host::Document* plan = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(plan, nullptr);
    CSecCtrl::RegisterPlan({plan, {L"A"}, {doc}});
    // Adopting the plan may change the current document, so the test's own one is made current
    // again before the menu is built.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    ASSERT_TRUE(CSecCtrl::IsSectionDocument(doc));
    const std::wstring menu = MenuNow();
    EXPECT_FALSE(Has(menu, L"竪管止")) << menu;
    EXPECT_FALSE(Has(menu, L" 1200")) << menu;
    EXPECT_FALSE(Has(menu, L" 1201")) << menu;
}

// -1 is on and shown with a check mark, 0 is off. Each run flips the value and writes PCRANGLE at
// once.
TEST_F(PipeDragMenuTest, TheRightAngleItemTogglesAndIsRemembered)
{
    UseOptions("CRANGLE=ON");
    Palette().m_nRightAngle = -1;
    EXPECT_TRUE(Has(MenuNow(), L"直角接続 600*"));
    Run(menu_ids::kRightAngle);
    EXPECT_EQ(Palette().m_nRightAngle, 0);
    EXPECT_EQ(ReadKey(ConfigFile(), L"ROUTE", L"PCRANGLE").value_or(L""), L"OFF");
    Run(menu_ids::kRightAngle);
    EXPECT_EQ(ReadKey(ConfigFile(), L"ROUTE", L"PCRANGLE").value_or(L""), L"ON");
}

TEST_F(PipeDragMenuTest, WithoutARunningDragTheHooksAreRemovedAndNothingRuns)
{
    // The hooks are installed so that their removal can be seen: building the menu without a drag
    // clears them as a side effect.
    SetCmdMenuHook(&CPipeView_BuildDragMenu, &CPipeView_OnDragMenu, &Palette());
    ASSERT_NE(KxGetCmdMenu(), nullptr);
    Palette().m_pDrag = nullptr;
    EXPECT_EQ(MenuNow(), L"(none)");
    EXPECT_EQ(KxGetCmdMenu(), nullptr);
    // The handler has to ignore the item too, leaving both the riser request and the cleanout at
    // 0.
    Run(menu_ids::kCleanoutA);
    EXPECT_EQ(Palette().m_nRiserEndRequest, 0);
    EXPECT_EQ(pipe::RouteEnds().cleanout, 0);
}

// The ids encode floor and entry: the first floor starts at 800, the second at 830. Items from 850
// set the destination.
TEST_F(PipeDragMenuTest, TheVariantOffersRiserStopsByFloorAndTakesTheDestination)
{
    fs::create_directories(SystemDir() / "Custom");
    WriteBytes(SystemDir() / "Custom" / "mv.ini", "[行く先]\n1F=A棟,B棟\n2F=C棟\n");
    Palette().m_strVariant = L"MV";
    Palette().m_routeParts = {piece};
    const std::wstring menu = MenuNow();
    EXPECT_TRUE(Has(menu, L"竪管止[1F[A棟 800|B棟 801]|2F[C棟 830]]|行く先設定[A棟 850|B棟 851]"))
        << menu;
    // The ordinary riser items 500 and 200 must not appear beside the variant's own.
    EXPECT_FALSE(Has(menu, L" 500")) << menu;
    EXPECT_FALSE(Has(menu, L"中 200")) << menu;
    Run(801);
    EXPECT_EQ(Palette().m_nRiserEndRequest, 801);
    EXPECT_EQ(Palette().m_strRiserDestination, L"B棟");
    Run(830);
    EXPECT_EQ(Palette().m_strRiserDestination, L"C棟");
    Run(850);
    EXPECT_EQ(Palette().m_nRiserEndRequest, 850);
    EXPECT_EQ(Palette().m_strRiserDestination, L"A棟");
    // 832 would be the third entry of the second floor, which lists only C棟, so the request stays
    // at the 850 chosen before.
    Run(832);
    EXPECT_EQ(Palette().m_nRiserEndRequest, 850) << "an entry the list does not hold";
}

TEST_F(PipeDragMenuTest, GasPipingSwitchesBetweenWeldingAndBender)
{
    const host::WindowHandle classes = Control(ids::kClassificationList);
    duct::controls::Select(classes, duct::controls::Add(classes, L"ガス"));
    EXPECT_FALSE(Has(MenuNow(), L" 700")) << "no gas material rows loaded";
    host::StringList row{L"ガス管"};
    // The palette keeps a pointer to this local row, which is why the list is emptied at the end
    // of the test.
    Palette().m_gasRows = {&row};
    const host::WindowHandle shapes = Control(ids::kShapeList);
    // The switch moves between the first two entries of the list, so a second one is added if it
    // is missing.
    if (duct::controls::Count(shapes) < 2)
        (void)duct::controls::Add(shapes, L"排水");
    ASSERT_GT(duct::controls::Count(shapes), 1);
    // Entry 1 offers 溶接; running the item selects entry 0, which then offers ベンダー under the same
    // id.
    duct::controls::Select(shapes, 1);
    EXPECT_TRUE(Has(MenuNow(), L"溶接 700"));
    Run(menu_ids::kWeldingBender);
    EXPECT_EQ(duct::controls::Selection(shapes), 0);
    EXPECT_TRUE(Has(MenuNow(), L"ベンダー 700"));
    Palette().m_gasRows.clear();
}

TEST_F(PipeDragMenuTest, ExtraPartsComeFromTheTableInAPlan)
{
    UseOptions("3DDWG=,2D");
    WriteBytes(SystemDir() / "3DDWG.csv", "保温|a.dxf\n架台|b.dxf\n");
    EXPECT_FALSE(Has(MenuNow(), L"付加部品")) << "not a plan document";
    // The same document is registered as a plan, with no sections, to make the table's parts
    // appear.
    CSecCtrl::RegisterPlan({doc, {}, {}});
    EXPECT_TRUE(Has(MenuNow(), L"付加部品[保温 2000|架台 2001]"));
    Run(2001);
    // The part is stored as a row index counted from 0: 2001 - 2000 = 1 is 架台.
    EXPECT_EQ(Palette().m_nExtra3DPart, 1);
    EXPECT_TRUE(Has(MenuNow(), L"架台 2001*"));
}

TEST_F(PipeDragMenuTest, TheSlopeStopTakesAHeightOrAnAngle)
{
    UseOptions("SLOPE_TERMINATE=ON");
    EXPECT_FALSE(Has(MenuNow(), L"勾配止")) << "no route piece drawn yet";
    Palette().m_routeParts = {piece};
    EXPECT_TRUE(Has(MenuNow(), L"勾配止 1100"));
    struct Case {
        std::vector<const wchar_t*> typed;
        int mode;
        double value;
    };
    // A number alone is a height, mode 2. A switches to an angle, mode 1, and H back to a height,
    // so A, H, 250 ends as mode 2 with 250.
    for (const Case& c : {Case{{L"1500"}, 2, 1500}, Case{{L"A", L"3"}, 1, 3},
                          Case{{L"A", L"H", L"250"}, 2, 250}}) {
        // Input left from the case before would be taken as the first answer of this one.
        host::InputQueue::Get().Clear();
        for (const wchar_t* text : c.typed)
            host::InputQueue::Get().Push(host::TypedText{text});
        Run(menu_ids::kSlopeStop);
        EXPECT_EQ(Palette().m_nSlopeStop, c.mode) << host::ToUtf8(c.typed.back());
        EXPECT_DOUBLE_EQ(Palette().m_dSlopeStop, c.value);
    }
    // Esc follows the last case, so the values that have to survive are its mode 2 and 250.
    host::InputQueue::Get().Push(host::EscapeKey{});
    Run(menu_ids::kSlopeStop);
    EXPECT_EQ(Palette().m_nSlopeStop, 2) << "Esc changes nothing";
    EXPECT_DOUBLE_EQ(Palette().m_dSlopeStop, 250);
}

}  // namespace
}  // namespace tarvo::testing
