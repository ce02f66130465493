// The wiring options dialog and its runner for the main dialog bar.
#include "tarvo/wiring/wire_option_dialog.h"

#include "hostutil/palette_dialog.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/ui/foo_button.h"
#include "kxcomn/ui/icon_combo_box.h"
#include "tarvo/common/windows/option_dialog_registry.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/wiring/wiring_cast_in.h"
#include "tarvo/wiring/wiring_part_icons.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/icon.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace option_ids = tarvo::wiring::wire_option;
namespace palette_ids = tarvo::wiring::view_ids;
namespace ctl = tarvo::duct::controls;

// Edge length in pixels of the square part pictures in the end-part list; the height of its
// selection field is derived from it, 32 + 6 = 38.
constexpr int kWireOptionIconPx = 32;
// The end-part list on the bottom row, between the keep-line-type switch and OK (dialog units:
// where the hidden end-symbol switch would be), and the height of its dropped list in pixels.
constexpr host::RectPx kWireOptionEndPartDlu{35, 70, 95, 84};
constexpr int kWireOptionEndPartDropPx = 370;
constexpr wchar_t kWireOptionEndParts[] = L"経路\\配線端部\\";

// The buttons that end the dialog with their own codes.
struct WireOptionAction {
    // The button whose click is looked up in the table, and below it the code that RunModal then
    // returns for it.
    int control;
    int result;
};
// The cast-in button's 107 is left out on purpose: its click has to be split into main part and
// drop-down part first, which OnMessage does before it walks this table.
constexpr WireOptionAction kWireOptionActions[] = {
    {option_ids::kStandardWiring, 101},  {option_ids::kArcWiring, 102},
    {option_ids::kBranchDirection, 103}, {option_ids::kReplace, 104},
    {option_ids::kRadiusEdit, 105},      {option_ids::kEndMarks, 106},
    {option_ids::kCastInRiser, 108}};

// Gives 0 or 1, the form in which the switches travel to the bar. The null test comes before Item
// is called, so a dialog without a palette starts with every switch off.
int PaletteCheck(const CWiringView* palette, int id)
{
    return palette != nullptr && ctl::IsChecked(palette->Item(id)) ? 1 : 0;
}

}  // namespace

namespace tarvo::wiring {

// Several controls share one place, for example kBranchDirection and kStandardWiring at {10, 14,
// 90, 28}. The visible style, set at the end, decides which of them the user sees, so a control
// made visible here needs its partner taken off the list.
host::DialogTemplate WireOptionTemplate()
{
    using namespace host::style;
    using namespace wire_option;
    const unsigned push = kTabStop;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"ｵﾌﾟｼｮﾝ";
    t.fontFace = L"MS Shell Dlg";
    t.fontPt = 8;
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 185, 90};
    t.items = {
        {kBranchDirection, L"Button", L"R分岐の方向変更", {10, 14, 90, 28}, push},
        {kReplace, L"Button", L"配線一括置換", {95, 14, 175, 28}, push},
        {kRadiusEdit, L"Button", L"R個別編集", {10, 31, 90, 45}, push},
        {kEndMarks, L"Button", L"配線端部記号記入", {95, 31, 175, 45}, push},
        {kCastIn, L"Button", L"打込配管", {10, 48, 60, 62}, push},
        {kEqualConnect, L"Button", L"均等接続", {63, 50, 108, 60}, kButtonAutoCheckBox | kTabStop},
        {kEqualWidth, L"Edit", L"", {110, 49, 138, 61}, kBorder | kTabStop},
        {kKeepLineType, L"Button", L"固", {10, 70, 30, 80}, kButtonAutoCheckBox | kTabStop},
        {host::kIdOk, L"Button", L"OK", {125, 70, 175, 84}, kButtonDefaultPush | kTabStop},
        {kStandardWiring, L"Button", L"定型配線", {10, 14, 90, 28}, push},
        {kArcWiring, L"Button", L"円弧配線", {95, 14, 175, 28}, push},
        {kCastInRiser, L"Button", L"打込立上下", {10, 48, 60, 62}, push},
        {kEndMark, L"Button", L"端部記号の有無", {35, 70, 120, 80}, kButtonAutoCheckBox},
        {kPopupPaths, L"ComboBox", L"", {10, 70, 60, 120}, kComboDropDown},
        {kCastInLabel, L"Static", L"打込配管：", {10, 70, 50, 80}},
        {kUnused, L"ComboBox", L"", {10, 70, 60, 120}, kComboDropDown},
        {host::kIdCancel, L"Button", L"キャンセル", {125, 70, 175, 84}, push},
        // The frame last: lowest in the order, so that the controls inside stay above it.
        {kFrame, L"Button", L"配線ｵﾌﾟｼｮﾝ", {5, 3, 180, 66}, kButtonGroupBox},
    };
    // Shown: the frame, the four command buttons, the cast-in button, the equal connection and
    // its width, keep line type and OK.
    for (host::DialogItem& item : t.items) {
        // A control missing from this test is still created, and OnInit hides it. Its state can be
        // set and read all the same, which the end-symbol switch relies on.
        const bool shown = item.id == kBranchDirection || item.id == kReplace ||
                           item.id == kRadiusEdit || item.id == kEndMarks || item.id == kCastIn ||
                           item.id == kEqualConnect || item.id == kEqualWidth ||
                           item.id == kKeepLineType || item.id == host::kIdOk || item.id == kFrame;
        if (shown)
            item.style |= kVisible;
    }
    return t;
}

