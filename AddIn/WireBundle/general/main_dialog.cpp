/*
 * Runs the modeless dialog in which a list of wire rows is edited, stored as a named project and
 * exchanged with the drawing. The list view itself holds the rows: Rows reads them out and
 * ShowRows replaces them, while m_changed and m_projectName decide what a save has to ask and do.
 * Set and Take work through drawing commands and the string list in Shared(), and RowsRead
 * collects rows from that list when kWiresReadMessage arrives. Button clicks pass from OnMessage
 * to OnCommand, and closing runs through OnDismiss, which the user can still cancel.
 */
#include "AddIn/WireBundle/general/main_dialog.h"

#include "AddIn/WireBundle/common/check_dialog.h"
#include "AddIn/WireBundle/common/dialogs/general_size_detail_dialog.h"
#include "AddIn/WireBundle/common/dialogs/project_list_dialog.h"
#include "AddIn/WireBundle/common/dialogs/save_as_dialog.h"
#include "AddIn/WireBundle/common/drawing_queries.h"
#include "AddIn/WireBundle/common/note_setting_dialog.h"
#include "AddIn/WireBundle/common/wire_tool_settings.h"
#include "AddIn/WireBundle/general/shared_state.h"
#include "hostutil/commands.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/screen_metrics.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <filesystem>

namespace {

using namespace host::style;
namespace ids = wirebundle::general::main_ids;
namespace general = wirebundle::general;

constexpr wchar_t kCaptionSuffix[] = L" - 複数配線";
constexpr wchar_t kUntitledCaption[] = L"無題 - 複数配線";
constexpr wchar_t kNewCaption[] = L"新規 - 複数配線";
constexpr wchar_t kUnsavableCaption[] = L"保存不可能 - 複数配線";
constexpr wchar_t kSeparatorsRefused[] = L"感嘆符(!)及びパイプ(|)は使用できません。";
constexpr wchar_t kSameRowExists[] = L"同一情報が存在します。";
constexpr wchar_t kNoRows[] = L"配線情報が登録されていません。";
constexpr wchar_t kSelectRows[] = L"設定する配線情報を選択して下さい。";
constexpr wchar_t kChooseNoteItems[] = L"記入項目を選択して下さい。";
constexpr wchar_t kSaveQuestion[] = L"データを保存しますか？";
constexpr wchar_t kSaved[] = L"データが保存されました。";
constexpr wchar_t kChangedSaveQuestion[] = L"データが変更されています。保存しますか？";
constexpr wchar_t kLoadFailed[] = L"プロジェクトの読込みに失敗しました。";
constexpr wchar_t kDeletePrompt[] = L"削除するプロジェクトを選択し［OK］ボタンを押して下さい。";
constexpr wchar_t kDeleteCurrent[] = L"選択したﾌﾟﾛｼﾞｪｸﾄは現在表示中のﾌﾟﾛｼﾞｪｸﾄです。削除しますか？";
constexpr wchar_t kDeleteOther[] = L"選択したﾌﾟﾛｼﾞｪｸﾄを削除してよろしいですか？";
// Holds one %d, so it must go through host::Format with an int, as DeleteProject does.
constexpr wchar_t kDeleteFailed[] = L"プロジェクトの削除に失敗しました。(ｴﾗｰｺｰﾄﾞ=%d)";
constexpr wchar_t kLastProjectSection[] = L"WIREBUNDLE";
constexpr wchar_t kLastProjectKey[] = L"NAME";

struct Column {
    const wchar_t* title;
    int widthPx;
};
// The order fixes the column indices 0 to 3 that Rows, InsertRow and Replace use. The untitled
// fourth column carries the row's detail; width 0 keeps it out of sight while its text stays with
// the row.
constexpr Column kColumns[] = {{L"幹線番号", 116}, {L"配線サイズ", 180}, {L"盤", 116}, {L"", 0}};

// "!" divides the fields of an exchange item and "|" its sections, so an entry such as "A!1" would
// shift the fields after it when the text is split again. The detail is not tested, because it
// holds a "|" of its own.
bool HoldsSeparator(const std::wstring& text)
{
    return text.find_first_of(L"!|") != std::wstring::npos;
}

std::wstring ConfigIni()
{
    return wirebundle::GetConfigIniPath(KXCE_INIFILE);
}

// The document window takes the input of the command that follows.
void SendToDrawing(const wchar_t* command)
{
    // Without an open document there is no view to activate, but the command is still sent.
    if (host::Document* document = host::DocumentManager::Get().Current())
        (void)host::Post(document->ViewHandle(), host::msg::kActivate, 1, 0);
    (void)ApiComn_sendCommand(command, true, false, false);
}

// "MW%02d|trunk!size!panel!code!kind|2|1|55|0|" for a row, its detail split at the first "|".
std::wstring ExchangeItem(int number, const wirebundle::TrunkRow& row)
{
    // "A|B" gives code "A" and kind "B"; "A" alone gives an empty kind, so the item keeps its five
    // "!" fields either way. Later bars stay in the kind: "A|B|C" gives "B|C".
    const std::size_t bar = row.detail.find(L'|');
    const std::wstring code = bar == std::wstring::npos ? row.detail : row.detail.substr(0, bar);
    const std::wstring kind = bar == std::wstring::npos ? L"" : row.detail.substr(bar + 1);
    return host::Format(L"MW%02d|%s!%s!%s!%s!%s|2|1|55|0|", number, row.trunk, row.size, row.panel,
                        code, kind);
}

}  // namespace

