// The pattern editor's window: the remembered project opened at its start, the page shown and
// stored with the pattern's type and conduit place, the row buttons, paging, rows taken from
// another pattern, the pattern list with new patterns and the pattern save-as, saving, the
// drawing commands with the note switches, the check and list-settings dialogs, the commands of
// other modules, and closing.
#include "AddIn/OWireBundle/palette/main_dialog.h"

#include "AddIn/OWireBundle/commands/panel_numbers.h"
#include "AddIn/OWireBundle/editor/row_operations.h"
#include "AddIn/OWireBundle/editor/row_queries.h"
#include "AddIn/OWireBundle/palette/main_dialog_ids.h"
#include "AddIn/WireBundle/common/check_dialog.h"
#include "AddIn/WireBundle/common/dialogs/new_project_dialog.h"
#include "AddIn/WireBundle/common/dialogs/pattern_import_dialog.h"
#include "AddIn/WireBundle/common/dialogs/size_detail_dialog.h"
#include "AddIn/WireBundle/common/dialogs/project_list_dialog.h"
#include "AddIn/WireBundle/common/files/data_lists.h"
#include "AddIn/WireBundle/common/note_setting_dialog.h"
#include "AddIn/WireBundle/common/wire_tool_settings.h"
#include "AddIn/shared/view_corner.h"
#include "hostutil/commands.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/ui/tip_combo_box.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <ctime>
#include <optional>
#include <vector>

namespace ids = owirebundle::editor_ids;

namespace {

constexpr wchar_t kCaption[] = L"複数配線";

// The text field of a row behind a grid field (1 to 9, the rack's 8 excepted).
std::wstring& TextField(wirebundle::PatternRow& row, int field)
{
    // The index is the grid field number. Entries 0 and 8 are null because those cells are check
    // boxes, so a caller must skip both before the pointer is followed.
    std::wstring* fields[] = {nullptr,     &row.kouji,  &row.keitou, &row.ban, &row.hsize1,
                              &row.hsize2, &row.hsize3, &row.hsize4, nullptr,  &row.memo};
    return *fields[field];
}

constexpr int kSizeField = 4;  // the wire size, a field with the size-detail menu
// The order fixes the meaning: place 1, 2 or 3 is the box at index place - 1, and place 0 has no
// box.
constexpr int kPlaceBoxes[] = {ids::kPlaceIndoor, ids::kPlaceOutdoor, ids::kPlaceUnderground};

bool Checked(host::WindowHandle box)
{
    return host::Send(box, host::msg::kButtonGetCheck) == 1;
}

void SetChecked(host::WindowHandle box, bool checked)
{
    (void)host::Send(box, host::msg::kButtonSetCheck, checked ? 1 : 0);
}

// Shows value in a row's list: the selection cleared (a drop list's empty first entry chosen),
// then the value chosen, added to the list first when the list lacks it. The text stays as
// given: the list's look-up ignores case.
void ShowInList(host::ComboBox& combo, const std::wstring& value, bool dropList)
{
    (void)combo.SetSelection(dropList ? 0 : -1);
    if (!value.empty()) {
        // The search takes the whole entry from the top of the list and gives a negative index
        // when it is missing.
        int index = combo.FindStringExact(-1, value);
        if (index < 0)
            index = combo.AddString(value);
        (void)combo.SetSelection(index);
    }
    // Written after the selection, which puts the entry's own spelling into the box: for "abc" the
    // list may choose "ABC", and this line puts "abc" back. A drop list has no text to edit, so it
    // keeps the entry.
    if (!dropList)
        (void)combo.Handle().SetText(value);
}

// Fills a row's list with an empty first entry and the entries, keeping the text it showed.
void RefillList(host::ComboBox& combo, const host::StringList& entries, bool dropList)
{
    // Must be read before the reset, which empties the box. ShowInList adds the text again if the
    // new entries lack it, so a refill does not lose what the user sees.
    const std::wstring shown = combo.Handle().Text();
    combo.ResetContent();
    (void)combo.AddString(L"");
    for (const std::wstring& entry : entries)
        (void)combo.AddString(entry);
    ShowInList(combo, shown, dropList);
}

}  // namespace

CMainDlg::CMainDlg(host::Window* parent)
    : host::Dialog(owirebundle::PatternEditorTemplate(), parent)
{
}

CMainDlg::~CMainDlg()
{
    // The link points at a member of this object, so it has to be cleared before the object goes.
    // The comparison leaves the link alone when it already belongs to another editor.
    if (owirebundle::OpenEditor() == &m_state)
        owirebundle::SetOpenEditor(nullptr);
}

void CMainDlg::Notice(const std::wstring& text, bool error) const
{
    (void)host::ShowMessageBox(
        Handle(), text, kCaption, host::MessageBoxButtons::Ok,
        error ? host::MessageBoxIcon::Error : host::MessageBoxIcon::Information);
}

