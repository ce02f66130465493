// The pit-list table "桝リスト" as an anonymous block: a title band with the benchmark level, a
// two-row header and one row per pit, frame lines on "_KX_作表枠" and texts on "_KX_作表文字".
// The block's origin is the table's top-left corner, so that a reference placed at a point has
// that corner there. Main thread only.
#pragma once

#include "AddIn/KxKXMSL/records/masu_row.h"

#include "host/db/ids.h"

#include <array>
#include <string>
#include <vector>

namespace kxmsl {

inline constexpr int kTableColumns = 12;
using ColumnWidths = std::array<double, kTableColumns>;

// The text sizes of the size dialog: text height h, text width w and line spacing L.
struct TableSizes {
    double textHeight = 3.0;
    double textWidth = 2.4;
    double lineSpacing = 6.0;
};

// What the table reads from the main plug-in: the drawing scale (縮尺; 0 when missing, which
// makes every size 0), the benchmark level text (empty when absent) and the pits' values.
struct TableInputs {
    double scale = 0;
    std::wstring benchmarkLevel;
    AttributeReader read;
};
TableInputs TableInputsFromMainPlugIn();

// The number of bytes of text in the ANSI code page (CP932: two for a double-byte character).
int AnsiTextLength(const std::wstring& text);

// "600φx900D" for a circular pit (depth in plan 0), else "width x depth in plan x depth D".
std::wstring DimensionText(const MasuRow& row);
// "GL-150", "GL±0", "GL+1200".
std::wstring LevelText(double level);
// "BM:" + "+" unless the level text begins with a sign + the level text + "基準".
std::wstring BenchmarkText(const std::wstring& level);

// The column widths for the rows with width unit u = scale · w; false, widths untouched, for no
// rows.
bool ComputeColumnWidths(const std::vector<MasuRow>& rows, double textWidth, double scale,
                         ColumnWidths& widths);

// Builds the table block of the pits (rows in list order) into the working drawing; block :=
// its id. False, nothing added, when there are no pits, a layer cannot be had or the block table
// cannot be opened.
bool BuildMasuListBlock(const TableSizes& sizes, const std::vector<host::ObjectId>& pits,
                        const TableInputs& inputs, host::ObjectId& block);

}  // namespace kxmsl
