// The point a route goes back to beside a hopper symbol. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}

// For a straight piece joined to a hopper symbol, moves point to the crossing of the piece's
// axis with the hopper's axis. The pair is the palette's last committed step and the route
// object before it in the route-object list (which holds the route's start object too): mode 2
// the step is the piece and that object the hopper, mode 1 the step is the hopper and that
// object the piece. 0 when point moved; -1 otherwise (no such pair, axes parallel or
// unreadable), point unchanged.
int DuctCore_AdjustPointAtHopper(int mode, tarvo::duct::DuctPaletteModel* palette,
                                 host::Point3d& point);

namespace tarvo::duct {
// The same on the steps and route objects given.
int AdjustPointAtHopper(int mode, const host::ObjectIdList& steps,
                        const host::ObjectIdList& routeObjects, host::Point3d& point);
}  // namespace tarvo::duct
