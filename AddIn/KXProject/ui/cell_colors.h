// The colour entries of the editable project list: which cell gets which text and background
// colour. Kept apart from the window so the entry rules (the last entry of a cell wins, adding to
// a coloured cell shifts its column down) are one plain, testable list.
#pragma once

#include "host/ui/geometry_px.h"

#include <vector>

// One colour entry; a new, unset entry names no cell and gives black on white.
struct SColoredCell {
    int row = -1;
    int column = -1;
    host::Rgb textColor{0, 0, 0};
    host::Rgb backColor{255, 255, 255};
};

namespace kxproject {

class CellColors {
public:
    const std::vector<SColoredCell>& Entries() const { return m_entries; }
    bool Empty() const { return m_entries.empty(); }

    // The indices of every entry of the cell, in entry order; their count, or -1 when none.
    int FindCellColors(int row, int column, std::vector<int>& indices) const;
    // Appends an entry. When the cell has one already, that column's entries from the row down
    // move one row down first, so an owner keeping one entry a row inserts a coloured row.
    void AddCellColor(int row, int column, host::Rgb text, host::Rgb back);
    // Removes the cell's first entry, then moves the column's entries below it one row up.
    void RemoveCellColor(int row, int column);
    void SwapRowColors(int rowA, int rowB);
    void SetRowBackColor(int row, host::Rgb back);
    void Clear() { m_entries.clear(); }
    // The background of the cell's last entry into back; back untouched when there is none.
    void GetCellBackColor(int row, int column, host::Rgb& back) const;
    // The colours a cell paints with once any entry exists: black on white, replaced by each of
    // the cell's entries in order.
    void CellPaintColors(int row, int column, host::Rgb& text, host::Rgb& back) const;

private:
    // The first entry of the cell other than skip; -1 when none.
    int FirstOfCell(int row, int column, int skip = -1) const;

    std::vector<SColoredCell> m_entries;
};

}  // namespace kxproject
