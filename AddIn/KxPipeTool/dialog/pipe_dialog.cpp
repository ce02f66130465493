/*
 * Runs the pipe-use dialog: a list of the rows in m_rows, and fields that follow the selected row.
 * OnMessage sends clicks, selection changes and the context menu to the handlers. Add, edit and
 * delete change the library first and m_rows only on success, while moves stay in m_rows until
 * OnUpdateOrder writes the order files. List row i stands for m_rows[i], so ShowRows must follow
 * each change to m_rows. m_changed tells the caller that the library was changed.
 */
#include "AddIn/KxPipeTool/dialog/pipe_dialog.h"

#include "AddIn/KxPipeTool/app/library_paths.h"
#include "AddIn/KxPipeTool/app/peer_calls.h"
#include "AddIn/KxPipeTool/dialog/pipe_dialog_template.h"
#include "AddIn/KxPipeTool/library/order_files.h"
#include "AddIn/KxPipeTool/library/use_list.h"

#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace kxpipetool {

namespace {

namespace ids = pipe_ids;

constexpr wchar_t kNothingSelected[] = L"選択されていません。";
constexpr wchar_t kNoLinetype[] = L"線種が指定されていません。";
constexpr wchar_t kOtherCategory[] = L"設備区分の編集はできません、新規登録しますか？";
constexpr wchar_t kAlreadyUsed[] = L"配管用途は既に登録されています。";
constexpr wchar_t kReallyDelete[] = L"削除して本当に宜しいですか？";
constexpr int kToTop = 1;
constexpr int kToBottom = 2;

struct PipeColumn {
    const wchar_t* title;
    int widthPx;
};

// The order is fixed by ShowRows, which fills the cells by index from 0 for the category to 4 for
// the line weight; OnInit inserts exactly these five.
constexpr PipeColumn kColumns[] = {
    {L"設備区分/スペック", 115},
    {L"配管用途", 120},
    {L"線記号", 110},
    {L"線種", 150},
    {L"線幅", 100},
};

// The host's line weights in hundredths of a millimetre.
constexpr int kLineWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

// Returns an empty list when there is no current document or the table cannot be opened, and
// passes over a record that cannot be opened.
host::StringList DrawingLinetypes()
{
    host::StringList names;
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return names;
    host::Database& db = document->GetDatabase();
    auto table = host::OpenForRead<host::LinetypeTable>(db.LinetypeTableId());
    if (!table)
        return names;
    for (const host::ObjectId& id : table->Records()) {
        if (auto record = host::OpenForRead<host::SymbolRecord>(id))
            names.push_back(record->Name());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Having no selection gives an empty text, which FieldsUse reports as no linetype chosen.
std::wstring ComboText(const host::ComboBox& combo)
{
    const int at = combo.Selection();
    return at < 0 ? std::wstring() : combo.ItemText(at);
}

}  // namespace

CPipeDialog::CPipeDialog(LibraryPaths paths, std::wstring mainSettingsFile)
    : host::Dialog(PipeDialogTemplate()),
      m_paths(std::move(paths)),
      m_mainSettingsFile(std::move(mainSettingsFile))
{
}

CPipeDialog::~CPipeDialog() = default;

void CPipeDialog::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(ids::kList, m_list);
    exchange.Control(ids::kLinetype, m_linetypes);
    exchange.Control(ids::kLineWeight, m_weights);
}

bool CPipeDialog::OnInit()
{
    // The lines below use the controls that ExchangeData binds, so the base class has to run
    // first.
    const bool result = host::Dialog::OnInit();
    for (int i = 0; i < 5; ++i)
        (void)m_list.InsertColumn(i, kColumns[i].title, kColumns[i].widthPx);
    (void)m_list.SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                  host::style::kListViewExGridLines);
    for (const std::wstring& name : DrawingLinetypes())
        (void)m_linetypes.AddString(name);
    for (const int weight : kLineWeights)
        (void)m_weights.AddString(std::to_wstring(weight));
    // FillList clears both combo boxes, so the two defaults have to be selected after it.
    FillList();
    SelectLinetype(L"Continuous");
    SelectLineWeight(L"30");
    if (!PlantSpecOn(m_mainSettingsFile)) {
        (void)Item(ids::kSpec).Enable(false);
        (void)Item(ids::kSpec).Show(host::ShowCommand::Hide);
    }
    return result;
}

void CPipeDialog::FillList()
{
    // Reads the rows from the route folder again, so moves not yet written by OnUpdateOrder are
    // lost.
    m_rows = LoadUseRows(m_paths.route);
    ShowRows();
    (void)m_linetypes.SetSelection(-1);
    (void)m_weights.SetSelection(-1);
}

