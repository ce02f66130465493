// The virtual grid's geometry: header, fixed and scrolling areas, cells, the visible range, the
// scroll bars, hit tests, and the refresh sequences the parts run when they change.
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/image_list.h"
#include "host/ui/window_scroll_bars.h"

#include <algorithm>

using host::PointPx;
using host::RectPx;

namespace {

// Works out in client pixels where everything in the grid lies, from column widths, the row height
// and the scroll bar positions. The horizontal position counts pixels and the vertical one counts
// rows; a bar without state counts as position 0. The rectangles build on each other: client area,
// header and grid, then column and row, whose crossing is a cell, then check box, image and text
// inside it. UpdateVisibleArea reads the bar positions into m_leftColumn and m_topRow, and
// UpdateScrollPos writes them back. The change handlers set the scroll ranges before reading
// positions, because a new range can move a position.
int GridScrollPosition(host::WindowHandle window, int bar)
{
    const auto state = host::WindowScrollBar(window, bar);
    return state ? state->position : 0;
}

}  // namespace

RectPx CVirtualGridCtrl::GetClientArea() const
{
    return Handle().ClientRect();
}

PointPx CVirtualGridCtrl::GetScrollOffset() const
{
    // Both parts are zero or negative, ready to be added to unscrolled coordinates. At vertical
    // position 3 with rows 18 high, y is -54.
    return {-GridScrollPosition(Handle(), host::scroll_bar::kHorizontal),
            -m_rows.GetHeight() * GridScrollPosition(Handle(), host::scroll_bar::kVertical)};
}

RectPx CVirtualGridCtrl::GetHeaderRect() const
{
    RectPx rect = GetClientArea();
    // A hidden header yields a rectangle of no height, so GetGridRect, which starts at its bottom,
    // begins at the top of the client area.
    rect.bottom = rect.top + (m_showHeader ? GetHeaderHeight() : 0);
    return rect;
}

RectPx CVirtualGridCtrl::GetGridRect() const
{
    RectPx rect = GetClientArea();
    rect.top = GetHeaderRect().bottom;
    return rect;
}

RectPx CVirtualGridCtrl::GetFixedRect() const
{
    RectPx rect = GetGridRect();
    // With no fixed columns the last index is -1 and the width 0, which leaves an empty rectangle
    // at the grid's left edge.
    rect.right = rect.left + GetColumnsWidth(0, m_fixed.GetCount() - 1);
    return rect;
}

int CVirtualGridCtrl::GetColumnsWidth(int first, int last) const
{
    // Clamping lets callers pass index - 1 for the first column or a range past the end. An empty
    // range adds up to 0.
    first = std::max(first, 0);
    last = std::min(last, m_columns.GetCount() - 1);
    int width = 0;
    for (int i = first; i <= last; ++i)
        width += m_columns.GetAt(i).GetVisibleWidth();
    return width;
}

int CVirtualGridCtrl::GetRowsHeight(int first, int last) const
{
    return last < first ? 0 : (last - first + 1) * m_rows.GetHeight();
}

// Gives a column's horizontal extent over the full client height. An index outside the columns
// gives a rectangle of no width at the nearer end, which GetRowRect relies on when all columns are
// fixed.
RectPx CVirtualGridCtrl::GetColumnRect(int column) const
{
    const RectPx client = GetClientArea();
    const int count = m_columns.GetCount();
    if (count == 0) {
        const int left = GetGridRect().left;
        return {left, client.top, left, client.bottom};
    }
    const int scroll = GetScrollOffset().x;
    auto leftOf = [&](int index) {
        // Fixed columns stay put and the others move with the scroll offset. With widths 50, 80
        // and 60, the first fixed, and position 30, column 1 starts at 50 - 30 = 20, partly
        // beneath the fixed column, and column 2 at 100.
        return client.left + GetColumnsWidth(0, index - 1) +
               (index >= m_fixed.GetCount() ? scroll : 0);
    };
    if (column < 0) {
        const int left = leftOf(0);
        return {left, client.top, left, client.bottom};
    }
    if (column >= count) {
        const int right = leftOf(count - 1) + m_columns.GetAt(count - 1).GetVisibleWidth();
        return {right, client.top, right, client.bottom};
    }
    const int left = leftOf(column);
    return {left, client.top, left + m_columns.GetAt(column).GetVisibleWidth(), client.bottom};
}