// Reads the lists and settings, binds the row controls, opens the remembered project and publishes
// the editor last. Until SetOpenEditor runs, a command finds no editor and cannot read a
// half-filled state.
bool CMainDlg::OnInit()
{
    const std::wstring system =
        host::ReadProfileString(KXCE_INIFILE, L"環境設定", L"ｼｽﾃﾑ", L"", 260);
    m_systemFolder = system;
    m_folder = wirebundle::PatternProjectFolder(system);
    const std::filesystem::path lists = host::NormalizePath(system) / host::ToPath(L"複数配線");
    m_state.trunkItems = wirebundle::ReadWorkItems(lists / host::ToPath(L"幹線/工事項目.dat"));
    m_state.generalItems = wirebundle::ReadWorkItems(lists / host::ToPath(L"一般/工事項目.dat"));
    m_state.listSettings = wirebundle::ReadListSettings(wirebundle::WireToolIniPath(KXCE_INIFILE));
    // Index 0 holds the trunk sizes and index 1 the general ones, the order FillTypeLists picks
    // from.
    m_conduits[0] = wirebundle::ReadConduitSizes(lists / host::ToPath(L"幹線/管路材サイズ.dat"));
    m_conduits[1] = wirebundle::ReadConduitSizes(lists / host::ToPath(L"一般/管路材サイズ.dat"));
    // The panel lists start with the part numbers of the drawing's panels.
    host::StringList panels;
    // Without an open drawing this step is skipped and the panel lists hold the names from the
    // file alone.
    if (host::Document* document = host::DocumentManager::Get().Current())
        (void)owirebundle::CollectPanelPartNumbers(document->GetDatabase(), panels);
    for (std::wstring& name : wirebundle::ReadEntries(lists / host::ToPath(L"盤・負荷名称.dat")))
        panels.push_back(std::move(name));
    BindRowLists(wirebundle::ReadEntries(lists / host::ToPath(L"系統番号.dat")), panels);
    for (int r = 0; r < owirebundle::kPageRows; ++r)
        if (m_sizeEdits[static_cast<std::size_t>(r)].Bind(Item(ids::RowControl(r, kSizeField))))
            m_sizeEdits[static_cast<std::size_t>(r)].SetOwner(this, r);
    // Agrees with the trunk lists BindRowLists has just filled. It matters when no project opens,
    // since ShowPatternKind then returns before it touches the type boxes.
    SetChecked(Item(ids::kTypeTrunk), true);
    SetChecked(Item(ids::kNoteSize), true);
    SetChecked(Item(ids::kNoteCategory), true);
    kxaddin::MoveToViewCorner(Handle());
    const wirebundle::LastProject last = wirebundle::ReadLastProject(m_folder);
    OpenProject(last.name, last.pattern);
    owirebundle::SetOpenEditor(&m_state);
    return true;
}

// Replaces the whole book and then brings the controls in line with it: enabling, pattern list,
// type and place, page 0, cursor on row 0. Edits still in the old book are dropped without a
// question, so LoadProject and NewProject go through AskSave first.
void CMainDlg::OpenProject(const std::wstring& name, const std::wstring& pattern)
{
    std::vector<wirebundle::Pattern> patterns;
    // A project whose file is missing or empty leaves the editor without patterns.
    if (name.empty() || wirebundle::ReadPatternProject(m_folder, name, patterns) <= 0) {
        m_state.book.Clear();
        m_project.clear();
    } else {
        m_state.book.Load(patterns);
        (void)m_state.book.SelectCaseless(pattern);
        m_project = name;
    }
    (void)Item(ids::kProjectName).SetText(m_project);
    EnablePatternControls(m_state.book.Current() != nullptr);
    FillPatternList();
    ShowPatternKind();
    ShowPage(0);
    SetCursorRow(0);
    // Cleared last, when the screen and the book agree again.
    m_modified = false;
}

void CMainDlg::EnablePatternControls(bool enable)
{
    // The buttons for opening a project and adding a pattern are not in this list, so they stay
    // usable with no pattern loaded; they are the way out of that state.
    for (int id : {ids::kNewProject,  ids::kSearchText,    ids::kSearch,       ids::kPatternList,
                   ids::kSaveAs,      ids::kDeletePattern, ids::kPreviousPage, ids::kNextPage,
                   ids::kRowUp,       ids::kRowDown,       ids::kInsertRow,    ids::kDeleteRow,
                   ids::kSave,        ids::kAutoSet,       ids::kManualSet,    ids::kDrawNote,
                   ids::kLocate,      ids::kList,          ids::kImport,       ids::kCheckAll,
                   ids::kClearChecks, ids::kTypeTrunk,     ids::kTypeGeneral,  ids::kCheck,
                   ids::kNoteTrunk,   ids::kNoteSize,      ids::kNoteCategory})
        (void)Item(id).Enable(enable);
    for (int r = 0; r < owirebundle::kPageRows; ++r) {
        (void)Item(ids::RowCursor(r)).Enable(enable);
        for (int f = 0; f < ids::kFieldsPerRow; ++f)
            (void)Item(ids::RowControl(r, f)).Enable(enable);
    }
}

// Entries are added in book order and the selection is set by book index, so both must keep the
// same order. The choice handler in OnMessage relies on this when it uses the list index on
// Sheets(). With no current pattern the index is -1, which clears the selection.
void CMainDlg::FillPatternList()
{
    const host::WindowHandle list = Item(ids::kPatternList);
    (void)host::Send(list, host::msg::kComboResetContent);
    for (const owirebundle::PatternSheet& sheet : m_state.book.Sheets())
        (void)host::Send(list, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(sheet.name.c_str()));
    (void)host::Send(list, host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(m_state.book.CurrentIndex()));
}

