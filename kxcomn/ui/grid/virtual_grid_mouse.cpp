// The virtual grid's mouse: cell clicks and double clicks with the editor, header clicks and
// press tracking, column sizing by dragging a header edge and autosizing by double-clicking it.
#include "kxcomn/ui/grid/grid_edit.h"
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/font_metrics.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

// Beyond the columns a section sizes between these.
constexpr int kSectionSizeMin = 0, kSectionSizeMax = 10000;
// An autosized width below this is no width.
constexpr int kAutoSizeSmallest = 2;

}  // namespace

// Deals with a press in a fixed order: focus, header, cell. A press in the header does not go on
// to the cell part, and without the focus nothing follows but giving up the mouse capture.
void CVirtualGridCtrl::OnLeftButtonDown(host::PointPx point, bool doubleClick)
{
    m_titleTip.Hide();
    if (!AcquireFocus()) {
        if (host::MouseCaptureWindow() == Handle())
            host::ReleaseMouse();
        return;
    }
    if (m_showHeader && GetHeaderRect().Contains(point)) {
        if (doubleClick) {
            OnDoubleClickHeader(point);
            return;
        }
        if (CGridHeaderSection* resize = GetResizeSectionAt(point)) {
            BeginColumnSizing(*resize, point.x);
            return;
        }
        if (CGridHeaderSection* section = GetSectionAt(point)) {
            // A flat header clicks at once. Otherwise the click waits for button-up: the mouse is
            // captured so that OnMessage hears of moves and of the release even outside the
            // window.
            if (m_header.GetFlat()) {
                HeaderClick(*section);
            } else if (QueryHeaderClick(*section)) {
                m_pressedSection = section;
                m_pressedRect = GetSectionRect(*section);
                m_pressedInside = m_pressedRect.Contains(point);
                Handle().CaptureMouse();
                Handle().Invalidate(&m_pressedRect);
            }
        }
        return;
    }
    if (!(m_navigationFlags & kGridNavigateMouse) || !GetGridRect().Contains(point))
        return;
    const GridCell cell = GetCellAt(point.x, point.y);
    // Cleared here and set again only on the last line, so every early return below leaves no
    // click cell.
    m_clickCell = {-1, -1};
    // Worked out before SetFocusCell, while m_focusCell still is the cell focused before this
    // press. The text is requested only for the cellFlags read right after it, and the order of
    // the tests spares that request for double clicks and for other cells.
    const bool clickIsDouble = !doubleClick && cell == m_focusCell && [&] {
        (void)GetCellText(cell);
        return (m_notify.cellFlags & kxcomn::kCellFlagClickIsDoubleClick) != 0;
    }();
    if (cell.column < 0 || cell.row < 0) {
        ShowEdit(false);
        SetFocusCell(m_focusCell, false, false);
        return;
    }
    SetFocusCell(cell, true, true);
    CellClick(cell, doubleClick ? GVN_CELLDBLCLICK : GVN_CELLCLICK);
    // A press on the check box ends here, so a double click there reaches neither CheckClick nor
    // the editor.
    if (GetCheckRect(cell).Contains(point)) {
        if (!doubleClick)
            CheckClick(cell);
        return;
    }
    if (doubleClick || clickIsDouble) {
        // Compared again after SetFocusCell, so the editor opens only if the focus really is on
        // the clicked cell.
        if (cell == m_focusCell && m_allowEdit)
            ShowEdit(true);
        return;
    }
    if (GetEditStyle(cell) == kGridEditPickList && cell == m_focusCell && m_allowEdit) {
        ShowEdit(true);
        // Posted, not sent, so the editor gets to it after this press has been handled.
        if (m_editor && m_editing)
            host::Post(m_editor->Handle(), kGridEditSelectAllMessage);
        if (m_editing)
            return;
    }
    m_clickCell = cell;
}

