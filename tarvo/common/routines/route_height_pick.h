// Where the plug-in's common height pick finds the route-edit engine's height pick: the engine
// registers it while the plug-in loads (and again with every reset of the plug-in's process
// state), the common routines below the engine call it through here. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::routeedit {

// Sets height (and object, when given) to the picked part's height; false when the user
// cancelled.
using RouteHeightPickFunction = bool (*)(double& height, host::ObjectId* object);

// Replaces the registered pick; null leaves none.
void RegisterRouteHeightPick(RouteHeightPickFunction pick);
void ResetRouteHeightPick();

// The registered pick's answer; false, height and object untouched, when none is registered.
bool CallRouteHeightPick(double& height, host::ObjectId* object);

}  // namespace tarvo::routeedit
