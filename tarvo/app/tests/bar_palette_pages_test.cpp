// The main dialog bar's pages built over their palettes (stand-ins, the real wiring palette for
// the square bend): what each page copies, and the
// edge cases that need a palette (customer variants, the bus duct, the spec material, the riser
// entry, the conduit pipe, the square bend, a palette the page opens itself).
#include "main_bar_fixture.h"
#include "stand_in_palettes.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/app/bar/line_numbers.h"
#include "tarvo/app/bar/mirroring.h"
#include "tarvo/app/bar/palette_copy.h"
#include "tarvo/app/double_click_edit.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "kxcomn/ui/kiki_color_button.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/current_project.h"
#include "kxcomn/data/settings.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_view.h"

#include "host/base/paths.h"
#include "host/editor/command_stack.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/window_render.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

class BarPalettePagesTest : public MainBarTest {
protected:
    void TearDown() override
    {
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        tessal_Set_gbl_adoiDoubleClick({});
        DestroyAllPalettes();
        MainBarTest::TearDown();
    }

    bool Shown(int id) const { return m_bar->Control(id).IsVisible(); }
    std::vector<std::wstring> BarItems(int id) const { return bar::ComboItems(m_bar->Control(id)); }
    host::Dialog& Page() const
    {
        return *dynamic_cast<host::Dialog*>(host::Window::FromHandle(m_bar->PageWindow()));
    }
};

TEST_F(BarPalettePagesTest, TheSystemNameReplacesTheReferenceForTheRvmCustomerOnly)
{
    struct Case {
        const char* settings;
        const char* palette;
        bool rvm;
    };
    const Case cases[] = {
        {"plain", "duct", false}, {"ormund", "duct", false}, {"rvm", "duct_rvm", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        UseSettingsFixture(c.settings);
        Settings().rvmCustomer = c.rvm;
        StandInPalette* duct = RegisterStandInPalette(PaletteKind::Duct, c.palette);
        m_bar->ShowDuctPage(false);
        EXPECT_EQ(Shown(12209) && Shown(12172), c.rvm);
        EXPECT_EQ(Shown(12008) && Shown(12134), !c.rvm);
        EXPECT_EQ(BarItems(12134), bar::ComboItems(duct->Item(431)));
        if (c.rvm) {
            EXPECT_EQ(BarItems(12172), bar::ComboItems(duct->Item(442)));
            EXPECT_EQ(m_bar->Control(12172).Text(), L"SA-1");
            // A system chosen in the bar goes to the palette.
            ASSERT_TRUE(
                Page().ApplyAction({.controlId = 12172, .verb = host::UiVerb::Select, .value = 2}));
            EXPECT_EQ(bar::ComboSelection(duct->Item(442)), 2);
        }
        DestroyPalette(PaletteKind::Duct);
    }
}

TEST_F(BarPalettePagesTest, TheBusDuctPageShowsWidthAndHeightAndClearsEvenConnection)
{
    int reloads = 0;
    std::vector<int> taken;
    PaletteCalls calls;
    calls.reloadHatchingPatterns = [&reloads] { ++reloads; };
    calls.takeControlState = [&taken](int controlId) { taken.push_back(controlId); };
    StandInPalette* duct = RegisterStandInPalette(PaletteKind::Duct, "duct", std::move(calls));
    ASSERT_EQ(bar::CheckState(duct->Item(498)), host::kChecked);
    m_bar->ShowBusDuctPage();
    EXPECT_EQ(bar::CheckState(duct->Item(498)), host::kUnchecked);
    EXPECT_EQ(taken, std::vector<int>{498}) << "the palette takes the cleared switch";
    EXPECT_FALSE(duct->Handle().IsVisible()) << "the duct page hides its palette";
    EXPECT_TRUE(Shown(12104) && Shown(12105));
    EXPECT_FALSE(Shown(12145) || Shown(12106));
    EXPECT_EQ(BarItems(12104), bar::ComboItems(duct->Item(409)));
    EXPECT_EQ(bar::CheckState(m_bar->Control(12125)), host::kChecked);  // 単 from 412
    // 丸ダクト chosen in the bar's kind list rebuilds the duct page round.
    m_bar->ShowDuctPage(false);
    ASSERT_TRUE(Page().ApplyAction(
        {.controlId = 12106, .verb = host::UiVerb::Select, .value = std::wstring(L"丸ダクト")}));
    EXPECT_EQ(bar::ComboSelection(duct->Item(401)), 1);
    EXPECT_EQ(bar::ComboSelection(duct->Item(431)), 1);
    EXPECT_TRUE(Shown(12145) && Shown(12047));
    EXPECT_FALSE(Shown(12104));
    const std::vector<PaletteCommand> lastTwo(duct->Commands().end() - 2, duct->Commands().end());
    EXPECT_EQ(lastTwo,
              (std::vector<PaletteCommand>{{401, host::notify::kComboSelChange, duct->Item(401)},
                                           {431, host::notify::kComboSelChange, duct->Item(431)}}));
    EXPECT_EQ(reloads, 1) << "the palette reloads its hatching before it hears the kind";
}

TEST_F(BarPalettePagesTest, AKindChosenInTheBarChoosesTheReferenceInTheDuctPalettesModel)
{
    std::vector<std::pair<int, int>> chosen;
    PaletteCalls calls;
    // The palette's model holds the reference list 431 and not the kind list 401.
    calls.chooseListRow = [&chosen](int controlId, int row) {
        chosen.emplace_back(controlId, row);
        return controlId == 431;
    };
    StandInPalette* duct = RegisterStandInPalette(PaletteKind::Duct, "duct", std::move(calls));
    // The palette shows 上端, which the kind's 中心 does not replace in the control.
    (void)host::Send(duct->Item(431), host::msg::kComboSetCurSel, 0);
    const int shownReference = bar::ComboSelection(duct->Item(431));
    ASSERT_EQ(shownReference, 0);
    m_bar->ShowDuctPage(false);
    ASSERT_TRUE(Page().ApplyAction(
        {.controlId = 12106, .verb = host::UiVerb::Select, .value = std::wstring(L"丸ダクト")}));
    EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{401, 1}, {431, 1}}));
    EXPECT_EQ(bar::ComboSelection(duct->Item(401)), 1) << "the kind is chosen in its control";
    EXPECT_EQ(bar::ComboSelection(duct->Item(431)), shownReference)
        << "the palette shows the reference its model holds";
}

