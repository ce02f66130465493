// What the route-edit drag tells the fitting regeneration about an adjustable fitting at a moving
// piece: which of the fitting's ends meets the piece (the arm value) and the fitting's type (the
// side value). Read-only; main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit {

// The end kind of the fitting at the piece: 0 when they meet at the fitting's first connection
// point, 2 at its second, 3 when they do not meet (or meet at a further point).
int GetFittingArmValues(host::ObjectId group, host::ObjectId piece, host::ObjectId fitting,
                        const host::Point3d& point);
// The fitting's type: 2 for an LJD14A tee, else 1.
int GetFittingSideValues(host::ObjectId group, host::ObjectId piece, host::ObjectId fitting,
                         const host::Point3d& point);

}  // namespace tarvo::routeedit
