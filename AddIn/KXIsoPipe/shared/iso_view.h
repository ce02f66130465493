// The four isometric view directions by the palette's view choice, and lifting an entity to its
// height in the model.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kxisopipe {

// 0 (-1,-1,1), 1 (1,-1,1), 2 (1,1,1), any other (-1,1,1); not normalised.
host::Vector3d IsoViewDirection(int choice);

// Moves the entity by (0, 0, dz); nothing when it cannot be opened for writing.
void MoveEntityZ(host::ObjectId id, double dz);

}  // namespace kxisopipe
