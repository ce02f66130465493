// CellGrid's table: counts, layered styles, covered and merged ranges, sizes and hits.
#include "host/ui/grid/cell_grid.h"

#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"

#include <algorithm>

namespace host::grid {

// Keeps a sparse table of styles keyed by row and column, and answers questions of size, position
// and grouping from it on demand. Shrinking the table prunes styles and covered ranges that no
// longer fit. DisplayRange decides which cells act as one, and CellRect, CellAt and clicks all go
// through it, so what is measured and what is hit agree. A click travels from OnMessage through
// CellAt to a registered control, whose answer comes back through StoreCellValue.
CellControl::~CellControl() = default;
CellGrid::~CellGrid() = default;

void CellGrid::SetRowCount(int rows)
{
    m_rows = std::max(0, rows);
    DropOutside();
}

void CellGrid::SetColCount(int cols)
{
    m_cols = std::max(0, cols);
    DropOutside();
}

// Runs after either count changes. Testing only the bottom-right corner is enough because
// CoverCells accepts no range whose top-left lies beyond it. A range over rows 2 to 4 is dropped
// whole, not clipped, when the last row becomes 3.
void CellGrid::DropOutside()
{
    std::erase_if(m_styles, [this](const auto& entry) {
        return !HasCell(entry.first.first, entry.first.second);
    });
    std::erase_if(m_covered, [this](const CellRange& r) { return !HasCell(r.bottom, r.right); });
}

void CellGrid::SetFrozenRows(int frozen, int headerRows)
{
    m_frozenRows = std::max(0, frozen);
    // Clamped against the frozen count just stored, so the order matters: SetFrozenRows(2, 5)
    // leaves 2 header rows, and HeaderRows() then gives 3 with row 0.
    m_headerRows = std::clamp(headerRows, 0, m_frozenRows);
}

void CellGrid::SetFrozenCols(int frozen, int headerCols)
{
    m_frozenCols = std::max(0, frozen);
    m_headerCols = std::clamp(headerCols, 0, m_frozenCols);
}

bool CellGrid::HasCell(int row, int col) const
{
    // Both upper bounds are inclusive because the counts hold the last index; a grid with both
    // counts at 0 still has cell 0,0.
    return row >= 0 && row <= m_rows && col >= 0 && col <= m_cols;
}

bool CellGrid::IsHeaderCell(int row, int col) const
{
    return row < HeaderRows() || col < HeaderCols();
}

bool CellGrid::ApplyStyle(const CellRange& range, const CellStyle& style)
{
    // Clips to the grid before looping: with a last row of 5, rows 4 to 9 become 4 to 5, while
    // rows 7 to 9 leave top above bottom and fail.
    const int top = std::max(0, range.top), left = std::max(0, range.left);
    const int bottom = std::min(m_rows, range.bottom), right = std::min(m_cols, range.right);
    if (top > bottom || left > right)
        return false;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            m_styles[{r, c}].ChangeBy(style);
    return true;
}

bool CellGrid::SetValue(int row, int col, std::wstring value)
{
    CellStyle style;
    style.value = std::move(value);
    return HasCell(row, col) && ApplyStyle({row, col, row, col}, style);
}

CellStyle CellGrid::StyleOf(int row, int col) const
{
    const auto it = m_styles.find({row, col});
    return it == m_styles.end() ? CellStyle{} : it->second;
}

bool CellGrid::CoverCells(const CellRange& range)
{
    if (!HasCell(range.top, range.left) || !HasCell(range.bottom, range.right) ||
        range.top > range.bottom || range.left > range.right ||
        (range.top == range.bottom && range.left == range.right))
        return false;
    for (const CellRange& r : m_covered) {
        // Edges are inclusive, hence the strict comparisons: columns 1-2 and 3-4 are apart, 1-2
        // and 2-3 share column 2. Keeping ranges disjoint means CoveringRange's first match is the
        // only one.
        const bool apart = range.right < r.left || r.right < range.left ||
                           range.bottom < r.top || r.bottom < range.top;
        if (!apart)
            return false;
    }
    m_covered.push_back(range);
    return true;
}

std::optional<CellRange> CellGrid::CoveringRange(int row, int col) const
{
    for (const CellRange& r : m_covered)
        if (r.Contains(row, col))
            return r;
    return std::nullopt;
}

// Two neighbours merge when both ask for the direction, neither is covered and their values are
// equal and not empty.
bool CellGrid::MergesWith(int row, int col, int row2, int col2, unsigned direction) const
{
    // Only the second cell is tested for cover, since DisplayRange has already returned for a
    // covered first one. The HasCell test also ends the run loops at the grid's edges, where the
    // neighbour is -1 or one past the last index.
    if (m_mergeMode == 0 || !HasCell(row2, col2) || CoveringRange(row2, col2))
        return false;
    const ResolvedCellStyle a = CellOf(row, col), b = CellOf(row2, col2);
    return (a.mergeCells & direction) != 0 && (b.mergeCells & direction) != 0 &&
           !a.value.empty() && a.value == b.value;
}

CellRange CellGrid::DisplayRange(int row, int col) const
{
    if (const auto covered = CoveringRange(row, col))
        return *covered;
    CellRange run{row, col, row, col};
    if (!HasCell(row, col) || m_mergeMode == 0)
        return run;
    while (MergesWith(row, run.left, row, run.left - 1, merge::kHorizontal))
        --run.left;
    while (MergesWith(row, run.right, row, run.right + 1, merge::kHorizontal))
        ++run.right;
    // A horizontal run wins, and the vertical search starts only when none was found, so a merged
    // run is one row high or one column wide, never a block.
    if (run.left != run.right)
        return run;
    while (MergesWith(run.top, col, run.top - 1, col, merge::kVertical))
        --run.top;
    while (MergesWith(run.bottom, col, run.bottom + 1, col, merge::kVertical))
        ++run.bottom;
    return run;
}

void CellGrid::SetDefaultColWidth(int widthPx)
{
    m_defaultColWidth = std::max(0, widthPx);
}

bool CellGrid::SetColWidth(int col, int widthPx)
{
    if (col < 0 || col > m_cols)
        return false;
    m_colWidths[col] = std::max(0, widthPx);
    return true;
}

int CellGrid::ColWidth(int col) const
{
    const auto it = m_colWidths.find(col);
    return it == m_colWidths.end() ? m_defaultColWidth : it->second;
}

void CellGrid::SetDefaultRowHeight(int heightPx)
{
    // At least 1, because CellAt divides by this height.
    m_defaultRowHeight = std::max(1, heightPx);
}

int CellGrid::RowHeight(int) const
{
    return m_defaultRowHeight;
}

// Adds up column widths but multiplies row heights, as all rows share one height. The range is
// inclusive and the rectangle half-open, hence the + 1 on the bottom. With default sizes, an
// unmerged cell 2,3 gives left 192, right 256, top 40, bottom 60.
RectPx CellGrid::CellRect(int row, int col) const
{
    if (!HasCell(row, col))
        return {};
    const CellRange range = DisplayRange(row, col);
    RectPx rect;
    for (int c = 0; c < range.left; ++c)
        rect.left += ColWidth(c);
    rect.right = rect.left;
    for (int c = range.left; c <= range.right; ++c)
        rect.right += ColWidth(c);
    rect.top = range.top * m_defaultRowHeight;
    rect.bottom = (range.bottom + 1) * m_defaultRowHeight;
    return rect;
}

std::optional<std::pair<int, int>> CellGrid::CellAt(PointPx point) const
{
    if (point.x < 0 || point.y < 0)
        return std::nullopt;
    const int row = point.y / m_defaultRowHeight;
    int col = 0, x = 0;
    // Steps past each column ending at or before the point, so x = 64 with default widths lands in
    // column 1 and zero-width columns are never hit. Past the last column, col ends at m_cols + 1
    // and HasCell rejects it.
    while (col <= m_cols && x + ColWidth(col) <= point.x)
        x += ColWidth(col++);
    if (!HasCell(row, col))
        return std::nullopt;
    const CellRange range = DisplayRange(row, col);
    return std::pair{range.top, range.left};
}

SizePx CellGrid::ContentSize() const
{
    int width = 0;
    for (int c = 0; c <= m_cols; ++c)
        width += ColWidth(c);
    return {width, (m_rows + 1) * m_defaultRowHeight};
}

// The grid keeps the bare pointer and never deletes it, so a control has to outlive its
// registration.
void CellGrid::RegisterControl(int id, CellControl* control)
{
    if (control == nullptr)
        m_controls.erase(id);
    else
        m_controls[id] = control;
}

CellControl* CellGrid::ControlOf(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

bool CellGrid::ClickAt(PointPx point)
{
    const auto cell = CellAt(point);
    if (!cell || IsHeaderCell(cell->first, cell->second))
        return false;
    // CellAt returned the first cell of the display range, so that cell's style picks the control
    // for the whole range.
    const ResolvedCellStyle style = CellOf(cell->first, cell->second);
    CellControl* control = ControlOf(style.control);
    if (control == nullptr || !style.enabled)
        return false;
    // Set before opening, so CurrentCell() already names this cell while OpenOver runs.
    SetCurrentCell(cell->first, cell->second);
    control->OpenOver(*this, cell->first, cell->second, CellRect(cell->first, cell->second),
                      style);
    return true;
}

bool CellGrid::StoreCellValue(int row, int col, std::wstring value)
{
    if (!SetValue(row, col, std::move(value)))
        return false;
    if (Handle().Exists())
        Handle().Invalidate();
    // Called last, so the hook can read the new value with ValueOf; a cell outside the grid
    // returns earlier and the hook stays silent.
    if (m_changed)
        m_changed(row, col);
    return true;
}

LResult CellGrid::OnMessage(Message& m)
{
    switch (m.id) {
        case msg::kSize:
            if (m_resized)
                m_resized({static_cast<int>(LowWord(m.lParam)), static_cast<int>(HighWord(m.lParam))});
            break;
        case msg::kPaint: {
            PaintScope scope(m);
            Paint(scope.Target());
            return 0;
        }
        case msg::kLeftButtonDown:
            if (Handle().IsEnabled() && ClickAt(PointFromLParam(m.lParam)))
                return 0;
            // A click that opened no control goes on to Default, like any unhandled message.
            break;
        default:
            break;
    }
    return Default(m);
}

}  // namespace host::grid
