/*
 * Runs the P&ID palette: its messages come in through OnMessage, which sends control notifications
 * to OnCommandFrom, and that picks the action by notification code and control id. For the lists,
 * the control's state is first taken into m_lists, the equipment query functions recompute it from
 * PidState's rows, and ShowLists writes it all back. The drawing buttons cancel the running
 * command before sending their own to the host. The route button also holds a document lock, which
 * the callbacks of the PLINE watch give back.
 */
#include "AddIn/KXPid/palette/pid_dialog.h"

#include "AddIn/KXPid/equipment/equipment_sheet.h"
#include "AddIn/KXPid/palette/pid_icons.h"
#include "ductform/geom/kernel.h"
#include "hostutil/command_state.h"
#include "hostutil/commands.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/current_properties.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/editor/command_line_window.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxpid {

namespace {

namespace ids = dialog_ids;

constexpr wchar_t kEscapeChar = 0x1B;
constexpr wchar_t kRouteLayer[] = L"_kx_l";
constexpr wchar_t kNoWorkbook[] = L"Excelﾌｧｲﾙ未定義";

// The old entries are dropped first, so a refill never adds to them. A selection of -1 leaves the
// combo box with nothing selected.
void FillList(host::WindowHandle combo, const ChoiceList& list)
{
    (void)host::Send(combo, host::msg::kComboResetContent);
    for (const std::wstring& entry : list.entries)
        (void)host::Send(combo, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(entry.c_str()));
    (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(list.selection));
}

// Gives -1 when nothing is selected, the same mark that ChoiceList uses.
int SelectionOf(host::WindowHandle combo)
{
    return static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel));
}

// The file name after the path's last backslash.
std::wstring FileNameOf(const std::wstring& path)
{
    const std::size_t slash = path.rfind(L'\\');
    // "C:\data\list.xls" gives "list.xls"; a path without a backslash comes back whole.
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// Types Esc on the host's text command line and cancels what runs.
void CancelRunning(bool withEscape)
{
    // Esc is posted, not sent: it waits in the queue, and this function does not wait for it to be
    // handled.
    if (withEscape)
        (void)host::Post(host::CommandLineWindow(host::CommandLineKind::Text), host::msg::kChar,
                         static_cast<host::WParam>(kEscapeChar), 0);
    (void)ApiComn_sendCommand(L"CANCELCMD", false, false, false);
}

// The drawing the route button locked, unlocked when the watched PLINE ends in any way.
host::Document*& RouteLockedDocument()
{
    static host::Document* locked = nullptr;  // main thread only
    return locked;
}

// Serves as the callback for each way PLINE can end, and StartRoute calls it before a new watch.
// Clearing the pointer makes a repeated call harmless, since the document is unlocked once per
// recorded lock.
void EndRouteWatch()
{
    ApiComn_CommandStateEnd();
    if (host::Document*& doc = RouteLockedDocument(); doc != nullptr) {
        (void)host::DocumentManager::Get().Unlock(*doc);
        doc = nullptr;
    }
}

}  // namespace

CPidDialog::CPidDialog() : host::Dialog(PidDialogTemplate(), nullptr) {}

// The buttons only display the icons; the dialog owns them and frees them here.
CPidDialog::~CPidDialog()
{
    for (host::IconHandle icon : m_icons)
        (void)host::DestroyIcon(icon);
}

void CPidDialog::ShowIcons()
{
    const std::pair<int, PidIcon> buttons[] = {{ids::kRoute, PidIcon::Route},
                                               {ids::kLineSymbol, PidIcon::LineSymbol},
                                               {ids::kPlaceSymbol, PidIcon::PointSymbol},
                                               {ids::kRotateLeft, PidIcon::TurnLeft},
                                               {ids::kRotateRight, PidIcon::TurnRight}};
    for (const auto& [id, kind] : buttons) {
        // A picture that cannot be made leaves its button with its text, working as before.
        const host::IconHandle icon = MakePidIcon(kind);
        if (icon == host::kNoIcon)
            continue;
        // Recorded before the button gets it, so the destructor can free it.
        m_icons.push_back(icon);
        (void)Item(id).ModifyStyle(0, host::style::kButtonIcon);
        (void)host::Send(Item(id), host::msg::kButtonSetImage, 0, static_cast<host::LParam>(icon));
    }
}

