/*
 * Edits a cell of a list view through a drop-down laid over it. CreateOver must succeed first;
 * ShowAt then places the control on a cell and remembers its row and column, and Commit writes the
 * selected item back there. Keys arrive through PreTranslate and the control's own notifications
 * through OnReflected, and both end in committing or just hiding. Visibility doubles as the
 * editing state: a hidden drop-down writes nothing when it loses the focus.
 */
#include "AddIn/KXCeq/ui/list_cell_combo.h"

#include "host/ui/dialog.h"
#include "host/ui/input_messages.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/windows.h"

#include <algorithm>

namespace kxceq {

namespace {

// Virtual key codes of the platform, compared with wParam of a key-down message.
constexpr int kVirtualTab = 0x09;
constexpr int kVirtualReturn = 0x0D;
constexpr int kVirtualEscape = 0x1B;
constexpr int kVirtualUp = 0x26;
constexpr int kVirtualDown = 0x28;
// The platform's notification of a drop-down closed without a choice.
constexpr int kComboSelEndCancel = 10;
// A column of this width or less counts as collapsed and gets no editor.
constexpr int kNarrowestColumnPx = 4;
constexpr int kOpenRows = 12;
constexpr int kFieldHeightPx = 13;

}  // namespace

CListCtrlEditBase::~CListCtrlEditBase() = default;

void CListCtrlEditBase::Commit()
{
    if (m_list == nullptr || !m_editor.Exists())
        return;
    // Read before hiding, so the text written is the one the user last saw.
    const std::wstring text = m_editor.Text();
    (void)m_editor.Show(host::ShowCommand::Hide);
    (void)m_list->SetItemText(m_row, m_column, text);
}

bool CListCtrlComboBox::CreateOver(host::ListView& list, unsigned style, int id)
{
    host::WindowSpec spec;
    spec.className = L"ComboBox";
    spec.style = style;
    // As a child of the list, the drop-down is placed in the list's client coordinates and moves
    // within it.
    spec.parent = list.Handle();
    spec.id = id;
    if (!Create(spec))
        return false;
    // Set only after the window exists: when creation fails on a fresh object, m_list stays null
    // and ShowAt, Commit and HandleKey do nothing.
    m_list = &list;
    m_editor = Handle();
    host::Send(Handle(), host::msg::kSetFont, static_cast<host::WParam>(host::Send(list.Handle(), host::msg::kGetFont)));
    return true;
}

void CListCtrlComboBox::Commit()
{
    if (m_list == nullptr)
        return;
    // The chosen item is written, not the text of the field. Without a selection the cell keeps
    // its text and the drop-down stays as it is.
    const int selected = Selection();
    if (selected < 0)
        return;
    (void)m_list->SetItemText(m_row, m_column, ItemText(selected));
    (void)Handle().Show(host::ShowCommand::Hide);
}

void CListCtrlComboBox::ShowAt(int row, int column)
{
    if (row < 0 || column < 0 || m_list == nullptr || column >= m_list->ColumnCount())
        return;
    const int width = m_list->ColumnWidth(column);
    if (width <= kNarrowestColumnPx)
        return;
    // Distance of the column from the row's left edge: with widths 100, 60 and 80, column 2 starts
    // at 160.
    int offset = 0;
    for (int before = 0; before < column; ++before)
        offset += m_list->ColumnWidth(before);
    const auto found = m_list->ItemRect(row, host::kListRectBounds);
    if (!found)
        return;
    host::RectPx cell = *found;
    cell.top = std::max(0, cell.top - 2);
    const host::RectPx client = m_list->Handle().ClientRect();
    // The row's left edge is negative once the list is scrolled: an offset of 160 and a left of
    // -40 give 120.
    const int start = offset + cell.left;
    if (start < 0 || start > client.right) {
        // The column starts off the visible part: scroll it to the left edge. The list may stop
        // short of that at its end; the drop-down follows the scroll it made.
        const int before = m_list->ScrollX();
        (void)m_list->Scroll(start);
        // Subtracts the distance really scrolled. If a start of 300 scrolls by just 180, a left of
        // 0 becomes -180 and the drop-down opens at 121.
        cell.left -= m_list->ScrollX() - before;
    }
    host::RectPx placed;
    placed.left = cell.left + offset + 1;
    placed.right = std::min(placed.left + width, client.right);
    placed.top = cell.top;
    // The height covers the dropped list too: rows 17 pixels high give 204.
    placed.bottom = cell.top + kOpenRows * (cell.bottom - cell.top);
    (void)Handle().Place(placed);
    (void)Handle().Show(host::ShowCommand::Show);
    const std::wstring text = m_list->ItemText(row, column);
    (void)Handle().SetText(text);
    (void)Handle().TakeFocus();
    (void)SetItemHeight(-1, kFieldHeightPx);
    // A cell text that is not among the items preselects the first one.
    const int equal = FindStringExact(-1, text);
    (void)SetSelection(equal >= 0 ? equal : 0);
    // Commit writes to this cell; the early returns above leave the previous one in place.
    m_row = row;
    m_column = column;
}

bool CListCtrlComboBox::HandleKey(const host::Message& m)
{
    if (m_list == nullptr || !m_editor.Exists() || m.id != host::msg::kKeyDown)
        return false;
    const int key = static_cast<int>(m.wParam);
    switch (key) {
        case kVirtualTab:
        case kVirtualReturn:
            // While hidden, Tab and Return are left to their usual handling.
            if (!Handle().IsVisible())
                return false;
            Commit();
            (void)m_list->SetItemState(-1, 0, host::kListStateSelected);
            return true;
        // The arrows stop at both ends, and the key counts as handled even there. Setting the
        // selection from code sends no change notification, so the cell is untouched until Commit.
        case kVirtualUp:
            if (Selection() > 0)
                (void)SetSelection(Selection() - 1);
            return true;
        case kVirtualDown:
            if (Selection() + 1 < Count())
                (void)SetSelection(Selection() + 1);
            return true;
        // Hides without Commit, so the cell keeps its old text.
        case kVirtualEscape:
            (void)Handle().Show(host::ShowCommand::Hide);
            return true;
        default: return false;
    }
}

bool CListCtrlComboBox::PreTranslate(host::Message& m)
{
    if (HandleKey(m)) {
        host::RemoveCharOfKeyDown(m);
        return true;
    }
    return host::ComboBox::PreTranslate(m);
}

// Hiding comes before the focus change: the loss of focus this causes then finds the drop-down
// invisible and does not write a second time.
void CListCtrlComboBox::HideAndGiveBackFocus()
{
    (void)Handle().Show(host::ShowCommand::Hide);
    if (m_list != nullptr)
        (void)m_list->Handle().TakeFocus();
}

bool CListCtrlComboBox::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kCommand)
        return false;
    switch (static_cast<int>(host::HighWord(m.wParam))) {
        case host::notify::kComboSelChange:
            Commit();
            HideAndGiveBackFocus();
            // Runs last, so the follow-up sees the new cell text and may move the focus or open
            // another cell.
            if (m_followUp)
                m_followUp(m_row, m_column);
            break;
        case host::notify::kComboKillFocus:
            // A hidden drop-down (Escape) has nothing to write.
            if (Handle().IsVisible()) {
                Commit();
                HideAndGiveBackFocus();
            }
            break;
        // Closing the list without a choice discards the edit.
        case kComboSelEndCancel: HideAndGiveBackFocus(); break;
        default: return false;
    }
    result = 0;
    return true;
}

host::LResult CListCtrlComboBox::OnMessage(host::Message& m)
{
    // Return and Escape reach the drop-down as keys, never as the dialog's OK or Cancel.
    if (m.id == host::msg::kGetDialogCode)
        return host::dialog_code::kWantAllKeys;
    return host::ComboBox::OnMessage(m);
}

}  // namespace kxceq