RectPx CVirtualGridCtrl::GetRowTopBottom(int row) const
{
    // Left and right stay 0 for the callers to fill in. With the grid's top at 20, rows 18 high
    // and position 2, row 5 starts at 20 + 90 - 36 = 74 and ends at 92.
    const int top = GetGridRect().top + GetRowsHeight(0, row - 1) + GetScrollOffset().y;
    return {0, top, 0, top + m_rows.GetHeight()};
}

RectPx CVirtualGridCtrl::GetCellRect(GridCell cell) const
{
    const RectPx column = GetColumnRect(cell.column);
    const RectPx row = GetRowTopBottom(cell.row);
    return {column.left, row.top, column.right, row.bottom};
}

RectPx CVirtualGridCtrl::GetColumnFullRect(int column) const
{
    RectPx rect = GetColumnRect(column);
    // Spans row 0 to the last row, not just the visible ones, so when scrolled it reaches above
    // the grid area.
    rect.top = GetRowTopBottom(0).top;
    rect.bottom = GetRowTopBottom(m_rows.GetCount() - 1).bottom;
    return rect;
}

RectPx CVirtualGridCtrl::GetRowRect(int row) const
{
    RectPx rect = GetRowTopBottom(row);
    // Scrolled to the right, the first scrolling column starts left of the client area and sets
    // the edge; otherwise the client's left edge does, which takes in the fixed columns.
    rect.left = std::min(GetClientArea().left, GetColumnRect(m_fixed.GetCount()).left);
    rect.right = GetColumnRect(m_columns.GetCount() - 1).right;
    return rect;
}

RectPx CVirtualGridCtrl::GetColumnsRect(int first, int last) const
{
    // Columns lie side by side, so the rectangle around the two outer ones also covers those
    // between.
    return host::Union(GetColumnFullRect(first), GetColumnFullRect(last));
}

RectPx CVirtualGridCtrl::GetRowsRect(int first, int last) const
{
    return host::Union(GetRowRect(first), GetRowRect(last));
}

bool CVirtualGridCtrl::IsColumnVisible(int column) const
{
    return !host::IntersectionOf(GetColumnFullRect(column), GetGridRect()).IsEmpty();
}

bool CVirtualGridCtrl::IsRowVisible(int row) const
{
    return !host::IntersectionOf(GetRowRect(row), GetGridRect()).IsEmpty();
}

RectPx CVirtualGridCtrl::GetCheckRect(GridCell cell)
{
    if (GetCheckKind(cell) == 0)
        return {};
    const RectPx cellRect = GetCellRect(cell);
    const PointPx indent = GetCheckIndent(cell);
    RectPx rect;
    rect.left = cellRect.left + indent.x;
    // Cut at the cell's right edge, so a narrow column does not let the check box reach into its
    // neighbour.
    rect.right = std::min(rect.left + m_checkWidth, cellRect.right);
    rect.top = cellRect.top + indent.y;
    rect.bottom = rect.top + m_checkHeight;
    return rect;
}

RectPx CVirtualGridCtrl::GetCellImageRect(GridCell cell)
{
    if (m_images == nullptr || GetCellImage(cell) < 0)
        return {};
    const RectPx cellRect = GetCellRect(cell);
    const PointPx indent = GetCellImageIndent(cell);
    const host::SizePx size = m_images->ImageSize();
    RectPx rect;
    rect.left = cellRect.left + indent.x;
    // The image follows the check box if there is one. With the cell's left at 100, image indent
    // 3, check indent 2 and check width 16, it starts at 121.
    if (GetCheckKind(cell) != 0)
        rect.left += GetCheckIndent(cell).x + m_checkWidth;
    rect.top = cellRect.top + indent.y;
    rect.right = std::min(rect.left + size.cx, cellRect.right);
    rect.bottom = rect.top + size.cy;
    return rect;
}

