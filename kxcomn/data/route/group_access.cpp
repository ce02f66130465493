#include "kxcomn/data/route/group_access.h"

#include "kxcomn/data/route/route_part_support.h"

#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <algorithm>

namespace kxcomn::route {

std::optional<host::ObjectId> GroupByName(std::wstring_view name)
{
    if (name.empty())
        return std::nullopt;
    auto dictionary = host::OpenForRead<host::Dictionary>(GroupDictionaryId());
    if (!dictionary)
        return std::nullopt;
    auto found = dictionary->GetAt(name);
    if (!found)
        return std::nullopt;
    return *found;
}

std::optional<host::ObjectIdList> GroupMembers(host::ObjectId group)
{
    auto opened = host::OpenForRead<host::Group>(group);
    if (!opened)
        return std::nullopt;
    return opened->AllEntityIds();
}

bool GroupHoldsMember(host::ObjectId group, host::ObjectId entity)
{
    auto opened = host::OpenForRead<host::Group>(group);
    return opened && !entity.IsErased() && opened->Has(entity);
}

bool GroupHasMembers(host::ObjectId group)
{
    auto opened = host::OpenForRead<host::Group>(group);
    if (!opened)
        return false;
    const host::ObjectIdList& members = opened->StoredEntityIds();
    return std::any_of(members.begin(), members.end(),
                       [](host::ObjectId member) { return !member.IsErased(); });
}

std::optional<std::wstring> GroupName(host::ObjectId group)
{
    auto dictionary = host::OpenForRead<host::Dictionary>(GroupDictionaryId());
    if (!dictionary)
        return std::nullopt;
    return dictionary->NameOf(group);
}

std::optional<host::ObjectIdList> PartGroups(host::ObjectId entity, bool openErased)
{
    host::ObjectIdList reactors;
    {
        auto opened = host::OpenForRead<host::DbObject>(entity, openErased);
        if (!opened)
            return std::nullopt;
        reactors = opened->PersistentReactors();
    }
    host::ObjectIdList groups;
    for (host::ObjectId reactor : reactors)
        if (IsGroup(reactor))
            groups.push_back(reactor);
    return groups;
}

bool IsGroup(host::ObjectId id)
{
    return static_cast<bool>(host::OpenForRead<host::Group>(id));
}

}  // namespace kxcomn::route
