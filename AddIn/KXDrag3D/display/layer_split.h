// The 3D view's layer split between the viewports of the pair (its change report of kind 2,
// two entities): the second entity's layer shows in the 3D viewport, the first's in the 2D
// viewport. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace kxdrag3d {

class CKxDrag3D;

// Only while the pair exists, both viewports show a 3D view and both entities open: the second
// entity's layer on, thawed in the 3D viewport and frozen in the 2D one; the first entity's layer
// frozen in the 3D viewport and thawed in the 2D one. False when nothing was done.
bool SplitLayersBetweenViewports(const CKxDrag3D& companion, const host::ObjectIdList& entities);

}  // namespace kxdrag3d