TEST_F(BarPalettePagesTest, ADoubleClickedDuctKeepsItsUseKindTypeAndMaterialHidden)
{
    RegisterStandInPalette(PaletteKind::Duct, "duct");
    tessal_Set_gbl_adoiDoubleClick(host::ObjectId::Make(1, 42));
    m_bar->ShowDuctPage(false);
    for (int id : {12107, 12106, 12162, 12163})
        EXPECT_FALSE(Shown(id)) << id;
    EXPECT_TRUE(Shown(12104));
    tessal_Set_gbl_adoiDoubleClick({});
    m_bar->ShowDuctPage(false);
    for (int id : {12107, 12106, 12162, 12163})
        EXPECT_TRUE(Shown(id)) << id;
}

TEST_F(BarPalettePagesTest, ThePipePageCopiesItsPaletteWithItsSpecMaterialAndRiserEntry)
{
    std::wstring material = L"SGP-白";
    PaletteCalls calls;
    calls.specMaterialText = [&material] { return material; };
    StandInPalette* pipe = RegisterStandInPalette(PaletteKind::Pipe, "pipe", std::move(calls));
    pipe->SetForward([this](host::WParam w) { OnPipePaletteCommand(m_bar, w); });
    WriteBytes(SystemDir() / "経路作図" / "PipeLineNo.dat", "A-1\nB-2\n");

    m_bar->ShowPipePage(false);
    // PBSIZE is on without the key: the second size list, from the palette's 393.
    EXPECT_TRUE(Shown(12123));
    EXPECT_EQ(BarItems(12123), bar::ComboItems(pipe->Item(393)));
    EXPECT_EQ(m_bar->Control(12123).Text(), L"25A");
    // The riser list's second entry.
    EXPECT_EQ(bar::ComboSelection(pipe->Item(355)), 1);
    // The spec's material, read-only, in the place of the material list.
    EXPECT_TRUE(Shown(12142));
    EXPECT_FALSE(Shown(12108));
    EXPECT_EQ(m_bar->Control(12142).Text(), L"SGP-白");
    EXPECT_NE(m_bar->Control(12142).Style() & host::style::kEditReadOnly, 0u);
    // The line numbers of the file, and the combo's text handed to the palette.
    EXPECT_EQ(BarItems(12161), (std::vector<std::wstring>{L"A-1", L"B-2"}));
    // A size without a spec entry brings the material list back.
    material.clear();
    ASSERT_TRUE(Page().ApplyAction({.controlId = 12123, .verb = host::UiVerb::Select, .value = 0}));
    EXPECT_FALSE(Shown(12142));
    EXPECT_TRUE(Shown(12108));
    EXPECT_EQ(m_bar->Control(12142).Text(), L"");
    // A line number picked in the bar is only written into the palette's field.
    pipe->ClearCommands();
    ASSERT_TRUE(Page().ApplyAction({.controlId = 12161, .verb = host::UiVerb::Select, .value = 1}));
    EXPECT_EQ(pipe->Item(282).Text(), L"B-2");
    EXPECT_TRUE(pipe->Commands().empty());
}

