// What the virtual grid marks for painting: the grid area, a cell, columns, rows, a check box,
// the fixed columns and the header, with the focus box taken along where it crosses them.
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

using host::RectPx;

namespace {

void InvalidateRect(const host::WindowHandle window, const RectPx& rect)
{
    if (!rect.IsEmpty())
        window.Invalidate(&rect);
}

}  // namespace

void CVirtualGridCtrl::HideFocus()
{
    if (IsFocusVisible())
        InvalidateRect(Handle(), GetFocusRect());
}

void CVirtualGridCtrl::InvalidateGrid()
{
    InvalidateRect(Handle(), GetGridRect());
}

void CVirtualGridCtrl::RefreshGrid()
{
    InvalidateGrid();
    UpdateRows();
}

void CVirtualGridCtrl::InvalidateCell(GridCell cell)
{
    if (cell.row == m_focusCell.row || cell.column == m_focusCell.column)
        HideFocus();
    InvalidateRect(Handle(), GetCellRect(cell));
}

void CVirtualGridCtrl::InvalidateColumn(int column)
{
    InvalidateColumns(column, column);
}

void CVirtualGridCtrl::InvalidateColumns(int first, int last)
{
    HideFocus();
    InvalidateRect(Handle(), GetColumnsRect(first, last));
}

void CVirtualGridCtrl::InvalidateRow(int row)
{
    if (row == m_focusCell.row)
        HideFocus();
    InvalidateRect(Handle(), GetRowRect(row));
}

void CVirtualGridCtrl::InvalidateRows(int first, int last)
{
    HideFocus();
    InvalidateRect(Handle(), GetRowsRect(first, last));
}

void CVirtualGridCtrl::InvalidateCheck(GridCell cell)
{
    InvalidateRect(Handle(), GetCheckRect(cell));
}

void CVirtualGridCtrl::InvalidateFixed()
{
    InvalidateRect(Handle(), GetFixedRect());
}

void CVirtualGridCtrl::InvalidateHeader()
{
    if (m_showHeader)
        InvalidateRect(Handle(), GetHeaderRect());
}
