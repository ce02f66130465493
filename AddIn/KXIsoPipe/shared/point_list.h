// A point list as the host's coded list of 3D points (result type 5009), one entry a point in
// list order: the polygon of a crossing-polygon selection.
#pragma once

#include "host/db/coded_value.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace kxisopipe {

// Empty for an empty list (no chain).
host::CodedList PointsToCodedList(const std::vector<host::Point3d>& points);

}  // namespace kxisopipe
