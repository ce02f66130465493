// What hangs together with a picked part inside its route group before a route edit starts and
// while it commits: the fittings chained to it, the route pieces around them, the pieces running
// parallel on its chain, where a piece meets a fitting, and the equipment at a piece's ends.
// Built on the group-wide touching look-ups, filtered by part class (1 route piece, 2 fitting or
// symbol, 5 equipment). Lists are object ids; appending skips listed and null ids. The reads open
// objects for read only. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// The fittings chained to the part (equipment where a chain ends) walked breadth first, without
// the part itself, followed by the ids chain already held (kept, without repeats); count gets
// the list's length. When nothing touches the part the list stays as the caller had it.
void CollectFittingChain(host::ObjectId group, host::ObjectId part, host::ObjectIdList& chain,
                         int& count);

// The pieces hanging on the part's chain, sorted by whether they run along the part (its whole-
// degree direction or the opposite one).
struct ChainParallels {
    host::ObjectIdList chain;        // the chain members appended (without repeats)
    host::ObjectId partner{};        // the first parallel piece; null when none
    host::ObjectId partnerMember{};  // the chain member it hangs on
    host::ObjectIdList parts, pieces, members;  // further parallel pieces, one entry each in step
    host::ObjectIdList crossing;     // the pieces that do not run along the part
};
void FindParallelPiecesOnChain(host::ObjectId group, host::ObjectId part, ChainParallels& out);

// The route pieces and fittings that move together with the part: the fitting list starts with
// the part and holds every fitting chained to it; the pieces touch any of them. found is 1 when a
// piece touches the part itself. Returns the number of pieces, or -1 (outs kept) when a part
// found lies on a locked layer.
int CollectPiecesAndFittingsAround(int& found, host::ObjectId group, host::ObjectId part,
                                   host::ObjectIdList& pieces, host::ObjectIdList& fittings);

// The number of the connection point at which the route piece and the fitting meet: the
// fitting's with fittingPoint set, the piece's without. -1 when they do not meet.
int GetMeetingConnectPointNo(bool fittingPoint, host::ObjectId group, host::ObjectId piece,
                             host::ObjectId fitting);

// The equipment at the piece's end nearer the pick point, touching the end or through one
// fitting there (the first end when both are equally near); null when none.
host::ObjectId FindEquipmentAtNearerEnd(host::ObjectId piece, const host::Point3d& pick);

// True when a route piece of one of the groups touching the equipment (directly or through a
// fitting) leads to other equipment at its end near it (the equipment itself, standing there,
// does not count); count gets how many such equipment were found,
// angle the direction of the last piece read (the equipment's rotation without one). The group
// list is emptied: callers hand it over.
bool AnalyseEquipmentLinks(host::ObjectId equipment, host::ObjectIdList& groups, int& count,
                           double& angle);
