// Keeps, of a list of points, those that lie on a route part's axis. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <vector>

// Removes from points (world coordinates, XY plane) each point farther from the axis between the
// part's first two connection points than the tolerance, or whose foot on that axis lies more
// than the tolerance beyond either end; the tolerance is a quarter of the part's size (diameter
// S120, else width S121), at least 4. Empties the list when the part has fewer than two
// connection points. origin is the part's insertion point, which the test does not need.
void FilterPointsOnPartAxis(host::ObjectId part, const host::Point3d& origin,
                            std::vector<host::Point3d>& points);
