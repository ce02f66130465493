// A standard drawing's size table in the drawing: its geometry looked up from the placement
// point, its cells read for the size dialog, and its rewrite after a registration (old texts
// erased, the size rows written as new texts, the row lines drawn again one row per size row and
// the column lines fitted to the new bottom). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace kxostd {

inline constexpr wchar_t kNoPlacementMessage[] = L"ｻｲｽﾞ表の配置点が取得出来ません.";
inline constexpr wchar_t kNoTopLineMessage[] = L"ｻｲｽﾞ表が取得出来ません(1).";
inline constexpr wchar_t kNoColumnLinesMessage[] = L"ｻｲｽﾞ表が取得出来ません(2).";
inline constexpr wchar_t kNoRowLinesMessage[] = L"ｻｲｽﾞ表が取得出来ません(3).";
inline constexpr wchar_t kMissingCellLine[] = L"\nerror:ｻｲｽﾞ表の項目数が足りません。\n";
inline constexpr int kMaxSizeRows = 6;

// The table's lines, rebuilt by every look-up; only ids are held.
struct SizeTableGeometry {
    host::Point3d placement;         // the top-left corner of the first data row
    host::ObjectId topLine;          // the row line through the placement point
    host::ObjectIdList columnLines;  // left to right
    host::ObjectIdList rowLines;     // top to bottom
};

// Text height H, width factor W and row spacing S, in drawing units.
struct SizeTableText {
    double heightMm = 350.0;
    double widthFactor = 280.0 / 350.0;
    double rowSpacingMm = 500.0;
};

// The table column number of each data column: symbol, the sizes, the unit count.
using TableColumns = std::vector<int>;
// One size row's values in data-column order.
using SizeRowValues = std::vector<std::wstring>;

// Looks the table up inside the frame; the failure's message (for an error box) or nullopt.
std::optional<std::wstring> LocateSizeTable(const std::vector<host::Point3d>& outline,
                                            const std::wstring& placementLayer,
                                            SizeTableGeometry& geometry);

// The column line index t left of data column k's cell (the unit count always takes the last
// cell); nullopt when the table has no such cell.
std::optional<int> CellColumnOf(const TableColumns& columns, std::size_t k, int columnLineCount);

// The drawn table's row height: the distance of the first two row lines' start y (plus 0.05, cut
// to an integer), or the row spacing with fewer than two.
double DrawnRowHeight(const SizeTableGeometry& geometry, const SizeTableText& text);

// The cell texts of the drawn rows (at most six), each row in data-column order; a column
// without a cell prints the error line and stays empty.
std::vector<SizeRowValues> ReadSizeTable(const SizeTableGeometry& geometry,
                                         const TableColumns& columns, const SizeTableText& text);

// Erases the texts of every drawn row's cells, under the current document's write lock.
void EraseSizeTableTexts(const SizeTableGeometry& geometry, const TableColumns& columns,
                         const SizeTableText& text);
// Writes each row's non-empty values as single-line texts, rows S apart from the placement point,
// on the layer (the current one when empty).
void WriteSizeTableTexts(const SizeTableGeometry& geometry, const TableColumns& columns,
                         const std::vector<SizeRowValues>& rows, const SizeTableText& text,
                         const std::wstring& layer);

struct TableLineStyle {
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = -1;
    int colour = 256;
};
// Erases the row lines, draws rows + 1 of them S apart in the style, and moves the lower end of
// every column line to the new bottom.
void RedrawSizeTableRows(const SizeTableGeometry& geometry, int rows, const SizeTableText& text,
                         const TableLineStyle& style);

// The rewrite after a registration: look-up (its failure message, the drawing left as it is),
// erase, write, redraw in the top line's style, and the look-up again into geometry.
std::optional<std::wstring> DrawSizeTable(const std::vector<host::Point3d>& outline,
                                          const std::wstring& placementLayer,
                                          const TableColumns& columns,
                                          const std::vector<SizeRowValues>& rows,
                                          const SizeTableText& text, SizeTableGeometry& geometry);

}  // namespace kxostd