RectPx CVirtualGridCtrl::GetTextRect(GridCell cell)
{
    RectPx rect = GetCellRect(cell);
    if (GetCheckKind(cell) != 0)
        rect.left += GetCheckIndent(cell).x + m_checkWidth;
    if (m_images != nullptr && GetCellImage(cell) >= 0)
        rect.left += GetCellImageIndent(cell).x + m_images->ImageSize().cx;
    if (m_showGridLines) {
        // Grid lines take up the right and bottom edges of the cell, so the text gives up that
        // room.
        if (m_gridLineStyle & kGridLinesVertical)
            rect.right -= m_gridLineWidth;
        if (m_gridLineStyle & kGridLinesHorizontal)
            rect.bottom -= m_gridLineWidth;
    }
    // A check box and image wider than the column would push left past right; this leaves a width
    // of 0 instead of a negative one.
    rect.left = std::min(rect.left, rect.right);
    return rect;
}

RectPx CVirtualGridCtrl::GetFocusRect()
{
    // With row select the rectangle is the whole row, but the check box and image to step over are
    // looked up in the first scrolling column.
    const GridCell cell = m_rowSelect ? GridCell{m_fixed.GetCount(), m_focusCell.row} : m_focusCell;
    RectPx rect = m_rowSelect ? GetRowRect(m_focusCell.row) : GetCellRect(cell);
    const int cellRight = GetCellRect(cell).right;
    if (!m_focusOnImages) {
        if (GetCheckKind(cell) != 0)
            rect.left += GetCheckIndent(cell).x + m_checkWidth;
        if (m_images != nullptr && GetCellImage(cell) >= 0)
            rect.left += GetCellImageIndent(cell).x + m_images->ImageSize().cx;
    }
    // Capped at the right edge of that one cell, even when the box spans the row.
    rect.left = std::min(rect.left, cellRight);
    return rect;
}

int CVirtualGridCtrl::GetColumnAt(int x) const
{
    const int fixedCount = m_fixed.GetCount();
    int left = GetClientArea().left;
    // Fixed columns are tried first, without the scroll offset, so they win where a scrolled
    // column runs beneath them. Each range leaves out its right edge: a shared border belongs to
    // the next column, and a column of no width is never hit.
    for (int i = 0; i < fixedCount && i < m_columns.GetCount(); ++i) {
        const int width = m_columns.GetAt(i).GetVisibleWidth();
        if (x >= left && x < left + width)
            return i;
        left += width;
    }
    left += GetScrollOffset().x;
    for (int i = fixedCount; i < m_columns.GetCount(); ++i) {
        const int width = m_columns.GetAt(i).GetVisibleWidth();
        if (x >= left && x < left + width)
            return i;
        left += width;
    }
    return -1;
}

int CVirtualGridCtrl::GetRowAt(int y) const
{
    const int height = m_rows.GetHeight();
    if (height <= 0)
        return -1;
    const int offset = y - GetScrollOffset().y - GetGridRect().top;
    // Tested before dividing, since integer division rounds toward zero: -5 / 18 is 0 and would
    // pass for row 0.
    if (offset < 0)
        return -1;
    const int row = offset / height;
    return row < m_rows.GetCount() ? row : -1;
}

CVirtualGridCtrl::GridCell CVirtualGridCtrl::GetCellAt(int x, int y) const
{
    const int column = GetColumnAt(x);
    const int row = GetRowAt(y);
    if (column < 0 || row < 0)
        return {-1, -1};
    return {column, row};
}