namespace wirebundle::general {

host::DialogTemplate MainDialogTemplate()
{
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = kUntitledCaption,
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 250, 167}};
    const unsigned button = kTabStop;
    // The combo rectangles reach down to 100 although the buttons start at 24, because the height
    // of a drop-down combo box includes its opened list. Closed, it takes up just the entry line.
    const unsigned combo = kComboDropDown | kVScroll | kTabStop;
    // The list is made in code at pixels (10, 112)-(432, 269), between the entry rows above and
    // the command rows below.
    t.items = {
        {-1, L"Static", L"幹線番号", {6, 3, 58, 10}},
        {-1, L"Static", L"配線サイズ", {62, 3, 146, 10}},
        {-1, L"Static", L"盤", {150, 3, 202, 10}},
        {ids::kTrunk, L"ComboBox", L"", {6, 11, 58, 100}, combo},
        {ids::kSize, L"ComboBox", L"", {62, 11, 146, 100}, combo},
        {ids::kPanel, L"ComboBox", L"", {150, 11, 202, 100}, combo},
        {ids::kSizeDetail, L"Button", L"幹線サイズ", {206, 10, 246, 21}, button},
        {ids::kAdd, L"Button", L"追加", {6, 24, 40, 34}, button},
        {ids::kReplace, L"Button", L"置換", {44, 24, 78, 34}, button},
        {ids::kDelete, L"Button", L"削除", {82, 24, 116, 34}, button},
        {ids::kDeleteAll, L"Button", L"全て削除", {120, 24, 162, 34}, button},
        {ids::kUp, L"Button", L"↑", {206, 24, 224, 34}, button},
        {ids::kDown, L"Button", L"↓", {228, 24, 246, 34}, button},
        {ids::kNoteTrunk,
         L"Button",
         L"幹線番号を記入",
         {6, 37, 80, 46},
         button | kButtonAutoCheckBox},
        {ids::kNoteSize,
         L"Button",
         L"配線ｻｲｽﾞを記入",
         {84, 37, 164, 46},
         button | kButtonAutoCheckBox},
        {ids::kSelectAll, L"Button", L"全て", {170, 36, 206, 46}, button},
        {ids::kSelectNone, L"Button", L"解除", {210, 36, 246, 46}, button},
        {ids::kSet, L"Button", L"設定", {6, 122, 46, 133}, button},
        {ids::kTake, L"Button", L"取得", {50, 122, 90, 133}, button},
        {ids::kNote, L"Button", L"記入", {94, 122, 134, 133}, button},
        {ids::kCheck, L"Button", L"確認", {138, 122, 178, 133}, button},
        {ids::kNew, L"Button", L"新規", {10, 147, 50, 158}, button},
        {ids::kDeleteProject, L"Button", L"削除", {54, 147, 94, 158}, button},
        {ids::kLoad, L"Button", L"読込み", {98, 147, 138, 158}, button},
        {ids::kSaveAs, L"Button", L"別名保存", {142, 147, 190, 158}, button},
        {ids::kSave, L"Button", L"保存", {194, 147, 240, 158}, button},
        {-1, L"Button", L"プロジェクト", {4, 137, 246, 163}, kButtonGroupBox},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {0, 0, 0, 0}, 0},  // hidden: the close path
    };
    return t;
}

