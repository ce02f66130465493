// Closest points on lines and segments, and where two lines cross in the XY plane.
#pragma once

#include <optional>

#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

// The point of the infinite line through a and b nearest to p. When a and b coincide, a.
HOST_API Point2d ClosestPointOnLine(const Point2d& p, const Point2d& a, const Point2d& b);
HOST_API Point3d ClosestPointOnLine(const Point3d& p, const Point3d& a, const Point3d& b);

// The point of the segment a-b nearest to p (an end when p lies beyond it).
HOST_API Point2d ClosestPointOnSegment(const Point2d& p, const Point2d& a, const Point2d& b);
HOST_API Point3d ClosestPointOnSegment(const Point3d& p, const Point3d& a, const Point3d& b);

// Where the line a1-a2 crosses the line b1-b2, both taken in the XY plane; the result's z is
// interpolated along a1-a2. With extend false the crossing must lie on both segments (ends
// included, within tol.equalPoint). Empty when the lines are parallel or coincide, when either line
// has coinciding ends, or when extend is false and the crossing lies outside a segment.
HOST_API std::optional<Point3d> IntersectLines2d(const Point3d& a1, const Point3d& a2,
                                                 const Point3d& b1, const Point3d& b2, bool extend,
                                                 const Tolerance& tol = GetTolerance());

}  // namespace host