// The pipe page over the pipe palette itself, on the sample library: the page shows the
// palette's choice, a choice in the palette reaches the page and one in the page the palette.
TEST_F(BarPalettePagesTest, ThePipePageShowsTheRealPipePalettesChoice)
{
    const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
    fs::copy(data / "Parts" / "経路", Installation() / "Parts" / "経路",
             fs::copy_options::recursive);
    fs::copy(data / "System" / "材質", SystemDir() / "材質", fs::copy_options::recursive);
    UseSettingsText("区切り記号=|", "PBSIZE=OFF");
    // The library's folder lists read the settings file by the common library's name.
    const std::wstring savedSettings = KXCE_INIFILE;
    KXCE_INIFILE = tarvo::Settings().settingsFile;
    ASSERT_EQ(ShowPipeViewOnce(), 1);
    CPipeView* palette = pipe::LivePipePalette();
    ASSERT_NE(palette, nullptr);
    const host::WindowHandle sizes = palette->Item(357);
    const auto choose = [&sizes](const wchar_t* text) {
        const std::vector<std::wstring> items = bar::ComboItems(sizes);
        const auto at = std::find(items.begin(), items.end(), text);
        ASSERT_NE(at, items.end());
        (void)host::Send(sizes, host::msg::kComboSetCurSel,
                         static_cast<host::WParam>(at - items.begin()));
    };
    choose(L"50");
    (void)host::Send(palette->Handle(), host::msg::kCommand,
                     host::MakeWParam(357, host::notify::kComboSelChange), sizes.AsLParam());

    m_bar->ShowPipePage(false);
    EXPECT_EQ(m_bar->Control(12106).Text(), L"給水");
    EXPECT_EQ(m_bar->Control(12108).Text(), L"SGP");
    EXPECT_EQ(m_bar->Control(12103).Text(), L"50");
    EXPECT_EQ(m_bar->Control(12102).Text(), L"0") << "no project: no system height";
    EXPECT_TRUE(Shown(12108)) << "no piping-spec material";
    EXPECT_FALSE(Shown(12142));
    // A size chosen in the palette reaches the page.
    choose(L"65");
    (void)host::Send(palette->Handle(), host::msg::kCommand,
                     host::MakeWParam(357, host::notify::kComboSelChange), sizes.AsLParam());
    EXPECT_EQ(m_bar->Control(12103).Text(), L"65");
    EXPECT_EQ(palette->m_strSize, L"65");
    // A size chosen in the page reaches the palette.
    const std::vector<std::wstring> barSizes = BarItems(12103);
    const auto at = std::find(barSizes.begin(), barSizes.end(), L"40");
    ASSERT_NE(at, barSizes.end());
    const int row = static_cast<int>(at - barSizes.begin());
    ASSERT_TRUE(Page().ApplyAction({.controlId = 12103, .verb = host::UiVerb::Select, .value = row}));
    EXPECT_EQ(palette->m_strSize, L"40");
    EXPECT_EQ(bar::ComboItemText(sizes, bar::ComboSelection(sizes)), L"40");
    KXCE_INIFILE = savedSettings;
}

TEST_F(BarPalettePagesTest, TheConduitPipePageHasNoRealSizeTurnOrLineNumbers)
{
    StandInPalette* pipe = RegisterStandInPalette(PaletteKind::Pipe, "pipe");
    pipe->Item(282).SetText(L"L-9");
    WriteBytes(SystemDir() / "経路作図" / "PipeLineNo.dat", "A-1\nB-2\n");
    m_bar->ShowPipePage(true);
    for (int id : {12128, 12023, 12012, 12161})
        EXPECT_FALSE(Shown(id)) << id;
    EXPECT_TRUE(BarItems(12161).empty()) << "the line-number file is not read";
    EXPECT_EQ(m_bar->Control(12161).Text(), L"L-9") << "the palette's field is still copied";
    EXPECT_EQ(pipe->Item(282).Text(), L"L-9");
}