void OpenMainDialog()
{
    SharedState& shared = Shared();
    // One dialog at a time: a second call brings back the open one with its rows and unsaved
    // changes intact.
    if (auto* open = static_cast<CMainDlg*>(shared.mainWindow); open != nullptr) {
        (void)open->Handle().Show(host::ShowCommand::Show);
        // The reopened list starts without a selection, so Add appends at the end again until a
        // row is picked.
        if (open->List().SelectedCount() > 0)
            (void)open->List().SetItemState(-1, 0, host::kListStateSelected);
        return;
    }
    auto dialog = std::make_unique<CMainDlg>(nullptr);
    if (!dialog->CreateModeless(nullptr))
        return;
    (void)dialog->Handle().Show(host::ShowCommand::Show);
    // Published only after the window exists, so a failed creation leaves the pointer null and the
    // next call tries again. mainWindow is a plain pointer that OnDismiss clears; mainDialog owns
    // the object, which therefore outlives its closing until another one is moved in here.
    shared.mainWindow = dialog.get();
    shared.mainDialog = std::move(dialog);
}

}  // namespace wirebundle::general

CMainDlg::CMainDlg(host::Window* owner)
    : host::Dialog(general::MainDialogTemplate(), owner), m_owner(owner)
{
}

CMainDlg::~CMainDlg() = default;

// Builds what the template cannot hold, places the window, registers it with the main plug-in and
// reopens the project of the last session. The list has to exist before ShowRows fills it.
bool CMainDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    host::WindowSpec spec;
    spec.className = L"ListView";
    spec.style = kChild | kVisible | kTabStop | kBorder | kListViewReport | kListViewShowSelAlways |
                 kListViewOwnerDrawFixed;
    spec.exStyle = kExClientEdge;
    spec.rect = {10, 112, 432, 269};
    spec.parent = Handle();
    spec.id = ids::kList;
    // Styles and columns are set only once the list window has been made and attached.
    if (m_list.Subclass(host::NewWindow(spec))) {
        (void)m_list.SetExtendedStyle(kListViewExFullRowSelect | kListViewExGridLines);
        for (int i = 0; i < 4; ++i)
            (void)m_list.InsertColumn(i, kColumns[i].title, host::kListColumnLeft,
                                      i == 2 ? 300 : kColumns[i].widthPx);
        (void)m_list.SetColumnWidth(2, kColumns[2].widthPx);
    }
    // At the top-left corner of the drawing's view, its size kept.
    if (host::Document* document = host::DocumentManager::Get().Current()) {
        // Only the position comes from the view: with the view at (200, 100), a dialog 400 wide
        // and 300 high goes to (200, 100)-(600, 400).
        const host::RectPx view = document->ViewHandle().ScreenRect();
        const host::RectPx own = Handle().ScreenRect();
        (void)Handle().Place({view.left, view.top, view.left + (own.right - own.left),
                              view.top + (own.bottom - own.top)});
    }
    (void)host::Send(Item(ids::kNoteSize), host::msg::kButtonSetCheck, 1);
    // The main plug-in closes the list through its close path when it starts a tool of its own.
    KxComn_SetCurrentWindow(Handle(), false, host::msg::kCommand, host::kIdCancel, 0);
    // OnDismiss writes this name at closing. It is empty when the last list was untitled, and the
    // dialog then starts empty and untitled.
    const std::wstring remembered =
        host::ReadProfileString(ConfigIni(), kLastProjectSection, kLastProjectKey, L"");
    if (remembered.empty()) {
        (void)Handle().SetText(kUntitledCaption);
    } else {
        m_projectName = remembered;
        std::vector<wirebundle::TrunkRow> rows;
        const auto loaded = wirebundle::LoadTrunkProject(StorageFolder(), remembered, rows);
        if (loaded.ok) {
            ShowRows(rows);
            SetCaptionFor(remembered);
        } else {
            (void)host::ShowMessageBox(Handle(), loaded.error, L"", host::MessageBoxButtons::Ok,
                                       host::MessageBoxIcon::Error);
            (void)Handle().SetText(kUnsavableCaption);
        }
    }
    // What is shown now came from the project file, so closing straight away must not ask about
    // saving.
    m_changed = false;
    return result;
}

// Looked up afresh on each call and not cached. The result can be empty, which DeleteProject tests
// for before it builds a path.
std::wstring CMainDlg::StorageFolder() const
{
    return wirebundle::ProjectStorageFolder(ConfigIni());
}

void CMainDlg::SetCaptionFor(const std::wstring& name)
{
    (void)Handle().SetText(name + kCaptionSuffix);
}

