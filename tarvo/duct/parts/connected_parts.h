// The parts of a route reachable from one part through connection points: the walk the add-in
// queries and the erase routines run over a candidate list (as a rule the members of the part's
// route group). Equipment and library parts end the walk in their
// direction and are never part of the result. Main thread only; nothing is kept between calls.
#pragma once

#include "host/db/ids.h"

// Replaces ids by the candidates it held that are connected to start, in finishing order: every
// part after the parts first reached through it, start last. An empty list stays empty; a start
// of link kind 0 (equipment) gives an empty list.
void DuctView_CollectConnectedParts(host::ObjectId start, host::ObjectIdList& ids);

// One step of the walk from part over candidates: 0 walked (part appended to finished), -1 the
// part stops the walk (link kind 0, or SHDR 1 in the モルヴァン variant), -2 already finished,
// -3 in progress. inProgress and finished are the walk's working lists.
int DuctView_WalkConnectedParts(host::ObjectId part, const host::ObjectIdList& candidates,
                                host::ObjectIdList& inProgress, host::ObjectIdList& finished);
