/*
 * Puts the selected objects into one new group after deleting the groups they belonged to.
 */
#include "AddIn/KXAECMember/solids/grouping.h"

#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

#include <string>
#include <vector>

namespace aecmember {

host::ObjectId GroupObjects(const host::ObjectIdList& objects)
{
    // Whole groups are deleted, so objects outside the selection lose that grouping as well. This
    // precedes the creation, since afterwards the new group would be among those found.
    for (const host::ObjectId object : objects) {
        int count = 0;
        host::ObjectIdList groups;
        host::StringList names;
        std::vector<int> kinds;
        (void)RootComn_GetRootGroups(object, count, groups, names, kinds, 0, 0);
        for (const host::ObjectId group : groups)
            (void)RootComn_DelGroup(group);
    }
    std::wstring name;
    (void)RootComn_GetNewGroupName(name);
    host::ObjectId group;
    // A reported success with a null id counts as failure too, and the caller gets a null id.
    if (RootComn_CreateNewGroup(name, objects, group, false) != 0 || group.IsNull())
        return {};
    // A selectable group is picked as a whole through any one of its objects.
    if (auto opened = host::OpenForWrite<host::Group>(group))
        (void)opened->SetSelectable(true);
    return group;
}

void AecMember_GroupObjects()
{
    auto selected = host::SelectionSet::Select(L"");
    if (!selected)
        return;
    (void)GroupObjects(selected->Ids());
}

}  // namespace aecmember