// Copies ten rows of the current sheet into the controls and makes page the one StorePage will
// write to. What was typed before is overwritten, so a caller that wants to keep it must run
// StorePage first. Page 2 shows rows 20 to 29.
void CMainDlg::ShowPage(int page)
{
    m_page = page;
    const owirebundle::PatternSheet* sheet = m_state.book.Current();
    for (int r = 0; r < owirebundle::kPageRows; ++r) {
        // A copy, because TextField needs a row it may change, and because a missing sheet can
        // then be shown as blank rows.
        owirebundle::SheetRow row = sheet != nullptr
                                        ? sheet->rows[page * owirebundle::kPageRows + r]
                                        : owirebundle::SheetRow{};
        (void)host::Send(Item(ids::RowControl(r, 0)), host::msg::kButtonSetCheck,
                         row.checked ? 1 : 0);
        (void)host::Send(Item(ids::RowControl(r, ids::kRackField)), host::msg::kButtonSetCheck,
                         row.fields.onRack != 0 ? 1 : 0);
        for (int f = 1; f < ids::kFieldsPerRow; ++f) {
            // The rack cell was set above as a check box, and TextField has no text for it.
            if (f == ids::kRackField)
                continue;
            // Fields without a bound list are written as plain text controls.
            if (host::ComboBox* list = RowList(r, f))
                ShowInList(*list, TextField(row.fields, f), f == ids::kWorkItemField);
            else
                (void)Item(ids::RowControl(r, f)).SetText(TextField(row.fields, f));
        }
    }
    (void)Item(ids::kPageGroup).SetText(host::Format(L"Page:%d", page + 1));
}

void CMainDlg::ShowPatternKind()
{
    const owirebundle::PatternSheet* sheet = m_state.book.Current();
    if (sheet == nullptr)
        return;
    // The refill touches ten rows of lists, so it is done just when they hold the other type's
    // entries.
    if (sheet->trunk != m_listsTrunk)
        FillTypeLists(sheet->trunk);
    SetChecked(Item(ids::kTypeTrunk), sheet->trunk);
    SetChecked(Item(ids::kTypeGeneral), !sheet->trunk);
    // A stored place of 0 matches none of the boxes and clears all three.
    for (int place = 1; place <= 3; ++place)
        SetChecked(Item(kPlaceBoxes[place - 1]), sheet->pipeSel == place);
}

// Creates the list objects for the grid and keys them by control id, which is how RowList finds
// them again. The map owns them, so a pointer from RowList is good until the next call of this
// method.
void CMainDlg::BindRowLists(const host::StringList& systemNumbers, const host::StringList& panels)
{
    m_rowLists.clear();
    for (int r = 0; r < owirebundle::kPageRows; ++r)
        for (int f = 1; f < ids::kFieldsPerRow; ++f) {
            if (!ids::IsListField(f))
                continue;
            auto list = std::make_unique<CXTipComboBox>();
            list->SetDigitAllowance(true);
            // A control that cannot be bound is left out of the map, and ShowPage then treats it
            // as a plain text field.
            if (!list->Bind(Item(ids::RowControl(r, f))))
                continue;
            // System numbers and panel names do not depend on the pattern type, so they are filled
            // once here. FillTypeLists fills the other lists and skips these two.
            if (f == 2 || f == 3)
                RefillList(*list, f == 2 ? systemNumbers : panels, false);
            m_rowLists[ids::RowControl(r, f)] = std::move(list);
        }
    FillTypeLists(true);
}

host::ComboBox* CMainDlg::RowList(int gridRow, int field)
{
    const auto found = m_rowLists.find(ids::RowControl(gridRow, field));
    return found == m_rowLists.end() ? nullptr : found->second.get();
}

void CMainDlg::FillTypeLists(bool trunk)
{
    // A general pattern takes the general work items when there are any.
    const wirebundle::WorkItems& items =
        trunk || m_state.generalItems.names.empty() ? m_state.trunkItems : m_state.generalItems;
    for (int r = 0; r < owirebundle::kPageRows; ++r)
        for (int f = 1; f < ids::kFieldsPerRow; ++f)
            if (host::ComboBox* list = RowList(r, f); list != nullptr && f != 2 && f != 3)
                RefillList(*list,
                           f == ids::kWorkItemField ? items.names : m_conduits[trunk ? 0 : 1],
                           f == ids::kWorkItemField);
    // Records the type asked for, even when a general pattern fell back to the trunk work items.
    // Otherwise ShowPatternKind would see a difference and refill each time.
    m_listsTrunk = trunk;
}

int CMainDlg::PlaceShown() const
{
    // The boxes are tried in place order, so the lowest ticked place is the answer.
    for (int place = 1; place <= 3; ++place)
        if (Checked(Item(kPlaceBoxes[place - 1])))
            return place;
    return 0;
}

