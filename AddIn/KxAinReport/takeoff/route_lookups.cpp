#include "AddIn/KxAinReport/takeoff/route_lookups.h"

#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"

#include "host/base/numbers.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <algorithm>
#include <optional>

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace route_lookups_local {

// The first host group among the entity's persistent reactors: its route group.
std::optional<host::ObjectId> FirstGroupOf(host::ObjectId entity)
{
    auto opened = host::OpenForRead<host::DbObject>(entity);
    if (!opened)
        return std::nullopt;
    const host::ObjectIdList reactors = opened->PersistentReactors();
    opened = {};
    for (const host::ObjectId reactor : reactors) {
        if (host::OpenForRead<host::Group>(reactor))
            return reactor;
    }
    return std::nullopt;
}

// The blocks touching the entity in its group (every class, every route kind); nullopt when it
// has no group or the group cannot be read.
std::optional<host::ObjectIdList> ConnectedBlocks(host::ObjectId entity)
{
    const auto group = FirstGroupOf(entity);
    if (!group)
        return std::nullopt;
    host::ObjectIdList connected;
    if (RootComn_GetConnectBlock3(*group, entity, connected, nullptr, 0, 0) != 0)
        return std::nullopt;
    return connected;
}

std::wstring BlockName(host::ObjectId id)
{
    wchar_t name[1024] = {};
    return KxComn_GetIDByBlockName(id, name) == 0 ? std::wstring(name) : std::wstring();
}

std::wstring AttributeOf(host::ObjectId id, const wchar_t* attributeId)
{
    return CAttributeData().GetValueAttID(id, attributeId);
}

bool GivesUsage(const std::wstring& name)
{
    if (name.starts_with(L"RT"))
        return true;
    return name.starts_with(L"RBS") && (name.size() < 4 || (name[3] != L'L' && name[3] != L'T'));
}

bool Contains(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool Listed(const host::StringList& list, const std::wstring& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::wstring UsageFrom(host::ObjectId entity, host::ObjectIdList& visited)
{
    visited.push_back(entity);
    const auto connected = ConnectedBlocks(entity);
    if (!connected)
        return {};
    // The entity itself (and every block walked before) is left out: a piece reached through its
    // neighbour must not answer for that neighbour with its own missing code.
    for (const host::ObjectId block : *connected) {
        if (!Contains(visited, block) && GivesUsage(BlockName(block)))
            return AttributeOf(block, L"SC01");
    }
    for (const host::ObjectId block : *connected) {
        if (Contains(visited, block))
            continue;
        std::wstring usage = UsageFrom(block, visited);
        if (!usage.empty())
            return usage;
    }
    return {};
}

// The class of one end block; nullopt when the block leaves its end's class as it was.
std::optional<int> EndClass(host::ObjectId block)
{
    const std::wstring name = BlockName(block);
    if (name.empty())
        return -1;
    const RouteEndLists& lists = TakeOffWork().routeEnds;
    const std::wstring socket = AttributeOf(block, L"SPNO");
    if (AttributeOf(block, L"PROG") == L"1" || Listed(lists.excludedSockets, socket))
        return std::nullopt;
    if (name.starts_with(L"RBRD"))
        return Listed(lists.waterTapBoxes, socket) ? 5 : 4;
    if (name.starts_with(L"RBT") || name.starts_with(L"RBC"))
        return host::WtoI(AttributeOf(block, L"SHDR")) == 1 ? 3 : 2;
    if (name.starts_with(L"RBL") || name.starts_with(L"RBSL") || name.starts_with(L"RBST"))
        return 1;
    return -1;
}

}  // namespace route_lookups_local

int RouteUsage(host::ObjectId entity, std::wstring& usage)
{
    host::ObjectIdList visited;
    std::wstring found = route_lookups_local::UsageFrom(entity, visited);
    if (found.empty())
        return -1;
    usage = std::move(found);
    return 0;
}

int RouteEndClasses(host::ObjectId route, int& first, int& second)
{
    first = -1;
    second = -1;
    const auto group = route_lookups_local::FirstGroupOf(route);
    if (!group)
        return -1;
    host::ObjectIdList connected;
    if (RootComn_GetConnectBlock3(*group, route, connected, nullptr, 0, 0) != 0)
        return 0;
    int* const ends[] = {&first, &second};
    for (std::size_t i = 0; i < 2 && i < connected.size(); ++i) {
        if (const auto endClass = route_lookups_local::EndClass(connected[i]))
            *ends[i] = *endClass;
    }
    return 0;
}

}  // namespace kxreport
