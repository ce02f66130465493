// An infinite plane given by a point on it and its normal, and projection onto it.
#pragma once

#include <optional>

#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

struct Plane {
    Point3d origin;
    Vector3d normal = Vector3d::kZAxis;  // need not be unit length; zero makes the plane invalid
};

// Moves p along the direction along until it lies on the plane. Empty when along is parallel to the
// plane or zero, or when the plane's normal is zero.
HOST_API std::optional<Point3d> ProjectOntoPlane(const Point3d& p, const Plane& plane,
                                                 const Vector3d& along,
                                                 const Tolerance& tol = GetTolerance());

}  // namespace host
