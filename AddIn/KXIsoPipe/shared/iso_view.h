// The four isometric view directions by the palette's view choice, the axes of a view, and
// lifting an entity to its height in the model.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kxisopipe {

// 0 (-1,-1,1), 1 (1,-1,1), 2 (1,1,1), any other (-1,1,1); not normalised.
host::Vector3d IsoViewDirection(int choice);

// The axes of a view in world coordinates: z the view direction normalised, x the arbitrary
// axis of z turned by the view twist about the reversed z, y = z x x.
struct ViewAxes {
    host::Vector3d z;
    host::Vector3d x;
    host::Vector3d y;
};
ViewAxes ViewAxesOf(const host::Vector3d& viewDirection, double twistRad);
// The axes of the current view: VIEWDIR turned from the user to the world system, VIEWTWIST.
ViewAxes CurrentViewAxes();

// Moves the entity by (0, 0, dz); nothing when it cannot be opened for writing.
void MoveEntityZ(host::ObjectId id, double dz);

}  // namespace kxisopipe
