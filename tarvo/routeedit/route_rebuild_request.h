// The route-edit engine's run of a route part as the annotation carry-over hands it on: the run
// collected before a part is replaced, and the rebuild of the replacement from it.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit {

// What the run collection gathers about a part's run; its meaning is the rebuild's.
struct RouteRunData {
    host::Point3d origin;
    host::ObjectIdList members;
    std::vector<host::Point3d> points;
    host::ObjectIdList connected;
    int count = 0;
};

// One rebuild asked for, as recorded.
struct RouteRebuildRequest {
    host::ObjectId part;
    host::Point3d origin;
    std::size_t members = 0;
    int extra = 0;
    int routeKind = 0;
    bool reversed = false;
    int collected = 0;
};
const std::vector<RouteRebuildRequest>& RouteRebuildRequests();
void ClearRouteRebuildRequests();

}  // namespace tarvo::routeedit

// Collects the run of part into run (see the four-argument form); with signPoints the sign points
// are asked for too (none are gathered yet). The collection's result.
int CollectRouteRun(host::ObjectId part, tarvo::routeedit::RouteRunData& run,
                    std::vector<host::Point3d>* signPoints);

// Rebuilds the route part from the run collected before it was replaced. Recorded with its
// arguments, then rebuilt as RebuildRoutePart(part) does; 0.
int RebuildRoutePart(host::ObjectId part, const tarvo::routeedit::RouteRunData& run, int extra,
                     int routeKind, bool reversed, int collected);
