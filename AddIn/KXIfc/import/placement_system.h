// The coordinate system of an IFC axis placement, which the box records and the box solids of
// the import both take.
#pragma once

#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

namespace kxifc {

// The system whose origin is at, z along axis (a zero axis is z) and x along refDir made square
// to z (a reference direction along the axis gives the plane's own x, by the arbitrary-axis rule).
host::Matrix3d PlacementSystem(const host::Point3d& at, host::Vector3d axis, host::Vector3d refDir);

}  // namespace kxifc
