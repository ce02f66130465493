#include "AddIn/KXIfc/routines/entity_groups.h"

#include "host/db/group.h"

namespace kxifc {

host::ObjectId FindOwningGroup(host::ObjectId object, host::ObjectIdList* groups)
{
    // The host keeps a group among its members' persistent reactors; GroupsOf reads them in
    // the order the entity joined, leaving out erased groups.
    const host::ObjectIdList found = host::GroupsOf(object);
    if (found.empty())
        return {};
    if (groups != nullptr)
        groups->insert(groups->end(), found.begin(), found.end());
    return found.front();
}

}  // namespace kxifc
