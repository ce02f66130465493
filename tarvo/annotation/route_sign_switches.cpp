// The process-wide route-sign switches and route-edit values.
#include "tarvo/annotation/route_sign_switches.h"

#include "tarvo/annotation/route_symbols.h"

namespace tarvo::annotation {

namespace {
// Holds one route-sign state for the process and hands out references into it, so a write through
// one accessor is seen by later callers.
struct RouteSignState {
    RouteSignSwitches switches;
    int routeEditRun = 0;
    std::wstring heightText;
    bool shortRouteOverride = false;
};

RouteSignState& State()
{
    static RouteSignState state;
    return state;
}
}  // namespace

RouteSignSwitches& RouteSigns()
{
    return State().switches;
}

int& RouteEditRunFlag()
{
    return State().routeEditRun;
}

std::wstring& RouteHeightText()
{
    return State().heightText;
}

bool& ShortRouteOverride()
{
    return State().shortRouteOverride;
}

void ResetRouteSignSwitches()
{
    State() = RouteSignState{};
    // The weights live outside State(), so they are cleared separately and read 0 until
    // LoadRouteSignLineWeights runs again.
    RouteSignLineWeights() = RouteSymbolWeights{};
}

}  // namespace tarvo::annotation
