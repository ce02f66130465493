// The point a route goes back to beside a hopper symbol. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

class CDuctView;

// For a straight piece of the palette's committed steps joined to a hopper symbol, moves point
// to the crossing of the piece's axis with the hopper's axis. Mode 2: the last step is the
// piece and the step before it the hopper; mode 1: the last step is the hopper and the piece is
// the step before it. 0 when point moved; -1 otherwise (no such pair, axes parallel or
// unreadable), point unchanged.
int DuctCore_AdjustPointAtHopper(int mode, CDuctView* palette, host::Point3d& point);

namespace tarvo::duct {
// The same on the steps given.
int AdjustPointAtHopper(int mode, const host::ObjectIdList& steps, host::Point3d& point);
}  // namespace tarvo::duct