// Copies the rows out in list order, so an index in the result equals the row number in the list.
// Move, Set and TakeSelectedRow rely on that. The copy does not follow later edits.
std::vector<wirebundle::TrunkRow> CMainDlg::Rows() const
{
    std::vector<wirebundle::TrunkRow> rows;
    for (int i = 0; i < m_list.Count(); ++i)
        rows.push_back({m_list.ItemText(i, 0), m_list.ItemText(i, 1), m_list.ItemText(i, 2),
                        m_list.ItemText(i, 3)});
    return rows;
}

void CMainDlg::InsertRow(int row, const wirebundle::TrunkRow& values)
{
    // The remaining columns use the index the list returns. A row equal to Count() appends.
    const int at = m_list.InsertItem(row, values.trunk);
    (void)m_list.SetItemText(at, 1, values.size);
    (void)m_list.SetItemText(at, 2, values.panel);
    (void)m_list.SetItemText(at, 3, values.detail);
}

// Replaces the whole list and offers the values in the three combo boxes for later entries. It
// leaves m_changed and m_projectName alone, since the meaning differs by caller: loaded rows count
// as unchanged, rows taken from the drawing as changed.
void CMainDlg::ShowRows(const std::vector<wirebundle::TrunkRow>& rows)
{
    (void)m_list.DeleteAllItems();
    for (const wirebundle::TrunkRow& row : rows) {
        InsertRow(m_list.Count(), row);
        RememberEntry(ids::kTrunk, row.trunk);
        RememberEntry(ids::kSize, row.size);
        RememberEntry(ids::kPanel, row.panel);
    }
}

