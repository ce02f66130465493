// Merging route groups when parts are joined into one route.
#include "kxcomn/data/route/group_access.h"
#include "kxcomn/data/route/group_edits.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/base/text.h"

#include <optional>

namespace kxcomn::route {
namespace {

constexpr int kNoNumber = 99999;

struct Candidate {
    std::wstring name;
    int number;
};

// The number a route-group name carries: five characters after "RTGR", or what follows "*A".
std::optional<int> RouteGroupNumber(const std::wstring& name)
{
    if (StartsCaseless(name, L"RTGR"))
        return host::WtoI(host::Mid(name, 4, 5));
    if (StartsCaseless(name, L"*A"))
        return host::WtoI(host::Mid(name, 2));
    return std::nullopt;
}

void MergeInto(const std::vector<Candidate>& candidates, const host::ObjectIdList& parts)
{
    const Candidate* target = nullptr;
    for (const Candidate& c : candidates)
        if (c.number < kNoNumber && (target == nullptr || c.number < target->number))
            target = &c;
    // Without a numbered target the groups and their members stay as they are.
    if (target == nullptr)
        return;
    const std::wstring targetName = target->name;
    for (const Candidate& c : candidates) {
        if (host::CompareCaseless(c.name, targetName) == 0)
            continue;
        CopyGroupMembers(std::wstring_view(c.name), targetName);
        DeleteGroup(c.name);
    }
    for (host::ObjectId part : parts)
        AddToGroup(std::wstring_view(targetName), part);
}

// A library part left in several groups of one kind keeps the first and takes the others' members.
void MergeLibraryPartGroups(host::ObjectId part)
{
    const RouteGroups found = RouteGroupsOf(part, 0);
    const host::ObjectIdList& groups = found.ids;
    const std::vector<int>& kinds = found.kinds;
    if (groups.size() < 2)
        return;
    for (int kind = 1; kind <= 4; ++kind) {
        std::optional<host::ObjectId> keeper;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (kinds[i] != kind)
                continue;
            if (!keeper) {
                keeper = groups[i];
                continue;
            }
            CopyGroupMembers(groups[i], *keeper);
            DeleteGroup(groups[i]);
        }
    }
}

}  // namespace

void MakeRouteGroup(const host::ObjectIdList& parts, const host::ObjectIdList& groups)
{
    std::vector<Candidate> candidates;
    for (host::ObjectId group : groups) {
        const std::wstring name = GroupName(group).value_or(L"");
        if (const auto number = RouteGroupNumber(name))
            candidates.push_back({name, *number});
    }
    if (!candidates.empty())
        MergeInto(candidates, parts);
    else if (parts.size() >= 2)
        CreateGroup(std::wstring(kNewGroupName), parts, false);
    for (host::ObjectId part : parts)
        if (PartKind(part) == 0)
            MergeLibraryPartGroups(part);
}

}  // namespace kxcomn::route

int RootComn_MakeGroup(const host::ObjectIdList& parts, const host::ObjectIdList& groups) noexcept
{
    return host::Guarded(0, [&] {
        kxcomn::route::MakeRouteGroup(parts, groups);
        return 0;
    });
}
