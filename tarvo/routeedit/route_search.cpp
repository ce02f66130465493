// The route search between two parts: a depth-first search over the members of the first
// part's route group, from part to part where their connection points meet, leaving the first
// part at the given point only. The path is kept as the walk's stack, so it comes out in order.
#include "tarvo/routeedit/route_search.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"

#include <unordered_set>
#include <vector>

namespace tarvo::routeedit::route_search_walk {

struct SearchFrame {
    host::ObjectId part;
    host::ObjectIdList next;
    std::size_t at = 0;
};

host::ObjectIdList TouchingAt(const host::ObjectIdList& members, host::ObjectId part,
                              const host::Point3d& point, int routeKind)
{
    host::ObjectIdList out;
    (void)RootComn_GetConnectBlock7(members, part, point, out, nullptr, 0, routeKind);
    return out;
}

// The members touching the part at any of its connection points, point by point. A part the
// search reaches was found by its own connection points, so they read.
host::ObjectIdList TouchingAnywhere(const host::ObjectIdList& members, host::ObjectId part,
                                    int routeKind)
{
    host::ObjectIdList out;
    (void)RootComn_GetConnectBlock4(members, part, out, 0, routeKind);
    return out;
}

}  // namespace tarvo::routeedit::route_search_walk

int RouteEdit_SearchPathBetween(int /*mode*/, int routeKind, int groupKind, host::ObjectId first,
                          host::ObjectId second, const host::Point3d& startPoint, int /*spare1*/,
                          host::ObjectIdList& path, host::ObjectIdList& others, int /*spare2*/,
                          int /*lastFlag*/)
{
    using namespace tarvo::routeedit::route_search_walk;
    path.clear();
    others.clear();
    const host::ObjectId group = RuleComn_getGroupID(first, groupKind);
    if (group.IsNull())
        return -1;
    host::ObjectIdList members;
    if (RootComn_GetGroupMember(group, members) != 0)
        return -1;
    std::unordered_set<host::ObjectId> seen{first};
    std::vector<SearchFrame> stack{{first, TouchingAt(members, first, startPoint, routeKind), 0}};
    bool reached = first == second;
    while (!stack.empty() && !reached) {
        SearchFrame& frame = stack.back();
        if (frame.at == frame.next.size()) {
            others.push_back(frame.part);
            stack.pop_back();
            continue;
        }
        const host::ObjectId next = frame.next[frame.at++];
        if (!seen.insert(next).second)
            continue;
        if (next == second) {
            stack.push_back({next, {}, 0});
            reached = true;
            break;
        }
        stack.push_back({next, TouchingAnywhere(members, next, routeKind), 0});
    }
    if (!reached) {
        others.clear();
        return -1;
    }
    for (const SearchFrame& frame : stack)
        path.push_back(frame.part);
    return 0;
}
