#include "AddIn/KxArgNozzle/list/nozzle_list_table.h"

#include "AddIn/KxArgNozzle/list/nozzle_list_layout.h"

#include "host/geom/angles.h"

#include <cmath>

namespace kxnozzle {

namespace {

struct HeaderText {
    int row, column;
    const wchar_t* text;
    double turnRad = 0.0;
};

constexpr HeaderText kHeaderTexts[] = {
    {0, 0, L"NOZZLE"},   {0, 2, L"FLANGE"},          {0, 5, L"DIMENSION"},
    {0, 7, L"ORIENT."},  {1, 0, L"NO."},             {1, 1, L"SIZE"},
    {1, 2, L"CLASS"},    {1, 3, L"FACING", host::kHalfPi}, {1, 4, L"COMP'N", host::kHalfPi},
    {1, 5, L"ELEV.\\P(PL+)"}, {1, 6, L"CL TO\\PFACE"},
};

// FACING and COMP'N read upwards: their columns are narrower than the words.

// The header: the three groups of row 0, ORIENT. down rows 0-4 and rows 1-4 of each other
// column.
constexpr host::CellRange kHeaderMerges[] = {
    {0, 0, 0, 1}, {0, 2, 0, 4}, {0, 5, 0, 6}, {0, 7, 4, 7}, {1, 0, 4, 0}, {1, 1, 4, 1},
    {1, 2, 4, 2}, {1, 3, 4, 3}, {1, 4, 4, 4}, {1, 5, 4, 5}, {1, 6, 4, 6},
};

}  // namespace

NozzleListEntities MakeNozzleList(const std::vector<NozzleListRow>& rows, double scale,
                                  const host::Point3d& lowerLeft, const host::Point3d& upperRight)
{
    const std::vector<ListTableRow> body = ListTableRows(rows);
    const int rowCount = kListHeaderRows + static_cast<int>(body.size());
    const ListHeights heights =
        ListHeightsFor(scale, rowCount, std::abs(upperRight.y - lowerLeft.y));
    const auto widths = ListColumnWidths(std::abs(upperRight.x - lowerLeft.x));

    NozzleListEntities list;
    const host::Point3d topLeft{lowerLeft.x, lowerLeft.y + heights.row * rowCount, 0.0};
    list.table = std::make_unique<host::Table>(topLeft, rowCount, kListColumns, heights.row, 1.0);
    host::Table& table = *list.table;
    for (int c = 0; c < kListColumns; ++c)
        (void)table.SetColumnWidth(c, widths[c]);
    (void)table.SetTextHeight(heights.text);
    for (const host::CellRange& range : kHeaderMerges)
        (void)table.MergeCells(range);
    for (const HeaderText& header : kHeaderTexts) {
        (void)table.SetTextString(header.row, header.column, header.text);
        (void)table.SetCellTextRotation(header.row, header.column, header.turnRad);
    }
    // Body texts stand at the left, a margin of S in, except the group's equipment number and
    // the dash of a vertical nozzle, which are centred.
    (void)table.SetHorizontalCellMargin(scale);
    for (std::size_t i = 0; i < body.size(); ++i) {
        const int r = kListHeaderRows + static_cast<int>(i);
        if (body[i].group)
            (void)table.MergeCells({r, 0, r, kListColumns - 1});
        for (int c = 0; c < kListColumns; ++c) {
            (void)table.SetTextString(r, c, body[i].cells[c]);
            if (!body[i].group && body[i].cells[c] != kNotApplicable)
                (void)table.SetCellAlignment(r, c, host::MTextAttachment::MiddleLeft);
        }
    }
    for (const ListLine& line : RepeatArrowLines(
             RepeatRuns(body, widths, topLeft.x, topLeft.y, heights.row)))
        list.arrows.push_back(std::make_unique<host::Line>(line.from, line.to));
    return list;
}

}  // namespace kxnozzle
