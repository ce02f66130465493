// CComboListCtrl: the editable report list of the project dialogs. Cells may be coloured (the
// colour entries, applied through custom draw), a click on a cell of the focused row edits it in
// place (a drop-down list in a combo column, whose choices the parent gives at that moment, an
// edit box in any other column that is not read-only), and the parent hears of edits and double
// clicks by the messages below.
#pragma once

#include "AddIn/KXProject/ui/cell_colors.h"
#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/base/text.h"

#include <string>
#include <vector>

namespace host {
class Canvas;
struct DrawItemRecord;
}  // namespace host

// To the parent before a combo cell opens: wParam the column, lParam a host::StringList* to fill.
inline constexpr host::MessageId UM_CELL_COMBO_ITEMS = 0x83FC;
// To the parent after a cell took an editor's text: wParam the list's id, lParam the record.
inline constexpr host::MessageId UM_CELL_EDIT_END = 0x83FD;
// To the parent on a double click (by the shared report list): wParam 0, lParam the list's
// notification.
inline constexpr host::MessageId UM_LIST_DBLCLK = kxcomn::kListDoubleClickMessage;

// The rows, cells, selection and double click come from the shared report list.
class CComboListCtrl : public CListCtrlEx {
public:
    CComboListCtrl();
    // Deletes the process's two editors; the next edit makes them again.
    ~CComboListCtrl() override;

    void SetComboColumn(int column, bool on);
    void SetReadOnlyColumn(int column, bool on);
    bool IsComboColumn(int column) const;
    bool IsReadOnlyColumn(int column) const;
    void SetValidEditChars(const std::wstring& chars) { m_validEditChars = chars; }
    void SetComboHScroll(bool on);
    void SetComboVScroll(bool on);
    unsigned ComboStyle() const { return m_comboStyle; }

    // Colour entries (cell_colors.h); each repaints the whole list at once.
    void AddCellColor(int row, int column, host::Rgb text, host::Rgb back);
    void RemoveCellColor(int row, int column);
    void SwapRowColors(int rowA, int rowB);
    void SetRowBackColor(int row, host::Rgb back);
    void ClearCellColors();
    // back untouched when the cell has no entry.
    void GetCellBackColor(int row, int column, host::Rgb& back) const;
    int FindCellColors(int row, int column, std::vector<int>& indices) const;
    const kxproject::CellColors& CellColors() const { return m_cellColors; }

    // The row and column at a client point; -1 when the point is on no cell.
    int HitTestCell(host::PointPx point, int& column) const;
    // The cell in client coordinates after scrolling it into view horizontally.
    host::RectPx GetCellRect(int row, int column);
    // Opens the drop-down list over the cell; false when it cannot (row not shown, no such
    // column, a column under 10 pixels wide) or the window cannot be made.
    bool StartComboEdit(int row, int column, const host::StringList& choices,
                        const std::wstring& text);
    bool StartTextEdit(int row, int column, const std::wstring& text);

    // text when it fits width on canvas, else its longest beginning that fits with "...".
    virtual std::wstring MakeShortString(host::Canvas& canvas, const std::wstring& text, int width);
    virtual void DrawItem(const host::DrawItemRecord& record);

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    int ScrollToColumn(int row, int column, int& right);
    void OnLeftButtonDown(host::Message& m);
    host::LResult OnCustomDraw(host::LParam record) const;
    void RepaintNow();

    kxproject::CellColors m_cellColors;
    std::vector<int> m_comboColumns;
    std::vector<int> m_readOnlyColumns;
    std::wstring m_validEditChars;
    unsigned m_editStyle = 0x1C0;
    unsigned m_comboStyle = 0x508008C3;
};
