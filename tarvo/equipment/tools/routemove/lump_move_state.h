// What one run of the lump move keeps while it runs, and the fitting it hands to the wiring drag
// move. One run exists at a time; main thread only.
#pragma once

#include "tarvo/equipment/tools/routemove/lump_move_item.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::equipment {

struct LumpMoveRun {
    LumpMoveList list;
    host::Point3d basePoint;
    // Neighbour pieces that the route following adjusted; reported to the sections and 3D.
    host::ObjectIdList adjustedNeighbours;
};

// The run of the lump move; empty between runs.
LumpMoveRun& CurrentLumpMove();
// The wiring fitting the lump move hands to KX_WELBOW_DRAGMOVE by command name (the id never
// travels in command text); null when none waits.
host::ObjectId& HandedWiringFitting();

}  // namespace tarvo::equipment
