/*
 * Runs the shared editing cycle of a dialog whose rows live in a list control. OnMessage turns
 * button clicks and the list's own messages into row operations; these ask the derived class for a
 * row's texts through RowForAdd and RowForReplace, refuse duplicates, write the cells and then
 * call the row hooks. Row operations and in-place base edits that change something set m_modified,
 * which OnDismiss checks before closing and a confirmed Save clears. Prepare has to run before the
 * inputs or the list are used, since it creates the combo wrappers and binds them to their
 * controls.
 */
#include "AddIn/KXProject/ui/system_dialog.h"

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/KXProject/project/project_lists.h"
#include "AddIn/KXProject/project/project_stamp.h"
#include "AddIn/KXProject/ui/cell_edit_notify.h"
#include "AddIn/KXProject/ui/combo_list_ctrl.h"
#include "AddIn/KXProject/ui/shared.h"
#include "kxcomn/data/combo_box_numbers.h"
#include "kxcomn/ui/tip_combo_box.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace kxproject {

namespace {

namespace ids = system_ids;
// Selection and focus are set and cleared together, so the highlighted row is also the one the
// keyboard acts on.
constexpr unsigned kSelected = host::kListStateSelected | host::kListStateFocused;

// Left and top belong to the rectangle, right and bottom do not: with left 10 and right 20, x = 10
// is inside and x = 20 is outside.
bool Inside(const host::RectPx& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

}  // namespace

// Keeps a reference to target, which must outlive this object. The base units are held at 1 or
// more because Add and Size divide by them.
PixelTemplate::PixelTemplate(host::DialogTemplate& target) : m_target(target)
{
    const host::SizePx base = host::DialogBaseUnits(target);
    m_cx = std::max(1, base.cx);
    m_cy = std::max(1, base.cy);
}

// Converts the two corners rather than the width and height, so a control that ends at pixel 100
// and a neighbour that starts there get the same unit and neither overlap nor leave a gap.
void PixelTemplate::Add(int id, const wchar_t* cls, const wchar_t* label, int x, int y, int w,
                        int h, unsigned style)
{
    // Rounded up, so that turning the units back into pixels lands on the pixel asked for.
    auto ux = [this](int px) { return (px * 4 + m_cx - 1) / m_cx; };
    // Four horizontal or eight vertical units make one base unit. Adding the divisor less one
    // rounds up: with m_cx at 7, 10 pixels give (40 + 6) / 7 = 6 units, where plain division would
    // give 5.
    auto uy = [this](int px) { return (px * 8 + m_cy - 1) / m_cy; };
    m_target.items.push_back({id, cls, label, {ux(x), uy(y), ux(x + w), uy(y + h)}, style});
}

void PixelTemplate::Size(int w, int h)
{
    m_target.rectDlu = {0, 0, (w * 4 + m_cx - 1) / m_cx, (h * 8 + m_cy - 1) / m_cy};
}

host::StringList BaseChoices()
{
    return {ProjectText(text::kOwnFloor), ProjectText(text::kCeiling),
            ProjectText(text::kUpperFloor)};
}

// Gives equal heights one spelling, so they match when compared as text: "007" becomes "7" and an
// empty input becomes "0".
std::wstring NormalHeight(const std::wstring& typed)
{
    return host::Format(L"%d", typed.empty() ? 0 : host::WtoI(typed));
}

// The list object exists from here on, so List() can be called early, but it has no control behind
// it until Prepare binds it.
SystemDialog::SystemDialog(host::DialogTemplate dialogTemplate, SectionKind kind,
                           std::wstring store, std::wstring project, host::Window* parent)
    : host::Dialog(std::move(dialogTemplate), parent),
      m_store(std::move(store)),
      m_project(std::move(project)),
      m_owner(parent),
      m_kind(kind),
      m_list(std::make_unique<CComboListCtrl>())
{
}

// Defined here because the header only forward-declares the list and combo classes, and unique_ptr
// needs the complete types to delete them.
SystemDialog::~SystemDialog() = default;

// The id must be one that was passed to Prepare; for any other, at() throws std::out_of_range.
host::ComboBox& SystemDialog::Combo(int id) const
{
    return *m_combos.at(id);
}

void SystemDialog::Prepare(std::initializer_list<int> ids, std::initializer_list<int> tipIds)
{
    PlaceAtTopLeftOf(Handle(), m_owner != nullptr ? m_owner->Handle() : host::WindowHandle());
    (void)Item(ids::kName).SetText(m_project);
    (void)m_list->Bind(Item(ids::kList));
    (void)m_list->SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                   host::style::kListViewExGridLines);
    // The tooltip combos are created first and the next loop skips ids already present, so an id
    // named in both lists stays a tooltip combo.
    for (int id : tipIds)
        m_combos[id] = std::make_unique<CXTipComboBox>();
    for (int id : ids)
        if (!m_combos.contains(id))
            m_combos[id] = std::make_unique<host::ComboBox>();
    for (auto& [id, combo] : m_combos)
        (void)combo->Bind(Item(id));
}

