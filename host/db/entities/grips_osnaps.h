// The points an editor offers on an entity: grip points to drag, and object-snap points for a
// snap mode. Free functions that look at the entity's kind, like the intersections they use.
#pragma once

#include "host/base/status.h"
#include "host/db/fwd.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace host {

// Object-snap modes, numbered as drawings and callers know them (bits of one mask).
enum class OsnapMode : int {
    End = 1,
    Middle = 2,
    Center = 4,
    Node = 8,
    Quadrant = 16,
    Intersection = 32,
    Insertion = 64,
    Perpendicular = 128,
    Tangent = 256,
    Nearest = 512,
};

// Appends the entity's grip points in world coordinates:
//   line: start, middle, end; arc: start, middle, end, centre; circle: centre, then the
//   quadrants at 0, 90, 180 and 270 degrees; ellipse: centre, the ends of its axes, and the ends
//   of an elliptical arc; light-weight and 2D polylines: each vertex, followed by the middle of
//   the arc segment that starts there; 3D polyline: its vertices; spline: its fit points, else
//   its control points; construction line: base point and a unit either way; ray: base point
//   and a unit ahead; point: its position; text and attributes: position, and the alignment
//   point unless left-aligned on the baseline; multiline text: its location; block reference:
//   insertion point, then the positions of its attributes.
// NotApplicable (points untouched) for other kinds.
HOST_API Status GripPoints(const Entity& entity, std::vector<Point3d>& points);

// Appends the entity's snap points for one mode, in world coordinates:
//   End: ends of lines, arcs, open conics, splines, polyline segments (its vertices).
//   Middle: middles of lines, arcs (of elliptical arcs by parameter), polyline segments; a
//   construction line's base point.
//   Center: centres of circles, arcs, ellipses and arc segments. Node: a point entity.
//   Quadrant: the points at 0, 90, 180, 270 degrees (an ellipse's axis ends) that are drawn.
//   Insertion: text position and alignment point, multiline text location, block insertion
//   point and attribute positions.
//   Perpendicular: feet of perpendiculars from lastPoint on lines and segments (where they land
//   on them) and on circles and arcs (the nearer foot, where it is drawn).
//   Tangent: where lines from lastPoint touch circles and arcs.
//   Nearest: the point of the entity nearest to pickPoint (one point).
//   Intersection: where the entity crosses each of others, as drawn.
// Polylines and block references answer with the snaps of their pieces. Ok with nothing appended
// when the mode has no point on the entity; InvalidInput for a value that is not one mode.
HOST_API Status OsnapPoints(const Entity& entity, OsnapMode mode, const Point3d& pickPoint,
                            const Point3d& lastPoint, std::vector<Point3d>& points,
                            const std::vector<const Entity*>& others = {});

}  // namespace host
