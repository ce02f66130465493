// Riser symbols at the end of the duct route commit (route_commit_riser_joins.h).
#include "tarvo/duct/route/route_commit_riser_joins.h"

#include "hostutil/xdata_core.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/route/route_commit_steps.h"

#include "host/db/change_stamps.h"
#include "host/db/database.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// Clears the 3D records of riser tees and hides riser symbols against the parts beside them in the
// route list. Both clearing functions go through ClearRiserTee3DOf; the incremental one narrows
// the parts by a list and a change count that the caller keeps between calls. Hiding works on list
// order alone and reads no geometry.
constexpr int kRiserJoinElbowKind = 51;  // "RBSL"
constexpr int kRiserJoinTeeKind = 52;    // "RBST"

constexpr std::array<std::wstring_view, 3> kRiserTee3DRecords{L"KX_ROTATE3D", L"KX_CONNECT3D",
                                                              L"KX_ZDIR3D"};

bool HasRiserTee3D(host::ObjectId id)
{
    return std::any_of(kRiserTee3DRecords.begin(), kRiserTee3DRecords.end(),
                       [&](std::wstring_view app) { return hostutil::HasXData(id, app); });
}

// True means the part was a tee with at least one record; the results of the writes are not looked
// at.
bool ClearRiserTee3DOf(host::ObjectId id)
{
    if (DuctCore_GetPartKindDetail(id) != kRiserJoinTeeKind || !HasRiserTee3D(id))
        return false;
    // One record present is enough to have all three written empty.
    for (const std::wstring_view app : kRiserTee3DRecords)
        (void)hostutil::WriteXDataStrings(id, app, {});
    return true;
}

}  // namespace

int DuctCore_ClearRiserTee3D(const host::ObjectIdList& route)
{
    return static_cast<int>(std::count_if(route.begin(), route.end(), ClearRiserTee3DOf));
}

int DuctCore_ClearRiserTee3DSince(const host::ObjectIdList& route, host::ObjectIdList& cleared,
                                  std::uint64_t& clearedAt)
{
    // The parts the list held at the last clear: those ahead of the first place it differs.
    const auto sameUpTo =
        std::mismatch(route.begin(), route.end(), cleared.begin(), cleared.end()).first;
    int count = 0;
    for (auto part = route.begin(); part != route.end(); ++part) {
        // With cleared A, B, C and route A, X, C the lists differ at index 1: A is skipped unless
        // it changed since clearedAt, while X and C are looked at again.
        if (part < sameUpTo && host::ChangeCountOf(*part) <= clearedAt)
            continue;
        if (ClearRiserTee3DOf(*part))
            ++count;
    }
    // Replaced only after the loop, because sameUpTo was found by comparing with the old list.
    cleared = route;
    const host::Database* db = route.empty() ? nullptr : route.front().GetDatabase();
    // Read after the writes above, so that these do not make the parts look changed at the next
    // call. An empty route gives 0.
    clearedAt = db != nullptr ? db->ChangeCount() : 0;
    return count;
}

int DuctCore_HideRiserJoins(int flag, int count, const host::ObjectIdList& route)
{
    // A negative count must stop here: the cast to size_t below would turn it into a huge number.
    if (flag == 0 || count <= 0)
        return 0;
    const std::size_t end = std::min(route.size(), static_cast<std::size_t>(count));
    int handled = 0;
    for (std::size_t i = 0; i < end; ++i) {
        const int kind = DuctCore_GetPartKindDetail(route[i]);
        if (kind != kRiserJoinElbowKind && kind != kRiserJoinTeeKind)
            continue;
        std::vector<host::ObjectId> neighbours;
        if (i > 0)
            neighbours.push_back(route[i - 1]);
        // Bounded by end, not by the list's size: with count 3 of 5 parts, the part at index 2 has
        // only index 1 as neighbour.
        if (i + 1 < end)
            neighbours.push_back(route[i + 1]);
        if (neighbours.empty())
            continue;
        const std::vector<host::ObjectId> symbol{route[i]};
        // Two passes are needed, one for each direction: first each neighbour against the symbol,
        // then the symbol against its neighbours.
        for (const host::ObjectId neighbour : neighbours)
            (void)KxceComn_AutoHideEntity(neighbour, nullptr, false, nullptr, nullptr,
                                          tarvo::duct::kCommitRouteKind, &symbol);
        (void)KxceComn_AutoHideEntity(route[i], nullptr, false, nullptr, nullptr,
                                      tarvo::duct::kCommitRouteKind, &neighbours);
        ++handled;
    }
    return handled;
}
