// The 3D layers and 3D blocks the route re-work and the drag keywords ask for: the 3D layer of a
// plan layer made when missing, and the block names of a route's pieces paired with the handles
// of their 3D blocks. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

namespace kxdrag3d {

// Makes sure the 3D layer "_KX_3D" + the layer's name exists (a new layer with default
// properties); false when the layer does not open or the table refuses the new one.
bool Make3dLayer(host::ObjectId layer);

// Walks model space in order: for each block reference, the first non-empty name of the list
// that equals its block name (caseless) and whose 3D block "_KX_3D" + the reference's handle
// exists becomes that 3D block definition's handle, "|" and the reference's handle. The number
// of names replaced.
int PairBlockNamesWithHandles(host::StringList& names);

}  // namespace kxdrag3d
