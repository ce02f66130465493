// The two plan steps the duct route core's geometry is written in: the direction from one point
// to another and the point at a distance in a direction. Degrees counter-clockwise from X.
#pragma once

#include "host/geom/fwd.h"

namespace tarvo::duct {

// The direction from origin to target in degrees, [0, 360); 0 for points equal in X and Y.
double DirectionFrom(const host::Point3d& origin, const host::Point3d& target);

// The point at distance from origin in the direction angleDeg (z of origin kept).
host::Point3d PointAlong(const host::Point3d& origin, double distance, double angleDeg);

}  // namespace tarvo::duct
