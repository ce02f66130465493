// The engine reset at the start of a duct route.
#include "tarvo/duct/core/route_start_reset.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_route_state.h"

namespace tarvo::duct {

void ResetEngineForRouteStart()
{
    // Held by reference, so the assignments below change the live engine and not a copy.
    DuctEngineState& state = DuctEngine();
    ResetRouteStateForStart(state.route);
    DuctCore_ClearParaLists();
    DuctCore_ResetSymbolLength();
    state.adjustValueSet = false;
    state.riserFlag1 = 0;
    state.riserFlag2 = 0;
    state.firstPointFlag = 0;
    state.sideOffsetPreset = 0.0;
    // Assigning a freshly constructed value puts the whole commit state back to its initial
    // values, members added to it later included.
    state.routeCommit = RouteCommitState{};
    state.preview.branchModeShown = false;
}

}  // namespace tarvo::duct
