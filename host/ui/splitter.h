// Splitter: a window divided into rows x columns of panes with splitter bars between them. Pane
// ids count from the splitter's first id: first + row * 16 + column. Bars are moved by code
// (SetColumnWidth, SetRowHeight); the last row and column take what is left.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"

#include <memory>
#include <vector>

namespace host {

// The thickness of the bar between two panes.
constexpr int kSplitterBarPx = 7;

class HOST_API Splitter : public Window {
public:
    ~Splitter() override;

    // Creates the splitter as a visible child of parent filling its client area, with the id
    // firstId (a frame lays out the child with kFirstPaneId as its view area). False for rows or
    // columns outside 1..16, a parent without a window, or a splitter already created.
    bool CreateStatic(Window& parent, int rows, int cols, int firstId = 0xE900);
    // Creates pane (row, col) from the object, which the splitter keeps; size is its wanted
    // size (its width sets the column's, its height the row's). False for a cell outside the
    // grid, a cell already made, or a window that cannot be created.
    bool CreateView(int row, int col, std::unique_ptr<Window> pane, SizePx size);
    // The object of pane (row, col); null when none.
    Window* Pane(int row, int col) const;
    int PaneId(int row, int col) const;
    int Rows() const { return m_rows; }
    int Columns() const { return m_cols; }

    // Moves splitter bars: the wanted width of a column or height of a row (negative counts as
    // 0), then lays out. False for an index outside the grid.
    bool SetColumnWidth(int col, int widthPx);
    bool SetRowHeight(int row, int heightPx);
    // Takes a row out of the layout (its panes hidden, no bar beside it) or brings it back;
    // false for an index outside the grid. The last row shown takes what is left.
    bool HideRow(int row);
    bool ShowRow(int row);
    bool IsRowHidden(int row) const;
    // The width or height the layout gave; 0 outside the grid and for a hidden row.
    int ColumnWidth(int col) const;
    int RowHeight(int row) const;
    // Places the panes for the client size.
    void RecalcLayout();

    LResult OnMessage(Message& m) override;

private:
    static std::vector<int> Share(const std::vector<int>& wanted, int totalPx);

    int m_rows = 0, m_cols = 0, m_firstId = 0;
    std::vector<int> m_wantedWidths, m_wantedHeights;
    std::vector<int> m_widths, m_heights;
    std::vector<bool> m_hiddenRows;
    std::vector<std::unique_ptr<Window>> m_panes;  // row-major
};

}  // namespace host
