/*
 * Turns the template's grid lines into text positions. TableLines keeps the lines sorted while
 * they are added, Make derives column starts, widths and row height from them, and NextRow then
 * hands out rows from a running position.
 */
#include "AddIn/KXIsoPipe/sheet/parts_table_layout.h"

#include <cmath>
#include <cwchar>

namespace kxisopipe {

namespace {

// Inserted after the last point that is strictly before it, so among equals the newer is first.
template <typename Before>
void InsertAfterLastBefore(std::vector<host::Point3d>& points, const host::Point3d& p,
                           Before before)
{
    auto at = points.begin();
    for (auto it = points.begin(); it != points.end(); ++it)
        if (before(*it, p))
            at = it + 1;
    points.insert(at, p);
}

}  // namespace

void TableLines::AddHorizontal(const host::Point3d& start)
{
    InsertAfterLastBefore(horizontal, start,
                          [](const host::Point3d& a, const host::Point3d& b) { return a.y > b.y; });
}

void TableLines::AddVertical(const host::Point3d& start)
{
    InsertAfterLastBefore(vertical, start,
                          [](const host::Point3d& a, const host::Point3d& b) { return a.x < b.x; });
}

void ReadWidthFactor(const std::wstring& text, TableSettings& settings)
{
    if (text.empty())
        return;
    // "0.8,ASS" sets fitWidths and gives 0.8, as the number ends at the comma.
    settings.fitWidths = text.find(L",ASS") != std::wstring::npos;
    settings.widthFactor = std::wcstod(text.c_str(), nullptr);
}

std::optional<PartsTableLayout> PartsTableLayout::Make(const TableLines& lines,
                                                       const TableSettings& settings)
{
    const auto& h = lines.horizontal;
    const auto& v = lines.vertical;
    if (h.size() < 3 || v.size() < 4)
        return std::nullopt;
    PartsTableLayout layout;
    const double g = settings.gap;
    for (int i = 0; i < 4; ++i)
        layout.m_x[i] = v[i].x + g;
    if (settings.fitWidths) {
        // Both starts contain the gap, so their difference is the line spacing; taking off two
        // gaps leaves one on each side. Lines at 0 and 20 with gap 0.3 leave 19.4.
        for (int i = 0; i < 3; ++i)
            layout.m_maxWidth[i] = std::fabs(layout.m_x[i + 1] - layout.m_x[i]) - 2 * g;
        // The last column is bounded only by a fifth line; without one its width stays 0, meaning
        // no limit.
        if (v.size() > 4)
            layout.m_maxWidth[3] = std::fabs(v[4].x + g - layout.m_x[3]) - 2 * g;
    }
    // The top two lines set the height for every row.
    layout.m_rowHeight = h[0].y - h[1].y;
    layout.m_step = layout.m_rowHeight;
    layout.m_textHeight = layout.m_rowHeight * settings.heightFactor;
    layout.m_topY = h[0].y;
    layout.m_lastY = h.back().y;
    layout.m_z = h[0].z;
    layout.m_firstX = h[0].x + g;
    layout.m_at = {layout.m_firstX, h[0].y - layout.m_rowHeight / 2, h[0].z};
    return layout;
}

TableRowPlace PartsTableLayout::NextRow()
{
    TableRowPlace row;
    row.column[0] = m_at;
    for (int i = 1; i < 4; ++i)
        row.column[i] = {m_x[i], m_at.y, m_z};
    m_at.x = m_x[0];
    m_at.y -= m_step;
    // With the top at 100, height 10 and last line at 70, rows fall at 95, 85 and 75; 65 would be
    // too low, so they go on at 105, 115 and up. The test on m_step lets this turn happen once.
    if (m_step > 0 && m_at.y < m_lastY) {
        m_step = -m_rowHeight;
        m_at.y = m_topY + m_rowHeight / 2;
    }
    return row;
}

}  // namespace kxisopipe
