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

// How a picked route symbol sits in its group: 1 it ends one route piece (symbolPoint becomes
// the point projected onto that piece's axis), 2 it sits between two pieces in line (within half
// a degree, either way; symbolPoint becomes its position), another value when it cannot be
// edited this way (0 no piece, 3 or more, -1 a locked layer or two pieces at an angle).
int ClassifyRouteSymbol(host::ObjectId group, host::ObjectId symbol, host::Point3d& point);

}  // namespace tarvo::routeedit
