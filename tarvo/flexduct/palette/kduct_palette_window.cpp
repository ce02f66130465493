// The flexible-duct palette window: construction, the start state, the data exchange, keys that
// never close it and its message map.
#include "tarvo/flexduct/palette/kduct_palette_window.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/flexduct/flex_palette_fields.h"
#include "tarvo/flexduct/palette/kduct_palette_ids.h"
#include "tarvo/flexduct/palette/kduct_palette_rules.h"
#include "tarvo/flexduct/linked/flex_linked_update.h"

#include "tarvo/common/windows/bar_bitmaps.h"

#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/route/folder_lists.h"

#include "host/base/numbers.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/icon.h"
#include "host/ui/image_list.h"
#include "host/ui/label.h"
#include "host/ui/module_image_list.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog_template.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/tool_tip.h"
#include "host/ui/windows.h"

namespace {

namespace ids = tarvo::flexduct::palette_ids;
namespace ctl = tarvo::duct::controls;

constexpr host::MessageId kFlexComboSetItemHeight = 0x0153;  // wParam -1: the selection field
constexpr int kFlexListFieldHeight = 15;
constexpr int kFlexShapeIconSize = 32;

// The icon buttons and their images in the route button strip; the riser button takes the strip's
// stand-duct image.
constexpr std::pair<int, int> kFlexButtonIcons[] = {
    {ids::kDraw, 0},      {ids::kRiser, 1},      {ids::kDirection, 2},   {ids::kPlacePart, 3},
    {ids::kUp90, 4},      {ids::kUp45, 5},       {ids::kDown90, 6},      {ids::kDown45, 7},
    {ids::kLineToggle, 8}, {ids::kShapeChange, 9}, {ids::kRectHeight, 10}, {ids::kPartSize, 11}};
constexpr int kFlexIconPx = 16;

CKDuctPaletteWindow*& FlexWindowSlot()
{
    static CKDuctPaletteWindow* window = nullptr;  // main thread only; not owned
    return window;
}

// A list made when the window is created, at a pixel rectangle.
host::WindowHandle MakeFlexList(host::WindowHandle parent, int id, host::RectPx rect, bool visible)
{
    host::WindowSpec spec;
    spec.className = std::wstring(host::kComboBoxClass);
    spec.style = host::style::kChild | host::style::kTabStop | host::style::kVScroll |
                 host::style::kComboDropList | (visible ? host::style::kVisible : 0u);
    spec.rect = rect;
    spec.parent = parent;
    spec.id = id;
    return host::NewWindow(spec);
}

void FillFlexList(host::WindowHandle list, const host::StringList& items, int selection)
{
    ctl::Reset(list);
    for (const std::wstring& item : items)
        (void)ctl::Add(list, item);
    if (selection >= 0 && selection < static_cast<int>(items.size()))
        ctl::Select(list, selection);
}

void ReadFlexChoice(host::WindowHandle list, KDuctChoiceBox& box)
{
    if (list.IsNull())
        return;
    box.items.clear();
    for (int i = 0; i < ctl::Count(list); ++i)
        box.items.push_back(ctl::ItemText(list, i));
    box.selection = ctl::Selection(list);
}

// Both shape previews must exist, each as a drawing or a figure file, for the shape list to
// offer them.
host::StringList FlexShapePreviews()
{
    const std::wstring folder = tarvo::JoinPath(tarvo::SystemFolder(), L"ダクト形状\\");
    host::StringList names;
    for (const wchar_t* name : {L"Shape1", L"Shape3"}) {
        const std::wstring base = folder + name;
        if (!host::PathExists(base + L".dxf") && !host::PathExists(base + L".kxf"))
            return {};
        names.push_back(name);
    }
    return names;
}

// The engine asks the palette to take a changed FL list as the user's choice.
void FlexRelayPaletteCommand(CKDuctView& palette, int notification, int control)
{
    CKDuctPaletteWindow* window = tarvo::flexduct::FlexPaletteWindow();
    if (window == nullptr || static_cast<CKDuctView*>(window) != &palette)
        return;
    window->ShowRecord();
    (void)host::Send(window->Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(control),
                                      static_cast<unsigned>(notification)),
                     window->Item(control).AsLParam());
}

