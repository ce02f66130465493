// The route-edit state and the process-wide values of the route-edit loops.
#include "tarvo/duct/core/route_edit_state.h"

#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/core/fitting_param_workers.h"

// The palette's option loader already keeps this value; route editing reads it under its name.
int& RouteEditStartValue()
{
    return tarvo::duct::DuctOptions().routeEditValue;
}

namespace tarvo::routeedit {

RouteEditState& RouteEditStateValue()
{
    static RouteEditState state;
    return state;
}

void ResetRouteEditState()
{
    RouteEditStateValue() = {};
    ResetFittingParamWorkers();
}

RouteEditFlags& RouteEditFlagValues()
{
    static RouteEditFlags flags;
    return flags;
}

void ResetRouteEditFlags()
{
    RouteEditFlagValues() = {};
}

}  // namespace tarvo::routeedit
