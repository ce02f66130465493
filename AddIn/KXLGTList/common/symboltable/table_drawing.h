// Drawing a table: one new block definition "KXHYO-nnnnnnn" with the frame lines, title, header,
// row texts and (electrical table) the symbol pictures, and one reference to it at the insertion
// point; then the layer states the table leaves behind.
#pragma once

#include "AddIn/KXLGTList/common/symboltable/symbol_rows.h"
#include "AddIn/KXLGTList/common/symboltable/table_layout.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace symboltable {

struct TableRequest {
    const TableKind* kind = nullptr;
    TableSettings settings;
    double scale = 100;
    std::wstring title;
    host::Point3d insertion;
    std::wstring partsFolder;  // the standard-parts folder, for the symbol pictures
};

enum class DrawOutcome {
    Drawn,
    NoDrawing,      // no working drawing, or the block could not be made
    PictureFailed,  // a symbol picture could not be made: nothing of the table is left
};

// Draws the table of rows; the id of the reference in placed when drawn.
DrawOutcome DrawTable(const TableRequest& request, const SymbolRowTable& rows,
                      host::ObjectId* placed = nullptr);

// A cell text as the table writes it: full-width, whole (no length limit).
std::wstring CellTextOf(const std::wstring& text);

}  // namespace symboltable
