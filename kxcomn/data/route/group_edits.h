// Making, filling, emptying and deleting route groups of the work drawing, as C++ for the
// library's own code; the RootComn_ group exports of route_groups.h are firewalls over these.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kxcomn::route {

// The name a new group is entered under: the drawing numbers "*" as "*A<n>".
inline constexpr std::wstring_view kNewGroupName = L"*";

// A group of the ids (entities of the work drawing, each once, in order) entered under the name
// (also its description); none when no id qualifies or the drawing refuses the group.
std::optional<host::ObjectId> CreateGroup(const std::wstring& name, const host::ObjectIdList& ids,
                                          bool selectable);
// A group of the one part; none only when the drawing refuses the group.
std::optional<host::ObjectId> CreateGroup(const std::wstring& name, host::ObjectId part,
                                          bool selectable);

// How adding a part to a group ended.
enum class GroupJoin { Refused, AlreadyMember, Added };
// The part first leaves its groups of kind 0 (deleting any it leaves empty, never the target),
// then goes to the front of the group unless it is a member already. Refused when the group
// cannot be written or refuses the part.
GroupJoin AddToGroup(host::ObjectId group, host::ObjectId part);
// The same for a group named in the dictionary; Refused, with nothing changed, when the name is
// empty or not there.
GroupJoin AddToGroup(std::wstring_view groupName, host::ObjectId part);

// Removes the part from the group; false when the group cannot be opened for write.
bool RemoveFromGroup(host::ObjectId group, host::ObjectId part);
// The same, giving the number of members left.
std::optional<int> RemoveFromGroupCounted(host::ObjectId group, host::ObjectId part);

// Appends to the second group every member of the first it does not hold, in the first's order;
// false when either is no group (or is not named in the dictionary).
bool CopyGroupMembers(host::ObjectId from, host::ObjectId to);
bool CopyGroupMembers(std::wstring_view from, std::wstring_view to);

// Empties the group and drops its dictionary entry; false when the id is null or no group.
bool DeleteGroup(host::ObjectId group);
// By name: empties the group found (false when what is found is no group), then drops the entry
// under the name and the found id; true also when the name is not there.
bool DeleteGroup(const std::wstring& groupName);

// Puts the parts into one route group: of the given groups named "RTGR…" or "*A…", the one with
// the lowest number takes the others' members and they are deleted; with none, two or more parts
// get a new group. Library parts left in two groups of one kind have those merged.
void MakeRouteGroup(const host::ObjectIdList& parts, const host::ObjectIdList& groups);

// A group holding a part, with its dictionary name and kind.
struct PartGroup {
    host::ObjectId id;
    std::wstring name;
    int kind = 0;
};
// The groups that hold the part, in the part's order, with their kinds (RootComn_GetRootKind2).
// With a wanted kind other than 0, groups of another kind than it and 0 are left out and those of
// kind 0 listed with the wanted kind.
std::vector<PartGroup> GroupsOfPart(host::ObjectId part, int wantedKind);

}  // namespace kxcomn::route