int CVirtualGridCtrl::GetColumnAutoWidth(int column)
{
    const CGridColumn* target = GetColumn(column);
    if (target == nullptr)
        return 0;
    const host::Font font{m_gridFont};
    int widest = 0;
    // Only rows in view are measured, and not past the last one: top row 95 with 10 visible rows
    // of 100 gives rows 95 to 99.
    const int last = std::min(m_topRow + m_visibleRows, m_rows.GetCount());
    for (int row = m_topRow; row < last; ++row) {
        const GridCell cell{column, row};
        int width = host::MeasureTextWidth(font, GetCellText(cell)) + m_textLeftIndent + m_textRightIndent;
        if (GetCheckKind(cell) != 0)
            width += GetCheckIndent(cell).x + m_checkWidth;
        widest = std::max(widest, width);
    }
    if (m_showGridLines && (m_gridLineStyle & kGridLinesVertical))
        widest += m_gridLineWidth;
    return widest;
}

void CVirtualGridCtrl::OnDoubleClickHeader(host::PointPx point)
{
    CGridHeaderSection* section = GetResizeSectionAt(point);
    if (section == nullptr)
        return;
    const int index = section->GetColumnIndex();
    CGridColumn* column = GetColumn(index);
    if (column == nullptr)
        return;
    // Texts needing 180 in a column with a maximum of 150 give 150. With no rows in view and no
    // grid lines the result is 0, and the column stays as it is.
    int width = std::min(column->GetMaxWidth(), GetColumnAutoWidth(index));
    if (width < kAutoSizeSmallest)
        return;
    OnColumnAutoSize(index, width);
    OnColumnResize(index, width);
    // The flag is up while SetWidth runs, just as in a drag, so code reached from there sees the
    // same state.
    m_sizing = true;
    column->SetWidth(width);
    m_sizing = false;
}

void CVirtualGridCtrl::BeginColumnSizing(CGridHeaderSection& section, int x)
{
    m_sizingSection = &section;
    m_sizingColumn = section.GetColumnIndex();
    if (const CGridColumn* column = GetColumn(m_sizingColumn)) {
        m_sizingRect = GetColumnFullRect(m_sizingColumn);
        m_sizingMin = column->GetMinWidth();
        m_sizingMax = column->GetMaxWidth();
    } else {
        // A section without a column is sized by its own rectangle, and -1 tells the later steps
        // that there is no column to set.
        m_sizingColumn = -1;
        m_sizingRect = GetSectionRect(section);
        m_sizingMin = kSectionSizeMin;
        m_sizingMax = kSectionSizeMax;
    }
    m_sizingPos = m_sizingRect.right;
    // Keeps the edge from jumping to the mouse: with the edge at 200 and the press at 197 the
    // offset is 3, and a move to 207 puts the edge at 210.
    m_sizingOffset = m_sizingRect.right - x;
    m_sizingMoves = 0;
    m_sizing = true;
    Handle().CaptureMouse();
}

void CVirtualGridCtrl::MoveColumnSizing(int x)
{
    // With the left edge at 100, offset 3 and limits 20 to 300, a mouse at 50 gives -47 and so 20.
    // The second clamp keeps the limits should OnColumnResizing alter the width. Both need a
    // minimum no greater than the maximum.
    int width = std::clamp(x + m_sizingOffset - m_sizingRect.left, m_sizingMin, m_sizingMax);
    OnColumnResizing(m_sizingColumn, width);
    width = std::clamp(width, m_sizingMin, m_sizingMax);
    const int position = m_sizingRect.left + width;
    if (position == m_sizingPos)
        return;
    ++m_sizingMoves;
    m_sizingPos = position;
    // Live sizing: the column follows the mouse.
    if (CGridColumn* column = GetColumn(m_sizingColumn))
        column->SetWidth(width);
    Handle().Invalidate();
}

void CVirtualGridCtrl::EndColumnSizing(bool apply)
{
    if (host::MouseCaptureWindow() == Handle())
        host::ReleaseMouse();
    // A press and release on the edge without a real move counts no moves, so no resize is
    // reported and no width is set.
    if (apply && m_sizingMoves > 0) {
        int width = std::clamp(m_sizingPos - m_sizingRect.left, m_sizingMin, m_sizingMax);
        OnColumnResize(m_sizingColumn, width);
        width = std::clamp(width, m_sizingMin, m_sizingMax);
        if (CGridColumn* column = GetColumn(m_sizingColumn))
            column->SetWidth(width);
        else if (m_sizingSection != nullptr)
            m_sizingSection->SetWidth(width);
    }
    m_sizing = false;
    m_sizingSection = nullptr;
    UpdateScrollBars();
    UpdateVisibleArea();
    UpdateEdit(m_editing);
    Handle().Invalidate();
}