// Writes the controls back to the rows of m_page in the current sheet, the reverse of ShowPage. It
// must run before the page or the current pattern changes, or the texts would land in the wrong
// rows. It can set m_modified but does not clear it.
void CMainDlg::StorePage()
{
    // Placed before the sheet test, so the note switches follow their boxes even when there is no
    // pattern.
    m_state.switches = {Checked(Item(ids::kNoteTrunk)), Checked(Item(ids::kNoteSize)),
                        Checked(Item(ids::kNoteCategory))};
    owirebundle::PatternSheet* sheet = m_state.book.Current();
    if (sheet == nullptr)
        return;
    // Read from the general box alone: with neither type box ticked the pattern counts as trunk.
    const bool trunk = !Checked(Item(ids::kTypeGeneral));
    const int place = PlaceShown();
    // The comparison needs the sheet's old values, so it comes before they are overwritten.
    // Changes to a search result do not mark the project, because that sheet is not written to the
    // file.
    if ((trunk != sheet->trunk || place != sheet->pipeSel) && !sheet->IsSearchResult())
        m_modified = true;
    sheet->trunk = trunk;
    sheet->pipeSel = place;
    for (int r = 0; r < owirebundle::kPageRows; ++r) {
        owirebundle::SheetRow& row = sheet->rows[m_page * owirebundle::kPageRows + r];
        // Kept to compare the fields after the controls have been read into the row.
        const owirebundle::SheetRow before = row;
        row.checked = host::Send(Item(ids::RowControl(r, 0)), host::msg::kButtonGetCheck) == 1;
        row.fields.onRack =
            host::Send(Item(ids::RowControl(r, ids::kRackField)), host::msg::kButtonGetCheck) == 1
                ? 1
                : 0;
        for (int f = 1; f < ids::kFieldsPerRow; ++f)
            if (f != ids::kRackField)
                TextField(row.fields, f) = Item(ids::RowControl(r, f)).Text();
        // Ticks live in the editor only: a changed field, not a tick, marks the project.
        if (!(row.fields == before.fields) && !sheet->IsSearchResult())
            m_modified = true;
    }
}

// Gives the row's index in the sheet, not in the grid: button 4 on page 3 is row 34. The answer is
// -1 when no row button is set, and callers must test for it.
int CMainDlg::CursorRow() const
{
    for (int r = 0; r < owirebundle::kPageRows; ++r)
        if (host::Send(Item(ids::RowCursor(r)), host::msg::kButtonGetCheck) == 1)
            return m_page * owirebundle::kPageRows + r;
    return -1;
}

// Sets just the button within the page and does not turn the page, so ShowPage for the row's page
// has to come first. Row 34 sets button 4, and a negative row clears all buttons.
void CMainDlg::SetCursorRow(int row)
{
    for (int r = 0; r < owirebundle::kPageRows; ++r)
        (void)host::Send(Item(ids::RowCursor(r)), host::msg::kButtonSetCheck,
                         row >= 0 && owirebundle::GridRowOf(row) == r ? 1 : 0);
}

// Shows the sheet again after a row was inserted, deleted or moved, on the page where the cursor
// now is. Moving row 9 down gives cursor 10, which turns to page 1 and sets button 0. A current
// pattern is required; OnButton has tested for it.
void CMainDlg::AfterRowEdit(int cursor)
{
    if (!m_state.book.Current()->IsSearchResult())
        m_modified = true;
    ShowPage(owirebundle::PageOfRow(cursor));
    SetCursorRow(cursor);
}

// Stores the page, closes the gaps in the current sheet, finds a project name and writes the book.
// True means the file was written. False covers no pattern, a cancelled name dialog and a failed
// write, and in those cases the name and the changed mark stay as they were.
bool CMainDlg::SaveProject()
{
    StorePage();
    owirebundle::PatternSheet* sheet = m_state.book.Current();
    if (sheet == nullptr)
        return false;
    const bool compacted = owirebundle::CompactRows(*sheet) == owirebundle::RowNotice::Compacted;
    // Compaction changed the sheet behind the controls; a later StorePage would write the old rows
    // back if the page were not shown again.
    ShowPage(m_page);
    if (compacted)
        Notice(owirebundle::RowNoticeText(owirebundle::RowNotice::Compacted), false);
    std::wstring name = m_project;
    // Runs for a project without a name. Declining to overwrite an existing file clears the name,
    // so the dialog comes up again; cancelling the dialog is the way out.
    while (name.empty()) {
        CNewProjDlg dialog(0, this);
        if (dialog.RunModal() != host::kIdOk)
            return false;
        name = dialog.Name();
        if (std::filesystem::exists(wirebundle::PatternProjectPath(m_folder, name)) &&
            host::ShowMessageBox(Handle(), L"同名のプロジェクトが存在します。上書きしますか？",
                                 kCaption, host::MessageBoxButtons::YesNo,
                                 host::MessageBoxIcon::Question) != host::kIdYes)
            name.clear();
    }
    // The result of creating the folder is not looked at here; the outcome of the write below
    // decides whether the save worked.
    std::error_code ignored;
    std::filesystem::create_directories(m_folder, ignored);
    const wirebundle::ProjectOutcome written =
        wirebundle::WritePatternProject(m_folder, name, m_state.book.ForFile(), std::time(nullptr));
    if (!written.ok) {
        Notice(written.error, true);
        return false;
    }
    // Taken over after a successful write only, so a failed first save asks for the name again
    // next time.
    m_project = name;
    (void)Item(ids::kProjectName).SetText(m_project);
    m_modified = false;
    return true;
}

