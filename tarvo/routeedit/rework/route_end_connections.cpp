// The end connections of a route part.
#include "tarvo/routeedit/rework/route_end_connections.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/routeedit/rework/route_branch_collection.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kEndsNullPart = -6;
constexpr int kEndsErasedPart = -7;
constexpr int kEndsNoGroup = -8;
constexpr int kEndsTooFewPoints = -9;
constexpr int kEndsSymbolClass = 2;

}  // namespace

int RouteEdit_CollectEndConnections(int routeKind, host::ObjectId part, host::ObjectIdList& main,
                                    host::ObjectIdList& sub)
{
    main.clear();
    sub.clear();
    if (part.IsNull())
        return kEndsNullPart;
    if (part.IsErased())
        return kEndsErasedPart;
    const host::ObjectId group = RuleComn_getGroupID(part, routeKind);
    if (group.IsNull())
        return kEndsNoGroup;
    const std::vector<host::Point3d> points = tarvo::ConnectPointsOf(part);
    if (points.size() < 2)
        return kEndsTooFewPoints;
    main.push_back(part);
    if (routeKind != 1 && routeKind != 2)
        return 0;
    for (std::size_t end = 0; end < 2; ++end) {
        host::ObjectIdList found;
        int count = 0;
        (void)RootComn_GetConnectBlock5(group, part, points[end], found, &count,
                                        kEndsSymbolClass, 0);
        if (found.empty())
            continue;
        const host::ObjectId symbol = found.front();
        IdArray_AddUnique(sub, symbol);
        int flag = 0;
        host::ObjectIdList first, second;
        const int collected = RouteEdit_CollectBranch(flag, group, part, symbol, first, second);
        if (collected != 0)
            return collected;
        for (const host::ObjectIdList* list : {&first, &second})
            for (host::ObjectId id : *list)
                if (id != part && id != symbol)
                    IdArray_AddUnique(sub, id);
    }
    return 0;
}
