// Reading route groups of the work drawing: look-up by name, members, dictionary names.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <string>

namespace kxcomn::route {

// The group entered under the name in the group dictionary of the work drawing; nullopt for an
// empty name, a missing entry or no drawing.
std::optional<host::ObjectId> GroupByName(std::wstring_view name);
// The members in the group's order; nullopt when the id is not a readable group.
std::optional<host::ObjectIdList> GroupMembers(host::ObjectId group);
// Whether the group holds the entity among its members left (not erased), and whether it has any
// such member; false when the id is not a readable group. Neither copies the members.
bool GroupHoldsMember(host::ObjectId group, host::ObjectId entity);
bool GroupHasMembers(host::ObjectId group);
// The group's key in the group dictionary of the work drawing; nullopt when it has none.
std::optional<std::wstring> GroupName(host::ObjectId group);
// The groups among the entity's persistent reactors, in their order (erased entities are read
// too unless openErased is off); nullopt when the entity cannot be opened.
std::optional<host::ObjectIdList> PartGroups(host::ObjectId entity, bool openErased = true);
// Whether the id opens for read as a group.
bool IsGroup(host::ObjectId id);

}  // namespace kxcomn::route
