// KX_EC_SUM: the capacity table of the chosen targets, one row per circuit number, name, power
// kind and voltage with its circuit figure, drawn into an anonymous block and placed by the user.
#pragma once

#include "AddIn/KXEC/records/circuit_context.h"
#include "AddIn/KXEC/table/capacity_layout.h"
#include "AddIn/KXEC/table/capacity_rows.h"

#include "host/db/ids.h"

#include <vector>

namespace kxec {

struct TableRows {
    std::vector<CapacityRow> rows;
    std::vector<host::ObjectIdList> figures;  // each row's inserted figure; empty without one
};

// The rows of the targets in order; each new row's figure, found by its kind label and
// voltage, inserted into model space at the drawing scale.
TableRows CollectTableRows(const host::ObjectIdList& targets, const CircuitContext& context);

// The table's block, not yet placed; null when no target made a row (nothing is drawn then) or
// the block table could not be opened (this run's figures are erased then).
host::ObjectId BuildCapacityTable(const host::ObjectIdList& targets,
                                  const TableSettings& settings, const CircuitContext& context,
                                  bool& noRows);

// The command, in one undo group: the settings dialog, the targets, the table and its drag.
void CapacityTable_Command();

}  // namespace kxec