TEST_F(BarPalettePagesTest, ASquareBendHidesTheRadiusEdit)
{
    // The page makes the wiring palette (and hides it) and copies its radius and angle.
    m_bar->ShowWiringPage();
    CWiringView* palette = wiring::WiringPalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(Shown(12138));
    EXPECT_EQ(m_bar->Control(12138).Text(), L"150");
    EXPECT_EQ(m_bar->Control(12166).Text(), L"90");
    // In the palette.
    ASSERT_TRUE(palette->ApplyAction(
        {.controlId = 283, .verb = host::UiVerb::Select, .value = std::wstring(L"角")}));
    EXPECT_FALSE(Shown(12138));
    m_bar->ShowWiringPage();
    EXPECT_FALSE(Shown(12138)) << "also at the page build";
    // In the bar: the palette takes the bend and its radius.
    ASSERT_TRUE(Page().ApplyAction({.controlId = 12120, .verb = host::UiVerb::Select, .value = 0}));
    EXPECT_TRUE(Shown(12138));
    EXPECT_EQ(duct::controls::Selection(palette->Item(283)), 0);
    EXPECT_DOUBLE_EQ(palette->m_dRadius, 500);
    EXPECT_NE(palette->Item(272).Style() & host::style::kVisible, 0u)
        << "the radius is shown again in the hidden palette";
    // A standard bend writes its angle into the palette.
    ASSERT_TRUE(Page().ApplyAction({.controlId = 12165, .verb = host::UiVerb::Select, .value = 2}));
    EXPECT_EQ(palette->Item(270).Text(), L"60");
    EXPECT_DOUBLE_EQ(palette->m_dAngle, 60);
    wiring::ResetWiringPalette();
}

TEST_F(BarPalettePagesTest, TheRackPageOpensItsPaletteOnceAndHidesIt)
{
    int opened = 0;
    ASSERT_EQ(host::CommandStack::Get().Add(
                  L"KXTEST", L"KX_VIEW_CRACK", L"", host::CommandFlags::Modal,
                  [&opened] {
                      ++opened;
                      StandInPalette* rack = RegisterStandInPalette(PaletteKind::CableRack, "rack");
                      (void)rack->Handle().Show(host::ShowCommand::Show);
                  }),
              host::Status::Ok);
    m_bar->ShowCableRackPage();
    const host::WindowHandle rack = PaletteWindow(PaletteKind::CableRack);
    ASSERT_TRUE(rack.Exists());
    EXPECT_FALSE(rack.IsVisible());
    // Copied item by item, the kind and material lists widened to their longest item.
    EXPECT_EQ(BarItems(12121), bar::ComboItems(rack.Child(403)));
    EXPECT_EQ(bar::ComboSelection(m_bar->Control(12105)), 0);
    EXPECT_EQ(host::Send(m_bar->Control(12121), host::msg::kComboGetDroppedWidth), 15 * 4);
    (void)rack.Show(host::ShowCommand::Show);
    m_bar->ShowConduitPage();
    m_bar->ShowCableRackPage();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(rack.IsVisible());
}

TEST_F(BarPalettePagesTest, PagesWithoutTheirPaletteKeepWhatTheirControlsHeld)
{
    // The box-route page opens its palette when it has none.
    m_bar->ShowBoxRoutePage();
    EXPECT_FALSE(PaletteWindow(PaletteKind::BoxRoute).IsNull());
    m_bar->ShowConduitPage();
    const host::WindowHandle kind = m_bar->Control(12106);
    (void)host::Send(kind, host::msg::kComboAddString, 0, host::LParamFromPointer(L"held"));
    m_bar->ShowConduitPage();
    EXPECT_EQ(BarItems(12106), (std::vector<std::wstring>{L"held"}));
    // With the palette the list is the palette's.
    RegisterStandInPalette(PaletteKind::Conduit, "conduit");
    m_bar->ShowConduitPage();
    EXPECT_EQ(BarItems(12106), (std::vector<std::wstring>{L"電灯", L"動力"}));
}

