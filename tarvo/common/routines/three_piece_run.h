// The height follow-up of a three-piece run that a route edit hands over when the user accepts it
// with Shift held: the run takes one start height again. Main thread only.
#pragma once

#include "host/db/ids.h"

// pieces: the three route pieces of the run, in order; editObjects: every object of the edit,
// among which the routes joined to the run are looked for. Compares the start heights (S401) of
// the three pieces with those of the route pieces of the edit that meet one of them at a
// connection point: when those joined routes share one height, every piece of the three at
// another height takes it; with no joined route the first piece's height is the one taken; with
// joined routes at different heights nothing changes. Only S401 of the KX_ATTR record is
// rewritten (display refreshed). Nothing unless pieces holds exactly three ids, each a route
// piece with a start height.
void KxceComn_AdjustThreePieceRun(const host::ObjectIdList& pieces,
                                  const host::ObjectIdList& editObjects);
