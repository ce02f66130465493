// The merge of route groups.
#include "tarvo/rack/route_group_merge.h"

#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"

#include <string>

namespace {

// Empties one route group into another through the route group calls, then deletes it.
constexpr int kMergedGroupKind = 2;

}  // namespace

void MergeRouteGroups(host::ObjectId group, host::ObjectId entity)
{
    if (group.IsNull())
        return;
    const host::ObjectId target = RuleComn_getGroupID(entity, kMergedGroupKind);
    // With both the same, the loop would take each member out of the group it had just been put
    // in, and the group would then be deleted.
    if (target.IsNull() || target == group)
        return;
    host::ObjectIdList members;
    if (RootComn_GetGroupMember(group, members) != 0)
        return;
    for (host::ObjectId member : members) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(target, member, groupName);
        (void)RootComn_DelGroupMember(group, member);
    }
    (void)RootComn_DelGroup(group);
}
