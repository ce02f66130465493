// The walk's dispatch at a symbol touched only by route pieces.
#include "tarvo/routeedit/rework/walk_symbol_dispatch.h"

#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/routeedit/rework/route_end_neighbours.h"
#include "tarvo/routeedit/rework/symbol_remake_dispatch.h"

namespace {

// Puts a test of the symbol code in front of the name-based dispatch. Elbow-like symbols on pipe
// and duct routes go straight to the elbow helper, and everything else passes on with its
// arguments unchanged.
constexpr int kWalkDispatchPipeRoute = 1;
constexpr int kWalkDispatchDuctRoute = 2;

}  // namespace

// Code 30 is not accepted here, unlike in IsElbowLikeSymbolCode, so such a part is still decided
// by its name.
bool RouteWalk_IsElbowLikeCode(int code)
{
    return code == 7 || code == 8 || code == 9 || code == 17 || code == 18;
}

int RouteWalk_DispatchAtSymbol(int firstSwitch, int secondSwitch, int routeKind,
                               host::ObjectId reference, host::ObjectId part,
                               host::ObjectIdList& connected, const host::Point3d& point,
                               host::ObjectId& found, host::ObjectIdList& ends,
                               host::Point3d& nextPoint, int lastValue)
{
    const bool routed = routeKind == kWalkDispatchPipeRoute || routeKind == kWalkDispatchDuctRoute;
    // The route kind is tested first, so the symbol code is read only for pipe and duct routes.
    if (!routed || !RouteWalk_IsElbowLikeCode(GetPartSymbolCode(part)))
        return DispatchSymbolRemake(firstSwitch, secondSwitch, routeKind, reference, part,
                                    connected, point, found, ends, nextPoint, lastValue);
    // This path bypasses DispatchSymbolRemake, which otherwise nulls found.
    found = host::ObjectId{};
    return RouteEnd_NextBeyondElbow(secondSwitch, static_cast<int>(connected.size()), reference,
                                    part, found, connected, ends, nextPoint,
                                    firstSwitch != 0 ? lastValue : 0);
}
