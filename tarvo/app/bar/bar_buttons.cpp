// The click handlers of the main dialog bar's push buttons and the route-kind menu behind "経路".
#include "tarvo/app/bar/bar_buttons.h"

#include "hostutil/commands_core.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/app/bar/line_numbers.h"
#include "tarvo/common/windows/option_dialog_registry.h"
#include "tarvo/app/double_click_edit.h"
#include "tarvo/standin/owners.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/standin/stand_ins.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/conduit/denro_palette_host.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/wiring/wiring_palette_host.h"

#include "host/ui/combo_box.h"
#include "host/ui/menu.h"
#include "host/ui/menu_kit.h"
#include "host/ui/message.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarvo::bar {

namespace button_detail {
namespace {

// The pages whose palettes the bar's buttons press, in the column order of kPresses.
enum Column {
    kPipeColumn,
    kDuctColumn,
    kWiringColumn,
    kRackColumn,
    kBoxColumn,
    kConduitColumn,
    kEquipmentColumn,
    kColumnCount
};

constexpr PaletteKind kColumnPalettes[kColumnCount] = {
    PaletteKind::Pipe,     PaletteKind::Duct,    PaletteKind::Wiring,   PaletteKind::CableRack,
    PaletteKind::BoxRoute, PaletteKind::Conduit, PaletteKind::Equipment};

struct PressRow {
    int barButton;
    std::array<int, kColumnCount> paletteButton;  // 0: nothing is pressed on that page
};

// The palette button each bar button presses, by page.
constexpr PressRow kPresses[] = {
    {12013, {362, 413, 235, 606, 362, 235, 0}}, {12014, {374, 438, 241, 437, 0, 237, 437}},
    {12015, {241, 0, 0, 0, 0, 0, 0}},           {12017, {244, 447, 0, 0, 0, 0, 0}},
    {12019, {242, 0, 0, 0, 0, 0, 0}},           {12021, {365, 415, 0, 0, 0, 0, 0}},
    {12022, {0, 429, 0, 607, 0, 0, 0}},         {12026, {0, 0, 236, 0, 0, 0, 0}},
    {12027, {0, 0, 245, 0, 0, 0, 0}},           {12028, {0, 0, 243, 0, 0, 0, 0}},
    {12029, {0, 0, 244, 0, 0, 0, 0}},           {12030, {0, 0, 242, 0, 0, 0, 0}},
    {12038, {0, 0, 0, 0, 0, 0, 2021}},          {12039, {0, 0, 0, 0, 0, 0, 2029}},
    {12040, {0, 0, 0, 0, 0, 0, 2022}},          {12046, {0, 0, 0, 0, 0, 0, 2020}},
    {12056, {0, 0, 0, 0, 0, 0, 2031}},          {12057, {0, 0, 0, 0, 0, 0, 2033}},
};

constexpr int kEmptyButtonId = 12020;
constexpr int kRejobButtonId = 12023;
constexpr int kSectionButtonId = 12016;
constexpr int kRebuildButtonId = 12018;
constexpr int kTemplateSectionButtonId = 13001;
constexpr int kTemplateRebuildButtonId = 13002;
constexpr int kSwatchButtonId = 12059;
constexpr int kEquipmentColorButton = 2023;
constexpr int kViewDirectionComboId = 13000;
constexpr int kPipeViewDirectionCombo = 265;
constexpr int kMaterialComboId = 12108;

constexpr wchar_t kRejobCommand[] = L"KX_REJOB4";

struct PageColumn {
    const wchar_t* page;
    Column column;
};
constexpr PageColumn kPageColumns[] = {
    {L"配管作図", kPipeColumn},    {L"ﾀﾞｸﾄ作図", kDuctColumn},      {L"ﾊﾞｽﾀﾞｸﾄ作図", kDuctColumn},
    {L"配線作図", kWiringColumn},  {L"ｹｰﾌﾞﾙﾗｯｸ作図", kRackColumn},  {L"桝作図", kBoxColumn},
    {L"電路作図", kConduitColumn}, {L"機器配置", kEquipmentColumn},
};

std::optional<Column> ColumnOfPage(std::wstring_view page)
{
    for (const PageColumn& row : kPageColumns) {
        if (page == row.page)
            return row.column;
    }
    return std::nullopt;
}

const PressRow* PressRowOf(int barButton)
{
    for (const PressRow& row : kPresses) {
        if (row.barButton == barButton)
            return &row;
    }
    return nullptr;
}

// Every id with a click handler in the bar.
bool IsBarButton(int id)
{
    return PressRowOf(id) != nullptr || id == kEmptyButtonId || id == kRejobButtonId ||
           id == kSectionButtonId || id == kRebuildButtonId || id == kTemplateSectionButtonId ||
           id == kTemplateRebuildButtonId || id == kSwatchButtonId || id == kOptionsButtonId ||
           id == kRouteKindMenuButtonId;
}

// Host commands the bar sends: Esc first when the drawing is busy, and the drawing made current
// with the focus on its view.
void SendBarCommand(const wchar_t* command)
{
    (void)hostutil::SendCommandLine(command, true, true, false);
}

void OpenPipePaletteOnce()
{
    (void)ShowPipeViewOnce();
}

// The duct palette in duct (bus-duct) mode unless its window exists.
void OpenDuctPaletteOnce(bool busDuct)
{
    const DuctPaletteOpeners& openers = InstalledDuctPaletteOpeners();
    const auto& open = busDuct ? openers.busDuctMode : openers.ductMode;
    if (PaletteWindow(PaletteKind::Duct).IsNull() && open)
        open();
}

// The duct palette reloads its hatching patterns for its current kind, use and system.
void ReloadDuctHatchingPatterns()
{
    const PaletteCalls* calls = FindPaletteCalls(PaletteKind::Duct);
    if (calls != nullptr && calls->reloadHatchingPatterns)
        calls->reloadHatchingPatterns();
}

// The linked section (12016) and the section rebuild (12018) off the route pages: the duct and
// pipe palettes are opened where they are not, then the pipe palette's own button is pressed.
void PressSectionButton(CTarvoDlgBar& bar, bool rebuild)
{
    const std::optional<Column> column = ColumnOfPage(bar.PageName());
    struct SectionPress {
        Column column;
        int section, rebuild;
    };
    constexpr SectionPress kSectionPresses[] = {
        {kPipeColumn, 235, 239}, {kDuctColumn, 235, 440}, {kRackColumn, 235, 657}};
    for (const SectionPress& row : kSectionPresses) {
        if (column == row.column) {
            PressPaletteButton(kColumnPalettes[row.column], rebuild ? row.rebuild : row.section);
            return;
        }
    }
    OpenDuctPaletteOnce(false);
    OpenPipePaletteOnce();
    if (!rebuild) {
        if (const host::WindowHandle material = bar.Control(kMaterialComboId); material.Exists())
            material.Show(host::ShowCommand::Hide);
    }
    PressPaletteButton(PaletteKind::Pipe, rebuild ? 239 : 235);
}

// The template buttons hand the bar's view direction to the pipe palette first.
void CopyViewDirectionToPipePalette(const CTarvoDlgBar& bar)
{
    const host::WindowHandle pipe = PaletteWindow(PaletteKind::Pipe);
    const host::WindowHandle barCombo = bar.Control(kViewDirectionComboId);
    const host::WindowHandle paletteCombo =
        pipe.IsNull() ? host::WindowHandle{} : pipe.Child(kPipeViewDirectionCombo);
    if (!barCombo.Exists() || !paletteCombo.Exists())
        return;
    const host::LResult index = host::Send(barCombo, host::msg::kComboGetCurSel);
    (void)host::Send(paletteCombo, host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
}

}  // namespace
}  // namespace button_detail

std::optional<PaletteKind> PaletteOfPage(std::wstring_view pageName)
{
    const auto column = button_detail::ColumnOfPage(pageName);
    if (!column)
        return std::nullopt;
    return button_detail::kColumnPalettes[*column];
}

void GiveBackFocus()
{
    PostActivateToDocument();
}

int LineNumberSlot()
{
    const std::wstring system = SystemFolder();
    if (system.empty())
        return -1;
    const std::vector<std::wstring> fields = ReadAllFields(JoinPath(system, L"経路属性表記.csv"));
    const auto key = std::find_if(fields.begin(), fields.end(), [](const std::wstring& field) {
        return BeginsWith(field, L"SLNO");
    });
    if (key == fields.end() || key + 1 == fields.end())
        return -1;
    const std::wstring& title = *(key + 1);
    const std::wstring config = ConfigFile();
    for (int item = 0; item < 5; ++item) {
        const std::wstring name = L"項目" + std::to_wstring(item + 1);
        const std::wstring value = ReadKey(config, L"経路属性表記", name).value_or(std::wstring());
        if (!value.empty() && value == title)
            return item;
    }
    return -1;
}

void ShowDrawManagerBar()
{
    if (const CTarvoDlgBar* made = ExistingMainDialogBar();
        made != nullptr && made->Handle().Exists())
        return;
    CTarvoDlgBar* bar = MainDialogBar();
    if (bar == nullptr)
        return;
    if (const host::WindowHandle view = bar->Control(button_detail::kViewDirectionComboId);
        view.Exists()) {
        (void)host::Send(view, host::msg::kComboSetCurSel, 0);
        (void)view.SetText(L"↑");
    }
}

void ResetBarButtons()
{
    ClearOptionDialogs();
    CollectedLineNumbers().clear();
    InstallDuctPaletteOpeners({});
}

}  // namespace tarvo::bar

