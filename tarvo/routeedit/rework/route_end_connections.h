// The end connections of a route part: the part and what is connected at both its ends, as the
// route network search collects them in its modes 2 and 3. Main thread only.
#pragma once

#include "host/db/ids.h"

// main and sub are emptied; main gets the part. For route kinds 1 and 2, at each of the part's
// first two connection points the first symbol of the route group there goes to sub, followed by
// the parts beyond it (RouteEdit_CollectBranch) other than the part and that symbol. 0; -6 for a
// null part, -7 for an erased one, -8 without a route group of routeKind, -9 with fewer than two
// connection points; the branch collection's failure when it fails (sub then holds what was
// found before).
int RouteEdit_CollectEndConnections(int routeKind, host::ObjectId part, host::ObjectIdList& main,
                                    host::ObjectIdList& sub);
