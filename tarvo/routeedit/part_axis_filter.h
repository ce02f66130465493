// Keeps, of a route part's hidden-line gap points, those that still belong to it. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <vector>

// Tests points (world coordinates, XY plane) from last to first against the axis between the
// part's first two connection points: a point stays when its foot on the axis lies within the
// part's tolerance (a quarter of its size, diameter S120 else width S121, at least 4) of the foot
// of one of the part's hide marks, within 0.1 of either axis end, or outside the axis segment;
// any other point goes. Empties the list when the part has fewer than two connection points.
// origin is the part's insertion point, which the test does not need.
void FilterPointsOnPartAxis(host::ObjectId part, const host::Point3d& origin,
                            std::vector<host::Point3d>& points);
