// Equipment of a route part through its groups.
#include "tarvo/duct/connect/linked_block_of_wiring.h"

#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/common/routines/shared_routines.h"

// Finds the equipment of a route part by asking its groups in turn for connected blocks, and uses
// that search to tell whether a later object in a list leads to the same equipment.
bool FindLinkedBlockOfWiring(host::ObjectId part, host::ObjectId& block)
{
    host::ObjectIdList groups;
    if (!KxceComn_GetObjectGroups(part, groups, true))
        return false;
    for (const host::ObjectId group : groups) {
        host::ObjectIdList connected;
        RootComn_GetConnectBlock3(group, part, connected, nullptr, 5, 0);
        for (const host::ObjectId candidate : connected) {
            // Rules out this candidate only; the remaining ones and the other groups are still
            // tried.
            if (KxceComn_GetETAT(candidate) != 0)
                continue;
            block = candidate;
            return true;
        }
    }
    return false;
}

bool EvenConn_IsHandledLater(const host::ObjectIdList& objects, std::size_t from,
                             host::ObjectId equipment)
{
    // A start at or past the end runs no pass and gives false.
    for (std::size_t i = from; i < objects.size(); ++i) {
        host::ObjectId block;
        if (FindLinkedBlockOfWiring(objects[i], block) && block == equipment)
            return true;
    }
    return false;
}
