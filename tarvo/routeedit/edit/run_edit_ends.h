// Two small geometric questions the riser run edit asks about pipe pieces: whether two pieces run
// the same way round, and on which side of a fitting the moving piece lies. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit {

// True when the first points of a and b are the closest of the four pairs of end points, or the
// second points are (ties count); false otherwise and when either has fewer than two points.
bool EndsMeetSameOrder(const std::vector<host::Point3d>& a, const std::vector<host::Point3d>& b);
// The same for the connection points of two placed pieces.
bool EndsMeetSameOrder(host::ObjectId a, host::ObjectId b);

// Whether p lies farther from the first than from the second end of the route piece of the pipe
// edit group that meets part at part's connection point nearest p (the first such piece). False
// when no piece meets it there or that piece has fewer than two connection points.
bool PieceFarEndNearerSecond(host::ObjectId part, const host::Point3d& p);

}  // namespace tarvo::routeedit