void CPipeDialog::ShowRows()
{
    (void)m_list.DeleteAllItems();
    // The list is rebuilt from nothing, which also drops the selection; callers that want a row
    // selected call Select afterwards.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const PipeUse& row = m_rows[i];
        const int at = m_list.InsertItem(static_cast<int>(i), row.category);
        (void)m_list.SetItemText(at, 1, row.use);
        (void)m_list.SetItemText(at, 2, row.lineSymbol);
        (void)m_list.SetItemText(at, 3, row.linetype);
        (void)m_list.SetItemText(at, 4, row.lineWeight);
    }
}

int CPipeDialog::Selected() const
{
    // Searching from -1 gives the first selected row, or -1 when none is selected.
    return m_list.GetNextItem(-1, host::kListStateSelected);
}

void CPipeDialog::Select(int row)
{
    (void)m_list.SetItemState(-1, 0, host::kListStateSelected);
    // The old selection is already cleared here, so a row out of range leaves nothing selected and
    // the fields as they were.
    if (row < 0 || row >= m_list.Count())
        return;
    (void)m_list.SetItemState(row, host::kListStateSelected, host::kListStateSelected);
    (void)m_list.EnsureVisible(row);
    // Fills the fields directly, without depending on the list's change notification.
    ShowSelected();
}

// An empty name, or one the drawing does not have, leaves the box without a selection. OnEdit then
// refuses such a row until a linetype is chosen.
void CPipeDialog::SelectLinetype(const std::wstring& name)
{
    (void)m_linetypes.SetSelection(name.empty() ? -1 : m_linetypes.FindStringExact(-1, name));
}

void CPipeDialog::SelectLineWeight(const std::wstring& value)
{
    (void)m_weights.SetSelection(value.empty() ? -1 : m_weights.FindStringExact(-1, value));
}

void CPipeDialog::ShowSelected()
{
    const int row = Selected();
    // A list row without an entry in m_rows is ignored, which keeps the index below in range.
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return;
    const PipeUse& use = m_rows[static_cast<std::size_t>(row)];
    (void)Item(ids::kCategory).SetText(use.category);
    (void)Item(ids::kUse).SetText(use.use);
    (void)Item(ids::kLineSymbol).SetText(use.lineSymbol);
    SelectLinetype(use.linetype);
    SelectLineWeight(use.lineWeight);
}

void CPipeDialog::Refuse(const std::wstring& message) const
{
    (void)host::ShowMessageBox(Handle(), message, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

// The step is -1 for up and 1 for down. MoveRow returns the row's new index, so the moved row
// stays selected and can be moved again. m_changed stays as it is because no file is written here.
void CPipeDialog::OnMove(int step)
{
    const int row = Selected();
    if (row < 0)
        return Refuse(kNothingSelected);
    const std::size_t moved = MoveRow(m_rows, static_cast<std::size_t>(row), step);
    ShowRows();
    Select(static_cast<int>(moved));
}

void CPipeDialog::OnContextMenu(host::PointPx at)
{
    const int row = Selected();
    if (row < 0)
        return;
    host::Menu menu;
    // Only moves that change something are offered: row 0 of 3 gets just the move to the bottom,
    // and a single row gets no menu at all.
    if (row > 0)
        (void)menu.AddItem(kToTop, L"先頭行に移動");
    if (row + 1 < static_cast<int>(m_rows.size()))
        (void)menu.AddItem(kToBottom, L"末尾行に移動");
    if (menu.Count() == 0)
        return;
    // The choice comes back as the return value and not as a command message, so kToTop and
    // kToBottom never reach the switch in OnMessage. Closing the menu without a choice gives
    // neither value.
    const int chosen = host::TrackPopup(
        menu, at, Handle(),
        host::kTrackLeftAlign | host::kTrackRightButton | host::kTrackReturnCommand);
    if (chosen != kToTop && chosen != kToBottom)
        return;
    const std::size_t moved = MoveRowToEnd(m_rows, static_cast<std::size_t>(row), chosen == kToTop);
    ShowRows();
    Select(static_cast<int>(moved));
}

void CPipeDialog::OnUpdateOrder()
{
    // On a nonzero result the rows keep their new order on screen and m_changed is not set.
    if (WriteAllOrderFiles(m_paths.route, OrderRows(m_rows)) != 0)
        return;
    // Loaded again from the files, so the list shows the order that was really written.
    FillList();
    m_changed = true;
}

// Takes the fields as they stand, without trimming or checking them. The flag is optional; it
// tells whether a linetype was selected.
PipeUse CPipeDialog::FieldsUse(bool* linetypeChosen) const
{
    PipeUse use;
    use.category = Item(ids::kCategory).Text();
    use.use = Item(ids::kUse).Text();
    use.lineSymbol = Item(ids::kLineSymbol).Text();
    use.linetype = ComboText(m_linetypes);
    use.lineWeight = ComboText(m_weights);
    if (linetypeChosen != nullptr)
        *linetypeChosen = !use.linetype.empty();
    return use;
}

host::StringList CPipeDialog::OtherUses(int except) const
{
    host::StringList uses;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // The row is left out by index and not by name. With "water" in two categories, leaving
        // out one row still returns "water" from the other.
        if (static_cast<int>(i) != except)
            uses.push_back(m_rows[i].use);
    }
    return uses;
}

// The dialog's accept action adds the use and leaves the dialog open, because the base class is
// not called.
void CPipeDialog::OnAccept()
{
    OnAdd();
}

void CPipeDialog::OnAdd()
{
    bool linetypeChosen = false;
    const PipeUse use = FieldsUse(&linetypeChosen);
    // The linetype message appears only when category and use are both filled in. Otherwise AddUse
    // gets the incomplete entry, and the refusal shown is its own.
    if (!linetypeChosen && !use.category.empty() && !use.use.empty())
        return Refuse(kNoLinetype);
    // The library goes first: on failure the function returns with m_rows and the list unchanged.
    if (const ChangeFailure failed = AddUse(m_paths, use, &AddPipeTo3dView))
        return Refuse(*failed);
    // The index is worked out before the insertion and is then the new row's own, so it also
    // serves for Select.
    const std::size_t at = InsertionIndex(m_rows, use.category);
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), use);
    ShowRows();
    Select(static_cast<int>(at));
    m_changed = true;
}

