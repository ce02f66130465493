// CExListCtrl: the report list of the facility-database dialogs whose cells are edited in place.
// A click on a cell of the focused row opens a drop-down of choices the parent supplies (a combo
// column), or an edit box (a column neither combo nor read-only); the parent hears of row
// changes, double clicks, check-box clicks and finished edits through the messages of
// ex_list_messages.h. The editors are the module's single CExComboBox and CExEdit.
#pragma once

#include "AddIn/KXPlant/ui/ex_list_messages.h"
#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/base/text.h"

#include <string>
#include <vector>

namespace host {
struct Font;
struct DrawItemRecord;
}  // namespace host

namespace kxplant {

class CExComboBox;
class CExEdit;

// A cell under a point; -1 each when none.
struct ExListCell {
    int row = -1;
    int column = -1;
};

// The narrowest column a drop-down opens on.
inline constexpr int kExNarrowestComboColumnPx = 10;

class CExListCtrl : public CListCtrlEx {
public:
    CExListCtrl();
    ~CExListCtrl() override;

    // Column 0 inserts a row with text and item data (and the image unless -1); with check boxes
    // the row starts unchecked and is checked when asked. Another column sets the cell's text
    // (and image). Returns the row index, or the list's error for a failed insertion.
    int InsertListItem(int row, int column, const std::wstring& text, bool checked = false,
                       host::LParam itemData = 0, int image = -1);
    // Column 0 inserts a row with text and item data and sets its text again; another column sets
    // the text. The set-text result.
    int SetListItemText(int row, int column, const std::wstring& text, host::LParam itemData = 0);
    void SetComboColumn(int column, bool on);
    void SetReadOnlyColumn(int column, bool on);
    bool IsComboColumn(int column) const;
    bool IsReadOnlyColumn(int column) const;
    void SetComboHScroll(bool on);
    void SetComboVScroll(bool on);
    // The characters the edit box accepts; empty: any typed, nothing pasted.
    void SetAllowedCharacters(std::wstring allowed) { m_allowed = std::move(allowed); }
    void EnableColorQuery(bool on) { m_colorQuery = on; }
    void SetCurrentRow(int row) { m_currentRow = row; }
    int GetCurrentRow() const { return m_currentRow; }
    int GetCurrentColumn() const { return m_currentColumn; }
    // The selected rows from the last to the first; their number.
    int GetSelectedRows(std::vector<int>& rows) const { return GetSelected(rows); }
    unsigned ComboStyle() const { return m_comboStyle; }

    // In the report view, the row whose bounds hold the point and the column found by adding
    // the column widths from the row's left edge; none in other views.
    ExListCell HitCell(host::PointPx client) const;
    // Opens the drop-down over the cell with the choices and the cell's text as its starting
    // text; null when the row cannot be made visible, the column is missing or narrower than
    // kExNarrowestComboColumnPx, or the window cannot be made.
    CExComboBox* ShowComboBox(int row, int column, const host::StringList& choices);
    // Opens the edit box over the cell with its text; null as for the drop-down (no width limit).
    CExEdit* ShowEditBox(int row, int column);

    // text as it fits widthPx in font: whole, or cut from the end with "..." appended (at least
    // one character kept); at most 1023 characters are looked at.
    static std::wstring FittedText(const host::Font& font, std::wstring text, int widthPx);
    // The colours an owner-drawn row takes: the highlight when selected (with the list always
    // showing its selection) or drop-highlighted, else the window's, which the parent may change
    // when colour queries are on.
    ExListRowColors RowColors(int row) const;

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    void DrawRow(const host::DrawItemRecord& record);
    // The cell's rectangle: the row's bounds cut at the list's right edge, scrolled into view
    // horizontally when needed; none when the row or column cannot be shown.
    std::optional<host::RectPx> CellRect(int row, int column);
    host::LResult OnLeftButtonDown(host::Message& m);
    void OpenEditorAt(const ExListCell& cell);
    void OnEndEdit(const ExListEditRecord& record);
    void RepaintFocusedAndSelected();

    std::vector<int> m_comboColumns;
    std::vector<int> m_readOnlyColumns;
    std::wstring m_allowed;
    unsigned m_editStyle;
    unsigned m_comboStyle;
    int m_currentRow = -1;
    int m_currentColumn = 0;
    bool m_colorQuery = false;
};

}  // namespace kxplant
