// The pipe palette's window: its construction defaults, the lists made when the window is
// created, and the keys and close requests that must never close it.
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/ui/icon_combo_box.h"
#include "kxcomn/ui/j_combo_box.h"
#include "tarvo/common/files/pipe_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/bend_radius_list.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/pipe/palette/pipe_view_template.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog_template.h"
#include "host/ui/icon.h"
#include "host/ui/list_view.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/tool_tip.h"
#include "host/ui/windows.h"

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// Builds a palette that is hidden, not destroyed, when dismissed. The constructor only reads
// settings and the drawing scale into members; the controls wait for OnCreate, since they need the
// window's handle as their parent. Members holding column lists stay null when a list could not be
// made, so code that uses them tests them first. Later, ExchangeData moves the size and height
// text and repairs the radius, while PreTranslate sees messages ahead of the dialog's own
// handling.
constexpr host::MessageId kComboSetItemHeight = 0x0153;
constexpr host::WParam kSelectionField = static_cast<host::WParam>(-1);
constexpr int kListRowPx = 15;
constexpr int kDefaultRadiusRow = 2;
constexpr unsigned kListViewAutoArrange = 0x100;
constexpr unsigned kListViewExTrackSelect = 0x8;
constexpr unsigned kListViewExOneClickActivate = 0x40;
constexpr host::MessageId kListViewSetHoverTime = 0x1047;
constexpr host::WParam kKeyEnter = 0x0D;
constexpr host::WParam kKeyEscape = 0x1B;

// Child, visible and tab stop styles are added to whatever the caller passes, so a control that
// must start hidden has to be hidden afterwards with ctl::Show.
host::WindowHandle MakeControl(host::WindowHandle parent, std::wstring_view className,
                               const std::wstring& text, unsigned style, host::RectPx rect, int id)
{
    host::WindowSpec spec;
    spec.className = std::wstring(className);
    spec.text = text;
    spec.style = host::style::kChild | host::style::kVisible | host::style::kTabStop | style;
    spec.rect = rect;
    spec.parent = parent;
    spec.id = id;
    return host::NewWindow(spec);
}

// A column combo box of the palette; null when its window cannot be made.
std::unique_ptr<CJComboBox> MakeColumnList(host::WindowHandle parent, int id, host::RectPx rect,
                                           int columns, int shownColumn, bool editable)
{
    // The drop-down kind accepts typed text, while the drop-list kind only lets a row be picked.
    const unsigned kind = editable ? host::style::kComboDropDown : host::style::kComboDropList;
    const host::WindowHandle window =
        MakeControl(parent, host::kComboBoxClass, L"",
                    kind | host::style::kVScroll | host::style::kComboOwnerDrawFixed |
                        host::style::kComboHasStrings,
                    rect, id);
    auto list = std::make_unique<CJComboBox>();
    // The null test comes first, so Bind is not tried without a window. Returning here also
    // destroys the unbound list object.
    if (window.IsNull() || !list->Bind(window))
        return nullptr;
    // shownColumn counts from 0: the use list has 2 columns and shows column 1, its second. The
    // message below sets the height of the closed field only, not of the dropped rows.
    list->FormatList(columns, 0, 0, 0, shownColumn);
    (void)host::Send(window, kComboSetItemHeight, kSelectionField, kListRowPx);
    return list;
}


}  // namespace

CPipeView::CPipeView(host::Window* parent) : host::Dialog(tarvo::pipe::PipeViewTemplate(), parent)
{
    using namespace tarvo;
    // The boss flag: ",ON" in the environment's setting, replaced by ROUTE/BOSS when that exists.
    std::wstring boss = ReadKey(ConfigFile(), L"環境設定", L"ボス直付").value_or(L"");
    if (boss.empty())
        boss = ReadOption(L"直付");
    // ROUTE/BOSS counts only when one of the two lookups above gave text. With "1,ON" the flag
    // starts true and a ROUTE/BOSS of "OFF" turns it false; with both lookups empty it stays false
    // whatever ROUTE/BOSS says.
    m_bBoss = Contains(boss, L",ON");
    if (!boss.empty())
        if (const auto routeBoss = ReadKey(ConfigFile(), L"ROUTE", L"BOSS"))
            m_bBoss = BeginsWith(*routeBoss, L"ON");
    m_nFaceAlignment = ReadOption(L"配管面合わせ") == L"ON" ? 2 : 0;
    m_dDrawingScale = KxceComn_GetDrawingScale(host::WorkingDatabase());
    m_strWaterOption = ReadOption(L"FLUX_WARDEN");
    // Without the key the member keeps its initial value.
    if (const auto corner = ReadKey(ConfigFile(), L"ROUTE", L"CORNER"))
        m_nCornerKind = host::WtoI(*corner);
}

CPipeView::~CPipeView()
{
    // The handles are held as plain integers, which release nothing by themselves, so each icon is
    // destroyed explicitly.
    for (const std::uintptr_t icon : m_buttonIcons)
        (void)host::DestroyIcon(icon);
    for (const std::uintptr_t icon : m_shapeIcons)
        (void)host::DestroyIcon(icon);
}