namespace {

// The bar opens nothing of the duct palette until the duct commands install its openers.
const tarvo::StandInDeclaration kDuctPaletteOpenersRegistry{
    tarvo::StandInKind::Registry, "InstallDuctPaletteOpeners", tarvo::owner::kDuctPalette,
    [] { return static_cast<bool>(tarvo::bar::InstalledDuctPaletteOpeners().ductMode); }};

}  // namespace

bool CTarvoDlgBar::OnButtonClicked(int id)
{
    using namespace tarvo::bar::button_detail;
    using tarvo::PaletteKind;
    if (!IsBarButton(id))
        return false;
    const std::optional<Column> column = ColumnOfPage(PageName());
    switch (id) {
        case tarvo::bar::kRouteKindMenuButtonId:
            OnRouteKindMenu();
            return true;
        case tarvo::bar::kOptionsButtonId:
            OnOptions();
            return true;
        case kEmptyButtonId:
            return true;
        case tarvo::bar::kRouteButtonId:
            // The palette's drawing command takes the focus itself; the section page has none.
            if (column)
                tarvo::bar::PressPaletteButton(kColumnPalettes[*column],
                                               PressRowOf(id)->paletteButton[*column]);
            return true;
        case kSectionButtonId:
        case kRebuildButtonId:
            PressSectionButton(*this, id == kRebuildButtonId);
            break;
        case kTemplateSectionButtonId:
        case kTemplateRebuildButtonId:
            CopyViewDirectionToPipePalette(*this);
            PressSectionButton(*this, id == kTemplateRebuildButtonId);
            break;
        case kSwatchButtonId:
            tarvo::bar::PressPaletteButton(PaletteKind::Equipment, kEquipmentColorButton);
            break;
        case kRejobButtonId:
            if (column == kPipeColumn || PageName() == L"ﾀﾞｸﾄ作図")
                SendBarCommand(kRejobCommand);
            break;
        default:
            if (column) {
                if (const int button = PressRowOf(id)->paletteButton[*column]; button != 0)
                    tarvo::bar::PressPaletteButton(kColumnPalettes[*column], button);
            }
            break;
    }
    tarvo::bar::GiveBackFocus();
    return true;
}

