// The colour entries: the last entry of a cell wins, adding to a coloured cell shifts its column
// down first, removing moves the column up, and the back colour query leaves a missing cell alone.
#include "AddIn/KXProject/ui/cell_colors.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr host::Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kGrey{90, 90, 90};

// Gives the cells in the order of the entries, so the tests can check where an entry was appended
// as well as which cell it names.
std::vector<std::pair<int, int>> Cells(const kxproject::CellColors& colors)
{
    std::vector<std::pair<int, int>> cells;
    for (const SColoredCell& entry : colors.Entries())
        cells.emplace_back(entry.row, entry.column);
    return cells;
}

TEST(CellColors, ANewEntryNamesNoCellAndIsBlackOnWhite)
{
    const SColoredCell entry;
    EXPECT_EQ(entry.row, -1);
    EXPECT_EQ(entry.column, -1);
    EXPECT_EQ(entry.textColor, (host::Rgb{0, 0, 0}));
    EXPECT_EQ(entry.backColor, (host::Rgb{255, 255, 255}));
}

TEST(CellColors, CellsWithoutEntryPaintBlackOnWhiteAndTheLaterEntryWins)
{
    kxproject::CellColors colors;
    colors.AddCellColor(1, 2, kRed, kBlue);
    host::Rgb text, back;
    colors.CellPaintColors(0, 0, text, back);
    EXPECT_EQ(text, (host::Rgb{0, 0, 0}));
    EXPECT_EQ(back, (host::Rgb{255, 255, 255}));
    colors.CellPaintColors(1, 2, text, back);
    EXPECT_EQ(text, kRed);
    EXPECT_EQ(back, kBlue);
}

TEST(CellColors, AddingToAColouredCellShiftsThatColumnFromTheRowDown)
{
    kxproject::CellColors colors;
    colors.AddCellColor(0, 5, kRed, kRed);
    colors.AddCellColor(1, 5, kBlue, kBlue);
    colors.AddCellColor(2, 5, kGreen, kGreen);
    colors.AddCellColor(1, 3, kGrey, kGrey);  // another column stays
    EXPECT_EQ(Cells(colors), (std::vector<std::pair<int, int>>{{0, 5}, {1, 5}, {2, 5}, {1, 3}}))
        << "cells without an entry simply append";
    // Cell (1,5) has an entry, so in column 5 row 2 becomes 3 and row 1 becomes 2 before the new
    // entry is appended. The moved entries keep their places in the list, and (1,3) stays because
    // its column differs.
    colors.AddCellColor(1, 5, kGrey, kGrey);
    EXPECT_EQ(Cells(colors),
              (std::vector<std::pair<int, int>>{{0, 5}, {2, 5}, {3, 5}, {1, 3}, {1, 5}}));
    host::Rgb back{};
    colors.GetCellBackColor(2, 5, back);
    EXPECT_EQ(back, kBlue) << "the old row 1 moved to row 2";
}

TEST(CellColors, RemovingMovesTheColumnUpOneRow)
{
    kxproject::CellColors colors;
    // The red part of each back colour is the starting row, which lets the test tell the entries
    // apart after they move: once row 1 is removed, the entry now at row 1 must show 2.
    for (int row = 0; row < 4; ++row)
        colors.AddCellColor(row, 5, kRed, host::Rgb{static_cast<std::uint8_t>(row), 0, 0});
    colors.RemoveCellColor(1, 5);
    EXPECT_EQ(Cells(colors), (std::vector<std::pair<int, int>>{{0, 5}, {1, 5}, {2, 5}}));
    host::Rgb back{};
    colors.GetCellBackColor(1, 5, back);
    EXPECT_EQ(back.r, 2);
    colors.RemoveCellColor(7, 5);  // no entry: nothing changes
    EXPECT_EQ(colors.Entries().size(), 3u);
}

TEST(CellColors, FindSwapAndRowColours)
{
    kxproject::CellColors colors;
    // Starts with a leftover value to show that a search without a match empties the list as well
    // as answering -1.
    std::vector<int> found{9};
    EXPECT_EQ(colors.FindCellColors(0, 0, found), -1);
    EXPECT_TRUE(found.empty());
    colors.AddCellColor(0, 1, kRed, kRed);
    colors.AddCellColor(2, 1, kBlue, kBlue);
    // The swap rewrites the row numbers inside the entries and leaves their order: the red entry
    // is still first but now names row 2, the blue one row 0.
    colors.SwapRowColors(0, 2);
    EXPECT_EQ(Cells(colors), (std::vector<std::pair<int, int>>{{2, 1}, {0, 1}}));
    colors.SetRowBackColor(0, kGreen);
    host::Rgb back = kGrey;
    colors.GetCellBackColor(0, 1, back);
    EXPECT_EQ(back, kGreen);
    back = kGrey;
    colors.GetCellBackColor(5, 5, back);
    EXPECT_EQ(back, kGrey) << "a cell without an entry leaves the value";
    // The answer is 1 while the index handed back is 0: the first entry is the one that the swap
    // moved to row 2.
    EXPECT_EQ(colors.FindCellColors(2, 1, found), 1);
    EXPECT_EQ(found, std::vector<int>{0});
}

}  // namespace
