// The parts list's grid: lines sorted with the later of equal lines first, the smallest grid of
// 3 by 4 lines, column widths only with ",ASS" (the last only with a fifth line), and rows that
// do not fit going on upward above the top line.
#include "AddIn/KXIsoPipe/sheet/parts_table_layout.h"

#include <gtest/gtest.h>

namespace {

using host::Point3d;
using kxisopipe::PartsTableLayout;
using kxisopipe::TableLines;
using kxisopipe::TableSettings;

// Rows 10 high from y 100 down to 80 (two rows), columns at x 0, 10, 30, 60 (and 90).
TableLines Grid(bool fifthColumn)
{
    TableLines lines;
    // Added out of order on purpose: the Add functions sort as they insert, and the layout relies
    // on that order.
    for (double y : {80.0, 100.0, 90.0})
        lines.AddHorizontal({0, y, 0});
    for (double x : {30.0, 0.0, 60.0, 10.0})
        lines.AddVertical({x, 50, 0});
    if (fifthColumn)
        lines.AddVertical({90, 50, 0});
    return lines;
}

TEST(IsoPartsTable, LinesAreSortedAndTheLaterOfEqualOnesComesFirst)
{
    TableLines lines;
    lines.AddHorizontal({1, 5, 0});
    lines.AddHorizontal({2, 9, 0});
    lines.AddHorizontal({3, 5, 0});
    ASSERT_EQ(lines.horizontal.size(), 3u);
    // Horizontal lines run from the highest y down. The x values only tell the points apart: of
    // the two at y 5, the one added last (x 3) comes first.
    EXPECT_EQ(lines.horizontal[0].x, 2);
    EXPECT_EQ(lines.horizontal[1].x, 3);
    EXPECT_EQ(lines.horizontal[2].x, 1);
    lines.AddVertical({4, 1, 0});
    lines.AddVertical({4, 2, 0});
    lines.AddVertical({-1, 3, 0});
    // Vertical lines run from the smallest x up, with the same rule for equal ones: y 2 was added
    // after y 1 and precedes it.
    EXPECT_EQ(lines.vertical[0].y, 3);
    EXPECT_EQ(lines.vertical[1].y, 2);
    EXPECT_EQ(lines.vertical[2].y, 1);
}

TEST(IsoPartsTable, TooFewLinesGiveNoTable)
{
    TableLines lines = Grid(false);
    // Three vertical lines are one short of the four needed; below, two horizontal lines are one
    // short of three.
    lines.vertical.pop_back();
    EXPECT_FALSE(PartsTableLayout::Make(lines, {}));
    lines = Grid(false);
    lines.horizontal.pop_back();
    EXPECT_FALSE(PartsTableLayout::Make(lines, {}));
}

TEST(IsoPartsTable, ThreeByFourLinesPlaceRowsAndOverflowGoesUpward)
{
    TableSettings settings;
    settings.gap = 0.5;
    std::optional<PartsTableLayout> layout = PartsTableLayout::Make(Grid(false), settings);
    ASSERT_TRUE(layout);
    // The rows are 10 high, and the text takes 7 of that.
    EXPECT_DOUBLE_EQ(layout->TextHeight(), 7.0);
    // The rows centred at 95 and 85 fill the grid. The third row goes above the top line at y 100,
    // to 105, and the fourth another row height up, to 115.
    const double expectedY[] = {95, 85, 105, 115};
    for (double y : expectedY) {
        const kxisopipe::TableRowPlace row = layout->NextRow();
        EXPECT_DOUBLE_EQ(row.column[0].x, 0.5);
        EXPECT_DOUBLE_EQ(row.column[1].x, 10.5);
        EXPECT_DOUBLE_EQ(row.column[2].x, 30.5);
        EXPECT_DOUBLE_EQ(row.column[3].x, 60.5);
        for (const Point3d& p : row.column)
            EXPECT_DOUBLE_EQ(p.y, y);
    }
}

TEST(IsoPartsTable, TheFirstNumberStartsAtTheTopLinesStart)
{
    TableLines lines = Grid(false);
    // After sorting, index 0 is the top line. Moving its start to -4 shifts only the first row's
    // number, to -4 + 0.3 = -3.7 with the default gap; the second row starts from the first
    // vertical line at x 0.
    lines.horizontal[0].x = -4;
    std::optional<PartsTableLayout> layout = PartsTableLayout::Make(lines, {});
    ASSERT_TRUE(layout);
    EXPECT_DOUBLE_EQ(layout->NextRow().column[0].x, -3.7);
    EXPECT_DOUBLE_EQ(layout->NextRow().column[0].x, 0.3);
}

TEST(IsoPartsTable, WidthsAreFittedOnlyWithAss)
{
    TableSettings settings;
    settings.gap = 1;
    std::optional<PartsTableLayout> plain = PartsTableLayout::Make(Grid(true), settings);
    ASSERT_TRUE(plain);
    // A width of 0 means the column's text is not fitted. Without ",ASS" that holds for all four
    // columns, even though the fifth line is there.
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(plain->MaxWidth(column), 0);

    kxisopipe::ReadWidthFactor(L"0.6,ASS", settings);
    EXPECT_DOUBLE_EQ(settings.widthFactor, 0.6);
    ASSERT_TRUE(settings.fitWidths);
    std::optional<PartsTableLayout> four = PartsTableLayout::Make(Grid(false), settings);
    std::optional<PartsTableLayout> five = PartsTableLayout::Make(Grid(true), settings);
    ASSERT_TRUE(four && five);
    // The width is the distance between two lines less the gap on both sides: 10 - 2 = 8, 20 - 2 =
    // 18 and 30 - 2 = 28.
    EXPECT_DOUBLE_EQ(four->MaxWidth(0), 8);
    EXPECT_DOUBLE_EQ(four->MaxWidth(1), 18);
    EXPECT_DOUBLE_EQ(four->MaxWidth(2), 28);
    // With four lines nothing bounds the last column on the right, so it stays unfitted. A fifth
    // line at x 90 gives it 90 - 60 - 2 = 28.
    EXPECT_EQ(four->MaxWidth(3), 0);
    EXPECT_DOUBLE_EQ(five->MaxWidth(3), 28);
}

TEST(IsoPartsTable, AnEmptyWidthFactorKeepsTheDefault)
{
    TableSettings settings;
    kxisopipe::ReadWidthFactor(L"", settings);
    EXPECT_DOUBLE_EQ(settings.widthFactor, 0.4);
    EXPECT_FALSE(settings.fitWidths);
}

}  // namespace
