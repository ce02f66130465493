// The process-wide route-sign switches and route-edit values.
#include "tarvo/common/route_sign_switches.h"

namespace tarvo::annotation {

namespace {
// Keeps one set of switches and route-edit values for the whole process and hands out references
// into it, so a write through one accessor is what the next reader sees. The object is built on
// first use.
struct RouteSignState {
    RouteSignSwitches switches;
    int routeEditRun = 0;
    std::wstring heightText;
    bool shortRouteOverride = false;
    int keepBlock = 0;
    int annotationMove = 0;
    int routeEditMode = 0;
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

int& KeepBlockSwitch()
{
    return State().keepBlock;
}

int& AnnotationMoveSwitch()
{
    return State().annotationMove;
}

int& RouteEditMode()
{
    return State().routeEditMode;
}

void ResetRouteSignSwitches()
{
    // Assigned in place, so references handed out earlier stay valid; a ScopedValue still open
    // across a reset writes its saved value back when it ends.
    State() = RouteSignState{};
}

}  // namespace tarvo::annotation
