// The anchor of the 3D-drawing option: a route started on a 3D solid or surface begins at a new
// equipment part ("KK...") with one connection point, placed at the clicked point on the ground
// and recording the clicked elevation. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Whether the drag starts on a 3D solid or surface without records of its own; the anchor made
// there (its KX_LINK the equipment link, its KX_ATTR and KX_3DDWG the clicked elevation and an
// equipment-riser port). The null id when there is no such entity or the anchor cannot be made.
host::ObjectId PipeComn_MakeThreeDAnchor(const host::Point3d& point);
