// The search of a route network between two parts as the route-edit commands run it: from the
// first part, leaving at one of its connection points, through parts joined at connection points
// to the second part. Main thread only.
// A stand-in: it ignores the search mode, the stand flag and the target flag. The route network
// search (RouteEdit_SearchRoute, rework/route_network_search.h; owner: Route search and rework
// services) replaces it once its callers move to that search's argument order.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Searches the route group (of groupKind) of first, among its members of routeKind, from first
// leaving at startPoint towards second. path (emptied first) gets the part ids of the path in
// order, first to second; others (emptied first) the parts reached off the path. mode, the two
// spare values and the last flag are the callers' and not read. 0 when second was reached; -1
// when it was not (path then empty), when first has no connection point at startPoint or no
// route group of that kind. The search stops at second whether or not the two-part flag of
// RouteEditFlagValues() is set.
int RouteEdit_SearchPathBetween(int mode, int routeKind, int groupKind, host::ObjectId first,
                          host::ObjectId second, const host::Point3d& startPoint, int spare1,
                          host::ObjectIdList& path, host::ObjectIdList& others, int spare2,
                          int lastFlag);
