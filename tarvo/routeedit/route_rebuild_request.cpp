// The run collection and rebuild forms the annotation carry-over calls.
#include "tarvo/routeedit/route_rebuild_request.h"

#include "tarvo/routeedit/route_replace.h"
#include "tarvo/routeedit/route_run.h"

namespace tarvo::routeedit {

namespace {
std::vector<RouteRebuildRequest>& Requests()
{
    static std::vector<RouteRebuildRequest> requests;
    return requests;
}
}  // namespace

const std::vector<RouteRebuildRequest>& RouteRebuildRequests()
{
    return Requests();
}

void ClearRouteRebuildRequests()
{
    Requests().clear();
}

}  // namespace tarvo::routeedit

int CollectRouteRun(host::ObjectId part, tarvo::routeedit::RouteRunData& run,
                    std::vector<host::Point3d>* /*signPoints*/)
{
    run.connected.clear();
    run.count = CollectRouteRun(part, run.origin, run.members, run.points);
    return run.count;
}

int RebuildRoutePart(host::ObjectId part, const tarvo::routeedit::RouteRunData& run, int extra,
                     int routeKind, bool reversed, int collected)
{
    tarvo::routeedit::Requests().push_back(
        {part, run.origin, run.members.size(), extra, routeKind, reversed, collected});
    return RebuildRoutePart(part);
}
