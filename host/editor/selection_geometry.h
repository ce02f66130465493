// Where entities are for picking and area selection, seen from above (the XY plane): the
// distance from a pick point, inside a window, touching a crossing window or a fence.
#pragma once

#include "host/db/fwd.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

namespace host {

// A hit of a pick at a point.
struct PickHit {
    double distance = 0.0;  // in the XY plane, drawing units
    Point3d nearest{};      // the entity's point nearest the pick
    int marker = 0;         // sub-entity marker: the polyline segment (1-based), else 0
};

// Curves by their closest point; texts, block references and other kinds by their extents
// (0 inside). nullopt for kinds without geometry.
HOST_API std::optional<PickHit> PickDistance(const Entity& entity, const Point3d& point);

// Window: the entity's extents lie wholly inside the rectangle with corners c1 and c2.
HOST_API bool IsInsideWindow(const Entity& entity, const Point3d& c1, const Point3d& c2);
// Crossing: inside, or the entity's geometry (curves as drawn, other kinds by their extents)
// touches the rectangle.
HOST_API bool TouchesCrossing(const Entity& entity, const Point3d& c1, const Point3d& c2);
// Fence: the open chain of points crosses or touches the entity.
HOST_API bool TouchesFence(const Entity& entity, const std::vector<Point3d>& fence);
// Window polygon: the entity's geometry (curves as drawn, other kinds by their extents) lies
// wholly inside the closed polygon through the points or on its edges, and crosses no edge.
// False for fewer than three points.
HOST_API bool IsInsidePolygon(const Entity& entity, const std::vector<Point3d>& polygon);
// Crossing polygon: inside, or the entity's geometry touches an edge of the closed polygon.
HOST_API bool TouchesPolygon(const Entity& entity, const std::vector<Point3d>& polygon);

}  // namespace host