// The answer says whether the caller may go on. Cancel, or a save that was asked for and did not
// work, gives false; no changes, "No" and a finished save give true.
bool CMainDlg::AskSave(const wchar_t* text, bool withCancel)
{
    // Needed before the mark is tested, since text typed on the shown page reaches the sheet, and
    // sets m_modified, only here.
    StorePage();
    if (!m_modified)
        return true;
    const int answer = host::ShowMessageBox(
        Handle(), text, kCaption,
        withCancel ? host::MessageBoxButtons::YesNoCancel : host::MessageBoxButtons::YesNo,
        host::MessageBoxIcon::Question);
    if (answer == host::kIdCancel)
        return false;
    // With "No" the edits stay in the book and the mark stays set; dropping them is left to the
    // caller.
    return answer != host::kIdYes || SaveProject();
}

void CMainDlg::RememberProject() const
{
    // With no current pattern nothing is written, and the earlier record is left in place.
    if (const owirebundle::PatternSheet* sheet = m_state.book.Current())
        (void)wirebundle::WriteLastProject(m_folder, {m_project, sheet->name});
}

void CMainDlg::LoadProject()
{
    if (!AskSave(L"現在のプロジェクトを保存しますか？", true))
        return;
    CProjList list(wirebundle::BuildKind::Customer, m_project, m_folder, this);
    if (list.RunModal() != host::kIdOk || list.Result().empty()) {
        m_modified = false;
        return;
    }
    std::vector<wirebundle::Pattern> patterns;
    const int read = wirebundle::ReadPatternProject(m_folder, list.Result(), patterns);
    // A result of 0 gets the message and a negative one does not, but both leave the editor
    // without patterns through the call below.
    if (read == 0)
        Notice(L"プロジェクトの読込みに失敗しました。", true);
    OpenProject(read > 0 ? list.Result() : L"", L"");
    RememberProject();
}

void CMainDlg::NewProject()
{
    if (!AskSave(L"データが変更されています。保存しますか？", true))
        return;
    OpenProject(L"", L"");
}

bool CMainDlg::PatternRoomLeft() const
{
    // At 50 patterns no name is taken: the name dialog is not shown at all.
    if (m_state.book.Count() < wirebundle::kMaxPatterns)
        return true;
    // The book tests its count before the name, so at this point the name passed has no effect on
    // the text.
    Notice(m_state.book.RefusalForNewName(L""), true);
    return false;
}

// Asks until the book accepts the name or the user gives up, showing the reason for each refusal.
// An empty result means cancelled. The caller has already tested for room, so a refusal here comes
// from a name in use.
std::wstring CMainDlg::AskPatternName(int mode)
{
    for (;;) {
        CNewProjDlg dialog(mode, this);
        if (dialog.RunModal() != host::kIdOk)
            return {};
        const std::wstring refusal = m_state.book.RefusalForNewName(dialog.Name());
        if (refusal.empty())
            return dialog.Name();
        Notice(refusal, true);
    }
}

void CMainDlg::NewPattern()
{
    // AddPattern changes the current sheet, so the shown page must be stored in the old one first.
    StorePage();
    if (!PatternRoomLeft())
        return;
    const std::wstring name = AskPatternName(1);
    if (name.empty() || !m_state.book.AddPattern(name))
        return;
    // The first pattern of an empty editor finds the controls disabled, so they are switched on
    // here.
    EnablePatternControls(true);
    FillPatternList();
    ShowPage(0);
    SetCursorRow(0);
}

void CMainDlg::SearchSystemNumber()
{
    StorePage();
    owirebundle::PatternSheet* sheet = m_state.book.Current();
    if (sheet == nullptr)
        return;
    // The search stops at the first empty row, so without closing the gaps it would miss the rows
    // below one. This also changes the sheet searched, which is why its page is shown again.
    const bool compacted = owirebundle::CompactRows(*sheet) == owirebundle::RowNotice::Compacted;
    ShowPage(m_page);
    if (compacted)
        Notice(owirebundle::RowNoticeText(owirebundle::RowNotice::Compacted), false);
    const std::wstring text = host::Trim(Item(ids::kSearchText).Text());
    if (text.empty())
        return;
    if (std::optional<owirebundle::PatternSheet> found =
            owirebundle::SearchSystemNumber(*sheet, text)) {
        // The result is a sheet of its own. Placing it can move the book's sheets in memory, so
        // the pointer sheet must not be used from here on.
        m_state.book.PlaceSearchResult(std::move(*found));
        FillPatternList();
        ShowPatternKind();
        ShowPage(0);
        SetCursorRow(0);
    }
    const host::WindowHandle combo = Item(ids::kSearchText);
    // The text joins the search box's list whether or not a row was found, unless an equal entry
    // is already there.
    if (host::Send(combo, host::msg::kComboFindStringExact, static_cast<host::WParam>(-1),
                   host::LParamFromPointer(text.c_str())) < 0)
        (void)host::Send(combo, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(text.c_str()));
}

void CMainDlg::SavePatternAs()
{
    StorePage();
    const owirebundle::PatternSheet* current = m_state.book.Current();
    if (current == nullptr)
        return;
    if (!PatternRoomLeft())
        return;
    const std::wstring name = AskPatternName(3);
    if (name.empty())
        return;
    // The edits go to the new pattern; the old one goes back to what its file holds.
    std::optional<wirebundle::Pattern> stored;
    // The file is read again because the book holds just the edited version. The match is by exact
    // name; with no saved project or no such pattern, stored stays empty and the old pattern keeps
    // its edits.
    std::vector<wirebundle::Pattern> patterns;
    if (!m_project.empty() && wirebundle::ReadPatternProject(m_folder, m_project, patterns) > 0)
        for (wirebundle::Pattern& pattern : patterns)
            if (pattern.name == current->name)
                stored = std::move(pattern);
    // Adds a sheet to the book, so current must not be used after this call.
    if (!m_state.book.SaveCurrentAs(name, stored))
        return;
    m_modified = true;
    FillPatternList();
    ShowPage(0);
    SetCursorRow(0);
}

