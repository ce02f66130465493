// A rack route begun on a riser section while the route is drawn on in the other drawing of a
// plan/section pair: the riser's sizes come from its counterpart there. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CCRackView;

namespace tarvo::rack {

// The part the riser's KX_PLANE names in the linked drawing (locked for the look-up) gives the
// start: its first width/height pair becomes the engine's start and current size and the
// palette's W and H, its S401 the engine's route and branch level (the palette's FL is kept, as
// for a riser taken in its own drawing). 1 when that part is a riser section: point is then its
// connection point nearest pick (the point the route goes on from there). 0 when another part
// gave the sizes, -1 when nothing was taken (no linked drawing or counterpart).
int TakeRiserStartSizesFromLink(host::ObjectId riser, const host::Point3d& pick,
                                CCRackView& palette, host::Point3d& point);

}  // namespace tarvo::rack