// The reference-line spacing of the window's edit field, for the window's own record only.
double WindowReferenceSpacing(const CKDuctView& palette)
{
    CKDuctPaletteWindow* window = tarvo::flexduct::FlexPaletteWindow();
    if (window == nullptr || static_cast<const CKDuctView*>(window) != &palette)
        return 0.0;
    return host::WtoF(window->Item(tarvo::flexduct::palette_ids::kSectionSpacing).Text());
}

}  // namespace

namespace tarvo::flexduct {

CKDuctPaletteWindow* FlexPaletteWindow()
{
    return FlexWindowSlot();
}

}  // namespace tarvo::flexduct

CKDuctPaletteWindow::CKDuctPaletteWindow(host::Window* parent)
    : host::Dialog(KDuctViewTemplate(), parent)
{
    m_strSizeD = L"100";
    m_strFL = L"0";
    m_strSizeW = L"400";
    m_strSizeH = L"100";
    m_strRadius = L"400";
    m_shapeName = L"Shape1";
}

CKDuctPaletteWindow::~CKDuctPaletteWindow()
{
    for (const host::IconHandle icon : m_buttonIcons)
        (void)host::DestroyIcon(icon);
    if (FlexWindowSlot() == this) {
        FlexWindowSlot() = nullptr;
        KDuctCore_SetPaletteCommandHandler(nullptr);
        KDuctCore_SetPaletteListLoaders({});
        KDuctCore_SetPaletteControlApplier(nullptr);
    }
    if (tarvo::duct::flex::KDuctPalette() == this)
        tarvo::duct::flex::SetKDuctPalette(nullptr);
}

bool CKDuctPaletteWindow::Ormund() const
{
    return tarvo::duct::DuctPaletteGlobals().ormundVariant;
}