bool CVirtualGridCtrl::IsCellValid(GridCell cell, bool checkRange, bool checkVisible) const
{
    // Without checkRange any cell passes and checkVisible has no effect.
    if (!checkRange)
        return true;
    const bool columnInRange = cell.column >= 0 && cell.column < m_columns.GetCount();
    if (!checkVisible)
        return columnInRange && cell.row >= 0 && cell.row < m_rows.GetCount();
    // With the visible test the row is not looked at, as owners rely on.
    return columnInRange && m_columns.GetAt(cell.column).GetVisibleWidth() > 0;
}

bool CVirtualGridCtrl::IsCellVisible(GridCell cell, bool partly) const
{
    const RectPx rect = GetCellRect(cell);
    RectPx area = GetGridRect();
    // Scrolled columns run beneath the fixed ones, so a scrolling cell is measured only against
    // the area to the right of them.
    if (cell.column >= m_fixed.GetCount())
        area.left = GetFixedRect().right;
    const RectPx common = host::IntersectionOf(rect, area);
    if (partly)
        return !common.IsEmpty();
    // Wholly visible means the intersection equals the cell itself. A column of no width gives an
    // empty rectangle and counts as not visible.
    return common == rect && !rect.IsEmpty();
}

bool CVirtualGridCtrl::IsCellFocused(GridCell cell) const
{
    // Fixed cells never count as focused; with row select every scrolling cell of the focus row
    // does.
    return cell.row == m_focusCell.row && cell.column >= m_fixed.GetCount() &&
           (cell.column == m_focusCell.column || m_rowSelect);
}

bool CVirtualGridCtrl::IsFocusVisible() const
{
    // The focus is not drawn where the editor stands or, with always edit, will stand.
    return m_allowSelect && !m_editing && !(m_alwaysEdit && m_allowEdit);
}

RectPx CVirtualGridCtrl::GetSectionRect(const CGridHeaderSection& section) const
{
    if (section.GetHeader() == nullptr || section.GetHeader()->GetGrid() == nullptr)
        return {};
    RectPx rect = section.GetBoundsRect();
    // Section bounds are kept unscrolled, so those over scrolling columns are shifted here, just
    // as the cells below them are.
    if (section.GetColumnIndex() >= m_fixed.GetCount())
        rect.Offset(GetScrollOffset().x, 0);
    return rect;
}

CGridHeaderSection* CVirtualGridCtrl::GetSectionAt(PointPx point) const
{
    for (CGridHeaderSection* section : m_header.AllSections())
        if (section->IsVisible() && GetSectionRect(*section).Contains(point))
            return section;
    return nullptr;
}

namespace {

// How far a resize zone reaches into a section, by the section's width.
int ResizeInnerReach(int width)
{
    return width < 10 ? 1 : width < 20 ? 3 : 7;
}

// How far it reaches into the next column, by that column's width.
int ResizeOuterReach(int nextWidth)
{
    return nextWidth < 10 ? 1 : nextWidth < 20 ? 3 : 5;
}

}  // namespace

CGridHeaderSection* CVirtualGridCtrl::GetResizeSectionAt(PointPx point) const
{
    // The lambda cannot name itself, so it is passed in as self. Going from right to left finds a
    // section of no width before the left neighbour whose edge it shares, and subsections are
    // tried before their parent.
    const auto walk = [&](const CGridHeaderSections& list, auto& self) -> CGridHeaderSection* {
        for (int i = list.GetCount() - 1; i >= 0; --i) {
            CGridHeaderSection& section = list.GetAt(i);
            if (!section.IsVisible())
                continue;
            if (CGridHeaderSection* inner = self(section.GetSections(), self))
                return inner;
            const RectPx rect = GetSectionRect(section);
            const int width = rect.Width();
            const int nextColumn = section.GetColumnIndex() + 1;
            const int outer = nextColumn < m_columns.GetCount()
                                  ? ResizeOuterReach(m_columns.GetAt(nextColumn).GetVisibleWidth())
                                  : 5;
            // The zone lies around the section's right edge. With the edge at 100, a width of 60
            // and a next column 15 wide, it runs from 93 to 103, both included. A section of no
            // width has only the outer part, which lets it be dragged open again.
            const int from = width > 0 ? rect.right - ResizeInnerReach(width) : rect.right;
            if (point.y < rect.top || point.y >= rect.bottom || point.x < from ||
                point.x > rect.right + outer)
                continue;
            const CGridColumn* column = GetColumn(section.GetColumnIndex());
            if (column == nullptr || (!column->GetFixedSize() && m_columnsSizing))
                return &section;
            // A zone whose column may not be resized ends the search of this list, so a neighbour
            // further left does not answer for it. In a nested list the parent is still tried
            // next.
            return nullptr;
        }
        return nullptr;
    };
    return walk(m_header.GetSections(), walk);
}

