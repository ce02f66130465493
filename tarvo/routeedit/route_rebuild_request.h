// The route-edit engine's snapshot and rebuild of a route part as the annotation carry-over and
// the wiring drag hand them on: the snapshot taken before a part is redrawn or replaced, and the
// rebuild of the part (or its replacement) from it, so that its notes and hidden-line gaps come
// back. Main thread only.
#pragma once

#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit {

// The snapshot of one part, the part it was taken of and the collection's answer (0; -1 for no
// readable part).
struct RouteRunData {
    RoutePieceSnapshot snapshot;
    host::ObjectId of;
    int count = 0;
};

}  // namespace tarvo::routeedit

// Takes the snapshot of part into run (CollectRouteRun of piece_snapshot.h, every note layer);
// with signPoints the route signs are asked for too and their points copied there. The
// collection's answer.
int CollectRouteRun(host::ObjectId part, tarvo::routeedit::RouteRunData& run,
                    std::vector<host::Point3d>* signPoints);

// Rebuilds part from the snapshot in run taken of it: its block is replaced by its route kind
// (routeKind stands in for a part without one) and its notes and gaps come back moved by the
// snapshot's origin minus the part's position (RebuildRoutePart of part_redraw.h); nothing is
// rebuilt when the collection failed (collected not 0). extra and reversed are not read: the
// notes follow by the origins alone. A snapshot of
// the part that part replaced is carried to it instead (CarryNotesToReplacedPart of
// part_redraw.h), keeping the route signs part already holds. The snapshot is used up. 0.
int RebuildRoutePart(host::ObjectId part, tarvo::routeedit::RouteRunData& run, int extra,
                     int routeKind, bool reversed, int collected);
