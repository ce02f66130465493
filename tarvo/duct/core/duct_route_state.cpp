// The start of a new duct route in the engine's route record and shared state.
#include "tarvo/duct/core/duct_route_state.h"

#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"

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

void ResetEngineForRouteStart()
{
    DuctEngineState& state = DuctEngine();
    ResetRouteStateForStart(state.route);
    DuctCore_ClearParaLists();
    DuctCore_ResetSymbolLength();
    state.adjustValueSet = false;
    state.riserFlag1 = 0;
    state.riserFlag2 = 0;
    state.firstPointFlag = 0;
    state.sideOffsetPreset = 0.0;
    state.routeCommit = RouteCommitState{};
}

}  // namespace tarvo::duct
