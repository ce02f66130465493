// The measures of the capacity table from its settings (text height, text width and line
// spacing as typed, drawing units at 1:1) and the drawing scale: three columns sized to their
// widest text, a header row and one row per circuit.
#pragma once

#include "AddIn/KXEC/table/capacity_rows.h"

#include <functional>
#include <string_view>
#include <vector>

namespace kxec {

struct TableSettings {
    double textHeight = 2.0;
    double textWidth = 1.6;
    double lineSpacing = 4.0;
};

struct CapacityLayout {
    double textHeight = 0.0;   // h = scale × height
    double widthFactor = 0.0;  // f = width / height; 0 for a zero height
    double rowHeight = 0.0;    // z = scale × spacing
    double c0 = 0.0, c1 = 0.0, c2 = 0.0;
    double width = 0.0;   // W = c0 + c1 + c2
    double height = 0.0;  // H = (rows + 1) × z

    // The y of row i's upper edge and of its middle (the header is above row 0).
    double RowLine(int row) const { return height - (row + 1) * rowHeight; }
    double RowMiddle(int row) const { return RowLine(row) - rowHeight / 2; }
};

// The width of a text at the layout's height and width factor in the current text style.
using TextWidth = std::function<double(std::wstring_view text, double height, double factor)>;

CapacityLayout LayOutTable(const TableSettings& settings, double scale,
                           const std::vector<CapacityRow>& rows, const TextWidth& widthOf);

}  // namespace kxec