TEST_F(BarPalettePagesTest, TheElControlsFollowTheCurrentProjectOnEveryPage)
{
    StandInPalette* duct = RegisterStandInPalette(PaletteKind::Duct, "duct");
    m_bar->ShowDuctPage(false);
    EXPECT_FALSE(Shown(12004) || Shown(12111)) << "no current project";
    CurrentProjectName() = L"本社ビル";
    m_bar->ShowDuctPage(false);
    EXPECT_TRUE(Shown(12004) && Shown(12111));
    // The palette reloaded its lists while another page shows.
    m_bar->ShowConduitPage();
    (void)host::Send(duct->Item(460), host::msg::kComboAddString, 0,
                     host::LParamFromPointer(L"200"));
    m_bar->UpdateDuctElevationList();
    EXPECT_TRUE(Shown(12004) && Shown(12111));
    EXPECT_EQ(BarItems(12111), (std::vector<std::wstring>{L"0", L"100", L"200"}));
    CurrentProjectName().clear();
    m_bar->UpdatePipeElevationList();
    EXPECT_FALSE(Shown(12004) || Shown(12111));
}

TEST_F(BarPalettePagesTest, PicturesOfThePagesFilledFromTheirPalettes)
{
    for (const auto& [kind, fixture] :
         std::vector<std::pair<PaletteKind, std::string>>{{PaletteKind::Duct, "duct"},
                                                          {PaletteKind::Pipe, "pipe"},
                                                          {PaletteKind::CableRack, "rack"},
                                                          {PaletteKind::Conduit, "conduit"},
                                                          {PaletteKind::Equipment, "equipment"}})
        RegisterStandInPalette(kind, fixture);
    // The wiring page makes the real wiring palette from the sample wiring folder.
    const fs::path wiring = Installation() / "Parts" / "経路" / "配線";
    fs::create_directories(wiring);
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線", wiring,
             fs::copy_options::recursive);
    // So does the box-route page, from the sample box-route folder, materials and pit shapes.
    const fs::path boxes = Installation() / "Parts" / "経路" / "桝";
    fs::create_directories(boxes);
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "桝", boxes,
             fs::copy_options::recursive);
    for (const char* folder : {"材質", "桝"}) {
        fs::create_directories(SystemDir() / folder);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / folder, SystemDir() / folder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    const std::vector<std::pair<const char*, std::function<void(CTarvoDlgBar&)>>> pages = {
        {"duct", [](CTarvoDlgBar& b) { b.ShowDuctPage(false); }},
        {"cable_rack", [](CTarvoDlgBar& b) { b.ShowCableRackPage(); }},
        {"box_route", [](CTarvoDlgBar& b) { b.ShowBoxRoutePage(); }},
        {"conduit", [](CTarvoDlgBar& b) { b.ShowConduitPage(); }},
        {"equipment", [](CTarvoDlgBar& b) { b.ShowEquipmentPage(0); }},
        {"pipe", [](CTarvoDlgBar& b) { b.ShowPipePage(false); }},
        {"wiring", [](CTarvoDlgBar& b) { b.ShowWiringPage(); }},
    };
    for (const auto& [name, show] : pages) {
        SCOPED_TRACE(name);
        show(*m_bar);
        // Every shown list shows its palette's current item.
        for (const host::WindowHandle control : m_bar->PageWindow().Children()) {
            if (control.IsVisible() && control.ClassName() == L"ComboBox") {
                EXPECT_NE(control.Text(), L"") << control.Id();
            }
        }
        const fs::path png = Root() / (std::string("dialog_bar_filled_") + name + ".png");
        EXPECT_EQ(host::RenderWindowToPng(m_bar->PageWindow(), host::PathToText(png)),
                  host::Status::Ok);
    }
    KxComn_SetIniFile(L"");
}

TEST_F(BarPalettePagesTest, TheEquipmentPageShowsTheRealPalettesColourAsItsIndexColour)
{
    KikiPartRecord part;
    part.drawing = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";
    CKikiDlg* palette = equipment::OpenKikiPalette(part, 0, 0);
    ASSERT_NE(palette, nullptr);
    palette->m_colourButton->SetColor({250, 10, 10});
    palette->m_pitchFront = 600;
    palette->m_pitchDepth = 800;
    m_bar->ShowEquipmentPage(0);
    EXPECT_EQ(m_bar->SwatchColor(), (host::Rgb{255, 0, 0})) << "index 1, the nearest";
    const PaletteCalls* calls = FindPaletteCalls(PaletteKind::Equipment);
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(calls->actionValues(), (std::pair<double, double>{600, 800}));
    equipment::ResetKikiPalette();
}

}  // namespace
}  // namespace tarvo::testing