// Called when the palette set asks to close. The question has no cancel choice, and the answer is
// true in each case, so the set closes whatever the user picks.
bool CMainDlg::CloseProcedure()
{
    // A failed save does not keep the editor open.
    (void)AskSave(L"データが変更されています。保存しますか？", false);
    // Needs the current pattern's name, so it runs while the book is still filled.
    RememberProject();
    m_modified = false;
    EscapeBusyCommand();
    return true;
}

void CMainDlg::EscapeBusyCommand()
{
    // A command one of the buttons sent may still be asking the user: the editor going away
    // ends it.
    if (host::Document* document = host::DocumentManager::Get().Current();
        document != nullptr && !document->IsQuiescent())
        (void)document->SendString(L"\x1b");
}

// Does more than its name says: it stores the page and closes the gaps before it looks for a tick.
// The setting commands depend on both, since they read the sheet and FindRowByPanelNames stops at
// the first empty row.
bool CMainDlg::AnyRowTicked()
{
    StorePage();
    owirebundle::PatternSheet* sheet = m_state.book.Current();
    if (sheet == nullptr)
        return false;
    const bool compacted = owirebundle::CompactRows(*sheet) == owirebundle::RowNotice::Compacted;
    ShowPage(m_page);
    if (compacted)
        Notice(owirebundle::RowNoticeText(owirebundle::RowNotice::Compacted), false);
    // A ticked empty row does not count, the same rule as in CheckedRows.
    for (const owirebundle::SheetRow& row : sheet->rows)
        if (row.checked && !row.Empty())
            return true;
    Notice(L"設定するデータをチェックボックスで選択して下さい。", false);
    return false;
}

void CMainDlg::Send(const wchar_t* command, bool activate)
{
    // The command reads the current pattern through the editor link: the page shown goes in first.
    StorePage();
    (void)ApiComn_sendCommand(command, true, activate, false);
}

// Inserts rows chosen from another pattern at the cursor row, which is an index in the sheet.
// Without a cursor it shows the notice and does not open the dialog.
void CMainDlg::ImportRows(int cursor)
{
    owirebundle::PatternSheet* sheet = m_state.book.Current();
    if (sheet == nullptr)
        return;
    if (cursor < 0) {
        Notice(owirebundle::RowNoticeText(owirebundle::RowNotice::NoPosition), false);
        return;
    }
    CInsDataDlg dialog(m_folder, this);
    if (dialog.RunModal() != host::kIdOk || dialog.Result().empty())
        return;
    // The page is stored before rows are shifted; otherwise the typed texts would be lost when it
    // is shown again.
    StorePage();
    int inserted = 0;
    const owirebundle::RowNotice notice =
        owirebundle::ImportRows(*sheet, cursor, dialog.Result(), &inserted);
    // Tested by count and not by notice: an import that stops with Full may have taken some rows
    // already.
    if (inserted > 0 && !sheet->IsSearchResult())
        m_modified = true;
    if (notice != owirebundle::RowNotice::None)
        Notice(owirebundle::RowNoticeText(notice), false);
    ShowPage(m_page);
}

void CMainDlg::EditListSettings()
{
    CListDetailDlg dialog(wirebundle::WireToolIniPath(KXCE_INIFILE));
    // The new values go straight into the shared state, so commands see them without reading the
    // settings again.
    if (dialog.RunModal() == host::kIdOk)
        m_state.listSettings = dialog.GetValues();
}

// Opens the size dialog for one grid row, with the type and the size text shown there. One dialog
// exists at a time: a request while it is open brings it to the front, still working for the row
// it was opened for.
void CMainDlg::OpenSizeDetail(int gridRow)
{
    if (gridRow < 0 || gridRow >= owirebundle::kPageRows)
        return;
    if (m_sizeDetail != nullptr && m_sizeDetail->Handle().Exists()) {
        (void)m_sizeDetail->Handle().PlaceEx(host::PlaceAtTop(), {},
                                             host::place::kNoMove | host::place::kNoSize);
        (void)m_sizeDetail->Handle().Show(host::ShowCommand::Show);
        (void)m_sizeDetail->Handle().TakeFocus();
        return;
    }
    m_sizeDetail = std::make_unique<CDetailDlg>(
        !Checked(Item(ids::kTypeGeneral)), gridRow,
        Item(ids::RowControl(gridRow, kSizeField)).Text(), m_systemFolder, this);
    if (!m_sizeDetail->CreateModeless(this)) {
        // A dialog whose window was not made is dropped, so the next request starts afresh.
        m_sizeDetail.reset();
        return;
    }
    (void)m_sizeDetail->Handle().Show(host::ShowCommand::Show);
    (void)m_sizeDetail->Handle().TakeFocus();
}