bool CKDuctPaletteWindow::OnInit()
{
    using namespace tarvo;
    using namespace tarvo::flexduct;
    // Rows the template marks hidden start hidden.
    for (const host::DialogItem& item : Template().items)
        if (item.id != 0 && (item.style & host::style::kVisible) == 0)
            ctl::Show(Item(item.id), false);

    (void)MakeFlexList(Handle(), ids::kKindList, {5, 3, 105, 400}, true);
    (void)MakeFlexList(Handle(), ids::kNameList, {106, 3, 266, 400}, true);
    (void)MakeFlexList(Handle(), ids::kShapeList, {402, 3, 470, 400}, false);
    (void)host::Send(Item(ids::kKindList), kFlexComboSetItemHeight, static_cast<host::WParam>(-1),
                     kFlexListFieldHeight);
    (void)host::Send(Item(ids::kNameList), kFlexComboSetItemHeight, static_cast<host::WParam>(-1),
                     kFlexListFieldHeight);
    (void)host::Send(Item(ids::kShapeList), kFlexComboSetItemHeight, static_cast<host::WParam>(-1),
                     kFlexShapeIconSize + 6);
    FillFlexList(Item(ids::kShapeList), FlexShapePreviews(), 0);
    // The riser-connection pop-up's part list: a hidden child until 11015 shows it.
    (void)m_partList.CreateList(Handle(), ids::kPartList, {0, 0, 400, 60});
    m_partList.SetNotifyId(ids::kRiserConnect);
    SetButtonIcons();
    AddTips();
    m_shapeName = m_strShape = L"Shape1";
    m_shapeSelection = 0;

    // The line-type table, the stub flag and the reducer switches.
    const std::wstring system = SystemFolder();
    std::wstring lineTypes = JoinPath(system, L"KxHide.lin");
    if (!host::PathExists(lineTypes))
        lineTypes = JoinPath(system, L"Kxce.lin");
    ReadLineTypeTable(lineTypes, m_lineTypeNames, m_lineTypePatterns);
    KDuctCore_LoadWhiskerFlag();
    duct::DuctPaletteValues& values = duct::DuctPaletteGlobals();
    values.reducerOff = values.reducerOffFlex = BeginsWith(ReadOption(L"REDUCER"), L"OFF");

    m_sideAlignCounter = 0;
    m_branchVariantCounter = m_heightMode = 1;
    m_heightModeCaption = L"中";
    Item(ids::kRiserConnect).SetText(m_heightModeCaption);
    m_riserEnd = 0;

    const bool ormund = Ormund();
    FillFlexList(Item(ids::kDiameterList), StartDiameters(ormund), -1);
    FillFlexList(Item(ids::kRadiusList), StartRadii(), -1);
    FillFlexList(Item(ids::kFLList), StartLevels(), 0);
    FillFlexList(Item(ids::kWidthList), StartSideSizes(), -1);
    FillFlexList(Item(ids::kDepthList), StartSideSizes(), -1);
    FillFlexList(Item(ids::kRiserList), {L"無", L"有"}, 0);
    FillFlexList(Item(ids::kReferenceList), {L"上端", L"中心", L"下端"}, 2);
    FillFlexList(Item(ids::kSectionDirection), {L"↑", L"←", L"↓", L"→"}, 0);
    Item(ids::kSectionSpacing).SetText(L"500");
    m_strSizeD = ormund ? L"0" : L"150";
    m_strAlignment = L"下端";

    // The kinds of the route folder; the first is applied below through the normal path.
    host::StringList kinds;
    std::wstring firstKind;
    (void)RootComn_DivisionComboboxDataSetting(duct::flex::ReloadFlexRouteFolder().c_str(), kinds,
                                               firstKind);
    FillFlexList(Item(ids::kKindList), kinds, 0);
    m_strKind = m_strAppliedKind = kinds.empty() ? std::wstring() : kinds.front();

    ctl::SetCheck(Item(ids::kLineToggle), ReadOption(L"KDUCT_DEF_SINGLE") != L"ON");
    for (const int id : {ids::kUp90, ids::kDown90, ids::kUp45, ids::kDown45})
        ctl::Enable(Item(id), false);
    m_strRadius = L"400";
    SelectNumber(ids::kRadiusList, m_strRadius, m_strRadius);
    duct::flex::KDuctEngine().bendRadius = host::WtoI(m_strRadius.c_str());
    m_detailMultiplier = 1.0;
    ReadRecordFromControls();
    ApplyKind();

    ApplySystemMode();

    // The section row starts folded away.
    const host::RectPx frame = Handle().ClientRect();
    m_fullHeight = frame.bottom - frame.top;
    m_collapseDelta = -m_fullHeight;
    Fold(false);

    FlexWindowSlot() = this;
    KDuctCore_SetPaletteCommandHandler(&FlexRelayPaletteCommand);
    tarvo::flexduct::SetLinkedSpacingReader(&WindowReferenceSpacing);
    KDuctCore_SetPaletteListLoaders(ListLoaders());
    KDuctCore_SetPaletteControlApplier(&CKDuctPaletteWindow::ApplyControlChange);
    duct::flex::SetKDuctPalette(this);
    m_dragWindow = this;
    ReadRecordFromControls();
    return true;
}

void CKDuctPaletteWindow::RefreshKinds()
{
    // The kinds come from the palette's own route folder, as at its start; the first is applied
    // through the normal path.
    host::StringList kinds;
    std::wstring firstKind;
    (void)RootComn_DivisionComboboxDataSetting(
        tarvo::duct::flex::ReloadFlexRouteFolder().c_str(), kinds, firstKind);
    FillFlexList(Item(ids::kKindList), kinds, 0);
    (void)host::Send(Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(ids::kKindList),
                                      static_cast<unsigned>(host::notify::kComboSelChange)),
                     Item(ids::kKindList).AsLParam());
}

void CKDuctPaletteWindow::SetButtonIcons()
{
    if (m_buttonIcons.empty()) {
        tarvo::bar::RegisterBarBitmaps();
        host::ImageList strip;
        const int count = host::LoadModuleImageList(strip, host::ThisModule(),
                                                    tarvo::bar::kDuctRouteBitmap, kFlexIconPx,
                                                    host::Rgb{255, 255, 255});
        for (int index = 0; index < count; ++index)
            m_buttonIcons.push_back(strip.ExtractIcon(index));
    }
    for (const auto& [id, index] : kFlexButtonIcons) {
        const host::WindowHandle button = Item(id);
        if (static_cast<std::size_t>(index) < m_buttonIcons.size() && !button.IsNull())
            (void)host::Send(button, host::msg::kButtonSetImage, host::kImageIcon,
                             static_cast<host::LParam>(m_buttonIcons[static_cast<std::size_t>(index)]));
    }
}

