// The route-edit engine's preset pick.
#include "tarvo/common/routines/route_edit_preset.h"

namespace tarvo::routeedit {

RouteEditPresetValues& RouteEditPreset()
{
    static RouteEditPresetValues preset;
    return preset;
}

void ResetRouteEditPreset()
{
    RouteEditPreset() = RouteEditPresetValues{};
}

}  // namespace tarvo::routeedit
