// The registry of the route-edit engine's height pick.
#include "tarvo/routeedit/route_height_pick.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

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

}  // namespace tarvo::routeedit

bool PickRouteHeight(double& height, host::ObjectId* object)
{
    const auto pick = tarvo::routeedit::Registered();
    return pick != nullptr && pick(height, object);
}

namespace {

// The registry entries of this file: each answers failure until its engine registers.
const tarvo::StandInDeclaration kRouteHeightPickRegistry{
    tarvo::StandInKind::Registry, "PickRouteHeight", tarvo::owner::kRoutePicking,
    [] { return tarvo::routeedit::Registered() != nullptr; }};

}  // namespace
