// What the route-edit engine's next pick takes instead of asking: while its mode is nonzero the
// route-part pick takes the preset object and point and clears the mode, once. The duct and
// wiring even connection, the auto-modify, double-click and joint-level commands and the scale
// step write it just before they queue a route-edit command. Main thread only; cleared by the
// plug-in's process reset.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit {

struct RouteEditPresetValues {
    int mode = 0;  // nonzero: the next pick takes object and point below
    host::ObjectId object;
    host::Point3d point;
    // Two mode flags of the route-edit engine, set together with the preset.
    int firstMode = 0;
    int secondMode = 0;
    // Set by the level change at a route joint: the job reworks the joint's level.
    bool jointLevel = false;
};

RouteEditPresetValues& RouteEditPreset();
void ResetRouteEditPreset();

}  // namespace tarvo::routeedit
