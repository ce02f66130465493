// The rack part a route start on equipment, a riser section or a 45-degree bend takes its sizes
// from: the 45-degree bend joined to it there. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::rack {

// For equipment (type 0), a riser section (type 6) or a 45-degree bend (type 8): the 45-degree
// bend (type 8) of its route group that is connected to it, the one whose connection point lies
// nearest point when several are, with its beam representation (KX_LINK field 1), level (S401),
// width and height (its first port's sizes). True when one was found (the outputs written);
// false for other parts, a part without route group or without such a neighbour.
bool RackCore_FindRiserRackPart(host::ObjectId part, const host::Point3d& point,
                                host::ObjectId& rackPart, int& beam, double& level, int& width,
                                int& height);

}  // namespace tarvo::rack