bool CPidDialog::OnInit()
{
    (void)host::Dialog::OnInit();
    ShowIcons();
    const PidState& state = PidState::Get();
    const PidDefinition& definition = state.definition;
    // The first caption decides for all three: when it is empty the template's captions stay,
    // otherwise the second and third are set too, even to empty text.
    if (!definition.key1Caption.empty()) {
        (void)Item(ids::kKey1Caption).SetText(definition.key1Caption);
        (void)Item(ids::kKey2Caption).SetText(definition.key2Caption);
        (void)Item(ids::kKey3Caption).SetText(definition.key3Caption);
    }
    // Without a tooltip window the palette works on, just without tips. Each tool is identified by
    // its button's window handle, not by a rectangle, so the tip follows the button.
    if (m_toolTip.Create(Handle())) {
        const std::pair<int, const wchar_t*> tips[] = {
            {ids::kRoute, L"経路作図"},        {ids::kLineSymbol, L"機器指定"},
            {ids::kPlaceSymbol, L"機器配置"},  {ids::kRotateLeft, L"左90°回転"},
            {ids::kRotateRight, L"右90°回転"}, {ids::kLoad, kNoWorkbook}};
        for (const auto& [id, text] : tips)
            (void)m_toolTip.AddTool({.flags = host::kToolIdIsWindow,
                                     .window = Handle(),
                                     .id = Item(id).Value(),
                                     .text = text});
        // Replaces the "no workbook" text just registered if a workbook path is already known.
        SetLoadTip();
    }
    const host::WindowHandle kinds = Item(ids::kKind);
    for (const std::wstring& kind : definition.kinds)
        (void)host::Send(kinds, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(kind.c_str()));
    (void)host::Send(kinds, host::msg::kComboSetCurSel, 0);
    // Does nothing when no equipment has been loaded yet, leaving the lists empty until Load
    // succeeds.
    RefreshLists();
    (void)Item(ids::kAngle).SetText(host::Format(L"%.15g", m_dAngle));
    return true;
}

void CPidDialog::SetLoadTip()
{
    // The window and id given here must match those registered in OnInit, or the tip would not be
    // found.
    const std::wstring& path = PidState::Get().excelPath;
    m_toolTip.UpdateTipText(Handle(), Item(ids::kLoad).Value(),
                            path.empty() ? std::wstring(kNoWorkbook) : FileNameOf(path));
}

void CPidDialog::RefreshLists()
{
    const auto& rows = PidState::Get().equipmentRows;
    if (rows.empty())
        return;
    // The namespace is needed: inside the class the plain name means this method, which hides the
    // free function.
    kxpid::RefreshLists(rows, m_lists);
    ShowLists();
}

void CPidDialog::ShowLists()
{
    FillList(Item(ids::kKey1), m_lists.key1);
    FillList(Item(ids::kKey2), m_lists.key2);
    FillList(Item(ids::kKey3), m_lists.key3);
    // Filling the number list also changes the text of its box, so the text is set after it; typed
    // text that is no entry of the list would otherwise be lost.
    FillList(Item(ids::kEquipNo), m_lists.numbers);
    (void)Item(ids::kEquipNo).SetText(m_lists.numberText);
}

// Copies the box into m_lists before the lists are worked on, because ShowLists later writes
// numberText back over it.
void CPidDialog::TakeNumberText()
{
    m_lists.numberText = Item(ids::kEquipNo).Text();
}

