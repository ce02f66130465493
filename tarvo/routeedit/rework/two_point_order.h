// The two ends of a part ordered by their distance from a point. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// nearer and other get the part's connection points 0 and 1, the one nearer to point first
// (point 0 when both are equally far). Returns 0; -2 with outputs untouched when the part has
// fewer than two connection points.
int OrderTwoConnectPoints(host::ObjectId part, const host::Point3d& point, host::Point3d& nearer,
                          host::Point3d& other);
