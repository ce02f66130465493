// The area traced from the wall lines of a plan: the room label picked at the first prompt of the
// area creation is the seed, the walls are lines on "A31", "A41_31" and "A42" (inside the
// external reference when the pick was, else in the drawing), chained by the common library's
// wall tracer.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"

namespace kxreport {

struct WallTraceSeed {
    host::ObjectId insert;         // the picked insert (a room label)
    bool fromReference = false;    // the pick lay inside an external reference
    host::ObjectId outermost;      // the external-reference insert holding it
    host::Matrix3d transform;      // the nested-pick transform into drawing coordinates
};

// 0 with the new area; any other value: no area made, nothing in the drawing changed.
int TraceAreaFromWalls(const WallTraceSeed& seed, host::ObjectId& area);

}  // namespace kxreport
