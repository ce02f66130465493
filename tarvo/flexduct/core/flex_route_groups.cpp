// Joining two flexible-duct route groups.
#include "tarvo/flexduct/core/flex_route_groups.h"

#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"

#include <algorithm>

namespace {

constexpr int kFlexRouteKind = 2;

// The route group the object is a member of; null for an object in none. The route look-up that
// groups an ungrouped part first is not asked: a merge must not make a group.
host::ObjectId MemberRouteGroup(host::ObjectId id)
{
    const host::ObjectId group = RootComn_GetRootGroups2(id, kFlexRouteKind);
    host::ObjectIdList members;
    if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0)
        return {};
    return std::find(members.begin(), members.end(), id) != members.end() ? group
                                                                          : host::ObjectId();
}

}  // namespace

void KDuctCore_MergeRouteGroups(host::ObjectId first, host::ObjectId second)
{
    const host::ObjectId kept = MemberRouteGroup(first);
    const host::ObjectId merged = MemberRouteGroup(second);
    if (kept.IsNull() || merged.IsNull() || kept == merged)
        return;
    host::ObjectIdList members;
    if (RootComn_GetGroupMember(merged, members) != 0)
        return;
    (void)RootComn_GroupMemberCopy(merged, kept);
    for (const host::ObjectId member : members)
        (void)RootComn_DelGroupMember(merged, member);
    (void)RootComn_DelGroup(merged);
}
