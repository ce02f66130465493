// The picture of a row's symbol in the first column of the electrical table: which drawing shows
// it (a fixed library drawing for panels and a few other symbols, else the row's own), the
// reference made from it, and the scale that fits it into its cell.
#pragma once

#include "AddIn/KXLGTList/common/symboltable/symbol_rows.h"
#include "AddIn/KXLGTList/common/symboltable/table_layout.h"

#include "host/db/entities/block_reference.h"

#include <memory>
#include <string>

namespace symboltable {

// The drawing a row's picture comes from. Empty path: a copy of the row's own symbol.
struct PictureSource {
    std::wstring path;
};
// partsFolder is the standard-parts folder without a closing "\".
PictureSource PictureSourceOf(const SymbolRow& row, const std::wstring& partsFolder);

// The uniform scale that fits a symbol of width w and height t (drawing units, unrotated) into
// its cell for line spacing l and aspect a: large symbols shrink in 1 % steps below the cell, small
// ones grow in 1 % steps until 300 wide or 200 high. 1 for an empty symbol.
double FittedScale(double w, double t, double lineSpacing, double aspect);

// The angle texts of a symbol are compared with and turned by: angleDeg (minus the symbol's
// rotation in the drawing, in degrees) negated and brought into 0 to 360, in radians.
double ReferenceAngleRad(double angleDeg);

// Makes the picture of row: a reference (not in the drawing) to an anonymous block, unrotated,
// scaled to its cell and centred in the symbol column of table row tableRow, on the symbol layer.
// Null when the row's symbol is no block reference or its block cannot be copied.
std::unique_ptr<host::BlockReference> MakeSymbolPicture(const SymbolRow& row,
                                                        const TableLayout& layout,
                                                        const TableSettings& settings, int tableRow,
                                                        const std::wstring& partsFolder);

}  // namespace symboltable
