// ComboCell: the grid's combo-box cell control. It is a combo box made as a hidden child of the
// grid; a click on a cell naming it opens it over the cell with the cell's choices (the cell's
// choice list split at its line breaks) and its value selected. Its notifications reach
// OnCommand, whose own handling stores a selection in the cell; a derived box does its part
// there first and then calls this one.
#pragma once

#include "host/export.h"
#include "host/ui/combo_box.h"
#include "host/ui/grid/cell_grid.h"

namespace host::grid {

// The choices of a choice list: each text ended by a line break; the first one is empty.
HOST_API std::vector<std::wstring> ChoicesOf(const std::wstring& choiceList);

class HOST_API ComboCell : public ComboBox, public CellControl {
public:
    explicit ComboCell(CellGrid& grid) : m_grid(grid) {}
    ~ComboCell() override;

    // Creates the box as a hidden child of the grid (which must have its window) with comboStyle
    // (style:: combo and window bits) and id, and registers it as the grid's control id.
    bool CreateIn(int id, unsigned comboStyle);
    CellGrid& Grid() const { return m_grid; }
    // The cell the box was last opened over.
    int Row() const { return m_row; }
    int Col() const { return m_col; }

    void OpenOver(CellGrid& grid, int row, int col, const RectPx& rect,
                  const ResolvedCellStyle& style) override;
    // code: a notify:: combo code. A selection change stores the selected text in the cell and
    // a close-up hides the box. Answers 0.
    virtual LResult OnCommand(int code, WindowHandle from);

    bool OnReflected(Message& m, LResult& result) override;

private:
    CellGrid& m_grid;
    int m_row = -1, m_col = -1;
};

}  // namespace host::grid
