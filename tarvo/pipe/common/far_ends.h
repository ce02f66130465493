// The farthest-apart pair of ends of two pieces, one end from each.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

// points: the ends p0, p1 of one piece and p2, p3 of the other. a gets p0 or p1 and b p2 or p3,
// the pair lying farthest apart; on ties (p0, p2) is preferred, then (p0, p3), then (p1, p2).
// Fewer than four points leave a and b untouched.
void PipeComn_PickFarEnds(std::vector<host::Point3d> points, host::Point3d& a, host::Point3d& b);
