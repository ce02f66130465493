// The geometry of a drawn table in its block's own coordinates (origin at the top-left corner, y
// downwards negative): character width, row height, column edges, the lines, and where and how
// each cell text sits. Pure arithmetic, so that every size can be checked without a drawing.
#pragma once

#include "AddIn/KXLGTList/common/symboltable/table_kind.h"
#include "AddIn/KXLGTList/common/symboltable/table_settings.h"

#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace symboltable {

enum class CellAlign { MiddleLeft, MiddleCentre, MiddleRight };

struct TableLine {
    host::Point3d from, to;
};

class TableLayout {
public:
    // scale is the drawing scale; rowCount the symbol rows below the header.
    TableLayout(const TableKind& kind, const TableSettings& settings, double scale, int rowCount);

    double CharacterWidth() const { return m_c; }  // text height x aspect x scale
    double RowHeight() const { return m_r; }       // line spacing x scale
    double TextHeight() const { return m_textHeight; }
    int Columns() const { return static_cast<int>(m_widths.size()); }
    double ColumnWidthChars(int k) const { return m_widths[static_cast<std::size_t>(k)]; }
    double ColumnLeft(int k) const;
    double Width() const { return ColumnLeft(Columns()); }
    double Height() const { return (m_rows + 2) * m_r; }
    // The centre line of table row k (0 title, 1 header, 2 + i symbol row i).
    double RowCentre(int k) const { return -(k + 0.5) * m_r; }
    // Every horizontal line, then every vertical one; the title row has no inner verticals.
    std::vector<TableLine> Lines() const;
    // The column that holds the texts of data column d (0 category ... 3 remark).
    int TextColumn(int d) const { return m_symbolColumn ? d + 1 : d; }

    // Where the text of a cell goes: header (true) or a symbol row, column k of the table.
    host::Point3d CellPoint(bool header, int k, double y) const;
    CellAlign CellAlignment(bool header, int k) const;
    bool IsCountColumn(int k) const { return k == TextColumn(2); }
    // The width factor that fits a text of length lengthUnits into column k; the aspect when
    // it fits.
    double SqueezedFactor(int k, double lengthUnits) const;

private:
    std::vector<double> m_widths;  // characters
    bool m_symbolColumn;
    double m_c, m_r, m_textHeight, m_aspect;
    int m_rows;
};

// The header texts of the kind's columns, left to right.
std::vector<std::wstring> HeaderTexts(const TableKind& kind);

}  // namespace symboltable