std::vector<int> CMainDlg::SelectedTopDown() const
{
    std::vector<int> rows;
    (void)m_list.GetSelected(rows);  // last first
    // A selection reported as {4, 2, 0} becomes {0, 2, 4}. Set needs this order so that its
    // numbers run down the list as the user sees it.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

std::wstring CMainDlg::InputText(int control) const
{
    return Item(control).Text();
}

// Adds the text to the combo box's choices unless it is there already, so repeated use makes no
// duplicates. The entry field itself is not changed.
void CMainDlg::RememberEntry(int control, const std::wstring& text)
{
    const host::WindowHandle combo = Item(control);
    // Starting at -1 searches the whole list, and a negative answer means the text was not found.
    if (host::Send(combo, host::msg::kComboFindStringExact, static_cast<host::WParam>(-1),
                   host::LParamFromPointer(text.c_str())) < 0)
        (void)host::Send(combo, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(text.c_str()));
}

void CMainDlg::Add()
{
    // The detail does not come from an entry field: m_detail holds what the size dialog last
    // delivered or TakeSelectedRow last picked up.
    const wirebundle::TrunkRow row{InputText(ids::kTrunk), InputText(ids::kSize),
                                   InputText(ids::kPanel), m_detail};
    for (const auto& [control, text] :
         {std::pair{ids::kTrunk, row.trunk}, {ids::kSize, row.size}, {ids::kPanel, row.panel}})
        if (!text.empty())
            RememberEntry(control, text);
    if (HoldsSeparator(row.trunk) || HoldsSeparator(row.size) || HoldsSeparator(row.panel)) {
        (void)host::ShowMessageBox(Handle(), kSeparatorsRefused, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return;
    }
    std::vector<int> selected;
    (void)m_list.GetSelected(selected);  // the bottom-most first
    // The new row goes below the lowest selected one: with rows 1 and 4 selected, front() is 4 and
    // the row is inserted at 5. With no selection it goes to the end. Unlike Replace, a row equal
    // to an existing one is accepted.
    InsertRow(selected.empty() ? m_list.Count() : selected.front() + 1, row);
    m_changed = true;
}

void CMainDlg::Replace()
{
    // Needs exactly one selected row; with none or several there is no clear target and the click
    // does nothing.
    const std::vector<int> selected = SelectedTopDown();
    if (selected.size() != 1)
        return;
    const wirebundle::TrunkRow row{InputText(ids::kTrunk), InputText(ids::kSize),
                                   InputText(ids::kPanel), m_detail};
    RememberEntry(ids::kTrunk, row.trunk);
    RememberEntry(ids::kSize, row.size);
    RememberEntry(ids::kPanel, row.panel);
    if (HoldsSeparator(row.trunk) || HoldsSeparator(row.size) || HoldsSeparator(row.panel)) {
        (void)host::ShowMessageBox(Handle(), kSeparatorsRefused, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return;
    }
    // Rows are compared by the three visible columns; the hidden detail takes no part.
    for (const wirebundle::TrunkRow& existing : Rows())
        if (existing.trunk == row.trunk && existing.size == row.size &&
            existing.panel == row.panel) {
            (void)host::ShowMessageBox(Handle(), kSameRowExists, L"", host::MessageBoxButtons::Ok,
                                       host::MessageBoxIcon::Error);
            return;
        }
    // All four columns are overwritten in place, so the row keeps its position and its selection.
    const int at = selected.front();
    (void)m_list.SetItemText(at, 0, row.trunk);
    (void)m_list.SetItemText(at, 1, row.size);
    (void)m_list.SetItemText(at, 2, row.panel);
    (void)m_list.SetItemText(at, 3, row.detail);
    m_changed = true;
}

void CMainDlg::DeleteRows()
{
    std::vector<int> selected;
    if (m_list.GetSelected(selected) == 0)
        return;
    // Deleting from the highest index down keeps the remaining indices valid. In the other order
    // each deletion would move the later rows up by one and the wrong rows would go.
    for (int row : selected)  // from the bottom up
        (void)m_list.DeleteItem(row);
    // back() is the topmost deleted row, so the selection moves to the row that slid into its
    // place. Deleting 1 and 3 of five rows leaves three and selects min(1, 2) = 1; deleting the
    // last of three selects 1; an emptied list gives -1 and selects nothing.
    const int next = std::min(selected.back(), m_list.Count() - 1);
    if (next >= 0)
        (void)m_list.SetItemState(next, host::kListStateSelected, host::kListStateSelected);
    (void)m_list.Handle().TakeFocus();
    m_changed = true;
}

void CMainDlg::DeleteAll()
{
    // An empty list is left alone and not marked changed, so no save question follows from it.
    if (m_list.Count() == 0)
        return;
    (void)m_list.DeleteAllItems();
    m_changed = true;
}

// Shifts the one selected row by step, -1 for up and 1 for down. At either end of the list the row
// stays where it is and m_changed is not set, but it is selected again and the list takes the
// focus.
void CMainDlg::Move(int step)
{
    const std::vector<int> selected = SelectedTopDown();
    if (selected.size() != 1)
        return;
    const int row = selected.front();
    const int target = row + step;
    if (target >= 0 && target < m_list.Count()) {
        // The values have to be copied before the row is deleted, as the list is their only store.
        const wirebundle::TrunkRow moved = Rows()[static_cast<std::size_t>(row)];
        (void)m_list.DeleteItem(row);
        // The target index also holds after the deletion. Moving row 2 down in a list of five:
        // without it the order is 0, 1, 3, 4, and inserting at 3 gives 0, 1, 3, 2, 4. The count is
        // back to five here, so the range test below agrees with the one above.
        InsertRow(target, moved);
        m_changed = true;
    }
    (void)m_list.SetItemState(-1, 0, host::kListStateSelected);
    (void)m_list.SetItemState(target >= 0 && target < m_list.Count() ? target : row,
                              host::kListStateSelected, host::kListStateSelected);
    (void)m_list.Handle().TakeFocus();
}

void CMainDlg::SelectAll(bool on)
{
    (void)m_list.SetItemState(-1, on ? host::kListStateSelected : 0, host::kListStateSelected);
}

// Runs on a double click in the list and copies the row into the entry fields, ready for Replace
// or Add. The list itself is not changed.
void CMainDlg::TakeSelectedRow()
{
    const std::vector<int> selected = SelectedTopDown();
    if (selected.size() != 1)
        return;
    const wirebundle::TrunkRow row = Rows()[static_cast<std::size_t>(selected.front())];
    for (const auto& [control, text] :
         {std::pair{ids::kTrunk, row.trunk}, {ids::kSize, row.size}, {ids::kPanel, row.panel}}) {
        // An empty value is not offered as a choice, but it still clears its entry field.
        if (!text.empty())
            RememberEntry(control, text);
        (void)Item(control).SetText(text);
    }
    // A row without a detail leaves the previous m_detail in place.
    if (!row.detail.empty())
        m_detail = row.detail;
}

// The size dialog is created on first use and afterwards only hidden and shown again, so later
// clicks skip the creation. OnDismiss destroys it.
void CMainDlg::ShowDetailDialog()
{
    if (m_detailDialog == nullptr) {
        m_detailDialog = std::make_unique<general::CDetailDlg>(this);
        if (!m_detailDialog->CreateModeless(this)) {
            // Dropping the failed object lets the next click try again and keeps the null tests in
            // OnMessage meaningful.
            m_detailDialog.reset();
            return;
        }
    }
    const host::RectPx own = Handle().ScreenRect();
    const host::RectPx detail = m_detailDialog->Handle().ScreenRect();
    const int width = detail.right - detail.left, height = detail.bottom - detail.top;
    // Tried on the right first. With own.right at 1700, a width of 300 and a screen 1920 wide,
    // 2000 does not fit, so the dialog goes to own.left - 300. The top edges are aligned in both
    // cases.
    int left = own.right;
    if (left + width > host::ScreenSizePx().cx)
        left = own.left - width;  // no room on the right: against the left edge
    (void)m_detailDialog->Handle().Place({left, own.top, left + width, own.top + height});
    (void)m_detailDialog->Handle().Show(host::ShowCommand::Show);
    (void)m_detailDialog->Handle().TakeFocus();
}

// Hands the selected rows to the drawing command through the shared exchange list. An empty list
// and an empty selection get different messages, so the user knows whether to enter rows or to
// pick some.
void CMainDlg::Set()
{
    if (m_list.Count() == 0) {
        (void)host::ShowMessageBox(Handle(), kNoRows, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return;
    }
    const std::vector<int> selected = SelectedTopDown();
    if (selected.empty()) {
        (void)host::ShowMessageBox(Handle(), kSelectRows, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Information);
        return;
    }
    const std::vector<wirebundle::TrunkRow> rows = Rows();
    host::StringList& exchange = general::Shared().exchange;
    // Leftovers of an earlier Set or Take would otherwise go out with the new items.
    exchange.clear();
    int number = 1;
    // Numbers count the selected rows, not list positions: rows 1 and 4 go out as MW01 and MW02.
    // The list must be complete before the command is sent.
    for (int row : selected)
        exchange.push_back(ExchangeItem(number++, rows[static_cast<std::size_t>(row)]));
    SendToDrawing(L"KXMW_SETATT");
}

// Only starts the command. The list changes when kWiresReadMessage reaches OnMessage and RowsRead
// runs.
void CMainDlg::Take()
{
    SendToDrawing(L"KXMW_GETATT");
}

void CMainDlg::RowsRead()
{
    const host::StringList& exchange = general::Shared().exchange;
    // With nothing in the exchange list the present rows stay and m_changed keeps its value.
    if (!exchange.empty()) {
        std::vector<wirebundle::TrunkRow> rows;
        for (const std::wstring& text : exchange) {
            host::StringList fields = host::Split(text, L"!");
            // Makes the five indices below valid however many fields came in: "A!B" is padded with
            // empty texts and ends with the detail "|", and fields past the fifth are dropped. The
            // last two are joined again with the bar at which ExchangeItem splits them.
            fields.resize(5);
            rows.push_back({fields[0], fields[1], fields[2], fields[3] + L"|" + fields[4]});
        }
        ShowRows(rows);
        // The taken rows replace the list but not the project name, so a save writes them under
        // the name already open.
        m_changed = true;
    }
    if (host::Document* document = host::DocumentManager::Get().Current())
        (void)host::Post(document->ViewHandle(), host::msg::kActivate, 1, 0);
}

void CMainDlg::Note()
{
    const bool trunk = host::Send(Item(ids::kNoteTrunk), host::msg::kButtonGetCheck) == 1;
    const bool size = host::Send(Item(ids::kNoteSize), host::msg::kButtonGetCheck) == 1;
    if (!trunk && !size) {
        (void)host::ShowMessageBox(Handle(), kChooseNoteItems, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return;
    }
    // Put into the shared state before the command goes out, since the command text carries no
    // arguments. At least one box is checked here, so the last branch means size only.
    general::Shared().noteMode = trunk && size
                                     ? general::kNoteBoth
                                     : (trunk ? general::kNoteTrunkOnly : general::kNoteSizeOnly);
    CNoteSetting settings(wirebundle::BuildKind::General, wirebundle::WireToolIniPath(KXCE_INIFILE),
                          this);
    // The command follows only an OK; leaving the settings dialog in another way starts nothing.
    if (settings.RunModal() == host::kIdOk)
        SendToDrawing(L"KXMW_NOTE");
}

// OnDismiss releases the check dialog again when this window closes.
void CMainDlg::Check()
{
    (void)wirebundle::OpenCheckDialog(wirebundle::BuildKind::General, this);
}

// Returns an empty text when the dialog is left without OK. Callers treat an empty name as a
// cancelled save.
std::wstring CMainDlg::AskName()
{
    CSaveAsDlg dialog(m_projectName, StorageFolder(), this);
    return dialog.RunModal() == host::kIdOk ? dialog.Name() : std::wstring();
}

// Writes the rows as they stand in the list. A failure is reported here, so callers just stop on
// false. Name, caption and m_changed are left to the caller.
bool CMainDlg::WriteUnder(const std::wstring& name, bool tellSaved)
{
    const auto written = wirebundle::WriteTrunkProject(StorageFolder(), name, Rows());
    if (!written.ok) {
        (void)host::ShowMessageBox(Handle(), written.error, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return false;
    }
    if (tellSaved)
        (void)host::ShowMessageBox(Handle(), kSaved, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Information);
    return true;
}

// Serves both the save button and closing. False means the rows are neither saved nor given up,
// and OnDismiss then keeps the dialog open. The button saves without a question and confirms
// success; closing asks first and saves without the confirmation.
bool CMainDlg::SaveWithPrompts(bool closing)
{
    if (!m_changed)
        return true;
    if (closing) {
        const int answer =
            host::ShowMessageBox(Handle(), kSaveQuestion, L"", host::MessageBoxButtons::YesNoCancel,
                                 host::MessageBoxIcon::Question);
        if (answer == host::kIdCancel)
            return false;
        // Anything but Yes here is No: the changes are given up and closing goes on.
        if (answer != host::kIdYes)
            return true;
    }
    // The name and caption are taken over only after the write succeeded, so a failed first save
    // leaves the list untitled.
    if (m_projectName.empty()) {
        const std::wstring name = AskName();
        if (name.empty() || !WriteUnder(name, !closing))
            return false;
        m_projectName = name;
        SetCaptionFor(name);
    } else if (!WriteUnder(m_projectName, !closing)) {
        return false;
    }
    m_changed = false;
    return true;
}

// Asked before New and Load replace the list. True means the caller may go on, because nothing had
// changed, the changes were saved or the user gave them up. False covers Cancel, a missing name
// and a failed write. m_changed is not cleared here; both callers do that.
bool CMainDlg::KeepChangesFirst()
{
    if (!m_changed)
        return true;
    const int answer =
        host::ShowMessageBox(Handle(), kChangedSaveQuestion, L"",
                             host::MessageBoxButtons::YesNoCancel, host::MessageBoxIcon::Question);
    if (answer == host::kIdCancel)
        return false;
    if (answer != host::kIdYes)
        return true;
    // An untitled list is saved under a name asked as 保存 asks, not left unsaved.
    if (m_projectName.empty()) {
        const std::wstring name = AskName();
        if (name.empty() || !WriteUnder(name, false))
            return false;
        m_projectName = name;
        SetCaptionFor(name);
        return true;
    }
    return WriteUnder(m_projectName, false);
}

void CMainDlg::New()
{
    if (!KeepChangesFirst())
        return;
    (void)m_list.DeleteAllItems();
    // With the name empty, the next save asks for one instead of overwriting the project shown
    // before.
    m_projectName.clear();
    m_changed = false;
    (void)Handle().SetText(kNewCaption);
}

void CMainDlg::Load()
{
    if (!KeepChangesFirst())
        return;
    m_changed = false;
    CProjList list(wirebundle::BuildKind::General, L"", host::ToPath(StorageFolder()), this);
    // Leaving the list without a choice keeps the present rows, name and caption.
    if (list.RunModal() != host::kIdOk || list.Result().empty())
        return;
    std::vector<wirebundle::TrunkRow> rows;
    // Loaded into a local vector, so a failure leaves the list, the name and the caption as they
    // were. The user then sees the specific error, followed by the general one.
    const auto loaded = wirebundle::LoadTrunkProject(StorageFolder(), list.Result(), rows);
    if (!loaded.ok) {
        (void)host::ShowMessageBox(Handle(), loaded.error, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        (void)host::ShowMessageBox(Handle(), kLoadFailed, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return;
    }
    ShowRows(rows);
    m_projectName = list.Result();
    SetCaptionFor(m_projectName);
}

void CMainDlg::DeleteProject()
{
    for (;;) {
        // Built anew on each pass, so answering No to the question below opens a fresh list.
        CProjList list(wirebundle::BuildKind::General, kDeletePrompt, host::ToPath(StorageFolder()),
                       this);
        if (list.RunModal() != host::kIdOk || list.Result().empty())
            return;
        const int answer = host::ShowMessageBox(
            Handle(), list.Result() == m_projectName ? kDeleteCurrent : kDeleteOther, L"",
            host::MessageBoxButtons::YesNoCancel, host::MessageBoxIcon::Question);
        if (answer == host::kIdCancel)
            return;
        if (answer != host::kIdYes)
            continue;  // No: the list again
        // The code shown when the storage folder is unknown and no deletion is tried.
        int code = -1;
        if (!StorageFolder().empty()) {
            std::error_code error;
            // This overload reports problems through error and does not throw. It also returns
            // false with error clear when there was no such file, and 2 is shown for that case.
            if (std::filesystem::remove(
                    wirebundle::TrunkProjectPath(StorageFolder(), list.Result()), error))
                return;
            code = error ? error.value() : 2;
        }
        (void)host::ShowMessageBox(Handle(), host::Format(kDeleteFailed, code), L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
}

void CMainDlg::SaveAs()
{
    if (m_projectName.empty())
        return;  // an untitled list is saved with 保存
    const std::wstring name = AskName();
    if (name.empty() || !WriteUnder(name, true))
        return;
    // Work goes on under the new name, so later saves write there and the former project file
    // stays as last saved.
    m_projectName = name;
    SetCaptionFor(name);
}

// The close path: saves or gives up the changes, remembers the project, then takes the helper
// windows and the shared pointer down before ending the dialog.
void CMainDlg::OnDismiss()
{
    if (!SaveWithPrompts(true))
        return;  // cancelled: the list stays open
    (void)host::WriteProfileString(ConfigIni(), kLastProjectSection, kLastProjectKey,
                                   m_projectName);
    m_detailDialog.reset();
    general::SharedState& shared = general::Shared();
    // Copied before the teardown, because the cancel command is sent only after End.
    const bool noting = shared.noting;
    // From here on OpenMainDialog creates a new dialog. The object itself stays alive in
    // shared.mainDialog, so the rest of this method can still use its members.
    shared.mainWindow = nullptr;
    wirebundle::ReleaseCheckDialog();
    End(host::kIdCancel);
    if (noting)
        (void)ApiComn_sendCommand(L"CANCELCMD", false, false, true);
}

// Returns false for an id without a case, such as the hidden cancel button's, so that OnMessage
// passes the message on to the base class.
bool CMainDlg::OnCommand(int id)
{
    switch (id) {
        case ids::kAdd:
            Add();
            return true;
        case ids::kReplace:
            Replace();
            return true;
        case ids::kDelete:
            DeleteRows();
            return true;
        case ids::kDeleteAll:
            DeleteAll();
            return true;
        case ids::kUp:
            Move(-1);
            return true;
        case ids::kDown:
            Move(1);
            return true;
        case ids::kSelectAll:
            SelectAll(true);
            return true;
        case ids::kSelectNone:
            SelectAll(false);
            return true;
        case ids::kSizeDetail:
            ShowDetailDialog();
            return true;
        case ids::kSet:
            Set();
            return true;
        case ids::kTake:
            Take();
            return true;
        case ids::kNote:
            Note();
            return true;
        case ids::kCheck:
            Check();
            return true;
        case ids::kNew:
            New();
            return true;
        case ids::kLoad:
            Load();
            return true;
        case ids::kDeleteProject:
            DeleteProject();
            return true;
        case ids::kSaveAs:
            SaveAs();
            return true;
        case ids::kSave:
            (void)SaveWithPrompts(false);
            return true;
        default:
            return false;
    }
}

host::LResult CMainDlg::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeepFocus:
            return 1;
        case kxcomn::kListDoubleClickMessage:
            TakeSelectedRow();
            return 0;
        case wirebundle::kTrunkSizeChosenMessage: {
            // Both parameters point to strings of the sender and are copied at once. The message
            // must therefore be sent and not posted, or the strings could be gone by the time it
            // is handled.
            const std::wstring size = *host::PointerFromParam<std::wstring>(m.wParam);
            m_detail = *host::PointerFromParam<std::wstring>(m.lParam);
            RememberEntry(ids::kSize, size);
            (void)Item(ids::kSize).SetText(size);
            // Hidden, not destroyed, so ShowDetailDialog can bring it back.
            if (m_detailDialog != nullptr)
                (void)m_detailDialog->Handle().Show(host::ShowCommand::Hide);
            return 0;
        }
        case wirebundle::kTrunkSizeCancelledMessage:
            if (m_detailDialog != nullptr)
                (void)m_detailDialog->Handle().Show(host::ShowCommand::Hide);
            return 0;
        case general::kWiresReadMessage:
            RowsRead();
            return 0;
        case host::msg::kCommand:
            // The notification code is in the high word and the control id in the low word. Other
            // notifications, such as those of the combo boxes, go on to the base class.
            if (host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked) &&
                OnCommand(static_cast<int>(host::LowWord(m.wParam))))
                return 0;
            break;
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}
