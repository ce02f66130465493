// One slope given to a pipe route from its start, and again to every branch that leaves a tee of
// the route, each branch from its first part's height. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit {

// Slopes the run (followed by the stand symbols among others) from start at height, then each
// branch of a tee of the run that leads into no part already in done; every part sloped is added
// to done. Nothing for an empty run.
void ApplyLumpSlope(const host::ObjectIdList& run, const host::ObjectIdList& others,
                    const host::Point3d& start, double height, double slope,
                    host::ObjectIdList& done);

}  // namespace tarvo::routeedit
