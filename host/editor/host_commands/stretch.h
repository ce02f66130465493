// STRETCH's selection and its edit: what a crossing polygon holds moves, and lines and
// light-weight polylines that only reach into it have the ends or vertices inside moved. Each
// object is stretched by the polygon of its own selection item: the window it was picked with,
// or the polygon a selection filter gave the item it added.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

namespace host::commands {

// A crossing polygon in world coordinates, closed from its last vertex to its first.
struct CrossingPolygon {
    std::vector<Point3d> vertices;
    bool Contains(const Point3d& p) const;  // in the XY plane, edges included
};

struct StretchSelection {
    ObjectIdList ids;
    // For each id, the polygon of its item; empty vertices when it was not chosen by crossing.
    std::vector<CrossingPolygon> polygons;
};

// "Pick objects: " until Enter; nullopt when cancelled (marked) or when nothing was chosen
// by crossing (printed).
std::optional<StretchSelection> SelectCrossingWindow();

// Moves, by displacement, every point of each selected object that lies in its own polygon.
void StretchEntities(const StretchSelection& selection, const Vector3d& displacement);

}  // namespace host::commands