std::wstring SystemDialog::ProjectFile() const
{
    return ProjectFilePath(m_store, m_project, CurrentVariant());
}

void SystemDialog::Fail(unsigned id) const
{
    (void)host::ShowMessageBox({}, ProjectText(id), ProjectText(text::kMenuCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

// Returns -1 without a selection. With rows 2 and 5 selected it gives 5, so add, replace and
// double-click work on the lowest selected row on screen.
int SystemDialog::LastSelected() const
{
    std::vector<int> rows;
    return m_list->GetSelected(rows) == 0 ? -1 : rows.front();  // last to first
}

// Row -1 addresses all rows, so the old selection is cleared before the one row is set. The list
// then takes the focus, which a clicked button would otherwise keep.
void SystemDialog::SelectOnly(int row)
{
    (void)m_list->SetItemState(-1, 0, kSelected);
    (void)m_list->SetItemState(row, kSelected, kSelected);
    (void)m_list->Handle().TakeFocus();
}

// The normal text goes into the input before the list is searched, so the input shows the returned
// value even when no index comes back and nothing is selected.
std::wstring SystemDialog::TakeHeight(int id)
{
    host::ComboBox& combo = Combo(id);
    const std::wstring value = NormalHeight(combo.Handle().Text());
    (void)combo.Handle().SetText(value);
    const int index = KxComn_ComboBoxAdd(&combo, value.c_str(), 0);
    if (index >= 0)
        (void)combo.SetSelection(index);
    return value;
}

std::wstring SystemDialog::TakeBase(int id) const
{
    const std::wstring base = Combo(id).Handle().Text();
    return base.empty() ? ProjectText(text::kOwnFloor) : base;
}

// Returns false both for an empty value, after clearing the input, and for a value not in the
// list, which leaves the input untouched. Callers that care must test for empty themselves.
bool SystemDialog::LoadFound(int id, const std::wstring& value)
{
    host::ComboBox& combo = Combo(id);
    if (value.empty()) {
        (void)combo.SetSelection(-1);
        (void)combo.Handle().SetText(L"");
        return false;
    }
    const int found = combo.FindStringExact(-1, value);
    if (found < 0)
        return false;
    (void)combo.SetSelection(found);
    return true;
}

void SystemDialog::LoadAdded(int id, const std::wstring& value, bool numeric)
{
    // The second test separates the two meanings of false from LoadFound: an empty value has
    // already cleared the input and must not be added as a blank choice.
    if (LoadFound(id, value) || value.empty())
        return;
    host::ComboBox& combo = Combo(id);
    const int index =
        numeric ? KxComn_ComboBoxAdd(&combo, value.c_str(), 0) : combo.AddString(value);
    if (index >= 0)
        (void)combo.SetSelection(index);
}

// A value that is not among the choices leaves the current selection as it is.
void SystemDialog::LoadBase(int id, const std::wstring& value)
{
    host::ComboBox& combo = Combo(id);
    if (value.empty()) {
        (void)combo.SetSelection(-1);
        return;
    }
    if (const int found = combo.FindStringExact(-1, value); found >= 0)
        (void)combo.SetSelection(found);
}

void SystemDialog::Refill(int id, const host::StringList& items, const std::wstring& previous)
{
    host::ComboBox& combo = Combo(id);
    combo.ResetContent();
    for (const std::wstring& item : items)
        (void)combo.AddString(item);
    // Searched only after the refill, since the index previous had in the old list means nothing
    // in the new one. An empty list ends with no selection.
    const int found = combo.FindStringExact(-1, previous);
    (void)combo.SetSelection(found >= 0 ? found : (items.empty() ? -1 : 0));
}

// The row must already exist. Value n goes to column n, and columns beyond the end of values keep
// their text.
void SystemDialog::SetRow(int row, const host::StringList& values)
{
    for (std::size_t column = 0; column < values.size(); ++column)
        (void)m_list->SetItemText(row, static_cast<int>(column), values[column]);
}

void SystemDialog::OnAdd()
{
    const std::optional<host::StringList> values = RowForAdd();
    if (!values)
        return;
    // Passing -1 as the row to skip compares the new values with the whole list.
    if (FindDuplicate(*values, -1) >= 0)
        return Fail(text::kSameRow);
    const int selected = LastSelected();
    // Without a selection the row goes to the end. With row 3 selected, direction 2 inserts at 4,
    // below it; any other direction inserts at 3 and pushes the selected row down.
    int row = m_list->Count();
    if (selected >= 0)
        row = PrjDlg_GetInsertDirection(*this) == 2 ? selected + 1 : selected;
    (void)m_list->InsertItem(row, 0, (*values)[0], 0);
    // InsertItem has set only the first cell; the hook runs after this, when the cells are filled.
    SetRow(row, *values);
    OnRowPlaced(row, true);
    m_modified = true;
}

void SystemDialog::OnReplace()
{
    const int row = LastSelected();
    if (row < 0)
        return;
    const std::optional<host::StringList> values = RowForReplace();
    if (!values)
        return;
    // The row being replaced is skipped, otherwise a change that leaves its key cells alone would
    // be refused as a duplicate of itself.
    if (FindDuplicate(*values, row) >= 0)
        return Fail(text::kSameRow);
    SetRow(row, *values);
    OnRowPlaced(row, false);
    m_modified = true;
}

void SystemDialog::OnDelete()
{
    if (PrjDlg_DeleteSelectedRows(*m_list)) {
        (void)m_list->Handle().TakeFocus();
        m_modified = true;
    }
}

void SystemDialog::OnDeleteAll()
{
    if (m_list->Count() == 0)
        return;
    (void)m_list->DeleteAllItems();
    OnRowsCleared();
    m_modified = true;
}

// Moves a row by one place, and only when exactly one is selected. At the top or bottom edge the
// row just gets its selection and focus back, and nothing counts as modified.
void SystemDialog::OnMove(int step)
{
    std::vector<int> rows;
    if (m_list->GetSelected(rows) != 1)
        return;
    const int row = rows.front();
    const int target = row + step;
    if (target < 0 || target >= m_list->Count())
        return SelectOnly(row);
    // The texts are read before the delete. Moving row 2 down deletes it, old row 3 becomes row 2,
    // and inserting at 3 puts the moved row below it. Only texts travel this way; anything else a
    // derived dialog keeps per row has to follow in OnRowsSwapped.
    host::StringList values;
    for (int column = 0; column < m_list->GetColumnCount(); ++column)
        values.push_back(m_list->ItemText(row, column));
    (void)m_list->DeleteItem(row);
    (void)m_list->InsertItem(target, 0, values[0], 0);
    SetRow(target, values);
    OnRowsSwapped(row, target);
    SelectOnly(target);
    m_modified = true;
}

// input is the id of the combo holding the new base. That choice is cleared at the end, even after
// Cancel, so another batch needs a fresh pick.
void SystemDialog::OnBatch(int input, bool selectedOnly)
{
    host::ComboBox& combo = Combo(input);
    if (combo.Selection() < 0)
        return;
    const std::wstring base = combo.ItemText(combo.Selection());
    std::vector<int> rows;
    if (selectedOnly) {
        (void)m_list->GetSelected(rows);
    } else {
        for (int row = 0; row < m_list->Count(); ++row)
            rows.push_back(row);
    }
    // With no selected rows the selected-only change asks nothing, while the change of all rows
    // asks even when the list is empty.
    if (!rows.empty() || !selectedOnly) {
        const unsigned question = selectedOnly ? text::kAskSelectedBases : text::kAskAllBases;
        const int answer = host::ShowMessageBox(
            {}, host::Format(ProjectText(question).c_str(), base), ProjectText(text::kMenuCaption),
            host::MessageBoxButtons::OkCancel, host::MessageBoxIcon::Information);
        if (answer == host::kIdOk) {
            for (int row : rows) {
                // Cells that already hold the base are passed over, so a batch that changes
                // nothing does not lead to a save question on closing.
                if (m_list->ItemText(row, BaseColumn()) == base)
                    continue;
                (void)m_list->SetItemText(row, BaseColumn(), base);
                m_modified = true;
            }
        }
    }
    (void)combo.SetSelection(-1);
}

void SystemDialog::OnComboItems(host::StringList& choices)
{
    // Only while the focus is in the list: an editor the list opens for itself.
    const host::WindowHandle focus = host::FocusedWindow();
    if (focus.IsNull())
        return;
    const host::RectPx own = focus.ScreenRect();
    if (!Inside(m_list->Handle().ScreenRect(), own.left, own.top))
        return;
    // Keeps the base as it was before the edit, for OnEditEnd to compare with.
    const int row = LastSelected();
    m_preEditBase = row >= 0 ? m_list->ItemText(row, BaseColumn()) : std::wstring();
    choices = BaseChoices();
}

// Only tracks whether something changed and does not write the cell. Picking the base that was
// already there, or ending with an empty text, does not count as a change.
void SystemDialog::OnEditEnd(int column, const wchar_t* edited)
{
    if (column != BaseColumn() || edited == nullptr)
        return;
    const std::wstring value = edited;
    if (!value.empty() && value != m_preEditBase)
        m_modified = true;
}

// Writes under the name shown in the name field. An empty name counts as success with nothing
// written, so closing is not blocked.
bool SystemDialog::Save(bool sayDone)
{
    const std::wstring name = Item(ids::kName).Text();
    if (name.empty())
        return true;
    const std::wstring file = ProjectFilePath(m_store, name, CurrentVariant());
    if (!PrjFile_Save(file, static_cast<int>(m_kind), *m_list)) {
        Fail(text::kSaveFailed);
        return false;
    }
    // Reached only after the file was written, so a failed save sends no notice.
    PrjStamp_NotifyMain(name);
    // The flag is cleared only for the Save button; the silent save comes from OnDismiss, which
    // closes the dialog straight afterwards.
    if (sayDone) {
        m_modified = false;
        (void)host::ShowMessageBox({}, ProjectText(text::kSaved), ProjectText(text::kMenuCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
    }
    return true;
}

void SystemDialog::OnDismiss()
{
    if (m_modified) {
        const int answer = host::ShowMessageBox(
            {}, ProjectText(text::kAskSave), ProjectText(text::kMenuCaption),
            host::MessageBoxButtons::YesNoCancel, host::MessageBoxIcon::Question);
        // Cancel keeps the dialog open, and so does Yes when the save fails, so the edits are not
        // lost. No closes without writing.
        if (answer == host::kIdCancel || (answer == host::kIdYes && !Save(false)))
            return;
    }
    host::Dialog::OnDismiss();
}

host::LResult SystemDialog::OnMessage(host::Message& m)
{
    if (m.id == UM_LIST_DBLCLK) {
        if (LastSelected() >= 0)
            OnDoubleClick();
        return 0;
    }
    // Here wParam carries the column and lParam the list of choices to fill; in UM_CELL_EDIT_END
    // wParam carries the list's control id and the column comes from the record. With a null
    // lParam either message goes to the base class.
    if (m.id == UM_CELL_COMBO_ITEMS && m.lParam != 0) {
        if (static_cast<int>(m.wParam) == BaseColumn())
            OnComboItems(*host::PointerFromParam<host::StringList>(m.lParam));
        return 0;
    }
    if (m.id == UM_CELL_EDIT_END && m.lParam != 0) {
        const auto* record = host::PointerFromParam<const CellEditNotify>(m.lParam);
        if (static_cast<int>(m.wParam) == ids::kList)
            OnEditEnd(record->subItem, record->text);
        return 0;
    }
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    // A command packs the control id in the low word of wParam and the notification code in the
    // high word.
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const int code = static_cast<int>(host::HighWord(m.wParam));
    if (code == host::notify::kButtonClicked) {
        switch (id) {
            case ids::kAdd:
                OnAdd();
                return 0;
            case ids::kReplace:
                OnReplace();
                return 0;
            case ids::kDelete:
                OnDelete();
                return 0;
            case ids::kDeleteAll:
                OnDeleteAll();
                return 0;
            case ids::kUp:
                OnMove(-1);
                return 0;
            case ids::kDown:
                OnMove(1);
                return 0;
            case ids::kChangeAll:
                OnBatch(ids::kAllBases, false);
                return 0;
            case ids::kChangeSelected:
                OnBatch(ids::kSelectedBases, true);
                return 0;
            case ids::kSave:
                (void)Save(true);
                return 0;
            default:
                break;
        }
    }
    // The shared buttons have returned by now, so a derived dialog never sees their clicks here,
    // but it does get other notification codes and ids.
    if (OnCommand(id, code))
        return 0;
    return host::Dialog::OnMessage(m);
}

}  // namespace kxproject
