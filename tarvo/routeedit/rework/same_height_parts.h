// Parts around a route part kept only at its height, and the route pieces connected around a
// group of parts. Main thread only.
#pragma once

#include "host/db/ids.h"

// Walks ids from its end to its start and removes every part whose S401 differs from the part's,
// except parts of view number 1 or 2, which stay. Returns the new length.
int RouteEdit_KeepSameHeightParts(host::ObjectId part, host::ObjectIdList& ids);

// Appends to out, without duplicates, the route pieces (class 1, the route kind) connected to
// part and then those connected to each of parts in order, each found over the candidates
// without a height filter and with excluded left out.
void RouteEdit_CollectConnectedPieces(int routeKind, const host::ObjectIdList& candidates,
                                      host::ObjectId excluded, host::ObjectId part,
                                      const host::ObjectIdList& parts, host::ObjectIdList& out);
