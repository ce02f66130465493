// The major axis of the ellipses of the route symbols, shared by ellipse making and intersection.
#pragma once

#include <optional>

#include "host/geom/point_vector.h"

namespace kxcomn {

// The vector from center to where the circle of radius a about it crosses the segment towards
// the point 2a away in the direction angleDeg: length a, in that direction, z 0. Empty when a is
// not above 0 or the crossing is not found.
std::optional<host::Vector3d> EllipseMajorAxis(const host::Point3d& center, double a,
                                               double angleDeg);

}  // namespace kxcomn
