// Whether a point lies inside a closed outline, by the crossing count of short rays to the right
// and to the left of the point, taken edge by edge. The rule decides points on the outline one
// way or the other by the edge's side: the frame look-up depends on exactly this rule.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

namespace kxostd {

// outline: closed, its last point repeating the first. For each edge two rays start at the point,
// one at 0 degrees and one at 180 degrees, each as long as the sum of the point's distances to the
// edge's two ends; their crossings with the edge (bounded segments in the XY plane, ends included,
// a ray along the edge crossing nothing) are counted per direction over all edges. Inside when each
// direction met the outline exactly once. False for fewer than two points.
bool PointInOutline(const host::Point3d& point, const std::vector<host::Point3d>& outline);

}  // namespace kxostd
