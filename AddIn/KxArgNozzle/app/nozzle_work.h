// What the nozzle commands hand each other between runs: the tables KX_ARG_NOZZLE loads, the
// equipment number and rows "配置" hands over to the placement, and the target and nozzles of
// the latest placement. Emptied at the unload; main thread only.
#pragma once

#include "AddIn/KxArgNozzle/records/bsize_table.h"
#include "AddIn/KxArgNozzle/records/nozzle_row.h"
#include "AddIn/KxArgNozzle/records/route_layers.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxnozzle {

struct NozzleWork {
    std::vector<RouteLayer> routeLayers;  // loaded by every KX_ARG_NOZZLE
    BSizeTable bSizes;                    // loaded by every KX_ARG_NOZZLE
    std::wstring equipmentNumber;         // handed over by "配置"
    std::vector<NozzleRow> pendingRows;   // handed over by "配置"
    host::ObjectId currentTarget;         // the equipment, or its section figure picked in
    bool sectionMode = false;             // ARRANGE_NOZZLE waits for a pick in a section figure
    std::vector<host::ObjectId> placedNozzles;  // those of the latest ARRANGE_NOZZLE
};

NozzleWork& Work();

}  // namespace kxnozzle
