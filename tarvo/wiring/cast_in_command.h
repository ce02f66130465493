// KX_WIRING_PIPE (打込配管): the user picks a straight wiring piece, drags a cast-in conduit part
// along its wire and places it once or twice; the wire is cut at each part, the parts join the
// wire's route group, and the wiring behind the first part is re-typed to the ceiling-concealed
// use 天井隠ぺい of the same category and division. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace tarvo::wiring {

// The pick filter: 0 accepts a straight wiring piece (and sets the wiring palette to its
// category, division, the use 天井隠ぺい and its S002 note); 1 rejects anything else.
int PickCastInConduitWire(host::ObjectId object, const host::Point3d& pick, void* data);

void WiringPipeCommand();

}  // namespace tarvo::wiring