void CVirtualGridCtrl::UpdateVisibleArea()
{
    const int count = m_columns.GetCount();
    if (count > 0) {
        const RectPx fixedRect = GetFixedRect();
        const int gridRight = GetGridRect().right;
        // From here x is the right edge of the columns added so far, starting at the fixed
        // columns' edge moved left by the scroll position.
        int x = GetClientArea().left + GetFixedWidth() -
                GridScrollPosition(Handle(), host::scroll_bar::kHorizontal);
        int column = m_fixed.GetCount();
        // Stands if no column reaches past the fixed ones.
        m_leftColumn = count - 1;
        for (; column < count; ++column) {
            x += m_columns.GetAt(column).GetVisibleWidth();
            // A column that ends at the fixed columns' edge is wholly scrolled out.
            if (x > fixedRect.right) {
                // With fixed width 50, scrolling widths 80 and 60 and position 80, x goes from -30
                // to 50, which is not past the edge, then to 110, so the second scrolling column
                // is the left one.
                m_leftColumn = column;
                break;
            }
        }
        // When the loop ran out without a break, column equals count and has to be brought back to
        // a valid index.
        int last = std::min(column, count - 1);
        // Columns are added until the grid's right edge is reached, so one that is only partly
        // shown counts as visible.
        while (x < gridRight && last + 1 < count)
            x += m_columns.GetAt(++last).GetVisibleWidth();
        m_visibleColumns = std::max(last - m_leftColumn + 1, 0);
    } else {
        m_leftColumn = 0;
        m_visibleColumns = 0;
    }
    const int height = m_rows.GetHeight();
    if (m_rows.GetCount() > 0 && height > 0) {
        m_topRow = GridScrollPosition(Handle(), host::scroll_bar::kVertical);
        const int gridHeight = GetGridHeight();
        // Rounded up to include a cut row: 100 pixels with rows 18 high hold five whole rows and
        // part of a sixth. Near the end the count is then limited to the rows left from m_topRow
        // on.
        m_visibleRows = gridHeight / height + (gridHeight % height != 0 ? 1 : 0);
        if (m_topRow + m_visibleRows > m_rows.GetCount())
            m_visibleRows = m_rows.GetCount() - m_topRow;
    } else {
        m_topRow = 0;
        m_visibleRows = 0;
    }
}

void CVirtualGridCtrl::UpdateScrollBars()
{
    const host::WindowHandle window = Handle();
    if (window.IsNull())
        return;
    using namespace host::scroll_info;
    const int height = m_rows.GetHeight();
    host::ScrollBarState vertical;
    if (m_rows.GetCount() > 0 && height > 0) {
        // The range is inclusive and the page counts whole rows only. With 100 rows and a page of
        // 5 the farthest position is 95, showing rows 95 to 99 in full.
        vertical.max = m_rows.GetCount() - 1;
        vertical.page = GetGridHeight() / height;
    }
    host::ShowWindowScrollBar(window, host::scroll_bar::kVertical, vertical.page <= vertical.max);
    host::SetWindowScrollBar(window, host::scroll_bar::kVertical, vertical,
                             kRange | kPage | kDisableNoScroll);
    host::ScrollBarState horizontal;
    if (m_columns.GetCount() > 0) {
        // Only the scrolling columns make up the range, and the page is the width the fixed
        // columns leave for them.
        horizontal.max = std::max(GetColumnsWidth(0, m_columns.GetCount() - 1) - GetFixedWidth(), 0);
        horizontal.page = GetGridRect().Width() - GetFixedWidth();
    }
    host::SetWindowScrollBar(window, host::scroll_bar::kHorizontal, horizontal, kRange | kPage);
}

