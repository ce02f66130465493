// The leader drag of an annotation move: from the foot of the accepted point on the nearest
// target, vertex after vertex, until Enter draws the size leader of the targets. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

namespace tarvo::annotation {
struct AnnoModifyContext;
}

// Runs the drag; the drag's result (-1 when cancelled or there is no target).
int RunLeaderDrag(tarvo::annotation::AnnoModifyContext& context, const host::Point3d& accepted);
