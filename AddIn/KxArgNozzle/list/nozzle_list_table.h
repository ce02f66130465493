// The nozzle list as drawing entities: the host table of its rows with the header's merged
// cells, and the double arrows over the runs of repeated class and facing.
#pragma once

#include "AddIn/KxArgNozzle/list/nozzle_list_rows.h"

#include "host/db/entities/line.h"
#include "host/db/entities/table.h"

#include <memory>
#include <vector>

namespace kxnozzle {

struct NozzleListEntities {
    std::unique_ptr<host::Table> table;
    std::vector<std::unique_ptr<host::Line>> arrows;
};

// The list of the sorted rows at drawing scale S in the box from the lower-left corner to the
// upper-right one, the table's lower-left corner on the first.
NozzleListEntities MakeNozzleList(const std::vector<NozzleListRow>& rows, double scale,
                                  const host::Point3d& lowerLeft, const host::Point3d& upperRight);

}  // namespace kxnozzle
