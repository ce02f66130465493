// After a drag: slope elbows standing under a standpipe symbol at the same place are broken
// under it again. Main thread only.
#pragma once

#include "host/db/ids.h"

// Sorts the moved parts (null, erased and unlinked ones, and route kind 0, left out) into slope
// elbows and standpipe symbols by the rules of the route kind the first pipe or duct part
// settles (a flexible duct by its own look-ups), then breaks every slope elbow under each
// standpipe symbol of the list that stands at its insertion point at its level and goes down
// (S304 beginning "-").
// Called by the route move's accept step (RedoMembersHiddenLines, route_edit_accept.cpp).
void RehideSlopeElbowsUnderStandpipes(const host::ObjectIdList& parts);
