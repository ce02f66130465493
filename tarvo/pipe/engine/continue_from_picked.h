// The route continued from a picked object: the palette takes over the values of a picked pipe
// route part, or the pipe port data of a picked equipment or library part, and the drag's
// route-end values follow. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CPipeView;

// The values of part taken over into the palette, the port nearest point for a nozzle. 0 taken
// over (also when a port passes nothing); -1 when the part has no KX_LINK record of kind 0 or 1.
int PipeComn_ContinueFromPicked(host::ObjectId part, const host::Point3d& point,
                                CPipeView* palette);
