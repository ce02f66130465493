// The colour entries of the editable project list.
#include "AddIn/KXProject/ui/cell_colors.h"

namespace kxproject {

int CellColors::FindCellColors(int row, int column, std::vector<int>& indices) const
{
    indices.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].row == row && m_entries[i].column == column)
            indices.push_back(static_cast<int>(i));
    return indices.empty() ? -1 : static_cast<int>(indices.size());
}

int CellColors::FirstOfCell(int row, int column, int skip) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (static_cast<int>(i) != skip && m_entries[i].row == row && m_entries[i].column == column)
            return static_cast<int>(i);
    return -1;
}

void CellColors::AddCellColor(int row, int column, host::Rgb text, host::Rgb back)
{
    std::vector<int> found;
    if (FindCellColors(row, column, found) > 0) {
        // Bottom up, so a moved entry is not met again on the next row.
        for (int r = static_cast<int>(m_entries.size()) - 1; r >= row; --r)
            if (const int at = FirstOfCell(r, column); at >= 0)
                m_entries[static_cast<std::size_t>(at)].row = r + 1;
    }
    m_entries.push_back({row, column, text, back});
}

void CellColors::RemoveCellColor(int row, int column)
{
    const int count = static_cast<int>(m_entries.size());
    const int at = FirstOfCell(row, column);
    if (at < 0)
        return;
    m_entries.erase(m_entries.begin() + at);
    // At most one entry moves a row; the one just moved up is not taken again.
    int moved = -1;
    for (int r = count - 1; r >= row + 1; --r) {
        const int next = FirstOfCell(r, column, moved);
        if (next >= 0) {
            m_entries[static_cast<std::size_t>(next)].row = r - 1;
            moved = next;
        }
    }
}

void CellColors::SwapRowColors(int rowA, int rowB)
{
    for (SColoredCell& entry : m_entries) {
        if (entry.row == rowB)
            entry.row = rowA;
        else if (entry.row == rowA)
            entry.row = rowB;
    }
}

void CellColors::SetRowBackColor(int row, host::Rgb back)
{
    for (SColoredCell& entry : m_entries)
        if (entry.row == row)
            entry.backColor = back;
}

void CellColors::GetCellBackColor(int row, int column, host::Rgb& back) const
{
    for (const SColoredCell& entry : m_entries)
        if (entry.row == row && entry.column == column)
            back = entry.backColor;
}

void CellColors::CellPaintColors(int row, int column, host::Rgb& text, host::Rgb& back) const
{
    text = {0, 0, 0};
    back = {255, 255, 255};
    for (const SColoredCell& entry : m_entries)
        if (entry.row == row && entry.column == column) {
            text = entry.textColor;
            back = entry.backColor;
        }
}

}  // namespace kxproject
