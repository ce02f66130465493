// The small vector steps the duct port frames and the split tees share: a unit vector between
// two points, a horizontal unit vector at a plan angle and a vector turned about an axis.
#pragma once

#include "host/geom/point_vector.h"

namespace kxrvmnf {

// The unit vector from one point to the other; zero when they are less than 0.5 apart.
host::Vector3d UnitBetween(const host::Point3d& from, const host::Point3d& to);
// The horizontal unit vector at the plan angle (radians).
host::Vector3d PlanUnit(double angleRad);
// v turned about the axis by degrees; v as it is when either is of zero length.
host::Vector3d TurnedAbout(host::Vector3d v, const host::Vector3d& axis, double degrees);

}  // namespace kxrvmnf
