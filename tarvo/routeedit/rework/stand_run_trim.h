// The lists a route network search with its stand flag hands back: the run up to the first stand
// symbol, and the other parts up to the stands met on the way. Main thread only.
#pragma once

#include "host/db/ids.h"

// Walks main in order, skipping null ids, copying each part to mainOut until the first part whose
// name begins "RBS-" (case ignored): that stand symbol is not copied and ends the walk. Without
// one subOut is sub. With one, each part met before it whose name begins "RBS" (not the first
// part) sets the two bounds to the indexes FindStandSymbolAt (modes 0 and 1) finds in sub at its
// insertion point (both bounds start as the length of sub); subOut takes the parts of sub in
// order up to and including the first index beyond both bounds, then the stand symbol.
void RouteEdit_TrimRunAtStandSymbol(const host::ObjectIdList& main, const host::ObjectIdList& sub,
                                    host::ObjectIdList& mainOut, host::ObjectIdList& subOut);
