// Reading route kinds of parts and groups.
#include "kxcomn/data/route/link_kinds.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/group_access.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/base/result.h"
#include "host/db/group.h"
#include "host/db/open.h"

namespace kxcomn::route {
namespace {

enum class StopAt { NonZero, AboveZero };

// Walks the members left (not erased) in order; an unreadable group gives nullopt. The walk
// mostly stops at the first member, so it reads the stored list instead of copying it.
std::optional<int> DerivedKind(host::ObjectId group, StopAt stop)
{
    auto opened = host::OpenForRead<host::Group>(group);
    if (!opened)
        return std::nullopt;
    int kind = 0;
    for (host::ObjectId member : opened->StoredEntityIds()) {
        if (member.IsErased())
            continue;
        kind = PartKind(member);
        if (stop == StopAt::NonZero ? kind != 0 : kind > 0)
            break;
    }
    return kind;
}

}  // namespace

int KindOfLinkText(std::wstring_view record)
{
    const auto bar = record.find(L'|');
    const std::wstring_view field =
        bar == std::wstring_view::npos ? std::wstring_view{} : record.substr(0, bar);
    if (field.size() == 1 && field[0] >= L'0' && field[0] <= L'6')
        return field[0] - L'0';
    return -1;
}

int PartKind(host::ObjectId part)
{
    std::wstring record;
    if (!FirstRecordString(part, kLinkApp, record))
        return -1;
    return KindOfLinkText(record);
}

int GroupKind(host::ObjectId group)
{
    return DerivedKind(group, StopAt::NonZero).value_or(0);
}

std::optional<int> GroupKindAboveZero(host::ObjectId group)
{
    return DerivedKind(group, StopAt::AboveZero);
}

}  // namespace kxcomn::route

int RootComn_GetBlockRootKind(host::ObjectId part, int& kind) noexcept
{
    kind = -1;
    return host::Guarded(0, [&] {
        kind = kxcomn::route::PartKind(part);
        return 0;
    });
}

int RootComn_GetRootKind(host::ObjectId group, int& kind) noexcept
{
    return host::Guarded(-1, [&] {
        kind = kxcomn::route::GroupKind(group);
        return kind >= 1 && kind <= 4 ? 0 : -1;
    });
}

int RootComn_GetRootKind(const std::wstring& groupName, int& kind) noexcept
{
    return host::Guarded(-1, [&] {
        const auto group = kxcomn::route::GroupByName(groupName);
        if (!group)
            return -1;
        kind = kxcomn::route::GroupKind(*group);
        return kind >= 1 && kind <= 4 ? 0 : -1;
    });
}

int RootComn_GetRootKind2(host::ObjectId group, int& kind) noexcept
{
    return host::Guarded(-1, [&] {
        const auto derived = kxcomn::route::GroupKindAboveZero(group);
        kind = derived.value_or(0);
        return derived && kind >= 0 && kind <= 4 ? 0 : -1;
    });
}
