// The shape of the nozzle list table: its row and text height in the picked box, its column
// widths, its cells (five header rows, then a group row per equipment and a row per nozzle, the
// class and facing written only at the ends of a run) and the double arrows over the runs.
#pragma once

#include "AddIn/KxArgNozzle/list/nozzle_list_rows.h"

#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace kxnozzle {

inline constexpr int kListColumns = 8;
inline constexpr int kListHeaderRows = 5;
inline constexpr int kListRatingColumn = 2;
inline constexpr int kListFacingColumn = 3;

struct ListHeights {
    double row = 0.0;
    double text = 0.0;
};

// 5·S rows with 3.5·S text when all rows fit in the box's height; else the rows share it, at
// least 140 (text 100), text 0.7 of the row.
ListHeights ListHeightsFor(double scale, int rowCount, double boxHeight);

// The fixed widths (sum 9,500) when a share of the box's width would be narrower than them; else
// the shares, widened evenly to fill the width.
std::array<double, kListColumns> ListColumnWidths(double boxWidth);

// One table row below the header rows: a group row (all cells merged, the equipment number) or
// a nozzle's row with its eight cell texts (empty where nothing is written).
struct ListTableRow {
    bool group = false;
    std::array<std::wstring, kListColumns> cells{};
};

// The rows of the sorted list. The class and facing stand in the first and last row, at a change
// of equipment before or after, and where the value differs from the row before or after.
std::vector<ListTableRow> ListTableRows(const std::vector<NozzleListRow>& rows);

// A vertical run of empty cells: from the top of its first row down to the top of the row that
// ends it.
struct ListRun {
    double x = 0.0;
    double top = 0.0;
    double bottom = 0.0;
    double Length() const { return top - bottom; }
};

// The runs of empty class and facing cells, the group rows skipped and a run still open at the
// end dropped, shortest first. The table's top-left corner is (tableX, tableY); every row is
// rowHeight high.
std::vector<ListRun> RepeatRuns(const std::vector<ListTableRow>& rows,
                                const std::array<double, kListColumns>& widths, double tableX,
                                double tableY, double rowHeight);

struct ListLine {
    host::Point3d from;
    host::Point3d to;
};

// Each run as a line with two barbs at both ends, 25 degrees off it; the barbs' length is fixed
// by the shortest run: half of it up to 500, a tenth above.
std::vector<ListLine> RepeatArrowLines(const std::vector<ListRun>& runs);

}  // namespace kxnozzle
