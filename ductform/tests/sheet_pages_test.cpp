// A contact sheet split into pages: whole rows, at most thirty cells a page, four pages a row.
#include "ductform/sheet/sheet_pages.h"

#include <gtest/gtest.h>

namespace ductform::sheet {
namespace {

struct PageCase {
    int columns, expectedRows;
};

TEST(SheetPages, HoldWholeRowsOfAtMostThirtyCells)
{
    const PageCase cases[] = {{6, 5}, {8, 3}, {1, 30}, {40, 1}};
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.columns);
        const SheetPages pages = PagesFor(100.0, c.columns);
        EXPECT_EQ(pages.rowsPerPage, c.expectedRows);
        EXPECT_LE(pages.columns * pages.rowsPerPage, std::max(kCellsPerPage, c.columns));
    }
}

TEST(SheetPages, PlaceRowsOnTheirPagesLeftToRightThenDown)
{
    const SheetPages pages = PagesFor(100.0, 6);  // 5 rows a page; a page 650 wide, 550 tall
    struct Cell {
        int row, column;
        double x, y;
    } cells[] = {
        {0, 1, 50, -50},        // page 1
        {4, 6, 550, -450},      // page 1's last cell
        {5, 1, 700, -50},       // page 2, beside page 1
        {20, 1, 50, -600},      // page 5, below page 1
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.row);
        const host::Point2d centre = CellCentre(pages, c.row, c.column);
        EXPECT_DOUBLE_EQ(centre.x, c.x);
        EXPECT_DOUBLE_EQ(centre.y, c.y);
    }
}

}  // namespace
}  // namespace ductform::sheet