void CTarvoDlgBar::OnRouteKindMenu()
{
    using namespace tarvo::bar::button_detail;
    using tarvo::PaletteKind;
    namespace kind = tarvo::bar::route_kind;
    tessal_Set_gbl_adoiDoubleClick(host::ObjectId{});

    host::TitledMenu menu;
    menu.AddItem(kind::kPipe, L"配管");
    menu.AddItem(kind::kDuct, L"ﾀﾞｸﾄ");
    menu.AddItem(kind::kWiring, L"配線");
    menu.AddItem(kind::kBoxRoute, L" 桝 ");
    menu.AddItem(kind::kConduitPipe, L"電管");
    menu.AddItem(kind::kCableRack, L"ＣＲ");
    menu.AddItem(kind::kConduit, L"電路");
    if (tarvo::ReadSetting(L"CUSTOM", L"CUSTOMNAME") !=
        tarvo::LoadText(tarvo::res::kOrmundCustomer))
        menu.AddItem(kind::kBusDuct, L"ＢＤ");

    const host::WindowHandle button = Control(tarvo::bar::kRouteKindMenuButtonId);
    const host::RectPx at = button.Exists() ? button.ScreenRect() : host::RectPx{};
    const int chosen = menu.Track({at.left, at.bottom}, PageWindow(),
                                  host::kTrackReturnCommand | host::kTrackRightButton);

    const wchar_t* command = nullptr;
    switch (chosen) {
        case kind::kPipe:
            OpenPipePaletteOnce();
            ShowPipePage(false);
            command = L"KX_VIEW_PIPE";
            break;
        case kind::kDuct:
            OpenDuctPaletteOnce(false);
            if (const host::WindowHandle duct = tarvo::PaletteWindow(PaletteKind::Duct);
                !duct.IsNull()) {
                ShowDuctPage(duct.Child(401).Text() == L"丸ダクト");
                ReloadDuctHatchingPatterns();
            }
            command = L"KX_VIEW_DUCT";
            break;
        case kind::kWiring:
            (void)tarvo::wiring::EnsureWiringPalette();
            ShowWiringPage();
            command = L"KX_VIEW_WIRING";
            break;
        case kind::kBoxRoute:
            (void)ShowBoxViewIfClosed();
            command = L"KX_VIEW_BOX";
            break;
        case kind::kConduitPipe:
            (void)ShowConduitViewOnce();
            ShowPipePage(true);
            command = L"KX_VIEW_WPIPE";
            break;
        case kind::kCableRack:
            (void)EnsureCRackView();
            ShowCableRackPage();
            command = L"KX_VIEW_CRACK";
            break;
        case kind::kConduit:
            (void)ShowDenroViewOnce();
            ShowConduitPage();
            command = L"KX_VIEW_DENRO";
            break;
        case kind::kBusDuct:
            OpenDuctPaletteOnce(true);
            ShowBusDuctPage();
            if (!tarvo::PaletteWindow(PaletteKind::Duct).IsNull())
                ReloadDuctHatchingPatterns();
            command = L"KX_VIEW_BUSDUCT";
            break;
        default:
            break;  // dismissed: no command
    }
    if (command != nullptr)
        SendBarCommand(command);
    tarvo::bar::GiveBackFocus();
}
