// The capacity table drawn into a new anonymous block based at its top-left corner: the frame,
// the column and row lines on the frame layer, the header and row texts on the text layer, and
// each row's circuit figure moved from model space into its number cell.
#pragma once

#include "AddIn/KXEC/table/capacity_layout.h"
#include "AddIn/KXEC/table/capacity_rows.h"

#include "host/db/ids.h"

#include <vector>

namespace kxec {

// The width of a text in the drawing's current text style, as the host measures it.
double CurrentStyleTextWidth(std::wstring_view text, double height, double factor);

// The table's block; null when the block table cannot be opened, in which case the rows'
// inserted figures are erased so that none is left in model space. rowFigures holds the
// entities of each row's figure (an empty list for a row without one).
host::ObjectId DrawCapacityTable(const std::vector<CapacityRow>& rows,
                                 const std::vector<host::ObjectIdList>& rowFigures,
                                 const CapacityLayout& layout);

}  // namespace kxec
