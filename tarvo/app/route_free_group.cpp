// The route-connection test of a part's groups.
#include "tarvo/app/route_free_group.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_groups.h"

int IsRouteFreeGroup(host::ObjectId object)
{
    host::ObjectIdList groups;
    (void)KxComn_GetGroupID(object, groups);
    for (host::ObjectId group : groups) {
        host::ObjectIdList members;
        if (RootComn_GetGroupMember(group, members) != 0)
            continue;
        for (host::ObjectId member : members) {
            host::ObjectIdList touching;
            int count = 0;
            // Any part class counts as a connection; a member without connection points has
            // nothing connected.
            if (RootComn_GetConnectBlock3(group, member, touching, &count, 0, 0) == 0 && count > 0)
                return 0;
        }
    }
    return 1;
}
