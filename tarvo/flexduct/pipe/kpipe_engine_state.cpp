// The flexible-pipe route engine's state and callback list.
#include "tarvo/flexduct/pipe/kpipe_engine_state.h"

namespace tarvo::flexpipe {

KPipeEngineState& KPipeEngine()
{
    static KPipeEngineState state;  // main thread only
    return state;
}

std::vector<KPipeRouteCallback>& KPipeRouteCallbacks()
{
    return KPipeCore_RouteCallbacks();
}

}  // namespace tarvo::flexpipe
