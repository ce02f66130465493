// The virtual grid's focus cell: the cell each move reaches, moving the focus with the editor in
// step, scrolling a cell into view, and the keyboard focus of the grid window.
#include "kxcomn/ui/grid/grid_edit.h"
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/messages.h"
#include "host/ui/window_scroll_bars.h"

#include <algorithm>

namespace {

constexpr unsigned kFocusScrollLineUp = 0, kFocusScrollLineDown = 1;

}  // namespace

CVirtualGridCtrl::GridCell CVirtualGridCtrl::GetCursorCell(GridCell cell, int move)
{
    const int fixed = m_fixed.GetCount();
    const int lastColumn = m_columns.GetCount() - 1;
    const int lastRow = m_rows.GetCount() - 1;
    const auto ok = [this](int column, int row) { return CanFocusCell({column, row}); };
    // The first acceptable cell of a column run in one row.
    const auto scanRow = [&](int row, int from, int to, int step) -> GridCell {
        for (int c = from; step > 0 ? c <= to : c >= to; c += step)
            if (ok(c, row))
                return {c, row};
        return {-1, -1};
    };
    const auto scanColumn = [&](int column, int from, int to, int step) -> GridCell {
        for (int r = from; step > 0 ? r <= to : r >= to; r += step)
            if (ok(column, r))
                return {column, r};
        return {-1, -1};
    };
    const auto orCell = [&](GridCell found, GridCell otherwise) {
        return found.column >= 0 ? found : otherwise;
    };
    if (lastColumn < fixed || lastRow < 0)
        return cell;
    switch (move) {
        case kGridMoveLeft:
            return orCell(scanRow(cell.row, std::max(fixed, cell.column - 1), fixed, -1), cell);
        case kGridMoveRight:
            return orCell(scanRow(cell.row, std::min(cell.column + 1, lastColumn), lastColumn, 1), cell);
        case kGridMoveUp:
            return orCell(scanColumn(cell.column, std::max(cell.row - 1, 0), 0, -1), cell);
        case kGridMoveDown:
            return orCell(scanColumn(cell.column, std::min(cell.row + 1, lastRow), lastRow, 1), cell);
        case kGridMovePageUp:
            return orCell(scanColumn(cell.column, std::max(cell.row - (m_visibleRows - 1), 0), 0, -1), cell);
        case kGridMovePageDown:
            return orCell(scanColumn(cell.column, std::min(cell.row + (m_visibleRows - 1), lastRow), lastRow, 1), cell);
        case kGridMoveHome:
            return orCell(scanRow(cell.row, fixed, lastColumn, 1), cell);
        case kGridMoveEnd:
            return orCell(scanRow(cell.row, lastColumn, fixed, -1), cell);
        case kGridMoveGridHome:
            for (int r = 0; r <= cell.row; ++r)
                if (const GridCell found = scanRow(r, fixed, std::min(cell.column, lastColumn), 1); found.column >= 0)
                    return found;
            return cell;
        case kGridMoveGridEnd:
            for (int r = lastRow; r >= cell.row; --r)
                if (const GridCell found = scanRow(r, lastColumn, std::max(cell.column, fixed), -1); found.column >= 0)
                    return found;
            return cell;
        case kGridMoveNearest: {
            if (ok(cell.column, cell.row))
                return cell;
            GridCell found{-1, -1};
            if (cell.column < m_focusCell.column)
                found = scanRow(cell.row, std::max(fixed, cell.column), m_focusCell.column, 1);
            else if (cell.column > m_focusCell.column)
                found = scanRow(cell.row, std::min(cell.column, lastColumn), m_focusCell.column, -1);
            if (found.column < 0 && cell.row < m_focusCell.row)
                found = scanColumn(cell.column, std::max(cell.row, 0), m_focusCell.row, 1);
            else if (found.column < 0 && cell.row > m_focusCell.row)
                found = scanColumn(cell.column, std::min(cell.row, lastRow), m_focusCell.row, -1);
            return orCell(found, m_focusCell);
        }
        case kGridMoveFirst:
            for (int r = 0; r <= lastRow; ++r)
                if (const GridCell found = scanRow(r, fixed, lastColumn, 1); found.column >= 0)
                    return found;
            return m_focusCell;
        case kGridMoveNext:
        case kGridMovePrevious: {
            const int step = move == kGridMoveNext ? 1 : -1;
            int c = cell.column + step;
            for (int r = cell.row; r >= 0 && r <= lastRow; r += step) {
                for (; c >= fixed && c <= lastColumn; c += step)
                    if (!(m_rowSelect && r == cell.row) && ok(c, r))
                        return {c, r};
                c = step > 0 ? fixed : lastColumn;
            }
            return move == kGridMoveNext ? m_focusCell : cell;
        }
        default:
            return cell;
    }
}

