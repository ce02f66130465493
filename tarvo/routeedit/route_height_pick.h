// The route-edit engine's height pick: the user picks a route part and gets its height at the
// pick point. The engine registers its pick here when it is part of the plug-in; until then the
// pick is not available and answers as a cancelled pick does. Main thread only; reset with the
// plug-in's process state.
#pragma once

#include "host/db/ids.h"

namespace tarvo::routeedit {

// Sets height (and object, when given) to the picked part's height at the pick point; false when
// the user cancelled.
using RouteHeightPickFunction = bool (*)(double& height, host::ObjectId* object);

// Replaces the registered pick; null makes it unavailable again.
void RegisterRouteHeightPick(RouteHeightPickFunction pick);
void ResetRouteHeightPick();

}  // namespace tarvo::routeedit

// The registered pick's answer; false, height and object untouched, when none is registered.
bool PickRouteHeight(double& height, host::ObjectId* object);
