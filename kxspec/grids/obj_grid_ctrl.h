// One spec table's grid in the registration dialog: the cell grid with the table's definitions.
// It adds no behaviour of its own; the dialog builds and fills it.
#pragma once

#include "kxspec/tables/spec_records.h"

#include "host/ui/grid/cell_grid.h"

#include <vector>

class CObjGridCtrl : public host::grid::CellGrid {
public:
    std::vector<SpecRowDef> rowDefs;        // in file order
    std::vector<SpecColumnDef> columnDefs;  // in file order
    int headerColumns = 0;                  // H
    int headerRows = 0;                     // V
};