void CVirtualGridCtrl::UpdateScrollPos()
{
    const host::WindowHandle window = Handle();
    if (window.IsNull())
        return;
    using namespace host::scroll_info;
    // Only the position is written; kPosition makes the three leading zeros irrelevant.
    // Horizontally this snaps to the left edge of m_leftColumn, and to 0 when that is the first
    // scrolling column.
    host::SetWindowScrollBar(window, host::scroll_bar::kVertical, {0, 0, 0, m_topRow}, kPosition);
    host::SetWindowScrollBar(window, host::scroll_bar::kHorizontal,
                             {0, 0, 0, GetColumnsWidth(m_fixed.GetCount(), m_leftColumn - 1)},
                             kPosition);
}

void CVirtualGridCtrl::UpdateHeader()
{
    if (m_header.GetSynchronized() || m_header.GetAutoSynchronize())
        m_header.SynchronizeSections();
    else
        m_header.UpdateSections();
}

void CVirtualGridCtrl::UpdateFocus()
{
    const int lastColumn = m_columns.GetCount() - 1;
    const int lastRow = m_rows.GetCount() - 1;
    GridCell cell = m_focusCell;
    // The lower bound is the first scrolling column but never above the upper one, as std::clamp
    // requires. With three columns, one fixed, column 0 becomes 1 and column 7 becomes 2. An empty
    // grid ends up at cell 0, 0 with nothing selected.
    cell.column = std::clamp(cell.column, std::min(m_fixed.GetCount(), std::max(lastColumn, 0)),
                             std::max(lastColumn, 0));
    cell.row = std::clamp(cell.row, 0, std::max(lastRow, 0));
    m_focusCell = cell;
    if (lastColumn < 0 || lastRow < 0)
        m_focusSelected = false;
}

void CVirtualGridCtrl::ColumnsChanged()
{
    UpdateFixed();
    UpdateHeader();
    // Cleared only after UpdateHeader, which reads the flag: cleared earlier, a synchronized
    // header would take the other branch and not be matched to the changed columns.
    if (!m_header.GetAutoSynchronize())
        m_header.SetSynchronized(false);
    UpdateScrollBars();
    UpdateVisibleArea();
    UpdateFocus();
    UpdateEdit(false);
    Handle().Invalidate();
    OnColumnsChanged();
}

void CVirtualGridCtrl::RowsChanged()
{
    // The range comes first, then the visible rows, then the focus and editor that depend on them.
    // OnRowsChanged is last, so it finds the new state settled.
    UpdateScrollBars();
    UpdateVisibleArea();
    UpdateFocus();
    UpdateEdit(false);
    Handle().Invalidate();
    OnRowsChanged();
}

void CVirtualGridCtrl::FixedChanged()
{
    // GetAutoRowHeight depends on the fixed columns and UpdateScrollBars divides by the row
    // height, so the rows are brought up to date first.
    UpdateRows();
    UpdateScrollBars();
    UpdateVisibleArea();
    UpdateFocus();
    UpdateEdit(false);
    Handle().Invalidate();
    OnFixedChanged();
}

void CVirtualGridCtrl::HeaderChanged()
{
    // The header's height decides where the grid area starts and so the vertical page, hence
    // sections before scroll bars. Columns and rows are unchanged, so the focus needs no clamping.
    m_header.UpdateSections();
    UpdateScrollBars();
    UpdateVisibleArea();
    UpdateEdit(false);
    Handle().Invalidate();
}