// Ends the size dialog for a grid row. A null size means cancelled: the field keeps its text and
// just loses its highlight. The row is range-tested because it arrives as a message parameter, but
// the dialog is closed even when the row is outside the grid.
void CMainDlg::CloseSizeDetail(int gridRow, const std::wstring* size)
{
    if (gridRow >= 0 && gridRow < owirebundle::kPageRows) {
        CMenuEdit& field = m_sizeEdits[static_cast<std::size_t>(gridRow)];
        if (size != nullptr && !field.Handle().IsNull()) {
            (void)field.Handle().SetText(*size);
            // Puts the caret after the last character of the new size.
            field.SetSel(static_cast<int>(size->size()), -1);
        }
        if (!field.Handle().IsNull())
            field.ResetHighlight();
    }
    // The size text was the dialog's: it goes only after the field has it.
    if (m_sizeDetail != nullptr && m_sizeDetail->Handle().Exists())
        m_sizeDetail->End(host::kIdCancel);
    m_sizeDetail.reset();
}

void CMainDlg::ChoosePlace(int box)
{
    // One place at most: ticking a box clears the other two; clearing it leaves none.
    if (Checked(Item(box)))
        for (const int other : kPlaceBoxes)
            if (other != box)
                SetChecked(Item(other), false);
    StorePage();
}

// Runs the button's action and tells whether the id was known; false lets OnMessage hand the
// command to the base dialog. An id that is known but cannot act, for example without a pattern,
// still returns true.
bool CMainDlg::OnButton(int id)
{
    owirebundle::PatternSheet* sheet = m_state.book.Current();
    // Taken before the switch because it depends on m_page, which paging changes.
    const int cursor = CursorRow();
    switch (id) {
        case ids::kPreviousPage:
        case ids::kNextPage: {
            const int page = m_page + (id == ids::kNextPage ? 1 : -1);
            // A hundred rows at ten per page allow pages 0 to 9; a step outside them does nothing.
            if (sheet != nullptr && page >= 0 &&
                page < wirebundle::kMaxPatternRows / owirebundle::kPageRows) {
                StorePage();
                ShowPage(page);
                // The cursor keeps its place in the grid: row 34 on page 3 becomes 4 * 10 + 4 = 44
                // on the next page. With no cursor, none is set.
                SetCursorRow(cursor < 0
                                 ? -1
                                 : page * owirebundle::kPageRows + owirebundle::GridRowOf(cursor));
            }
            return true;
        }
        case ids::kInsertRow:
        case ids::kDeleteRow:
        case ids::kRowUp:
        case ids::kRowDown: {
            if (sheet == nullptr)
                return true;
            if (cursor < 0) {
                Notice(owirebundle::RowNoticeText(id == ids::kInsertRow
                                                      ? owirebundle::RowNotice::NoPosition
                                                      : owirebundle::RowNotice::NoSelection),
                       false);
                return true;
            }
            // The row operations work on the sheet, not on the controls, so the typed texts must
            // be in it first.
            StorePage();
            if (id == ids::kInsertRow) {
                if (const owirebundle::RowNotice notice = owirebundle::InsertRow(*sheet, cursor);
                    notice != owirebundle::RowNotice::None) {
                    Notice(owirebundle::RowNoticeText(notice), false);
                    return true;
                }
                AfterRowEdit(cursor);
            } else if (id == ids::kDeleteRow) {
                if (owirebundle::DeleteRow(*sheet, cursor))
                    AfterRowEdit(cursor);
            } else if (owirebundle::MoveRow(*sheet, cursor, id == ids::kRowUp)) {
                // The cursor follows the moved row, over a page edge too. At the first or last row
                // the move is refused and nothing is redrawn.
                AfterRowEdit(cursor + (id == ids::kRowUp ? -1 : 1));
            }
            return true;
        }
        case ids::kDeletePattern:
            if (sheet != nullptr) {
                StorePage();
                // Tested ahead of the question, so the user is not asked to confirm a deletion
                // that DeleteCurrent would refuse.
                if (m_state.book.Count() == 1) {
                    Notice(L"最後のパターンは削除出来ません。", true);
                    return true;
                }
                if (host::ShowMessageBox(Handle(), L"現在表示中のパターンを削除しますか？",
                                         kCaption, host::MessageBoxButtons::YesNo,
                                         host::MessageBoxIcon::Question) != host::kIdYes)
                    return true;
                (void)m_state.book.DeleteCurrent();
                m_modified = true;
                FillPatternList();
                // The pattern that takes the deleted one's place may have another type or place,
                // so the boxes and lists are set again.
                ShowPatternKind();
                ShowPage(0);
                SetCursorRow(0);
            }
            return true;
        case ids::kSave:
            if (sheet != nullptr) {
                StorePage();
                // Without changes no file is written and no message appears. SaveProject asks for
                // a name when the project has none.
                if (m_modified && SaveProject())
                    Notice(L"データが保存されました。", false);
            }
            return true;
        case ids::kOpenProject:
            LoadProject();
            return true;
        case ids::kNewProject:
            NewProject();
            return true;
        case ids::kSearch:
            SearchSystemNumber();
            return true;
        case ids::kNewPattern:
            NewPattern();
            return true;
        case ids::kSaveAs:
            SavePatternAs();
            return true;
        case ids::kAutoSet:
            if (AnyRowTicked())
                Send(L"KX_OWIREBUNDLE_AUTOSET");
            return true;
        case ids::kManualSet:
            if (AnyRowTicked())
                Send(L"KX_OWIREBUNDLE_MANUALSET");
            return true;
        case ids::kDrawNote: {
            CNoteSetting settings(wirebundle::BuildKind::Customer,
                                  wirebundle::WireToolIniPath(KXCE_INIFILE), this);
            if (settings.RunModal() == host::kIdOk)
                Send(L"KX_OWIREBUNDLE_DRAWNOTE");
            return true;
        }
        case ids::kLocate:
            Send(L"KX_OWIREBUNDLE_LOCATE");
            return true;
        case ids::kList:
            Send(L"KX_OWIREBUNDLE_LIST");
            return true;
        case ids::kImport:
            ImportRows(cursor);
            return true;
        case ids::kCheckAll:
        case ids::kClearChecks:
            if (sheet == nullptr)
                return true;
            StorePage();
            if (id == ids::kClearChecks)
                owirebundle::ClearAllChecks(*sheet);
            else if (owirebundle::CheckAllRows(*sheet) == owirebundle::RowNotice::Compacted)
                Notice(owirebundle::RowNoticeText(owirebundle::RowNotice::Compacted), false);
            // The ticks were changed in the sheet, so the page must be shown again; CheckAllRows
            // may have moved rows as well.
            ShowPage(m_page);
            return true;
        case ids::kTypeTrunk:
        case ids::kTypeGeneral:
            // The lists are refilled before the page is stored. The refill keeps the texts shown,
            // so switching the type does not change the row fields.
            if (const bool trunk = !Checked(Item(ids::kTypeGeneral)); trunk != m_listsTrunk)
                FillTypeLists(trunk);
            StorePage();
            return true;
        case ids::kPlaceIndoor:
        case ids::kPlaceOutdoor:
        case ids::kPlaceUnderground:
            ChoosePlace(id);
            return true;
        case ids::kCheck:
            (void)wirebundle::OpenCheckDialog(wirebundle::BuildKind::Customer, this);
            return true;
        case ids::kListDetail:
            EditListSettings();
            return true;
        case ids::kPanelNumbers:
            // The equipment-numbering add-in's command; the drawing is not activated first.
            Send(L"KX_OKIKINO", false);
            return true;
        case ids::kCastInPipe:
            Send(L"KX_CRACK_PIPE");
            return true;
        default:
            return false;
    }
}

