// KX_SetCableDist: for every cable of the project, the route between its From and To equipment
// is searched, its data written onto every element of the route (CB03 to CB10, one entry per
// cable) and its length stored in the row. The drawing is read once into one route graph, the
// items of each element are written once from what the cables gathered, and the route log once.
#pragma once

#include "AddIn/KXSetCableInfo/app/cable_settings.h"
#include "AddIn/KXSetCableInfo/lists/cable_project.h"

namespace cableinfo {

// What one run did, for its callers and tests.
struct CableDistRun {
    int routed = 0;  // rows whose route was found
    int calls = 0;   // route search calls, counted over the run
};

// The run on the working drawing for the project (its rows get their lengths) in the facility.
CableDistRun SetCableDistances(CableProject& project, const CableInfoSettings& settings);

// The command body: runs on the main dialog's project and ends with message 134.
void KX_SetCableDist();

}  // namespace cableinfo