host::LResult CPipeView::OnCreate(host::Message& m)
{
    // The default handling runs before any control is made; its -1 is passed on, which makes
    // window creation fail.
    if (Default(m) == -1)
        return -1;
    using namespace tarvo;
    m_toolTip = std::make_unique<host::ToolTip>();
    (void)m_toolTip->Create(Handle());

    // The result of the read is ignored: if no systems arrive, the classification list is simply
    // left without rows.
    host::StringList systems;
    (void)KxPrj_ReadPipeSystems(CurrentProjectName().c_str(), systems, m_strKind.c_str());

    m_classificationList = MakeColumnList(Handle(), ids::kClassificationList,
                                          pipe::kClassificationListPx, 1, 0, false);
    m_useList = MakeColumnList(Handle(), ids::kUseList, pipe::kUseListPx, 2, 1, false);
    // Rectangles in dialog units are scaled by these base units; the classification, use and
    // storey lists pass pixels directly.
    const host::SizePx base = host::DialogBaseUnits(Template());
    m_shapeList = std::make_unique<CIconComboBox>();
    (void)m_shapeList->Create(host::style::kChild | host::style::kVisible | host::style::kTabStop |
                                  host::style::kComboDropList | host::style::kVScroll,
                              host::DialogUnitsToPixels(pipe::kShapeListDlu, base), Handle(),
                              ids::kShapeList, {ids::kShapeIconPx, ids::kShapeIconPx});
    (void)FillShapeList(*m_shapeList);
    (void)m_shapeList->SetSelection(0);
    if (m_classificationList) {
        for (const std::wstring& system : systems)
            (void)m_classificationList->AddItem(system, 0);
        (void)m_classificationList->SetCurSel(0);
    }

    m_popupList = std::make_unique<host::ListView>();
    host::WindowSpec popup;
    popup.className = std::wstring(host::kListViewClass);
    // Neither the visible nor the tab stop style is given, so this list starts hidden. MakeControl
    // would add both.
    popup.style = host::style::kChild | host::style::kListViewIcon | kListViewAutoArrange |
                  host::style::kListViewSingleSel | host::style::kListViewShowSelAlways;
    popup.rect = {0, 0, 400, 60};
    popup.parent = Handle();
    popup.id = ids::kPopupList;
    // A zero mask in the first message applies all the styles given. One click then activates an
    // item, and the hover time of 1 millisecond makes hovering select almost at once.
    if (m_popupList->Create(popup)) {
        (void)host::Send(m_popupList->Handle(), host::msg::kListViewSetExtendedStyle, 0,
                         kListViewExOneClickActivate | kListViewExTrackSelect);
        (void)host::Send(m_popupList->Handle(), kListViewSetHoverTime, 0, 1);
    }
    m_strInsulation.clear();
    // Where the riser connection button stands; only the variant layout shows it, and the
    // storey list below.
    ctl::Show(MakeControl(Handle(), host::kButtonClass, L"保温材5mm", host::style::kButtonPush,
                          host::DialogUnitsToPixels(pipe::kInsulationButtonDlu, base),
                          ids::kInsulationButton),
              false);
    (void)MakeControl(Handle(), host::kButtonClass, L"R", host::style::kButtonAutoCheckBox,
                      host::DialogUnitsToPixels(pipe::kRCheckDlu, base), ids::kRDrawingCheck);

    m_storeyList = MakeColumnList(Handle(), ids::kStoreyList, {8, 3, 96, 200}, 1, 0, false);
    if (m_storeyList) {
        // MakeColumnList creates visible windows, so the list is hidden here, after creation.
        ctl::Show(m_storeyList->Handle(), false);
        (void)m_storeyList->AddItem(L"1F", 0);
        (void)m_storeyList->AddItem(L"2F", 0);
        (void)m_storeyList->SetCurSel(0);
    }
    m_radiusList =
        MakeColumnList(Handle(), ids::kRadiusList,
                       host::DialogUnitsToPixels(pipe::kRadiusListDlu, base), 1, 0, true);
    if (m_radiusList) {
        // This list is editable, so the text may be none of these rows; ExchangeData deals with
        // unusable entries.
        for (const std::wstring& value : tarvo::SystemBendRadii(false))
            (void)m_radiusList->AddItem(value, 0);
        (void)m_radiusList->SetCurSel(kDefaultRadiusRow);
    }
    m_strVariant = L"Nordane";
    (void)MakeControl(Handle(), host::kButtonClass, L"実寸", host::style::kButtonAutoCheckBox,
                      host::DialogUnitsToPixels(pipe::kRealSizeCheckDlu, base),
                      ids::kRealSizeCheck);
    // Creation succeeds even when single controls could not be made.
    return 0;
}

void CPipeView::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(ids::kSizeList, m_strSize);
    exchange.Text(ids::kHeightList, m_strHeight);
    // The check runs only while saving, so filling the controls never changes the radius. Text
    // such as "abc" or "-5" converts to 0 or less and brings back row 2, the third; "100" stays.
    if (exchange.Saving() && m_radiusList &&
        host::WtoF(ctl::SelectedText(m_radiusList->Handle())) <= 0.0)
        (void)m_radiusList->SetCurSel(kDefaultRadiusRow);
}

void CPipeView::OnAccept() {}

void CPipeView::OnDismiss()
{
    // The window is only hidden, so its controls keep their contents for the next showing.
    KxComn_ShowWindow(Handle(), 0);
}

bool CPipeView::PreTranslate(host::Message& m)
{
    // The tool tip gets the message first, because the key branch below returns early.
    if (m_toolTip && m_toolTip->Handle().Exists())
        m_toolTip->RelayEvent(m);
    // Enter and Escape must be caught before the base class, where dialog handling would turn them
    // into accept and cancel.
    if (m.id == host::msg::kKeyDown && (m.wParam == kKeyEnter || m.wParam == kKeyEscape))
        return host::DeliverAsOrdinaryKey(m);
    return host::Dialog::PreTranslate(m);
}

bool CPipeView::HasControl(int id) const
{
    // This tells whether the control exists, not whether it shows: the hidden storey list counts.
    return !Item(id).IsNull();
}
