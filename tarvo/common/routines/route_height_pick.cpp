// The registry of the route-edit engine's height pick.
#include "tarvo/common/routines/route_height_pick.h"

namespace tarvo::routeedit {
namespace {

RouteHeightPickFunction& Registered()
{
    static RouteHeightPickFunction pick = nullptr;
    return pick;
}

}  // namespace

void RegisterRouteHeightPick(RouteHeightPickFunction pick) { Registered() = pick; }

void ResetRouteHeightPick() { Registered() = nullptr; }

bool CallRouteHeightPick(double& height, host::ObjectId* object)
{
    const auto pick = Registered();
    return pick != nullptr && pick(height, object);
}

}  // namespace tarvo::routeedit