void CMainDlg::OnDismiss()
{
    // Escape or the hidden cancel button: the editor closes with its palette set, unless the
    // question about the changes is cancelled or the save it asked for fails.
    if (!AskSave(L"データが変更されています。保存しますか？", true))
        return;
    // Must come before the book is cleared, because it writes nothing without a current pattern.
    RememberProject();
    m_state.book.Clear();
    m_modified = false;
    m_closedThroughCancel = true;
    EscapeBusyCommand();
    // Destroys the set's window but keeps the editor object, which is still running this method.
    // PatternEditorCommand replaces the object the next time the editor is opened.
    owirebundle::DestroyPatternEditorSet();
    if (Handle().Exists())
        (void)Handle().Destroy();
}

host::LResult CMainDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // A destroyed window answers no drawing command.
    if (m.id == wirebundle::kSizeDetailAskedMessage) {
        OpenSizeDetail(static_cast<int>(m.wParam));
        return 0;
    }
    if (m.id == wirebundle::kSizeChosenMessage || m.id == wirebundle::kSizeCancelledMessage) {
        // The two size messages carry the grid row in lParam, while the request above carries it
        // in wParam. For a chosen size, wParam is a pointer to the text, which CloseSizeDetail
        // copies into the field before the dialog goes.
        const auto* size = m.id == wirebundle::kSizeChosenMessage
                               ? host::PointerFromParam<const std::wstring>(m.wParam)
                               : nullptr;
        CloseSizeDetail(static_cast<int>(m.lParam), size);
        return 0;
    }
    // The link is dropped as soon as the window goes, earlier than the destructor, since the
    // object can outlive its window. The message then goes on to the base dialog.
    if (m.id == host::msg::kDestroy) {
        m_sizeDetail.reset();
        if (owirebundle::OpenEditor() == &m_state)
            owirebundle::SetOpenEditor(nullptr);
        // The check dialog it owns goes with it.
        wirebundle::ReleaseCheckDialog();
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const unsigned code = host::HighWord(m.wParam);
        if (id == ids::kPatternList && code == host::notify::kComboSelChange) {
            // The page belongs to the pattern that was current until now, so it is stored before
            // Choose changes that.
            StorePage();
            const int index =
                static_cast<int>(host::Send(Item(ids::kPatternList), host::msg::kComboGetCurSel));
            // The index is tested before it is used on the sheets. Choosing by name reaches the
            // same sheet, because names in the book are unique.
            if (index < 0 || index >= m_state.book.Count() ||
                !m_state.book.Choose(m_state.book.Sheets()[index].name)) {
                Notice(L"パターンデータを表示出来ません。", true);
                return 0;
            }
            {
                // A pattern chosen starts with no row ticked.
                owirebundle::ClearAllChecks(*m_state.book.Current());
                FillPatternList();
                ShowPatternKind();
                ShowPage(0);
                SetCursorRow(0);
            }
            return 0;
        }
        // Takes clicks and commands that carry no control handle. Other notices, and ids OnButton
        // does not know, go to the base dialog.
        if ((code == host::notify::kButtonClicked || m.lParam == 0) && OnButton(id))
            return 0;
    }
    return host::Dialog::OnMessage(m);
}
