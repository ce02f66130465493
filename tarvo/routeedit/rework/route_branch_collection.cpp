// The registered branch collection of the route-edit engine.
#include "tarvo/routeedit/rework/route_branch_collection.h"

namespace {

RouteBranchCollector gRouteBranchCollector = nullptr;

}  // namespace

void RegisterRouteBranchCollector(RouteBranchCollector collector)
{
    gRouteBranchCollector = collector;
}

int RouteEdit_CollectBranch(int& outFlag, host::ObjectId group, host::ObjectId part,
                            host::ObjectId next, host::ObjectIdList& first,
                            host::ObjectIdList& second)
{
    if (gRouteBranchCollector != nullptr)
        return gRouteBranchCollector(outFlag, group, part, next, first, second);
    // Stand-in until the route-edit engine (owner: Dragging a route part) registers its
    // collection: nothing is collected and the caller is told so.
    outFlag = 0;
    first.clear();
    second.clear();
    return kRouteBranchCollectionMissing;
}
