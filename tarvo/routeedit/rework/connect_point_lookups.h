// Connection points of a part found by direction or by coincidence. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// The first connection point of the reference (on layer, the connection layer when null) whose
// direction from the reference's position, rounded to three decimals and brought into one turn,
// equals angleDeg or angleDeg + 180 treated the same way. 0 with point set; -2 when none lies in
// that direction; -1 when the entity is no block reference.
int RouteEdit_GetConnectPointByAngle(host::ObjectId reference, double angleDeg,
                                     host::Point3d& point, const wchar_t* layer);

// The index of the first of points (in their order) that equals one of the part's connection
// points (the host's default point tolerance); -1 when none does, the part has none or points is
// empty.
int RouteEdit_FindPointOnConnectPoints(host::ObjectId part, const std::vector<host::Point3d>& points);
