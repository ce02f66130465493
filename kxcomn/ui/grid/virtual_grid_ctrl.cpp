// The virtual grid: construction, its window, and the public operations owners call.
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "kxcomn/ui/grid/steel_grid_revision.h"

#include "host/ui/font_object.h"
#include "host/ui/messages.h"
#include "host/ui/system_colors.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Class styles, with the platform's numbers: double clicks, redraw on resizing, global.
constexpr unsigned kGridClassStyle = 0x0008 | 0x0002 | 0x0001 | 0x4000;
constexpr int kGridArrowCursor = 32512;

// Called by each grid's constructor; the class is registered once and found by name after that.
void RegisterGridClass()
{
    if (host::FindWindowClass(kVirtualGridClassName))
        return;
    host::WindowClass windowClass;
    windowClass.name = kVirtualGridClassName;
    windowClass.proc = &host::DefaultProcedure;
    windowClass.style = kGridClassStyle;
    windowClass.background = host::SystemColor(host::sys_color::kWindow);
    windowClass.cursor = kGridArrowCursor;
    if (!host::RegisterWindowClass(windowClass))
        throw std::runtime_error("the window class CVirtualGridCtrl cannot be registered");
}

// Gives a solid pen one pixel wide, with the system colour as it is at the time of the call.
host::Pen GridSysPen(int sysColor)
{
    return {host::kPenSolid, 1, host::SystemColor(sysColor)};
}

}  // namespace

CVirtualGridCtrl::CVirtualGridCtrl()
    : m_pen1(GridSysPen(host::sys_color::kButtonShadow)),
      m_pen2(GridSysPen(host::sys_color::kButtonHighlight)),
      m_pen3(GridSysPen(host::sys_color::kActiveBorder)),
      m_header(this),
      m_columns(this),
      m_rows(this),
      m_fixed(this),
      m_gridColor(host::SystemColor(host::sys_color::kWindow))
{
    RegisterGridClass();
    // A first font, which OnBound replaces if the parent window has one of its own.
    if (const host::FontSpec* gui = host::FontObjectSpec(host::DefaultGuiFont()))
        m_gridFont = *gui;
}

CVirtualGridCtrl::~CVirtualGridCtrl()
{
    // Done in the destructor's body, while all members of the grid are still alive.
    kxcomn::SetSteelGridRevision(*this, false);
    if (m_titleTip.Handle().Exists())
        m_titleTip.DestroyWindow();
}

// The child style is added to whatever the caller passes, and a null parent becomes an empty
// handle.
bool CVirtualGridCtrl::Create(const host::RectPx& rect, host::Window* parent, unsigned id,
                              unsigned style)
{
    host::WindowSpec spec;
    spec.className = kVirtualGridClassName;
    spec.style = style | host::style::kChild;
    spec.rect = rect;
    spec.parent = parent != nullptr ? parent->Handle() : host::WindowHandle{};
    spec.id = static_cast<int>(id);
    return host::Window::Create(spec);
}

// Prepares the grid once it has a window. The font is settled first, because the fixed columns and
// the header are handed it, and the scroll bars and visible area are worked out last.
void CVirtualGridCtrl::OnBound()
{
    const host::WindowHandle window = Handle();
    window.ModifyExStyle(0, host::style::kExClientEdge);
    // One pixel larger and back again, so that the new frame is applied.
    const host::RectPx placed = window.PlacedRect();
    host::RectPx larger = placed;
    larger.Inflate(1, 1);
    window.Place(larger, false);
    window.Place(placed, false);
    // If the parent has no font, the one chosen in the constructor stays.
    if (const host::FontSpec* parentFont = host::FontObjectSpec(host::WindowFont(window.Parent())))
        m_gridFont = *parentFont;
    m_fixed.GridFontChanged(m_gridFont);
    m_header.GridFontChanged(m_gridFont);
    m_titleTip.SetOwner(this);
    UpdateScrollBars();
    UpdateVisibleArea();
}

