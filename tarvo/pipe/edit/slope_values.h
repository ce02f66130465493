// A slope given to a pipe run: every part of the run gets its height from its distance along the
// run, every route piece the slope with the sign of its drawing direction, special vertical
// parts on the run are stretched to keep meeting their pieces, and a height text is written
// beside every part on the slope layer. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CPipeRoot;

// run: the parts in route order; start: where the run begins; height: the height there; slope:
// the height change per unit of run length.
void PipeComn_SetSlopeValues(const CPipeRoot& root, host::ObjectIdList run,
                             const host::Point3d& start, double height, double slope);
