// Small plane helpers of the route-edit engine: a point's distance from a line, the lengthening
// of a two-point segment at both ends, and the writer of a one-number extended-data record. XY
// plane of world coordinates.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

#include <string_view>
#include <vector>

// The distance of p from the line through p1 and p2 (measured along the line's normal): 0 with
// distance written, -1 when it cannot be found (p1 and p2 the same point).
int DistanceToLine(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p,
                   double& distance);

// Moves point 0 back by x and point 1 on by x along the direction from point 0 to point 1, both
// to z 0; nothing when x <= 0 or there are fewer than two points.
void ExtendSegmentBothEnds(double x, std::vector<host::Point3d>& points);

// Replaces the application's data on the entity (open for write) with the integer as one string
// ("%d"), registering the application first. Always 0.
int WriteIntXData(host::Entity& entity, std::wstring_view app, int value);
