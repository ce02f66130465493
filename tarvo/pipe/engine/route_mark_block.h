// The plain route-mark block of the pipe route engine: a straight piece of 100 units drawn with
// two side lines of the given width. Main thread only.
#pragma once

#include "host/db/ids.h"

// A new block "RTM" with a free suffix holding, in order: connection points at (0,0) and (100,0)
// and length points at the same places (colour 2), the centre line between them (colour 1,
// ByLayer) and the two side lines at +-width/2 (colour and linetype by block, current layer);
// its reference at the origin is added to the drawing (id). 0; -1 when no free name is found,
// the block cannot be made or the reference cannot be added.
int PipeComn_MakeRouteMarkBlock(host::ObjectId* id, double width);
