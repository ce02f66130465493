// Collecting the rows from the drawing: the user's selection of equipment blocks (or every one
// when the selection is empty), the symbols of the table's kind counted into rows, and for the
// electrical table the order of LightSort.csv.
#pragma once

#include "AddIn/KXLGTList/common/symboltable/symbol_rows.h"

#include <string>

namespace symboltable {

enum class CollectResult {
    Cancelled = -1,
    Collected = 0,
    NoneInDrawing = 1,  // no equipment block in the drawing
    NoneSelected = 2,   // blocks selected, none of the kind
};

// The symbol drawing path kept with a new row: from the symbol's KX_LINK record (part name and
// view number, or a figure file below the standard-parts folder); empty without SSNM, record or
// four link fields.
std::wstring SymbolDrawingPathOf(host::ObjectId symbol);

// Counts the symbols of kind among ids (in that order) into rows, which is emptied first; ids of
// other kinds and route parts are skipped.
void CountSymbols(const TableKind& kind, const host::ObjectIdList& ids, SymbolRowTable& rows);

// Asks for the selection and fills rows. When the kind keeps a row order file, the rows are then
// ordered by it; a file that cannot be read leaves the selection order and prints its note.
CollectResult CollectSymbols(const TableKind& kind, SymbolRowTable& rows);

}  // namespace symboltable
