// The points of a piece's hidden-line gaps that its hide marks or its ends already account for,
// dropped before a capture. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Removes from points (walked from the last to the first) every point that MatchPointAlongAxis
// accepts in its end mode against the part's hide marks: near a mark along the axis (the part's
// tolerance), within 0.1 of an axis end, or with its foot outside the axis. points is emptied for
// a part with fewer than two connection points.
void DropGapPointsOnPartAxis(host::ObjectId part, std::vector<host::Point3d>& points);
