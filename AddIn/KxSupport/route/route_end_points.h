// The two ends of a route piece: the first two connection points of its block, moved by the
// reference's insertion point (translation only, as the stored symbols expect).
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kxsupport {

// One connection point gives two equal ends; none, or a piece that is not a block reference or
// cannot be opened, answers false.
bool RouteEndPoints(host::ObjectId piece, host::Point3d& a, host::Point3d& b);

}  // namespace kxsupport
