// The route symbols of two route pieces carried across their join: taken from both before the
// join, and put back at a point after it. Main thread only.
#pragma once

#include "tarvo/common/rebuild/piece_capture.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit {

// What the join of two pieces takes from them: note copies in the first piece's block
// coordinates, the single-line points and the hidden-line gaps (see MergeRouteRunStates).
struct RouteMarkLists {
    EntityCopies copies;
    std::vector<host::Point3d> linePoints;
    std::vector<host::Point3d> gapPoints;
};

// The mode that puts the route symbols of the lists into the drawing.
inline constexpr int kPlaceRouteSymbols = 3;

}  // namespace tarvo::routeedit

// Empties lists and fills them from pieces a and b as MergeRouteRunStates does, whatever the
// duct palette's keep and succession options say: the caller has decided that marks are carried.
// Nothing for a piece that is no readable block reference.
void RouteEdit_CollectMarks(host::ObjectId a, host::ObjectId b,
                            tarvo::routeedit::RouteMarkLists& lists);

// With mode kPlaceRouteSymbols, adds the copies on the route-symbol layer to the working
// drawing's current space, moved from block coordinates to point (the first piece's insertion
// point). The lists are used up. The number of symbols placed; -1 for another mode or without a
// working drawing (nothing placed, the lists are still emptied).
int RouteEdit_PlaceMarks(int mode, const host::Point3d& point,
                         tarvo::routeedit::RouteMarkLists& lists);