void CKDuctPaletteWindow::ApplySystemMode()
{
    // The system mode fixes the height at 0: the FL list, the height pick and the section row's
    // switch are off.
    const bool systemMode = tarvo::Settings().keitouMode;
    for (const int id : {ids::kFLList, ids::kHeightPick, ids::kExpand})
        ctl::Enable(Item(id), !systemMode);
    if (systemMode) {
        m_strFL = L"0";
        SelectNumber(ids::kFLList, m_strFL, m_strFL);
    }
    ReadRecordFromControls();
}

void CKDuctPaletteWindow::OnAccept() {}

void CKDuctPaletteWindow::OnDismiss()
{
    KxComn_ShowWindow(Handle(), 0);
}

bool CKDuctPaletteWindow::PreTranslate(host::Message& m)
{
    // Enter and Escape reach the focused control as ordinary keys: they neither press a default
    // button nor close the palette.
    if (m_toolTip)
        m_toolTip->RelayEvent(m);
    constexpr host::WParam kEnter = 0x0D;
    constexpr host::WParam kEscape = 0x1B;
    if (m.id == host::msg::kKeyDown && (m.wParam == kEnter || m.wParam == kEscape))
        return host::DeliverAsOrdinaryKey(m);
    return host::Dialog::PreTranslate(m);
}

void CKDuctPaletteWindow::ExchangeData(host::DataExchange& exchange)
{
    struct FlexField {
        int id;
        std::wstring* member;
    };
    const FlexField fields[] = {{ids::kDiameterList, &m_strSizeD},
                                {ids::kFLList, &m_strFL},
                                {ids::kWidthList, &m_strSizeW},
                                {ids::kDepthList, &m_strSizeH},
                                {ids::kRadiusList, &m_strRadius}};
    for (const FlexField& field : fields) {
        const host::WindowHandle list = Item(field.id);
        if (list.IsNull())
            continue;
        if (exchange.Saving())
            *field.member = list.Text();
        else
            list.SetText(*field.member);
    }
}

void CKDuctPaletteWindow::ReadRecordFromControls()
{
    ReadFlexChoice(Item(ids::kKindList), m_category);
    ReadFlexChoice(Item(ids::kTypeList), m_type);
    ReadFlexChoice(Item(ids::kReferenceList), m_heightReference);
    ReadFlexChoice(Item(ids::kMaterialList), m_material);
    ReadFlexChoice(Item(ids::kRiserList), m_equipmentRiser);
    ReadFlexChoice(Item(ids::kSectionDirection), m_direction);
    ReadFlexChoice(Item(ids::kFLList), m_flList);
    ReadFlexChoice(Item(ids::kDiameterList), m_diameterList);
    m_useSelection = ctl::Selection(Item(ids::kNameList));
    m_lineToggle = ctl::IsChecked(Item(ids::kLineToggle));
    m_sectionLetter = ctl::SelectedText(Item(ids::kSectionDirection));
}

void CKDuctPaletteWindow::ShowRecord()
{
    FillFlexList(Item(ids::kFLList), m_flList.items, m_flList.selection);
    FillFlexList(Item(ids::kDiameterList), m_diameterList.items, m_diameterList.selection);
    (void)TransferData(false);
}

host::LResult CKDuctPaletteWindow::OnMessage(host::Message& m)
{
    if (host::LResult answer = 0; OnDragMessage(m, answer))
        return answer;
    switch (m.id) {
        case ids::kRefreshRouteStyle:
            RefreshRouteStyle();
            return 0;
        case ids::kKeepPalette:
            return 1;
        case ids::kKindRefresh:
            RefreshKinds();
            return 0;
        case host::msg::kCommand:
            OnCommandMessage(static_cast<int>(host::LowWord(m.wParam)),
                             static_cast<int>(host::HighWord(m.wParam)));
            break;
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}
