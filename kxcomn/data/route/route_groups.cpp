// Creating, filling, copying and deleting route groups.
#include "kxcomn/data/route/route_groups.h"

#include "kxcomn/data/route/group_access.h"
#include "kxcomn/data/route/group_edits.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/base/result.h"
#include "host/db/dictionary.h"
#include "host/db/entity.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <algorithm>
#include <unordered_set>

namespace kxcomn::route {
namespace {

bool GroupHolds(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsEntityOf(const host::Database* db, host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity && db != nullptr && entity->GetDatabase() == db;
}

// Enters a new group under the name and appends the ids; nullopt when the drawing refuses it.
std::optional<host::ObjectId> EnterGroup(const std::wstring& name, const host::ObjectIdList& ids,
                                         bool selectable)
{
    auto dictionary = host::OpenForWrite<host::Dictionary>(GroupDictionaryId());
    if (!dictionary)
        return std::nullopt;
    auto added = dictionary->SetAt(name, std::make_unique<host::Group>(name, selectable));
    dictionary.Close();
    if (!added)
        return std::nullopt;
    auto group = host::OpenForWrite<host::Group>(*added);
    if (group)
        for (host::ObjectId id : ids)
            group->Append(id);  // an id that is no entity of the drawing stays out
    return *added;
}

// Removes the members one by one, the group opened for write once per member.
void RemoveAllMembers(host::ObjectId group)
{
    for (host::ObjectId member : GroupMembers(group).value_or(host::ObjectIdList{})) {
        auto opened = host::OpenForWrite<host::Group>(group);
        if (opened)
            opened->Remove(member);
    }
}

void DropEntry(const std::wstring& name, host::ObjectId group)
{
    auto dictionary = host::OpenForWrite<host::Dictionary>(GroupDictionaryId());
    if (!dictionary)
        return;
    if (!name.empty())
        dictionary->Remove(name);
    if (!group.IsNull())
        dictionary->Remove(group);
}

// Step one of adding: the part leaves its groups of kind 0, which are deleted when left empty.
// The target group is never deleted this way: a part that is its only member stays in it.
void LeaveKindZeroGroups(host::ObjectId part, host::ObjectId target)
{
    for (const PartGroup& group : GroupsOfPart(part, 0)) {
        if (group.kind != 0)
            continue;
        if (group.id == target && GroupMembers(target).value_or(host::ObjectIdList{}).size() == 1)
            continue;
        if (RemoveFromGroupCounted(group.id, part) == 0)
            DeleteGroup(group.id);
    }
}

}  // namespace

std::optional<host::ObjectId> CreateGroup(const std::wstring& name, const host::ObjectIdList& ids,
                                          bool selectable)
{
    // Only entities of the work drawing can be members; a set finds the repeats, which a search
    // of the list made quadratic in the size of the group.
    host::ObjectIdList unique;
    std::unordered_set<host::ObjectId> seen;
    seen.reserve(ids.size());
    for (host::ObjectId id : ids)
        if (!seen.contains(id) && IsEntityOf(WorkDatabase(), id)) {
            seen.insert(id);
            unique.push_back(id);
        }
    if (unique.empty())
        return std::nullopt;
    return EnterGroup(name, unique, selectable);
}

std::optional<host::ObjectId> CreateGroup(const std::wstring& name, host::ObjectId part,
                                          bool selectable)
{
    return EnterGroup(name, {part}, selectable);
}

GroupJoin AddToGroup(host::ObjectId group, host::ObjectId part)
{
    LeaveKindZeroGroups(part, group);
    // The group's own list, not its live members: a merge adds one part at a time to a group
    // that grows, and listing the live members each time made it quadratic.
    if (const auto read = host::OpenForRead<host::Group>(group); read && read->Has(part))
        return GroupJoin::AlreadyMember;
    auto opened = host::OpenForWrite<host::Group>(group);
    if (!opened)
        return GroupJoin::Refused;
    if (opened->Prepend(part) != host::Status::Ok)
        return GroupJoin::Refused;
    return GroupJoin::Added;
}

GroupJoin AddToGroup(std::wstring_view groupName, host::ObjectId part)
{
    const auto group = GroupByName(groupName);
    return group ? AddToGroup(*group, part) : GroupJoin::Refused;
}

bool RemoveFromGroup(host::ObjectId group, host::ObjectId part)
{
    auto opened = host::OpenForWrite<host::Group>(group);
    if (!opened)
        return false;
    opened->Remove(part);
    return true;
}

std::optional<int> RemoveFromGroupCounted(host::ObjectId group, host::ObjectId part)
{
    auto opened = host::OpenForWrite<host::Group>(group);
    if (!opened)
        return std::nullopt;
    opened->Remove(part);
    return static_cast<int>(opened->AllEntityIds().size());
}

bool CopyGroupMembers(host::ObjectId from, host::ObjectId to)
{
    const auto source = GroupMembers(from);
    const auto target = GroupMembers(to);
    if (!source || !target)
        return false;
    host::ObjectIdList missing;
    for (host::ObjectId id : *source)
        if (!GroupHolds(*target, id) && !GroupHolds(missing, id))
            missing.push_back(id);
    if (missing.empty())
        return true;
    auto opened = host::OpenForWrite<host::Group>(to);
    if (!opened)
        return false;
    for (host::ObjectId id : missing)
        opened->Append(id);
    return true;
}

bool CopyGroupMembers(std::wstring_view from, std::wstring_view to)
{
    const auto source = GroupByName(from);
    const auto target = GroupByName(to);
    return source && target && CopyGroupMembers(*source, *target);
}

bool DeleteGroup(host::ObjectId group)
{
    if (group.IsNull() || !IsGroup(group))
        return false;
    RemoveAllMembers(group);
    DropEntry(GroupName(group).value_or(L""), group);
    return true;
}

bool DeleteGroup(const std::wstring& groupName)
{
    const host::ObjectId found = GroupByName(groupName).value_or(host::ObjectId{});
    if (!found.IsNull()) {
        if (!IsGroup(found))
            return false;
        RemoveAllMembers(found);
    }
    DropEntry(groupName, found);
    return true;
}

std::vector<PartGroup> GroupsOfPart(host::ObjectId part, int wantedKind)
{
    std::vector<PartGroup> found;
    for (host::ObjectId group : PartGroups(part).value_or(host::ObjectIdList{})) {
        int kind = GroupKindAboveZero(group).value_or(0);
        if (wantedKind != 0) {
            if (kind != wantedKind && kind != 0)
                continue;
            kind = wantedKind;
        }
        found.push_back({group, GroupName(group).value_or(L""), kind});
    }
    return found;
}

}  // namespace kxcomn::route

using namespace kxcomn::route;

namespace {

// The export's form of a join: 0 unless refused; the name is set when the part was added.
int JoinResult(GroupJoin join, host::ObjectId group, std::wstring* groupName)
{
    if (join == GroupJoin::Refused)
        return -1;
    if (join == GroupJoin::Added && groupName != nullptr)
        *groupName = GroupName(group).value_or(L"");
    return 0;
}

}  // namespace

int RootComn_GetNewGroupName(std::wstring& name) noexcept
{
    return host::Guarded(0, [&] {
        name = kNewGroupName;
        return 0;
    });
}

int RootComn_CreateNewGroup(const std::wstring& name, const host::ObjectIdList& ids,
                            host::ObjectId& group, bool selectable) noexcept
{
    return host::Guarded(-1, [&] {
        const auto made = CreateGroup(name, ids, selectable);
        if (!made)
            return -1;
        group = *made;
        return 0;
    });
}

int RootComn_CreateNewGroup(const std::wstring& name, host::ObjectId part, host::ObjectId& group,
                            bool selectable) noexcept
{
    return host::Guarded(-1, [&] {
        const auto made = CreateGroup(name, part, selectable);
        if (!made)
            return -1;
        group = *made;
        return 0;
    });
}

int RootComn_AddGroupMember(host::ObjectId group, host::ObjectId part,
                            std::wstring& groupName) noexcept
{
    return host::Guarded(-1,
                         [&] { return JoinResult(AddToGroup(group, part), group, &groupName); });
}

int RootComn_AddGroupMember(const std::wstring& groupName, host::ObjectId part,
                            host::ObjectId) noexcept
{
    return host::Guarded(-1, [&] {
        return JoinResult(AddToGroup(std::wstring_view(groupName), part), {}, nullptr);
    });
}

int RootComn_DelGroupMember(host::ObjectId group, host::ObjectId part) noexcept
{
    return host::Guarded(-1, [&] { return RemoveFromGroup(group, part) ? 0 : -1; });
}

int RootComn_DelGroupMember(host::ObjectId group, host::ObjectId part, std::wstring& groupName,
                            int& remaining) noexcept
{
    return host::Guarded(-1, [&] {
        const auto left = RemoveFromGroupCounted(group, part);
        if (!left)
            return -1;
        remaining = *left;
        groupName = GroupName(group).value_or(L"");
        return 0;
    });
}

int RootComn_DelGroupMember(const std::wstring& groupName, host::ObjectId part,
                            host::ObjectId& group, int& remaining) noexcept
{
    return host::Guarded(-1, [&] {
        const auto found = GroupByName(groupName);
        if (!found)
            return -1;
        group = *found;
        const auto left = RemoveFromGroupCounted(group, part);
        if (!left)
            return -1;
        remaining = *left;
        return 0;
    });
}

int RootComn_GroupMemberCopy(host::ObjectId from, host::ObjectId to) noexcept
{
    return host::Guarded(-1, [&] { return CopyGroupMembers(from, to) ? 0 : -1; });
}

int RootComn_GroupMemberCopy(const std::wstring& from, const std::wstring& to) noexcept
{
    return host::Guarded(-1, [&] {
        return CopyGroupMembers(std::wstring_view(from), std::wstring_view(to)) ? 0 : -1;
    });
}

int RootComn_DelGroup(host::ObjectId group) noexcept
{
    return host::Guarded(-1, [&] { return DeleteGroup(group) ? 0 : -1; });
}

int RootComn_DelGroup(const std::wstring& groupName) noexcept
{
    return host::Guarded(-1, [&] { return DeleteGroup(groupName) ? 0 : -1; });
}

int RootComn_GetGroupMember(host::ObjectId group, host::ObjectIdList& ids) noexcept
{
    ids.clear();
    return host::Guarded(-1, [&] {
        auto members = GroupMembers(group);
        if (!members)
            return -1;
        ids = std::move(*members);
        return 0;
    });
}

int RootComn_GetGroupSize(host::ObjectId group, int& count) noexcept
{
    return host::Guarded(-1, [&] {
        const auto members = GroupMembers(group);
        if (!members)
            return -1;
        count = static_cast<int>(members->size());
        return 0;
    });
}

int RootComn_GetGroupSize(const std::wstring& groupName, int& count) noexcept
{
    return host::Guarded(-1, [&] {
        const auto group = GroupByName(groupName);
        if (!group)
            return -1;
        const auto members = GroupMembers(*group);
        if (!members)
            return -1;
        count = static_cast<int>(members->size());
        return 0;
    });
}

int RootComn_GetGroupNameFromGroupOid(host::ObjectId group, std::wstring& name) noexcept
{
    return host::Guarded(-1, [&] {
        auto found = GroupName(group);
        if (!found)
            return -1;
        name = std::move(*found);
        return 0;
    });
}

int RootComn_GetRootGroups5(host::ObjectId part, int& count, host::ObjectIdList& groups,
                            host::StringList& names, std::vector<int>& kinds, int wantedKind,
                            int) noexcept
{
    count = 0;
    return host::Guarded(0, [&] {
        for (PartGroup& group : GroupsOfPart(part, wantedKind)) {
            groups.push_back(group.id);
            names.push_back(std::move(group.name));
            kinds.push_back(group.kind);
            ++count;
        }
        return 0;
    });
}
