// The single door into the route edit: the user picks the route part to drag (or the preset
// pick hands it over), the part is checked, its route group and kind are found, its name decides
// how it is edited (equipment, a route piece, a symbol ending one route or between two in line),
// and the drag runs. Steered by the switches of the route-edit state that the commands set around
// the call. Everything it reports goes to the command line. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit {

void RouteEdit_PickAndStart();

// Stores the route-edit dialog's choice (non-zero: the rectangular-duct edit).
void RouteEdit_SetEditChoice(int choice);

}  // namespace tarvo::routeedit
