// Where the parts list writes: the sheet template's table is a grid of paper-space lines, the
// horizontal ones giving the rows and the vertical ones the four columns. Rows that do not fit
// below the top line go on upward above it, one row height apart.
#pragma once

#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace kxisopipe {

// The start points of the template's lines: horizontal ones highest first, vertical ones
// leftmost first; among equal coordinates the line found later comes first.
struct TableLines {
    std::vector<host::Point3d> horizontal;
    std::vector<host::Point3d> vertical;

    void AddHorizontal(const host::Point3d& start);
    void AddVertical(const host::Point3d& start);
};

struct TableSettings {
    double gap = 0.3;           // はなれ量: from a column's line to its text
    double heightFactor = 0.7;  // 高係数: text height per row height
    double widthFactor = 0.4;   // 幅係数
    bool fitWidths = false;     // 幅係数 carries ",ASS": texts squeezed into their columns
};

// 幅係数 as the settings hold it: a number, optionally followed by ",ASS".
void ReadWidthFactor(const std::wstring& text, TableSettings& settings);

struct TableRowPlace {
    host::Point3d column[4];  // insertion points of number, size, name and quantity
};

// The table's geometry and the running row position.
class PartsTableLayout {
public:
    // Nothing when the grid has fewer than 3 horizontal or 4 vertical lines.
    static std::optional<PartsTableLayout> Make(const TableLines& lines,
                                                const TableSettings& settings);

    double TextHeight() const { return m_textHeight; }
    // Maximum text width of the column (0: none).
    double MaxWidth(int column) const { return m_maxWidth[column]; }
    // The next row's places; every call moves one row on.
    TableRowPlace NextRow();

private:
    double m_x[4] = {};
    double m_maxWidth[4] = {};
    double m_firstX = 0;
    double m_topY = 0;
    double m_lastY = 0;
    double m_rowHeight = 0;
    double m_step = 0;
    double m_textHeight = 0;
    double m_z = 0;
    host::Point3d m_at;
};

}  // namespace kxisopipe
