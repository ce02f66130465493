// The grid both contact sheets lay their blocks out on: a reference per cell, a label under it,
// and the layers their blocks draw on made visible. Main thread only.
#pragma once

#include "host/base/result.h"
#include "host/db/ids.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace host {
class BlockRecord;
class Database;
}  // namespace host

namespace tarvo::plansheet {

// angleDeg + byDeg, brought below 360.
double Turn(double angleDeg, double byDeg);

// The first reference of block in space; none when the block is not placed there.
std::optional<host::ObjectId> ReferenceOf(const host::BlockRecord& space, host::ObjectId block);

// The cell's size and label height, in drawing units.
struct SheetGrid {
    double pitch = 1000.0;
    double labelHeight = 38.0;
};

// Appends to space the label text under the centre of cell (row, column).
host::Status PlaceCellLabel(host::BlockRecord& space, const SheetGrid& grid,
                            const std::wstring& label, int row, int column);

// Appends to space a reference of block turned by rotationDeg at the centre of cell (row, column)
// and the label text under it.
host::Status PlaceLabelledCell(host::BlockRecord& space, const SheetGrid& grid, host::ObjectId block,
                               double rotationDeg, const std::wstring& label, int row, int column);

// Frames whole rows of the grid in groups of at most ductform::sheet::kCellsPerPage cells (a
// longer row alone) on the page layer, so each group is pictured as a page big enough to read;
// cellsPerRow gives each row's cells from column 0. A sheet already framed gets no second frames.
host::Status FrameRowPages(host::Database& db, const SheetGrid& grid,
                           const std::vector<int>& cellsPerRow);

// Adds the layers when missing; those in shown are thawed as well (the drawing set-up freezes
// some of them). The first layer that could not be added gives its error.
std::optional<host::Error> AddSheetLayers(host::Database& db,
                                          std::initializer_list<const std::wstring*> layers,
                                          std::initializer_list<const std::wstring*> shown);

}  // namespace tarvo::plansheet
