// The scale-step queue: one record per connection point of a rescaled part that still has route
// pieces to re-join. The drawing-scale change fills it; each KX_SCALE_STEP run and the end of its
// re-join take the first record on by one piece. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

struct StConnect {
    host::Point3d targetPosition;       // the part's position after rescaling
    host::ObjectId part;                // the block reference that is moved
    int connectionIndex = 0;
    host::ObjectIdList connectedPieces;  // its length is the record's step counter
    host::Point3d oldConnectPoint;       // before rescaling
    host::Point3d newConnectPoint;       // after rescaling
    host::ObjectIdList restoreList;      // erased for the re-join, to be brought back
};

namespace tarvo {

// The process-wide queue, first record first; empty at start and after a state reset.
std::vector<StConnect>& ScaleStepQueue();

}  // namespace tarvo
