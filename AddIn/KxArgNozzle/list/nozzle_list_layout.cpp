/*
 * Works out the nozzle list table as plain numbers and texts, making no drawing entities.
 * ListTableRows turns the sorted nozzle rows into body rows and leaves a repeated class or facing
 * blank. RepeatRuns finds those blanks by their empty text and turns them into vertical spans,
 * using the column widths and row height from the sizing functions, and RepeatArrowLines draws the
 * spans. The rows must arrive grouped by equipment, and the runs must stay shortest first, because
 * the arrows take their barb length from the first one.
 */
#include "AddIn/KxArgNozzle/list/nozzle_list_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kxnozzle {

namespace {

constexpr double kBarbTurnRad = 0.4363323129985824;  // 25 degrees
constexpr std::array<double, kListColumns> kFixedWidths{1500, 2000, 2000, 500,
                                                        500,  1000, 1000, 1000};
constexpr std::array<double, kListColumns> kWidthShares{0.16, 0.17, 0.17, 0.06,
                                                        0.06, 0.13, 0.13, 0.13};

// The class or facing of row i stands when it begins or ends a run of equal values.
bool StandsAlone(const std::vector<NozzleListRow>& rows, std::size_t i,
                 std::wstring NozzleListRow::*value)
{
    const auto differs = [&](std::size_t j) {
        return rows[j].equipment != rows[i].equipment || rows[j].*value != rows[i].*value;
    };
    // The bounds tests come first, so i - 1 and i + 1 are read only when they exist. Within one
    // equipment, the values 150, 150, 150, 300 leave only the second row blank.
    return i == 0 || i + 1 == rows.size() || differs(i - 1) || differs(i + 1);
}

host::Point3d Turned(const host::Point3d& about, double dx, double dy, double angleRad)
{
    return {about.x + dx * std::cos(angleRad) - dy * std::sin(angleRad),
            about.y + dx * std::sin(angleRad) + dy * std::cos(angleRad), about.z};
}

}  // namespace

ListHeights ListHeightsFor(double scale, int rowCount, double boxHeight)
{
    const double fitted = 5.0 * scale;
    if (fitted * rowCount <= boxHeight)
        return {fitted, 3.5 * scale};
    const double shared = boxHeight / rowCount;
    // At this floor the table may grow taller than the box: 10 rows in a height of 1,000 would get
    // 100 each and take 140 instead. In a height of 2,000 they get 200, with text 140.
    if (shared <= 140.0)
        return {140.0, 100.0};
    return {shared, 0.7 * shared};
}

std::array<double, kListColumns> ListColumnWidths(double boxWidth)
{
    std::array<double, kListColumns> widths{};
    for (int c = 0; c < kListColumns; ++c) {
        widths[c] = kWidthShares[c] * boxWidth;
        // One column that is too narrow drops the shares for the whole table. The 2,000 columns at
        // share 0.17 decide it, so the shares apply from a box width of about 11,765.
        if (widths[c] < kFixedWidths[c])
            return kFixedWidths;
    }
    // The shares sum to 1.01 of the width: the excess comes off every column alike.
    const double spare = (boxWidth - std::accumulate(widths.begin(), widths.end(), 0.0)) /
                         kListColumns;
    // At a width of 12,000 the shares add up to 12,120, so spare is -15 and a column of 2,040 ends
    // at 2,025.
    for (double& width : widths)
        width += spare;
    return widths;
}

std::vector<ListTableRow> ListTableRows(const std::vector<NozzleListRow>& rows)
{
    std::vector<ListTableRow> table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const NozzleListRow& row = rows[i];
        if (i == 0 || row.equipment != rows[i - 1].equipment) {
            ListTableRow group{.group = true};
            group.cells[0] = row.equipment;
            table.push_back(group);
        }
        ListTableRow line;
        line.cells = {row.number, row.size, L"", L"", L"", row.elevation, row.centreToFace,
                      row.orientation};
        if (StandsAlone(rows, i, &NozzleListRow::rating))
            line.cells[kListRatingColumn] = row.rating;
        if (StandsAlone(rows, i, &NozzleListRow::facing))
            line.cells[kListFacingColumn] = row.facing;
        table.push_back(line);
    }
    return table;
}

std::vector<ListRun> RepeatRuns(const std::vector<ListTableRow>& rows,
                                const std::array<double, kListColumns>& widths, double tableX,
                                double tableY, double rowHeight)
{
    std::vector<ListRun> runs;
    for (const int column : {kListRatingColumn, kListFacingColumn}) {
        const double x = tableX + std::accumulate(widths.begin(), widths.begin() + column, 0.0) +
                         widths[column] / 2;
        bool open = false;
        double start = 0.0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Skipping a group row neither opens nor closes a run, but r still counts it, so the
            // heights below it stay right.
            if (rows[r].group)
                continue;
            const double top = tableY - rowHeight * double(kListHeaderRows + r);
            if (rows[r].cells[column].empty()) {
                if (!open)
                    start = top;
                open = true;
            } else if (open) {
                runs.push_back({x, start, top});
                open = false;
            }
        }
    }
    std::stable_sort(runs.begin(), runs.end(),
                     [](const ListRun& a, const ListRun& b) { return a.Length() < b.Length(); });
    return runs;
}

std::vector<ListLine> RepeatArrowLines(const std::vector<ListRun>& runs)
{
    std::vector<ListLine> lines;
    if (runs.empty())
        return lines;
    const double first = runs.front().Length();
    // A shortest run of 400 gives barbs of 200, and one of 600 gives barbs of 60; longer runs in
    // the same table get the same barbs.
    const double barb = first <= 500.0 ? first / 2 : first / 10;
    for (const ListRun& run : runs) {
        const host::Point3d top{run.x, run.top, 0.0};
        const host::Point3d bottom{run.x, run.bottom, 0.0};
        lines.push_back({top, bottom});
        for (const double turn : {kBarbTurnRad, -kBarbTurnRad}) {
            lines.push_back({top, Turned(top, 0.0, -barb, turn)});
            lines.push_back({bottom, Turned(bottom, 0.0, barb, -turn)});
        }
    }
    return lines;
}

}  // namespace kxnozzle