// Only spaces around the number are ignored. On anything that is not a number the user is warned
// and m_dAngle keeps its last value.
bool CPidDialog::TakeAngle()
{
    const auto value = host::ParseRealStrict(host::Trim(Item(ids::kAngle).Text(), L" "));
    if (!value) {
        (void)host::ShowMessageBox(Handle(), L"数値を入力してください。", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        return false;
    }
    m_dAngle = *value;
    return true;
}

void CPidDialog::Rotate(double byDeg)
{
    (void)TakeAngle();
    // TakeAngle's result is not used: after its warning the turn goes on from the last valid
    // angle. With 30 held and "abc" in the box, a left turn makes 120 before normalising, and the
    // box then shows the new angle in place of the text.
    m_dAngle += byDeg;
    (void)Esg_norm_angle(&m_dAngle);
    (void)Item(ids::kAngle).SetText(host::Format(L"%.15g", m_dAngle));
}

void CPidDialog::Search()
{
    TakeNumberText();
    const std::wstring message = SearchNumbers(PidState::Get().equipmentRows, m_lists);
    // Shown before the message, so the lists are already up to date behind the message box.
    ShowLists();
    if (!message.empty())
        (void)host::ShowMessageBox(Handle(), message, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Information);
}

void CPidDialog::Load()
{
    PidState& state = PidState::Get();
    host::FileDialogSpec spec{
        .extension = L"txt",
        .filter = L"Microsoft Office Excelファイル(*.xls)|*.xls|すべて(*.*)|*.*||",
        .mustExist = true};
    // The file dialog starts in the folder of the last workbook, when one is known.
    if (const std::size_t slash = state.excelPath.rfind(L'\\'); slash != std::wstring::npos)
        spec.folder = state.excelPath.substr(0, slash);
    const auto chosen = host::RunFileDialog(spec);
    // Cancelling the file dialog leaves the loaded rows and the path as they are.
    if (!chosen || chosen->empty())
        return;
    const std::wstring path = chosen->front();
    // The reader appends to the vector, so the former rows must go first or the two workbooks
    // would mix.
    state.equipmentRows.clear();
    const int result = PidReadEquipmentSheet(path, state.equipmentRows);
    // kSheetUnreadable also stands for a stop with Esc, so that case ends in the last message,
    // after the reader's own.
    if (result != 0) {
        const std::wstring message =
            result == kSheetMissing
                ? host::Format(L"指定されたシート（%s）が見つかりませんでした。　",
                               state.definition.sheetName)
            : result == kSheetEmpty
                ? host::Format(L"指定されたシート（%s）にはデータが定義されていません。　",
                               state.definition.sheetName)
                : host::Format(L"Ｅｘｃｅｌファイル（%s）の読込みに失敗しました。　", path);
        (void)host::ShowMessageBox(Handle(), message, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Warning);
        return;
    }
    // Reached only after a complete reading, so a failed one leaves the former path in the
    // settings, the tip and the folder of the next file dialog.
    RefreshLists();
    (void)host::WriteProfileString(state.iniPath, L"PID", L"EXCEL", path);
    state.excelPath = path;
    // Must follow the assignment above, as the tip is made from state.excelPath.
    SetLoadTip();
}

void CPidDialog::StartRoute()
{
    CancelRunning(false);
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    // Ends an earlier watch first: recording a new document over one still locked would lose the
    // pointer needed to unlock it.
    EndRouteWatch();
    // Only a lock that succeeded is recorded. If it fails PLINE is started all the same, and
    // EndRouteWatch then has nothing to unlock.
    if (host::DocumentManager::Get().Lock(*doc) == host::Status::Ok)
        RouteLockedDocument() = doc;
    // Set before PLINE starts, so that the new polyline lands on the layer by which the CSV export
    // knows a route.
    KxComn_SetCurLayer(kRouteLayer, 0);
    // The lock is the watch's: PLINE's end, cancel or failure gives it back.
    ApiComn_CommandStateBegin(L"PLINE", &EndRouteWatch, &EndRouteWatch, &EndRouteWatch, nullptr,
                              nullptr);
    (void)ApiComn_sendCommand(L"PLINE", false, true, false);
}

void CPidDialog::StartSymbolCommand(const wchar_t* command, bool newRun)
{
    // A new run forgets the ids of symbols placed earlier; the line symbol button passes false and
    // keeps them.
    if (newRun)
        m_placedIds.clear();
    CancelRunning(true);
    (void)ApiComn_sendCommand(command, false, true, false);
}

// Accepting does nothing, so the palette stays open with its values.
void CPidDialog::OnAccept() {}

// Hides the palette's bar instead of ending the dialog, so the lists and the angle are still there
// when it is shown again.
void CPidDialog::OnDismiss()
{
    CancelRunning(true);
    if (CPaletteDialog* palette = CPaletteDialog::HostOf(Handle()))
        palette->ShowBar(false);
}

void CPidDialog::OnCommandFrom(int id, int code)
{
    const auto& rows = PidState::Get().equipmentRows;
    if (code == host::notify::kComboSelChange) {
        // Taken before the key functions run, so they start from the text now in the number box.
        TakeNumberText();
        switch (id) {
            case ids::kKey1:
                ChooseKey1(rows, m_lists, SelectionOf(Item(id)));
                break;
            case ids::kKey2:
                ChooseKey2(rows, m_lists, SelectionOf(Item(id)));
                break;
            case ids::kKey3:
                ChooseKey3(rows, m_lists, SelectionOf(Item(id)));
                break;
            case ids::kEquipNo:
                m_lists.numbers.selection = SelectionOf(Item(id));
                // When this notification arrives the box can still hold the old text, so the new
                // number is taken from the list. The combo box shows the choice by itself, and no
                // refill is needed.
                m_lists.numberText = m_lists.numbers.Selected();
                return;
            default:
                return;
        }
        ShowLists();
        return;
    }
    if (code != host::notify::kButtonClicked)
        return;
    switch (id) {
        case ids::kRoute:
            StartRoute();
            break;
        case ids::kLineSymbol:
            StartSymbolCommand(L"kx_PidInLSym", false);
            break;
        case ids::kPlaceSymbol:
            StartSymbolCommand(L"kx_PidInPSym", true);
            break;
        case ids::kRotateLeft:
            // Left is the positive direction: 0 becomes 90, and the right button takes 90 back to
            // 0.
            Rotate(90.0);
            break;
        case ids::kRotateRight:
            Rotate(-90.0);
            break;
        case ids::kLoad:
            Load();
            break;
        case ids::kSearch:
            Search();
            break;
        default:
            break;
    }
}

host::LResult CPidDialog::OnMessage(host::Message& m)
{
    // A nonzero lParam is the handle of the control that sent the command; menu and accelerator
    // commands carry 0. OK and Cancel go on to the base class.
    if (m.id == host::msg::kCommand && m.lParam != 0) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id != host::kIdOk && id != host::kIdCancel) {
            // The cast through short keeps the sign of the code: 0xFFFF arrives as -1, not as
            // 65535.
            OnCommandFrom(id, static_cast<int>(static_cast<short>(host::HighWord(m.wParam))));
            return 0;
        }
    }
    // The tooltip needs to see these mouse messages to time its tips; they still go on to the base
    // class.
    if (m.id == host::msg::kMouseMove || m.id == host::msg::kLeftButtonDown ||
        m.id == host::msg::kLeftButtonUp)
        m_toolTip.RelayEvent(m);
    return host::Dialog::OnMessage(m);
}

}  // namespace kxpid
