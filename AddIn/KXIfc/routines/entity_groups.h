// The host groups an entity belongs to, and new anonymous groups made for entities.
#pragma once

#include "host/db/ids.h"

namespace kxifc {

// A group that holds the object (the null id when none); with a list, every such group is
// appended to it, in the order the object's reactors name them.
host::ObjectId FindOwningGroup(host::ObjectId object, host::ObjectIdList* groups = nullptr);

}  // namespace kxifc
