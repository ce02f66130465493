// Route groups: host groups in the group dictionary of the work drawing that hold the parts of
// one route. New ones are anonymous ("*" gives "*A<n>"); older drawings name them "RTGR" and
// digits. Results are 0 for success and -1 for failure unless said otherwise.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

// Sets the name to "*", whatever it held; 0.
extern "C" KXCOMN_API int RootComn_GetNewGroupName(std::wstring& name) noexcept;

// A group of the ids in order, each once, entered under the name (also its description); -1
// and nothing made when the list holds no id.
KXCOMN_API int RootComn_CreateNewGroup(const std::wstring& name, const host::ObjectIdList& ids,
                                       host::ObjectId& group, bool selectable) noexcept;
// A group of the one part; 0 (-1 only when the drawing refuses the group).
KXCOMN_API int RootComn_CreateNewGroup(const std::wstring& name, host::ObjectId part,
                                       host::ObjectId& group, bool selectable) noexcept;

// The part first leaves its groups of kind 0 (deleting any it leaves empty, never the target),
// then goes to the front of the group unless it is a member already (0, nothing changed). The
// name is set when the part is added. -1 when the group cannot be written or refuses the part.
KXCOMN_API int RootComn_AddGroupMember(host::ObjectId group, host::ObjectId part,
                                       std::wstring& groupName) noexcept;
// The same for a group named in the dictionary; -1 with nothing changed when the name is empty
// or not there. The third argument is not used.
KXCOMN_API int RootComn_AddGroupMember(const std::wstring& groupName, host::ObjectId part,
                                       host::ObjectId unused) noexcept;

// Removes the part from the group; -1 when the group cannot be opened for write.
KXCOMN_API int RootComn_DelGroupMember(host::ObjectId group, host::ObjectId part) noexcept;
// The same, with the group's name and the number of members left.
KXCOMN_API int RootComn_DelGroupMember(host::ObjectId group, host::ObjectId part,
                                       std::wstring& groupName, int& remaining) noexcept;
// The group looked up by name into group (-1 when the name is empty or not there), then as above.
KXCOMN_API int RootComn_DelGroupMember(const std::wstring& groupName, host::ObjectId part,
                                       host::ObjectId& group, int& remaining) noexcept;

// Appends to the second group every member of the first it does not hold, in the first's order.
KXCOMN_API int RootComn_GroupMemberCopy(host::ObjectId from, host::ObjectId to) noexcept;
KXCOMN_API int RootComn_GroupMemberCopy(const std::wstring& from, const std::wstring& to) noexcept;

// Empties the group and drops its dictionary entry; -1 when the id is null or no group.
KXCOMN_API int RootComn_DelGroup(host::ObjectId group) noexcept;
// By name: empties the group found (-1 when what is found is no group), then drops the entry
// under the name and the found id; 0 also when the name is not there.
KXCOMN_API int RootComn_DelGroup(const std::wstring& groupName) noexcept;

// Empties ids, then fills them with the members in order; -1 when the id is no group.
extern "C" KXCOMN_API int RootComn_GetGroupMember(host::ObjectId group,
                                                  host::ObjectIdList& ids) noexcept;
KXCOMN_API int RootComn_GetGroupSize(host::ObjectId group, int& count) noexcept;
KXCOMN_API int RootComn_GetGroupSize(const std::wstring& groupName, int& count) noexcept;
// The group's key in the group dictionary; -1 when it has none.
extern "C" KXCOMN_API int RootComn_GetGroupNameFromGroupOid(host::ObjectId group,
                                                            std::wstring& name) noexcept;

// Appends the groups that hold the part, in the part's order, with names and kinds
// (RootComn_GetRootKind2). With a wanted kind other than 0, groups of another kind than it and 0
// are skipped and those of kind 0 listed with the wanted kind. count is the number listed; 0.
extern "C" KXCOMN_API int RootComn_GetRootGroups5(host::ObjectId part, int& count,
                                                  host::ObjectIdList& groups,
                                                  host::StringList& names, std::vector<int>& kinds,
                                                  int wantedKind, int unused) noexcept;
