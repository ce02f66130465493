// The merge of route groups.
#include "tarvo/common/routines/route_group_merge.h"

#include "kxcomn/data/route/route_groups.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

void AddOnce(host::ObjectIdList& ids, host::ObjectId id)
{
    if (!id.IsNull() && std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

// The groups that hold the entity, whatever their kind, in its reactor order.
host::ObjectIdList GroupsHolding(host::ObjectId entity)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups5(entity, count, groups, names, kinds, 0, 0);
    return groups;
}

}  // namespace

void MergeRouteGroups(host::ObjectId targetGroup, host::ObjectId entity)
{
    if (targetGroup.IsNull() || entity.IsNull())
        return;
    host::ObjectIdList moving;
    for (const host::ObjectId group : GroupsHolding(entity)) {
        // The target's own members stay where they are: emptying it and adding them back one
        // by one would be quadratic in the route's size.
        if (group == targetGroup)
            continue;
        host::ObjectIdList members;
        if (RootComn_GetGroupMember(group, members) != 0)
            continue;
        // The plain removal: counting what is left after each member would make emptying a
        // large group quadratic.
        for (const host::ObjectId member : members) {
            (void)RootComn_DelGroupMember(group, member);
            AddOnce(moving, member);
        }
    }
    AddOnce(moving, entity);
    for (const host::ObjectId id : moving) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(targetGroup, id, groupName);
    }
}
