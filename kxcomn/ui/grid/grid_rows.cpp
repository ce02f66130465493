// The virtual grid's rows and fixed columns.
#include "kxcomn/ui/grid/grid_rows.h"

#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/system_colors.h"

#include <algorithm>

namespace {
// Holds the row count and height and the fixed columns' count, font and colours, and tells the
// grid when they change. The count and height setters limit the request, return if the result is
// what they already hold, then store it and call Changed. The grid pointer may be null; the values
// are then kept without a report.
constexpr int kGridRowLimit = 2147483645;
}

CGridRows::CGridRows(CVirtualGridCtrl* grid) : m_grid(grid) {}

CGridRows::~CGridRows() = default;

int CGridRows::GetMaxCount() const
{
    // At height 17 the quotient is 126322567, so the limit is 126322565 and count times height
    // still fits an int.
    return m_height > 0 ? kGridRowLimit / m_height - 2 : kGridRowLimit;
}

void CGridRows::SetCount(int count)
{
    const int kept = std::clamp(count, 0, GetMaxCount());
    if (kept == m_count)
        return;
    m_count = kept;
    Changed();
}

void CGridRows::SetHeight(int height)
{
    const int kept =
        std::max(m_autoHeight && m_grid != nullptr ? m_grid->GetAutoRowHeight() : height, 0);
    if (kept == m_height)
        return;
    m_height = kept;
    // The limit depends on the height just stored. The count is cut here rather than through
    // SetCount, so Changed runs once for both.
    if (m_count > GetMaxCount())
        m_count = GetMaxCount();
    Changed();
}

void CGridRows::SetAutoHeight(bool on)
{
    if (on == m_autoHeight)
        return;
    m_autoHeight = on;
    // With a grid, SetHeight replaces this argument by the measured height. Switching off keeps
    // the last height.
    if (on)
        SetHeight(m_height);
}

void CGridRows::Changed()
{
    if (m_grid != nullptr)
        m_grid->RowsChanged();
}

CGridFixed::CGridFixed(CVirtualGridCtrl* grid)
    : m_grid(grid), m_color(host::SystemColor(host::sys_color::kButtonFace))
{
}

CGridFixed::~CGridFixed() = default;

void CGridFixed::SetCount(int count)
{
    // Never more than the last column index: at least one column keeps scrolling.
    const int last = m_grid != nullptr ? m_grid->GetColumnCount() - 1 : 0;
    // Three columns allow at most 2; with no columns, last is -1 and the outer max keeps the range
    // at [0, 0].
    const int kept = std::clamp(count, 0, std::max(last, 0));
    if (kept == m_count)
        return;
    m_count = kept;
    Changed();
}

void CGridFixed::GridFontChanged(const host::FontSpec& font)
{
    if (m_gridFont)
        m_font = font;
}

void CGridFixed::GridColorChanged(host::Rgb color)
{
    if (m_gridColor)
        m_color = color;
}

void CGridFixed::SetColor(host::Rgb color)
{
    // Otherwise the next GridColorChanged would overwrite the colour set here.
    m_gridColor = false;
    m_color = color;
    Changed();
}

void CGridFixed::SetGridColor(bool on)
{
    if (on == m_gridColor)
        return;
    m_gridColor = on;
    if (on && m_grid != nullptr)
        m_color = m_grid->GetGridColor();
    Changed();
}

void CGridFixed::ClearGridFont()
{
    m_gridFont = false;
    Changed();
}

void CGridFixed::SetFlat(bool flat)
{
    if (flat == m_flat)
        return;
    m_flat = flat;
    if (!flat && m_grid != nullptr)
        m_grid->GetHeader().SetFlat(false);
    Changed();
}

void CGridFixed::Changed()
{
    if (m_grid != nullptr)
        m_grid->FixedChanged();
}