void CPipeDialog::OnEdit()
{
    const int row = Selected();
    if (row < 0)
        return Refuse(kNothingSelected);
    const PipeUse old = m_rows[static_cast<std::size_t>(row)];
    bool linetypeChosen = false;
    const PipeUse use = FieldsUse(&linetypeChosen);
    // Another category is not an edit of this row. After Yes the fields are added as a new use and
    // the old row stays; after No nothing happens.
    if (use.category != old.category) {
        if (host::ShowMessageBox(Handle(), kOtherCategory, L"", host::MessageBoxButtons::YesNo,
                                 host::MessageBoxIcon::Question) == host::kIdYes)
            OnAdd();
        return;
    }
    if (!linetypeChosen)
        return Refuse(kNoLinetype);
    // Checked only when the name changes, since the row would otherwise match itself. The same
    // name in another category is allowed here.
    if (use.use != old.use && std::any_of(m_rows.begin(), m_rows.end(), [&](const PipeUse& r) {
            return r.category == use.category && r.use == use.use;
        }))
        return Refuse(kAlreadyUsed);
    // The old name goes along with the new one, together with the names used by the other rows.
    if (const ChangeFailure failed =
            EditUse(m_paths, use, old.use, OtherUses(row), &AddPipeTo3dView))
        return Refuse(*failed);
    m_rows[static_cast<std::size_t>(row)] = use;
    ShowRows();
    Select(row);
    m_changed = true;
}

void CPipeDialog::OnDelete()
{
    const int row = Selected();
    if (row < 0)
        return Refuse(kNothingSelected);
    if (host::ShowMessageBox(Handle(), kReallyDelete, L"", host::MessageBoxButtons::YesNo,
                             host::MessageBoxIcon::Question) != host::kIdYes)
        return;
    const PipeUse old = m_rows[static_cast<std::size_t>(row)];
    if (const ChangeFailure failed = DeleteUse(m_paths, old.category, old.use, OtherUses(row)))
        return Refuse(*failed);
    // Erased only after DeleteUse has succeeded. No row is selected afterwards, and the fields
    // still show the deleted use, so it can be added again.
    m_rows.erase(m_rows.begin() + row);
    ShowRows();
    m_changed = true;
}

host::LResult CPipeDialog::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNotify) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        if (header != nullptr && header->from == m_list.Handle() &&
            header->code == host::notify::kListItemChanged) {
            const auto* change = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
            // The list also reports rows that lose their selection. Only a row that is now
            // selected refills the fields, so clearing the selection keeps their texts.
            if (change->newState != change->oldState &&
                (change->newState & host::kListStateSelected) != 0)
                ShowSelected();
        }
    }
    if (m.id == host::msg::kContextMenu && m.wParam == m_list.Handle().Value()) {
        OnContextMenu(host::PointFromLParam(m.lParam));
        return 0;
    }
    // The high word holds the notification code and the low word the control's id, so commands
    // that are not button clicks go to the base class.
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case ids::kUp:
                OnMove(-1);
                return 0;
            case ids::kDown:
                OnMove(1);
                return 0;
            case ids::kUpdateOrder:
                OnUpdateOrder();
                return 0;
            case ids::kEdit:
                OnEdit();
                return 0;
            case ids::kDelete:
                OnDelete();
                return 0;
            // Without a selected row the category is empty, and RegisterSpec shows the message for
            // that, though only after its checks for the module and its export.
            case ids::kSpec: {
                const int row = Selected();
                (void)RegisterSpec(
                    Handle(), m_mainSettingsFile,
                    row < 0 ? std::wstring() : m_rows[static_cast<std::size_t>(row)].category);
                return 0;
            }
            default:
                break;
        }
    }
    // Reached by messages not handled above, and by list notifications even after the fields were
    // refilled.
    return host::Dialog::OnMessage(m);
}

}  // namespace kxpipetool
