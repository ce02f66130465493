// The route record back to its start for a new route.
#include "tarvo/duct/state/duct_route_state.h"

#include <utility>

namespace tarvo::duct {

namespace {

constexpr int kStartDrawMode = 2;  // centre line
constexpr int kStartPhase = -1;    // raised to 0 and 1 by the first drag updates

}  // namespace

void ResetRouteStateForStart(DuctRouteState& route)
{
    DuctRouteState fresh;
    fresh.LastPartTypeText = std::move(route.LastPartTypeText);
    fresh.LastFlexSuffix = std::move(route.LastFlexSuffix);
    fresh.LastMaterialText = std::move(route.LastMaterialText);
    fresh.LastRectangular = route.LastRectangular;
    // The engine set-up runs just before every route start; clearing its values here would
    // leave the route without its parts folder and symbol scale.
    fresh.RouteFolder = std::move(route.RouteFolder);
    fresh.DataRoot = std::move(route.DataRoot);
    fresh.ScaleBandFactor = route.ScaleBandFactor;
    fresh.BaseDisplayFactor = route.BaseDisplayFactor;
    fresh.DisplayFactor = route.DisplayFactor;
    fresh.SavedDisplayFactor = route.SavedDisplayFactor;
    fresh.DisplayMagnification = route.DisplayMagnification;
    fresh.SavedDrawMode = kStartDrawMode;
    fresh.StartPhase = kStartPhase;
    route = std::move(fresh);
}

}  // namespace tarvo::duct
