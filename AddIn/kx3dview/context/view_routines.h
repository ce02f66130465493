// The set-up of a view record from the current view direction. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

namespace host {
class ViewRecord;
}

namespace kx3d {

// Gives the record (open for write) the current view direction (VIEWDIR, from the user
// coordinate system into the world) and, as its centre, the x and y of the world point seen in
// the coordinate system whose z axis is that direction. False when the record refuses the view.
bool SetViewFromViewDirection(host::ViewRecord& record, const host::Point3d& centre);

}  // namespace kx3d