void InstallWireOptionDialog()
{
    // The values are copied out whatever the result is. After a command code or Cancel the members
    // still hold what OnInit read from the palette, because the controls are read again just in
    // OnAccept.
    bar::RegisterOptionDialog<bar::WireOptionValues>([](int, bar::WireOptionValues& values) {
        // Without a palette the dialog opens with its defaults; the bar then has nowhere to
        // write them.
        CWireOption dialog(WiringPalette(), &host::MainFrame());
        const int result = dialog.RunModal();
        values.check289 = dialog.m_nEndMark;
        values.check339 = dialog.m_nEqualConnect;
        values.text269 = dialog.m_strEqualWidth;
        values.combo287 = dialog.m_nEndPart;
        values.check999 = dialog.m_nKeepLineType;
        return result;
    });
}

}  // namespace tarvo::wiring

CWireOption::CWireOption(CWiringView* palette, host::Window* parent)
    : host::Dialog(tarvo::wiring::WireOptionTemplate(), parent), m_palette(palette)
{
}

CWireOption::~CWireOption()
{
    // The controls go before the icons, since the end-part list draws with them. Left to the
    // members' own destruction, the list would outlive its pictures, because this body runs first.
    // The icons are plain handles owned by the dialog, so the vector would not free them.
    m_partList.reset();
    m_cmbEndPart.reset();
    m_btnConduit.reset();
    for (const std::uintptr_t icon : m_endPartIcons)
        (void)host::DestroyIcon(icon);
}

