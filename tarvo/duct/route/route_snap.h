// The snap of a dragged duct segment onto the end of the located straight route: the joint is
// corrected onto the route's line at the drag's angle step, the junction fitting of the preview's
// junction code is drawn there, and for the elbow-type codes the route-end callback takes over.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

// Snaps the segment to point p. Nothing unless the first preview entity is an "RB" fitting and
// the last route object's line ends can be read, or when the corrected point cannot be found.
// Always 0.
int DuctCore_SnapToRouteEnd(dragdata* drag, host::ObjectIdList& routeObjects,
                            tarvo::duct::DuctPaletteModel* palette, const host::Point3d& p);