// Appends a column and returns its index, which is the last one. The column is added before the
// header is searched, since the section is looked up by the new index.
int CVirtualGridCtrl::AddColumn(const std::wstring& caption, int width, int alignment)
{
    CGridColumn& column = m_columns.Add();
    column.SetCaption(caption);
    column.SetWidth(width);
    column.SetAlignment(alignment);
    // A synchronised header shows the new column's caption over it.
    const int index = m_columns.GetCount() - 1;
    // A header that is not synchronised, or has no leaf section for this column, is left
    // unchanged.
    if (m_header.GetSynchronized())
        if (CGridHeaderSection* section = m_header.FindLeafForColumn(index)) {
            section->SetCaption(caption);
            section->SetAlignment(alignment);
        }
    return index;
}

CGridColumn* CVirtualGridCtrl::GetColumn(int index) const
{
    if (index < 0 || index >= m_columns.GetCount())
        return nullptr;
    return &m_columns.GetAt(index);
}

// Limits the count to what the rows can hold and pulls the focus row back before the rows shrink,
// so it does not point past the end during SetCount. With the focus on row 9, a count of 5 moves
// it to 4 and a count of 0 moves it to 0.
void CVirtualGridCtrl::SetRowCount(int count)
{
    const int kept = std::clamp(count, 0, m_rows.GetMaxCount());
    if (m_focusCell.row >= kept)
        m_focusCell.row = std::max(kept - 1, 0);
    m_rows.SetCount(kept);
}

// A null text leaves the cell as it is; an empty string is passed on like any other.
void CVirtualGridCtrl::SetCellText(int column, int row, std::wstring* text)
{
    if (text == nullptr)
        return;
    SetEditText({column, row}, *text);
}

void CVirtualGridCtrl::SetNavigationFlags(unsigned flags)
{
    // The "more" flag builds on plain mouse navigation, so giving it alone switches both on.
    if (flags & kGridNavigateMouseMore)
        flags |= kGridNavigateMouse;
    if (!(flags & kGridNavigateMouse))
        flags &= ~kGridNavigateMouseMore;
    m_navigationFlags = flags;
}

// Editing and row selection exclude each other: allowing edits ends row selection here, and
// SetRowSelect does the reverse. Forbidding edits also ends the always-edit mode. The flags are
// set before OnEditAllowedChanged, which gets no argument.
void CVirtualGridCtrl::SetAllowEdit(bool on)
{
    if (on)
        m_rowSelect = false;
    else
        m_alwaysEdit = false;
    m_allowEdit = on;
    OnEditAllowedChanged();
}

void CVirtualGridCtrl::SetShowGridLines(bool on)
{
    if (on == m_showGridLines)
        return;
    m_showGridLines = on;
    UpdateRows();
    Handle().Invalidate();
}

void CVirtualGridCtrl::SetGridLineStyle(unsigned style)
{
    if (style == m_gridLineStyle)
        return;
    m_gridLineStyle = style;
    UpdateRows();
    Handle().Invalidate();
}

void CVirtualGridCtrl::SetRowSelect(bool on)
{
    if (on == m_rowSelect)
        return;
    m_rowSelect = on;
    if (on)
        m_allowEdit = false;
    InvalidateGrid();
}

void CVirtualGridCtrl::SetCheckBoxes(bool on)
{
    if (on == m_checkBoxes)
        return;
    m_checkBoxes = on;
    UpdateRows();
    InvalidateGrid();
}

void CVirtualGridCtrl::SetCheckStyle(int style)
{
    if (style == m_checkStyle)
        return;
    m_checkStyle = style;
    // Without check boxes the style has no visible effect; SetCheckBoxes repaints when they are
    // turned on.
    if (m_checkBoxes)
        InvalidateGrid();
}

void CVirtualGridCtrl::SetDoubleBuffered(bool on)
{
    if (on == m_doubleBuffered)
        return;
    m_doubleBuffered = on;
    Handle().Invalidate();
}

void CVirtualGridCtrl::SetTextEllipsis(bool on)
{
    if (on == m_textEllipsis)
        return;
    m_textEllipsis = on;
    InvalidateGrid();
}

// Expects a row already in range and stores it as given. The store comes first because the two
// updates take no argument and work from the grid's state.
void CVirtualGridCtrl::SetTopRow(int row)
{
    if (row == m_topRow)
        return;
    m_topRow = row;
    UpdateScrollPos();
    UpdateVisibleArea();
    Handle().Invalidate();
}

