// The rows the pipe-use dialog lists: every use of every category in the order of the order
// files, with the line settings of its line-setting file, and the moves the user makes on them
// before the order is written.
#pragma once

#include "AddIn/KxPipeTool/library/order_files.h"
#include "AddIn/KxPipeTool/library/use_changes.h"

#include <cstddef>
#include <filesystem>
#include <vector>

namespace kxpipetool {

// One row per use, grouped by category; a use whose line-setting file cannot be read has
// empty line settings.
std::vector<PipeUse> LoadUseRows(const std::filesystem::path& routeFolder);

// Where a new use of category goes: after the last row of the category's first block, or at
// the end when no row has that category.
std::size_t InsertionIndex(const std::vector<PipeUse>& rows, std::wstring_view category);

// Swaps row index with its neighbour above (step -1) or below (step 1); the index of the moved
// row afterwards (unchanged at either end).
std::size_t MoveRow(std::vector<PipeUse>& rows, std::size_t index, int step);

// Moves row index to the top (toTop) or the bottom, the rows between shifting by one; the index
// of the moved row afterwards.
std::size_t MoveRowToEnd(std::vector<PipeUse>& rows, std::size_t index, bool toTop);

// The (category, use) pairs of rows in display order, for WriteAllOrderFiles.
std::vector<UseRow> OrderRows(const std::vector<PipeUse>& rows);

}  // namespace kxpipetool
