// What the nozzle commands hand each other between runs: the tables KX_ARG_NOZZLE loads, and the
// equipment number and rows "配置" hands over to the placement. Emptied at the unload; main
// thread only.
#pragma once

#include "AddIn/KxArgNozzle/records/bsize_table.h"
#include "AddIn/KxArgNozzle/records/nozzle_row.h"
#include "AddIn/KxArgNozzle/records/route_layers.h"

#include <string>
#include <vector>

namespace kxnozzle {

struct NozzleWork {
    std::vector<RouteLayer> routeLayers;  // loaded by every KX_ARG_NOZZLE
    BSizeTable bSizes;                    // loaded by every KX_ARG_NOZZLE
    std::wstring equipmentNumber;         // handed over by "配置"
    std::vector<NozzleRow> pendingRows;   // handed over by "配置"
};

NozzleWork& Work();

}  // namespace kxnozzle
