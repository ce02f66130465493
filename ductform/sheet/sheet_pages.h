// The pages a contact sheet is split into, so each page pictures its cells big enough to read:
// at most kCellsPerPage cells to a page, whole rows of the sheet's grid on each, the pages laid
// out kPagesAcross to a row in model space, each framed on the page layer.
#pragma once

#include "host/base/status.h"
#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class Text;
}

namespace ductform::sheet {

// The layer of the page frames, where "@picture pages" finds them.
inline constexpr wchar_t kPageLayer[] = L"_KX_PAGE";
inline constexpr int kCellsPerPage = 30;
inline constexpr int kPagesAcross = 4;

struct SheetPages {
    double cell = 1.0;    // the side of a square cell, in drawing units
    int columns = 1;      // cells across the sheet
    int rowsPerPage = 1;  // rows of cells on a page
};

// The pages of a sheet of cells of side cell and columns across (at least one row to a page).
SheetPages PagesFor(double cell, int columns);

// The centre of the cell at row (from 0, downwards) and column (from 1, at the left).
host::Point2d CellCentre(const SheetPages& pages, int row, int column);

// The label along the bottom of the cell of side cell centred at centre, tall enough to read on
// a page's picture.
std::unique_ptr<host::Text> CellLabel(const host::Point2d& centre, double cell,
                                      const std::wstring& label);

// Adds the page layer when missing and a closed frame around each page the rows use.
host::Status AddPageFrames(host::Database& db, const SheetPages& pages, int rows);

}  // namespace ductform::sheet
