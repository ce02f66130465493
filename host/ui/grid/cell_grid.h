// CellGrid: a window showing a table of cells, rows and columns counted from 0. Row 0 and column
// 0 are always header cells; more header rows and columns can be frozen beside them. Counts are
// given as the grid kit's dialogs know them: SetRowCount(n) makes rows 0 … n.
//
// Each cell has a style (cell_style.h) made by layering the styles applied to it. Cells can be
// covered (a range drawn and hit as one cell), and with the merge mode on, neighbouring cells of
// equal value that ask for it merge. A cell whose control is registered (RegisterControl) opens
// that control over itself on a click when enabled; the control stores its answer back through
// StoreCellValue, which tells the change hook. The resize hook hears every new client size.
//
// Scrolling is not modelled: the grid shows its cells from the top-left corner, and the owner
// sizes the window.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"
#include "host/ui/geometry_px.h"
#include "host/ui/grid/cell_style.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace host {
class Canvas;
}

namespace host::grid {

struct CellRange {
    int top = 0, left = 0, bottom = 0, right = 0;  // inclusive
    bool Contains(int row, int col) const
    {
        return row >= top && row <= bottom && col >= left && col <= right;
    }
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

class CellGrid;

// A control that edits a cell in place (a combo box over the cell).
class HOST_API CellControl {
public:
    virtual ~CellControl();
    // The grid asks the control to open over rect (grid client coordinates) for the cell.
    virtual void OpenOver(CellGrid& grid, int row, int col, const RectPx& rect,
                          const ResolvedCellStyle& style) = 0;
};

constexpr int kDefaultRowHeightPx = 20;
constexpr int kDefaultColumnWidthPx = 64;

class HOST_API CellGrid : public Window {
public:
    ~CellGrid() override;

    // Rows 0 … rows and columns 0 … cols; negative counts as 0. Styles of cells that fall out
    // are dropped, and so are covered ranges reaching past the new edge.
    void SetRowCount(int rows);
    void SetColCount(int cols);
    int RowCount() const { return m_rows; }  // as set: the last row's index
    int ColCount() const { return m_cols; }
    // Frozen rows below row 0, of which headerRows (at most frozen) are header rows.
    void SetFrozenRows(int frozen, int headerRows);
    void SetFrozenCols(int frozen, int headerCols);
    int FrozenRows() const { return m_frozenRows; }
    int FrozenCols() const { return m_frozenCols; }
    int HeaderRows() const { return 1 + m_headerRows; }  // row 0 included
    int HeaderCols() const { return 1 + m_headerCols; }
    bool IsHeaderCell(int row, int col) const;
    bool HasCell(int row, int col) const;

    // Applies style to every cell of the range (clipped to the grid); false when nothing of it
    // is in the grid.
    bool ApplyStyle(const CellRange& range, const CellStyle& style);
    bool SetValue(int row, int col, std::wstring value);
    // The cell's layered style and what it resolves to; a cell outside the grid: all defaults.
    CellStyle StyleOf(int row, int col) const;
    ResolvedCellStyle CellOf(int row, int col) const { return Resolve(StyleOf(row, col)); }
    std::wstring ValueOf(int row, int col) const { return CellOf(row, col).value; }

    // Covers a range as one cell; false when it leaves the grid, is a single cell, or overlaps
    // a range already covered.
    bool CoverCells(const CellRange& range);
    // 0: off; other values: equal neighbours merge as their cells ask (merge::).
    void SetMergeCellsMode(int mode) { m_mergeMode = mode; }
    int MergeCellsMode() const { return m_mergeMode; }
    // The range the cell is drawn and hit as: its covered range, else its merged run, else
    // itself.
    CellRange DisplayRange(int row, int col) const;

    void SetDefaultColWidth(int widthPx);
    bool SetColWidth(int col, int widthPx);
    int ColWidth(int col) const;
    void SetDefaultRowHeight(int heightPx);
    int RowHeight(int row) const;
    // The client rectangle of a cell's display range; empty outside the grid.
    RectPx CellRect(int row, int col) const;
    // The cell under a client point, as the top-left cell of its display range.
    std::optional<std::pair<int, int>> CellAt(PointPx point) const;
    SizePx ContentSize() const;

    // The control a cell style names by id; null unregisters it.
    void RegisterControl(int id, CellControl* control);
    CellControl* ControlOf(int id) const;
    // A click at point: opens the cell's registered control when the cell is enabled and not a
    // header; true when a control opened.
    bool ClickAt(PointPx point);
    // The cell a click last opened a control over (or set here); nullopt before any.
    void SetCurrentCell(int row, int col) { m_current = std::pair{row, col}; }
    std::optional<std::pair<int, int>> CurrentCell() const { return m_current; }
    // A control's answer for a cell: stores it and tells the change hook.
    bool StoreCellValue(int row, int col, std::wstring value);
    void SetChangeHook(std::function<void(int row, int col)> hook) { m_changed = std::move(hook); }
    void SetResizeHook(std::function<void(SizePx client)> hook) { m_resized = std::move(hook); }

    // Draws the cells on canvas with the grid's top-left corner at 0,0.
    void Paint(Canvas& canvas) const;

    LResult OnMessage(Message& m) override;

private:
    void DropOutside();
    std::optional<CellRange> CoveringRange(int row, int col) const;
    bool MergesWith(int row, int col, int row2, int col2, unsigned direction) const;

    int m_rows = 0, m_cols = 0;
    int m_frozenRows = 0, m_headerRows = 0, m_frozenCols = 0, m_headerCols = 0;
    int m_mergeMode = 0;
    int m_defaultColWidth = kDefaultColumnWidthPx, m_defaultRowHeight = kDefaultRowHeightPx;
    std::map<int, int> m_colWidths;
    std::map<std::pair<int, int>, CellStyle> m_styles;
    std::vector<CellRange> m_covered;
    std::map<int, CellControl*> m_controls;
    std::optional<std::pair<int, int>> m_current;
    std::function<void(int, int)> m_changed;
    std::function<void(SizePx)> m_resized;
};

}  // namespace host::grid