bool CWireOption::OnInit()
{
    // Hides what the template did not mark visible; entries without a positive id are passed over.
    for (const host::DialogItem& item : Template().items)
        if (item.id > 0 && (item.style & host::style::kVisible) == 0)
            ctl::Show(Item(item.id), false);
    (void)host::Dialog::OnInit();
    m_btnConduit = std::make_unique<CFooButton>();
    // When binding fails the pointer goes back to null, and that is the sign the other methods
    // test: no picture is drawn, and a click on the button then counts as its main part and ends
    // the dialog with 107.
    if (m_btnConduit->Bind(Item(option_ids::kCastIn))) {
        m_btnConduit->setTextStyle(CFooButton::TextNone);
        m_btnConduit->setFocusStyle(CFooButton::FocusNone);
        m_btnConduit->setType(CFooButton::BtnSplit);
    } else {
        m_btnConduit.reset();
    }
    // The cast-in parts' pop-up list: a hidden child until the drop-down part shows it.
    m_partList = std::make_unique<CMyListCtrl>();
    (void)m_partList->CreateList(Handle(), option_ids::kPartList, {0, 0, 330, 200});
    // A starting id. TakeChosenCastIn accepts choices that come under kCastIn, so OpenCastInParts
    // has to set that id before it shows the list.
    m_partList->SetNotifyId(palette_ids::kRiser);

    // The end-symbol switch is hidden, yet it is filled here and read back by OnAccept, so the
    // palette's setting passes through OK unchanged instead of being reset to 0.
    m_nEndMark = PaletteCheck(m_palette, palette_ids::kEndMarkCheck);
    ctl::SetCheck(Item(option_ids::kEndMark), m_nEndMark != 0);
    if (m_palette != nullptr)
        for (const std::wstring& path : m_palette->PopupPaths())
            (void)ctl::Add(Item(option_ids::kPopupPaths), path);
    // The switch and its width are kept in both the members and the controls: the members serve
    // the bar when the dialog ends by a command, the controls serve OnAccept.
    m_nEqualConnect = PaletteCheck(m_palette, palette_ids::kEqualConnect);
    ctl::SetCheck(Item(option_ids::kEqualConnect), m_nEqualConnect != 0);
    m_strEqualWidth = m_palette != nullptr ? m_palette->Item(palette_ids::kEqualWidth).Text() : L"";
    Item(option_ids::kEqualWidth).SetText(m_strEqualWidth);

    m_cmbEndPart = std::make_unique<CIconComboBox>();
    // Laid out in dialog units like the template's controls, so it stays inside the client area
    // whatever the font measures.
    host::RectPx endPart =
        host::DialogUnitsToPixels(kWireOptionEndPartDlu, host::DialogBaseUnits(Template()));
    // The height given to a drop-down list includes its dropped part, so the converted bottom edge
    // is replaced by top + 370 pixels; with top at 140 the bottom becomes 510. Left, top and right
    // keep their converted values.
    endPart.bottom = endPart.top + kWireOptionEndPartDropPx;
    if (m_cmbEndPart->Create(host::style::kChild | host::style::kVisible | host::style::kVScroll |
                                 host::style::kComboDropList | host::style::kTabStop,
                             endPart, Handle(), option_ids::kEndPart,
                             {kWireOptionIconPx, kWireOptionIconPx})) {
        (void)tarvo::wiring::FillPartIconCombo(*m_cmbEndPart, kWireOptionEndParts, m_endPartFiles,
                                               m_endPartIcons);
        (void)host::Send(m_cmbEndPart->Handle(), palette_ids::kComboSetItemHeight,
                         palette_ids::kSelectionField, kWireOptionIconPx + 6);
        // The palette's choice is carried over as an index and not as a path, so both lists must
        // hold the same parts in the same order. -1 stands for no choice.
        const int chosen =
            m_palette != nullptr ? ctl::Selection(m_palette->Item(palette_ids::kEndPart)) : -1;
        (void)m_cmbEndPart->SelectIcon(chosen);
    }
    // Read back from the control instead of copied from chosen, so that the member says what the
    // list really shows.
    m_nEndPart = ctl::Selection(Item(option_ids::kEndPart));

    // The template marks the button visible, so it has to be hidden here when there is no conduit
    // table to show or to choose from.
    const std::optional<std::wstring> table = tarvo::wiring::CastInConduitTable();
    ctl::Show(Item(option_ids::kCastIn), table.has_value());
    if (table && m_btnConduit)
        tarvo::wiring::ShowCastInPicture(*m_btnConduit, Handle(), *table);
    m_nKeepLineType = PaletteCheck(m_palette, palette_ids::kKeepLineType);
    ctl::SetCheck(Item(option_ids::kKeepLineType), m_nKeepLineType != 0);
    return true;
}

void CWireOption::OnAccept()
{
    // The members are the dialog's output and are read after it has closed, so they must all be
    // filled before End.
    m_nEndMark = ctl::IsChecked(Item(option_ids::kEndMark)) ? 1 : 0;
    m_nEqualConnect = ctl::IsChecked(Item(option_ids::kEqualConnect)) ? 1 : 0;
    m_strEqualWidth = Item(option_ids::kEqualWidth).Text();
    m_nEndPart = ctl::Selection(Item(option_ids::kEndPart));
    m_nKeepLineType = ctl::IsChecked(Item(option_ids::kKeepLineType)) ? 1 : 0;
    End(host::kIdOk);
}

