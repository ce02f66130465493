// The height pick of the route palettes, the route rework and the plug-in's own height pick: the
// user picks an entity and gets the mounting height of the route part or equipment under the
// cursor. Program parts answer from their attributes, 3D route blocks through the 2D part they
// show, any other entity through the height hooks of the proxy list ("GHO" rows: kind, module,
// export). Main thread only.
#pragma once

#include "host/db/ids.h"

// The signature a height hook exports with C linkage: the innermost picked entity, the height
// slot and 0. 0 means the hook answered and wrote the height; anything else declines.
using RouteHeightHook = int (*)(host::ObjectId entity, double* height, int reserved);

// Without a proxy list (the plug-in's proxy path is empty) one plain pick: S401, an equipment's
// port height at the pick point, less $P04 when $TCB is "TOP" or "BOP". With one a nested pick: an
// outermost block with KX_LINK data, a "_KX_3D" block under the 3D option, else the first hook
// that answers; a pick nothing answers for asks again. picked (may be null) gets the part that
// answered, left unchanged when a hook did. False when the user cancelled or the pick has no id.
bool PickRouteHeight(double& height, host::ObjectId* picked);

namespace tarvo::routeedit {

// Registers PickRouteHeight as the plug-in's height pick; the plug-in's load calls it.
void InstallRouteHeightPick();

}  // namespace tarvo::routeedit
