// The host groups an entity belongs to, and new anonymous groups made for entities.
#pragma once

#include "host/db/ids.h"

namespace kxifc {

// A group that holds the object (the null id when none); with a list, every such group is
// appended to it, in the order the object's reactors name them.
host::ObjectId FindOwningGroup(host::ObjectId object, host::ObjectIdList* groups = nullptr);

// A new anonymous group of the working drawing (description "*", not selectable); the null id
// when it cannot be stored.
host::ObjectId NewAnonymousGroup();
// A new anonymous group holding the entity; the null id when none was made.
host::ObjectId NewGroupWithEntity(host::ObjectId entity);
// Appends to the group; false when the group cannot be opened or the append fails.
bool AppendToGroup(host::ObjectId group, host::ObjectId entity);
// The same for every id, in order; false when any append failed.
bool AppendIdsToGroup(host::ObjectId group, const host::ObjectIdList& ids);

}  // namespace kxifc