void CVirtualGridCtrl::SetLeftColumn(int column)
{
    if (column == m_leftColumn)
        return;
    m_leftColumn = column;
    UpdateScrollPos();
    UpdateVisibleArea();
    Handle().Invalidate();
}

// Moves both ways with a single update and repaint, where SetLeftColumn and SetTopRow in turn
// would do the work twice.
void CVirtualGridCtrl::SetVisibleOrigin(int column, int row)
{
    if (column == m_leftColumn && row == m_topRow)
        return;
    m_leftColumn = column;
    m_topRow = row;
    UpdateScrollPos();
    UpdateVisibleArea();
    Handle().Invalidate();
}

void CVirtualGridCtrl::SetAllowSelect(bool on)
{
    if (on == m_allowSelect)
        return;
    m_allowSelect = on;
    // Forbidding selection forces row selection on, and with it editing off. Allowing it again
    // does not undo this: m_rowSelect is then true, so the argument stays true.
    SetRowSelect(m_rowSelect || !on);
    InvalidateFocus();
}

void CVirtualGridCtrl::SetAlwaysSelected(bool on)
{
    if (on == m_alwaysSelected)
        return;
    m_alwaysSelected = on;
    // The focus follows the flag both ways, so turning it off also deselects the focus cell.
    m_focusSelected = on;
    InvalidateFocus();
}

void CVirtualGridCtrl::SetFocusColumn(int column)
{
    SetFocusCell({column, m_focusCell.row}, m_focusSelected, true);
}

void CVirtualGridCtrl::SetFocusRow(int row)
{
    // The row is the focus row at once; the move only brings it into view.
    m_focusCell.row = std::clamp(row, 0, std::max(m_rows.GetCount() - 1, 0));
    SetFocusCell(m_focusCell, m_focusSelected, true);
}

void CVirtualGridCtrl::SetFocusSelected(bool selected)
{
    SetFocusCell(m_focusCell, selected, true);
}

// Searches from the first column after the fixed ones; -1 means that none of those is visible.
int CVirtualGridCtrl::GetFirstVisibleColumn() const
{
    for (int i = m_fixed.GetCount(); i < m_columns.GetCount(); ++i)
        if (m_columns.GetAt(i).GetVisible())
            return i;
    return -1;
}

// Moves the focus to the nearest allowed cell, repaints the old and new cells and, on request,
// scrolls vertically. Scrolling sideways is not done here.
void CVirtualGridCtrl::SetFocusCellAt(GridCell cell, bool selected, bool scroll)
{
    const bool hasCells = m_rows.GetCount() > 0 && m_columns.GetCount() > 0;
    // Fixed columns cannot take the focus: with 2 fixed columns out of 6, column 0 becomes 2 and
    // column 9 becomes 5.
    cell.column = std::clamp(cell.column, m_fixed.GetCount(), std::max(m_columns.GetCount() - 1, 0));
    cell.row = std::clamp(cell.row, 0, std::max(m_rows.GetCount() - 1, 0));
    // The old cell has to be invalidated before m_focusCell is overwritten, or its focus mark
    // would stay on the screen.
    InvalidateCell(m_focusCell);
    m_focusCell = cell;
    // In a grid without cells nothing counts as selected, even when the always-selected flag is
    // set.
    m_focusSelected = (selected || m_alwaysSelected) && hasCells;
    InvalidateCell(m_focusCell);
    // The height test also guards the division below. With a grid height of 95 and rows of 20, 4
    // rows fit whole; if the top row is 10, focusing row 14 makes 11 the top row, so rows 11 to 14
    // show. A grid lower than one row counts as holding one.
    if (!scroll || !hasCells || m_rows.GetHeight() <= 0)
        return;
    // Rows: the smallest move that shows the whole row.
    if (cell.row < m_topRow)
        SetTopRow(cell.row);
    else if (const int fullRows = std::max(GetGridHeight() / m_rows.GetHeight(), 1);
             cell.row >= m_topRow + fullRows)
        SetTopRow(cell.row - fullRows + 1);
}
