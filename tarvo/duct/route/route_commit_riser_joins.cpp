// Riser symbols at the end of the duct route commit (route_commit_riser_joins.h).
#include "tarvo/duct/route/route_commit_riser_joins.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/route/route_commit_steps.h"

#include "hostutil/xdata_core.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

constexpr int kRiserJoinElbowKind = 51;  // "RBSL"
constexpr int kRiserJoinTeeKind = 52;    // "RBST"

constexpr std::array<std::wstring_view, 3> kRiserTee3DRecords{L"KX_ROTATE3D", L"KX_CONNECT3D",
                                                              L"KX_ZDIR3D"};

bool HasRiserTee3D(host::ObjectId id)
{
    return std::any_of(kRiserTee3DRecords.begin(), kRiserTee3DRecords.end(),
                       [&](std::wstring_view app) { return hostutil::HasXData(id, app); });
}

}  // namespace

int DuctCore_ClearRiserTee3D(const host::ObjectIdList& route)
{
    int cleared = 0;
    for (const host::ObjectId id : route) {
        if (DuctCore_GetPartKindDetail(id) != kRiserJoinTeeKind || !HasRiserTee3D(id))
            continue;
        for (const std::wstring_view app : kRiserTee3DRecords)
            (void)hostutil::WriteXDataStrings(id, app, {});
        ++cleared;
    }
    return cleared;
}

int DuctCore_HideRiserJoins(int flag, int count, const host::ObjectIdList& route)
{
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
        if (i + 1 < end)
            neighbours.push_back(route[i + 1]);
        if (neighbours.empty())
            continue;
        const std::vector<host::ObjectId> symbol{route[i]};
        for (const host::ObjectId neighbour : neighbours)
            (void)KxceComn_AutoHideEntity(neighbour, nullptr, false, nullptr, nullptr,
                                          tarvo::duct::kCommitRouteKind, &symbol);
        (void)KxceComn_AutoHideEntity(route[i], nullptr, false, nullptr, nullptr,
                                      tarvo::duct::kCommitRouteKind, &neighbours);
        ++handled;
    }
    return handled;
}
