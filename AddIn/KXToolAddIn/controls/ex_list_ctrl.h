// CExListCtrl: the add-in's report list with typed cells. On each click the list drops its combo
// and editable cell definitions and asks the parent (kCellMoved) what the clicked cell is; the
// parent answers by defining it, and the list opens the matching in-place editor. It also keeps
// row and cell colours, number formats stripped for editing, custom cells that only notify, Tab
// and Enter moves, and its header of hidden columns (CExHeaderCtrl).
#pragma once

#include "AddIn/KXToolAddIn/controls/ex_header_ctrl.h"
#include "AddIn/KXToolAddIn/controls/ex_list_editors.h"

#include "host/ui/list_view.h"
#include "host/ui/painting.h"

#include <memory>
#include <string>
#include <vector>

// Cell records; -1 in a row or column matches every row or column where the list says so.
struct SEditableCell {
    int row = -1;
    int column = -1;
};
struct SComboCell {
    int row = -1;
    int column = -1;
    std::wstring choices;  // joined by "$"
};
struct SCustomCell {
    int row = -1;
    int column = -1;
    int kind = 0;
};
struct SColoredRow {
    int row = -1;
    host::Rgb text{0, 0, 0};
    host::Rgb background{255, 255, 255};
};
struct SColoredCell {
    int row = -1;
    int column = -1;
    host::Rgb text{0, 0, 0};
    host::Rgb background{255, 255, 255};
};
struct SImeCell {
    int row = -1;
    int column = -1;
};
struct SAutoFormatCell {
    int row = -1;
    int column = -1;
    int formatKind = 0;
};

// The row and columns of a current-cell move (kCellMoved's lParam points at it).
struct ExListCellMove {
    int oldRow = -1;
    int newRow = -1;
    int oldColumn = -1;
    int newColumn = -1;
};
// A cell (kCellChanged's lParam, kCustomCellClicked's wParam with its kind).
struct ExListCell {
    int controlId = 0;
    int row = -1;
    int column = -1;
    int kind = 0;
};

class CExListCtrl : public host::ListView {
public:
    // Messages to the parent (wParam the list's control id unless said).
    static constexpr host::MessageId kDoubleClick = host::msg::kUser + 1500;
    static constexpr host::MessageId kEditingEnded = host::msg::kUser + 1502;  // lParam: row
    static constexpr host::MessageId kCustomCellClicked =
        host::msg::kUser + 1503;  // wParam: ExListCell*, lParam: text
    static constexpr host::MessageId kCellMoved =
        host::msg::kUser + 1504;  // lParam: ExListCellMove*
    static constexpr host::MessageId kClickOutside = host::msg::kUser + 1506;  // lParam: row
    static constexpr host::MessageId kCellChanged = host::msg::kUser + 1509;  // lParam: ExListCell*
    static constexpr host::MessageId kClick = host::msg::kUser + 1510;
    // Messages from the editors to the list.
    static constexpr host::MessageId kComboChosen = host::msg::kUser + 1507;
    static constexpr host::MessageId kEditChanged = host::msg::kUser + 1508;
    static constexpr host::MessageId kEditClosed = host::msg::kUser + 2222;
    static constexpr host::MessageId kEditEnded = host::msg::kUser + 2224;
    static constexpr int kEditId = 100;
    static constexpr int kComboId = 110;

    ~CExListCtrl() override;

    // Column 0 inserts a row (with the image unless -1), other columns set the cell's text.
    int InsertItemText(int row, int column, const std::wstring& text, host::LParam data = 0,
                       int image = -1);
    // As above; an inserted row moves the row colours at and below it one row down.
    int InsertRowText(int row, int column, const std::wstring& text, host::LParam data = 0);
    int InsertColumnEx(int column, const std::wstring& title, int widthPx);
    bool DeleteColumnEx(int column);
    int GetSelectedRows(std::vector<int>& rows) const;  // last row first
    int GetColumnCount() const { return m_header.ColumnCount(); }
    void GetCurrentCell(int& row, int& column) const;
    bool SelectRow(int row);

    void SetComboCell(int row, int column, const std::vector<std::wstring>& choices);
    void SetEditCell(int row, int column, int formatKind = 0, bool ime = false);
    void SetCustomCell(int row, int column, int kind);
    void SetCellColor(int row, int column, host::Rgb text, host::Rgb background);
    void SetRowColor(int row, host::Rgb text, host::Rgb background);
    void RemoveAllCellColors();
    void RemoveAllRowColors();
    void RemoveRowColor(int row);
    void RemoveAllComboCells() { m_comboCells.clear(); }
    void RemoveAllEditCells() { m_editableCells.clear(); }
    void RemoveAllCustomCells() { m_customCells.clear(); }
    void EnableAutoFormat(bool on) { m_autoFormat = on; }
    void EnableImeCells(bool on) { m_imeMarking = on; }
    bool IgnoreClicks(bool on);
    void ClearColumnText(int column);
    void MoveRowDown(int row);
    void MoveRowUp(int row);
    void CloseCellEditor();
    // Columns 0..count-1 (-1: all) to the widest of heading and cells plus 20 pixels, never
    // narrower than now.
    void AutoSizeColumns(int count = -1);
    bool ShowColumn(int column, bool show) { return m_header.ShowColumn(column, show); }

    const std::vector<SColoredRow>& ColoredRows() const { return m_coloredRows; }
    bool IsComboCell(int row, int column) const { return FindCombo(row, column) != nullptr; }
    bool IsEditCell(int row, int column) const;
    CExEdit* EditEditor() const { return m_edit.get(); }
    CExComboBox* ComboEditor() const { return m_combo.get(); }
    CExHeaderCtrl& Header() { return m_header; }

    // Used by the editors: the text of the current cell, and the cell written.
    std::wstring CurrentText() const;
    void WriteCurrentCell(const std::wstring& text);

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;
    void OnBound() override;

private:
    const SComboCell* FindCombo(int row, int column) const;
    const SCustomCell* FindCustom(int row, int column, int kind) const;
    int AutoFormatKind(int row, int column) const;
    host::RectPx CellRect(int row, int column) const;
    void LeftButtonDown(host::Message& m);
    void StartEditing();
    void OpenCombo(const host::RectPx& cell);
    void OpenEdit(const host::RectPx& cell);
    void NotifyCustom(int kind);
    bool TabTo(bool upwards);
    host::LResult SendParent(host::MessageId id, host::WParam wParam, host::LParam lParam) const;
    host::LResult CustomDraw(host::LParam lParam) const;
    void BindHeader();

    int m_currentRow = -1;
    int m_currentColumn = -1;
    std::unique_ptr<CExEdit> m_edit;
    std::unique_ptr<CExComboBox> m_combo;
    std::vector<SEditableCell> m_editableCells;
    std::vector<SColoredRow> m_coloredRows;
    std::vector<SComboCell> m_comboCells;
    std::vector<SCustomCell> m_customCells;
    std::vector<SColoredCell> m_coloredCells;
    std::vector<SImeCell> m_imeCells;
    std::vector<SAutoFormatCell> m_autoFormatCells;
    int m_clicksIgnored = 0;
    int m_inClick = 0;
    bool m_editing = false;
    bool m_imeMarking = false;
    bool m_autoFormat = false;
    CExHeaderCtrl m_header;
};
