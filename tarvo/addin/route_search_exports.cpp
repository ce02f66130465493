// The add-in interface's route searches.
#include "tarvo/addin/route_search_exports.h"

#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/route_edit_routines.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/route_search_switches.h"

#include "host/base/result.h"

#include <algorithm>
#include <vector>

namespace {

// The connection-search switch, on for the time of one export call and off after it, however
// the call ends: the route network search reads it and nothing else may find it left on.
class ConnectionSearchScope {
public:
    // The switch is a shared variable, not a counter. Scopes must not be nested, since the end of
    // an inner one would switch it off for the rest of the outer one.
    ConnectionSearchScope() { ConnectionSearchFlag = 1; }
    // Running in the destructor, the reset also happens while an exception unwinds towards the
    // guard of the export.
    ~ConnectionSearchScope() { ConnectionSearchFlag = 0; }
    // A copy would clear the switch at its own end, while the first scope is still searching.
    ConnectionSearchScope(const ConnectionSearchScope&) = delete;
    ConnectionSearchScope& operator=(const ConnectionSearchScope&) = delete;
};

bool ListsId(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The two lists of one search travel together, so that a second search can replace both at once
// and never mix with the first.
struct SearchLists {
    host::ObjectIdList members;
    host::ObjectIdList further;
};

// The last argument tells the search whether there is a target: 1 with an end part, 0 when end is
// null.
int SearchTowardsEnd(int mode, int secondMode, int routeKind, host::ObjectId start,
                     host::ObjectId end, const host::Point3d& point, int flag, SearchLists& lists)
{
    return tarvo::routeedit::SearchRouteNetwork(mode, secondMode, routeKind, start, end, point,
                                                flag, lists.members, lists.further, 0,
                                                end.IsNull() ? 0 : 1);
}

// The search from the point, and from the start part's far end when only that reaches end.
int SearchConnection(int mode, int secondMode, int routeKind, host::ObjectId start,
                     host::ObjectId end, const host::Point3d& point, int flag, SearchLists& lists)
{
    // Declared before the first search and alive until the function returns, so both searches run
    // with the switch on.
    const ConnectionSearchScope searching;
    const int result =
        SearchTowardsEnd(mode, secondMode, routeKind, start, end, point, flag, lists);
    // The duct route search (duct kind, flag 1) answers as it is.
    if ((routeKind == kxcomn::route::kDuctRouteKind && flag == 1) || end.IsNull() ||
        ListsId(lists.members, end))
        return result;
    // Reached only when an end part was given and the first search did not list it. A start part
    // with fewer than two connection points has no other side to try, which gives -1. With the
    // pick on ends[0] and ends[1] 500 away, 0 > 500 is false and the second search starts from
    // ends[1]; equal distances also choose ends[1].
    const std::vector<host::Point3d> ends = tarvo::ConnectPointsOf(start);
    if (ends.size() < 2)
        return -1;
    // The point farther from the pick: the first when it is strictly farther, else the second.
    const host::Point3d& farEnd =
        ends[0].DistanceTo(point) > ends[1].DistanceTo(point) ? ends[0] : ends[1];
    // The second search gets lists of its own, because the first result must survive if this one
    // misses the end part too.
    SearchLists again;
    const int second =
        SearchTowardsEnd(mode, secondMode, routeKind, start, end, farEnd, flag, again);
    // Success is judged by whether end is among the members, not by the search's return value. On
    // this -1 the lists still hold what the first search found.
    if (!ListsId(again.members, end))
        return -1;
    lists = std::move(again);
    return second;
}

// Moves the lists out, so they must not be read afterwards. A null pointer means the caller does
// not want that list, and it is dropped.
void HandSearchListsBack(SearchLists& lists, host::ObjectIdList* members,
                         host::ObjectIdList* further)
{
    if (members != nullptr)
        *members = std::move(lists.members);
    if (further != nullptr)
        *further = std::move(lists.further);
}

}  // namespace

// Unlike KXAddinRootConnection, this leaves the connection-search switch alone, passes 0 as the
// last argument even when end is given, and never tries again from the other side of the start
// part.
int KXAddinRootSearch(int mode, int secondMode, int routeKind, host::ObjectId start,
                      host::ObjectId end, host::Point3d point, int flag,
                      host::ObjectIdList* members, host::ObjectIdList* further) noexcept
{
    if (start.IsNull())
        return -1;
    return host::Guarded(-1, [&] {
        SearchLists lists;
        const int result =
            tarvo::routeedit::SearchRouteNetwork(mode, secondMode, routeKind, start, end, point,
                                                 flag, lists.members, lists.further, 0, 0);
        HandSearchListsBack(lists, members, further);
        return result;
    });
}

int KXAddinRootConnection(int mode, int secondMode, int routeKind, host::ObjectId start,
                          host::ObjectId end, const host::Point3d* point, int flag,
                          host::ObjectIdList* members, host::ObjectIdList* further) noexcept
{
    // All pointers are required here, but end may be null: the search then runs once, without a
    // target, and its result is returned as it is.
    if (start.IsNull() || point == nullptr || members == nullptr || further == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        SearchLists lists;
        const int result =
            SearchConnection(mode, secondMode, routeKind, start, end, *point, flag, lists);
        // The lists are handed back whatever the result, so a caller that gets -1 may still find
        // the first search's parts in them. After an exception this line is not reached and the
        // outputs keep their old contents.
        HandSearchListsBack(lists, members, further);
        return result;
    });
}

int KXAddinRE2GetConnectBlock7(host::ObjectIdList candidates, const host::ObjectId* part,
                               host::Point3d point, host::ObjectIdList* out, int* count,
                               int partClass, int routeKind) noexcept
{
    if (part == nullptr || out == nullptr || count == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        // List and number are collected locally and handed over together after the search returns,
        // so out and count cannot end up describing different searches when it throws.
        host::ObjectIdList found;
        int number = 0;
        const int result = RouteEdit_GetConnectBlocks(candidates, *part, point, found, number,
                                                      partClass, routeKind);
        *out = std::move(found);
        *count = number;
        return result;
    });
}
