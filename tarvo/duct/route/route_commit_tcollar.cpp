// The T-collar hides of the duct route commit: a route started with a T-collar under a riser
// elbow hides its first four parts against each other once they are drawn.
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/drag/auto_hide_suspend.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/route_commit_state.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <string>
#include <vector>

namespace tarvo::duct {

namespace {

// Recognises the T-collar start by the kinds of the route's first four parts, hides these against
// each other and counts the hide in the shared routeCommit state. TCollarHidesKept reads that
// count later, so it has no effect until HideTCollar has succeeded once.
constexpr std::size_t kTCollarParts = 4;
constexpr int kRiserTeeKind = 52;    // "RBST"
constexpr int kRiserElbowKind = 51;  // "RBSL"

bool StartsWithTCollar(const host::ObjectIdList& route)
{
    if (route.size() < kTCollarParts)
        return false;
    const std::array<int, kTCollarParts> kinds{kStraightPiecePart, kRiserTeeKind, kRiserElbowKind,
                                               kStraightPiecePart};
    for (std::size_t i = 0; i < kTCollarParts; ++i)
        if (DuctCore_GetPartKindDetail(route[i]) != kinds[i])
            return false;
    return true;
}

// A missing or non-numeric level reads as 0, since wcstod then returns 0.
double LevelOf(host::ObjectId id)
{
    std::wstring level;
    DuctCore_GetAttrValue(id, L"S401", level);
    return std::wcstod(level.c_str(), nullptr);
}

}  // namespace

void HideTCollar(const host::ObjectIdList& route)
{
    if (!StartsWithTCollar(route))
        return;
    // Indices are sorted instead of ids, because the neighbours are looked up by route place.
    std::array<std::size_t, kTCollarParts> order{0, 1, 2, 3};
    // Levels 3000, 2500, 2500, 2800 give the order 1, 2, 3, 0: equal levels stay in route order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return LevelOf(route[a]) < LevelOf(route[b]);
    });
    for (const std::size_t i : order) {
        std::vector<host::ObjectId> neighbours;
        if (i > 0)
            neighbours.push_back(route[i - 1]);
        // A fifth route part is not taken as a neighbour of the fourth.
        if (i + 1 < kTCollarParts)
            neighbours.push_back(route[i + 1]);
        (void)KxceComn_AutoHideEntity(route[i], nullptr, false, nullptr, nullptr, kCommitRouteKind,
                                      &neighbours);
    }
    ++DuctEngine().routeCommit.tCollarHides;
}

// The route must hold exactly four parts; with five, hiding stays on.
TCollarHidesKept::TCollarHidesKept(const host::ObjectIdList& route)
    : m_suspended(DuctEngine().routeCommit.tCollarHides > 0 && route.size() == kTCollarParts)
{
    if (m_suspended)
        DuctCore_SuspendAutoHide(1);
}

// Goes by the stored decision, so a route that grew within the scope still gets hiding switched
// back on.
TCollarHidesKept::~TCollarHidesKept()
{
    if (m_suspended)
        DuctCore_SuspendAutoHide(0);
}

}  // namespace tarvo::duct
