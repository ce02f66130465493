// Where two entities cross: lines, arcs, circles, ellipses, polylines (bulged segments included),
// construction lines, rays, splines and what block references show. Free functions rather than
// Entity members, so the entity classes keep no knowledge of each other.
#pragma once

#include "host/base/status.h"
#include "host/db/fwd.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace host {

// Which operands reach beyond their drawn ends. Numbered as drawings and callers know them.
// Extended, a line or ray becomes its infinite line, an arc its whole circle, an elliptical arc
// its whole ellipse, and an open polyline its first and last segments (a line segment
// backwards or onwards, an arc segment to its circle). Splines, closed curves and construction
// lines stay as they are; a block reference extends each piece it shows.
enum class Intersect : int {
    OnBothOperands = 0,
    ExtendThis = 1,
    ExtendArgument = 2,
    ExtendBoth = 3,
};

// Appends the points where first and second cross, in world coordinates, sorted along first and
// without repeats (points closer than the global point tolerance, or than a billionth of their
// distance from the origin, count as one and as meeting). Curves in one plane cross where they meet
// in it, curves in different planes only where they truly touch. Tangent contact gives one point;
// parallel or overlapping lines give none. Returns NotApplicable (points untouched) when either
// entity has no curve geometry (text, hatch...) or a block reference cannot show its block.
HOST_API Status IntersectWith(const Entity& first, const Entity& second, Intersect mode,
                              std::vector<Point3d>& points);

// The same with both entities seen along planeNormal onto one plane: the points are where their
// views cross, given as points of first (the place on first that is seen there). InvalidInput
// for a zero normal.
HOST_API Status IntersectWithProjected(const Entity& first, const Entity& second, Intersect mode,
                                       const Vector3d& planeNormal, std::vector<Point3d>& points);

}  // namespace host
