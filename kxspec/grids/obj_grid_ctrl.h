// One spec table's grid in the registration dialog: the cell grid with the table's definitions.
// The dialog builds and fills it; a scripted choice of a cell ("row,col") clicks that cell as
// the user does.
#pragma once

#include "kxspec/tables/spec_records.h"

#include "host/ui/grid/cell_grid.h"

#include <vector>

class CObjGridCtrl : public host::grid::CellGrid {
public:
    ~CObjGridCtrl() override;

    std::vector<SpecRowDef> rowDefs;        // in file order
    std::vector<SpecColumnDef> columnDefs;  // in file order
    int headerColumns = 0;                  // H
    int headerRows = 0;                     // V

    host::LResult OnMessage(host::Message& m) override;
};
