// Plan operations on a deck outline already drawn: whether an entity is a 3D solid, a point in a
// polygon, a polygon turned counter-clockwise, and an outline turned to start at the side the user
// pointed at. x and y only; z is carried along.
#pragma once

#include "host/geom/point_vector.h"

#include <array>
#include <span>
#include <vector>

namespace host {
class Entity;
}

namespace deck {

// The entity when it is the host's 3D solid or derives from it; null otherwise or for null.
host::Entity* IsSolid3d(host::Entity* entity);

// 1 inside or on the boundary (within 0.1 of a crossing), 0 outside, -1 for fewer than 3 points.
// The polygon closes from its last point back to its first.
int PointInPolygon(const host::Point3d& point, std::span<const host::Point3d> polygon);

// 0 already counter-clockwise (output = points in order), 1 reversed (output = reverse order),
// -1 fewer than 3 points (output untouched). The output is emptied before it is filled.
int MakeCounterClockwise(std::span<const host::Point3d> polygon, std::vector<host::Point3d>& output);

// The deck outline (four corners and the first again) turned counter-clockwise and started at the
// side nearest the pick: 0 and corners filled, -1 when no side is near enough (corners untouched).
int OrientOutlineFromPick(const host::Point3d& pick, std::span<const host::Point3d, 5> outline,
                          std::array<host::Point3d, 4>& corners);

}  // namespace deck