CVirtualGridCtrl::GridCell CVirtualGridCtrl::ValidateFocusCell(GridCell cell, bool& selected)
{
    const bool hasCells = m_rows.GetCount() > 0 && m_columns.GetCount() > 0;
    selected = (selected || m_alwaysSelected) && hasCells;
    cell.column = std::max(std::max(cell.column, m_fixed.GetCount()), 0);
    cell.column = std::min(cell.column, std::max(m_columns.GetCount() - 1, 0));
    return GetCursorCell(cell, kGridMoveNearest);
}

void CVirtualGridCtrl::SetFocusCell(GridCell cell, bool selected, bool scroll)
{
    cell = ValidateFocusCell(cell, selected);
    if (cell == m_focusCell && selected == m_focusSelected) {
        if (scroll)
            ScrollIntoView(cell, false);
        return;
    }
    OnFocusChanging();
    if (cell == m_focusCell) {
        if (m_editing) {
            ShowEditor();
            if (m_editing) {
                OnFocusChanged();
                return;
            }
        } else {
            DeactivateFocus();
        }
    } else {
        ShowEdit(false);
        DeactivateFocus();
        m_focusCell = cell;
    }
    m_focusSelected = selected;
    if (scroll)
        ScrollIntoView(cell, false);
    ActivateFocus();
    OnFocusChanged();
}

void CVirtualGridCtrl::ScrollIntoView(GridCell cell, bool partly)
{
    if (IsCellVisible(cell, partly))
        return;
    const host::RectPx area = GetGridRect();
    if (!m_rowSelect && cell.column >= m_fixed.GetCount()) {
        const host::RectPx column = GetColumnRect(cell.column);
        const int left = GetFixedRect().right;
        int d = 0;
        if (column.left < left || column.Width() > area.right - left)
            d = left - column.left;
        else if (column.right > area.right)
            d = area.right - column.right;
        if (d != 0)
            ScrollTo(host::scroll_bar::kHorizontal, -GetScrollOffset().x - d, true);
        UpdateVisibleArea();
    }
    const int height = m_rows.GetHeight();
    if (height <= 0)
        return;
    const host::RectPx row = GetRowTopBottom(cell.row);
    int d = 0;
    if (row.top < area.top || row.Height() > area.Height())
        d = area.top - row.top;
    else if (row.bottom > area.bottom)
        d = area.bottom - row.bottom;
    int lines = d / height;
    if (m_visibleRows > 1 && d % height != 0)
        lines += d > 0 ? 1 : -1;
    for (int i = 0; i < std::abs(lines); ++i)
        host::Send(Handle(), host::msg::kVScroll, lines > 0 ? kFocusScrollLineUp : kFocusScrollLineDown);
}

void CVirtualGridCtrl::InvalidateFocus()
{
    GridCell cell = m_focusCell;
    if (m_rowSelect)
        cell.column = m_fixed.GetCount();
    host::RectPx rect = GetFocusRect();
    rect = host::Union(rect, GetCellRect(cell));
    Handle().Invalidate(&rect);
}

void CVirtualGridCtrl::ActivateFocus()
{
    if (IsFocusVisible())
        InvalidateFocus();
    else
        ShowEditor();
}

void CVirtualGridCtrl::DeactivateFocus()
{
    if (IsFocusVisible())
        InvalidateFocus();
    else
        HideEdit();
}

void CVirtualGridCtrl::SetGridFocus()
{
    const host::WindowHandle focus = host::FocusedWindow();
    const bool ours = focus == Handle() || (m_editor && focus == m_editor->Handle());
    if (ours)
        return;  // taking it from the editor would end the edit
    if (!Handle().IsVisible())
        return;
    (void)Handle().TakeFocus();
    if (m_alwaysEdit && m_editor)
        UpdateEdit(true);
}

bool CVirtualGridCtrl::AcquireFocus()
{
    SetGridFocus();
    const host::WindowHandle focus = host::FocusedWindow();
    return focus == Handle() || (m_editor && focus == m_editor->Handle());
}