bool CWireOption::OpenCastInParts()
{
    // The current table decides which folder is offered, so without one there is nothing to open.
    const std::optional<std::wstring> table = tarvo::wiring::CastInConduitTable();
    if (!table || !m_partList)
        return false;
    // The file name is dropped: the list shows the drawings in the folder where the current table
    // lies.
    const host::PathParts parts = host::SplitPath(*table);
    m_partList->SetNotifyId(option_ids::kCastIn);
    // Leaving here changes neither the paths nor the roll-up state. The roll-up is therefore
    // switched off further down, when it is certain that the list will be shown.
    if (!tarvo::wiring::FillPartIconList(*m_partList, parts.drive + parts.folder, false))
        return false;
    // The list reports a choice as an index, so its paths are kept to turn that index back into a
    // drawing.
    m_popupPaths = m_partList->Paths();
    if (CPaletteDialog* set =
            m_palette != nullptr ? CPaletteDialog::HostOf(m_palette->Handle()) : nullptr) {
        // Saved as 0 or 1, because -1 means that nothing is saved. The roll-up then stays off
        // until the list reports that it has closed.
        m_nAutoRollup = set->GetAutoRollup() ? 1 : 0;
        set->SetAutoRollup(false);
    }
    (void)m_partList->ShowPopup(Item(option_ids::kCastIn));
    return true;
}

void CWireOption::TakeChosenCastIn(int owner, int index)
{
    // Choices under another owner id and indexes outside the kept paths are dropped; with three
    // paths, 0 to 2 pass and 3 does not.
    if (owner != option_ids::kCastIn || index < 0 || index >= static_cast<int>(m_popupPaths.size()))
        return;
    // The list holds drawings, but what is stored is the attribute file that belongs to the chosen
    // drawing.
    const std::wstring table =
        kxcomn::PartDrawingNamesOf(m_popupPaths[static_cast<std::size_t>(index)]).attributeFile;
    // A path that would not read back as one line (or lies outside the parts folder) is not
    // stored.
    if (!tarvo::wiring::StoreCastInConduitTable(table))
        return;
    if (m_btnConduit)
        tarvo::wiring::ShowCastInPicture(*m_btnConduit, Handle(), table);
    Item(option_ids::kCastIn).Invalidate();
    // The option counts as on when its text contains ON in upper or lower case. The palette's copy
    // is read back from the store, so it holds the stored form and is empty when there is none.
    if (m_palette != nullptr && host::FindCaseless(tarvo::ReadOption(L"QMTOOL"), L"ON") >= 0)
        m_palette->m_strConduitCsv = tarvo::wiring::CastInConduitTable().value_or(L"");
}

void CWireOption::RestoreCastInRollup()
{
    CPaletteDialog* set =
        m_palette != nullptr ? CPaletteDialog::HostOf(m_palette->Handle()) : nullptr;
    // Acts when a state was saved and the palette differs from it; without a palette, or with -1,
    // nothing is set.
    if (set != nullptr && m_nAutoRollup >= 0 && set->GetAutoRollup() != (m_nAutoRollup != 0))
        set->SetAutoRollup(m_nAutoRollup != 0);
    // Forgotten in every case, so a second closing message cannot bring back an old state.
    m_nAutoRollup = -1;
}

host::LResult CWireOption::OnMessage(host::Message& m)
{
    switch (m.id) {
        // The high word carries the owner id and the low word the index. The paths outlive the
        // closing of the list, so this message and kPartListClosed may come in either order.
        case palette_ids::kPartChosen:
            TakeChosenCastIn(static_cast<int>(host::HighWord(m.wParam)),
                             static_cast<int>(host::LowWord(m.wParam)));
            return 0;
        case palette_ids::kPartListClosed:
            RestoreCastInRollup();
            return 0;
        case host::msg::kCommand: {
            const int id = static_cast<int>(host::LowWord(m.wParam));
            // Other notifications, such as those of the edit box and the lists, go on to the base
            // class.
            if (static_cast<int>(host::HighWord(m.wParam)) != host::notify::kButtonClicked)
                break;
            if (id == option_ids::kCastIn) {
                // The flag tells the drop-down part from the main part. It is cleared before the
                // list opens, or the next click on the main part would open the list again instead
                // of ending with 107.
                if (m_btnConduit && m_btnConduit->isMultiClicked()) {
                    m_btnConduit->clearMultiClick();
                    (void)OpenCastInParts();
                } else {
                    End(107);
                }
                return 0;
            }
            // For example, kReplace ends the dialog with 104. OK and Cancel are not in the table
            // and reach the base class.
            for (const WireOptionAction& action : kWireOptionActions)
                if (action.control == id) {
                    End(action.result);
                    return 0;
                }
            break;
        }
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}
