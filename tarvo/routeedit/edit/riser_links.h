// The pipe preparation of the main route edit: before the drag starts, each pipe piece that moves
// whole and ends in a plan elbow learns which riser fitting stands beyond that elbow (the fitting
// drawn in elevation where the pipe rises or drops), so that the drag and the accept step can
// move the vertical arrangement along. Reads the drawing; writes the piece records' riser fields
// and the route-edit state's split lists. Main thread only, before the drag.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit {

struct RouteEditModel;

// For a pipe route (the edited part's route kind 1) whose edited part belongs to a route group:
// the split lists are emptied and the split group set, then every piece record that moves whole
// follows the plan elbow (view 1 or 2) at each of its ends to its riser fitting. Nothing for any
// other route.
void PreparePipeRiserLinks(host::ObjectId editedPart, RouteEditModel& model);

// What following one elbow found: its position, the far point of the piece beyond it and the
// riser fitting (null when the walk found none).
struct RiserWalk {
    host::Point3d elbowPosition;
    host::Point3d farPoint;
    host::ObjectId fitting;
};

// Follows the plan elbow at side (0 the piece's start, 1 its end) of the piece record pieceIndex,
// whose moved-part record is partIndex, through the other piece linked to it to the riser fitting
// (an elevation elbow or tee, or a nozzle), passing stand symbols, and records what it found on
// both piece records and in the side's split lists.
RiserWalk FollowElbowToRiser(int side, host::ObjectId elbow, RouteEditModel& model, int pieceIndex,
                             unsigned partIndex, host::ObjectId group);

}  // namespace tarvo::routeedit
