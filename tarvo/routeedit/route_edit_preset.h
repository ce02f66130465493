// The preset of the route-edit engine: when its flag is set, the pick step of KX_REJOB1 takes the
// preset object and point instead of asking, and clears the flag. The even connection sets it
// before each re-routing. Main thread only; cleared by the plug-in's process reset.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit {

struct RouteEditPresetValues {
    bool active = false;  // the pick step takes object and point below
    host::ObjectId object;
    host::Point3d point;
    // Two mode flags of the route-edit engine, set together with the preset.
    int firstMode = 0;
    int secondMode = 0;
};

RouteEditPresetValues& RouteEditPreset();
void ResetRouteEditPreset();

}  // namespace tarvo::routeedit
