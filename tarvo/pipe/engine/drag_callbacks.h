// The pipe route engine's drag callbacks as the pipe palette calls them, and the registry through
// which the route drawing engine gives its callback. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <vector>

struct dragdata;
class CPipeView;

// A callback of the pipe drag: (drag record, the route's placed parts, palette, phase 0 moved or
// 1 accepted). 0 stops the further callbacks, 1 the route is complete, -1 the step is repeated.
using PipeDragCallback = int (*)(dragdata* drag, host::ObjectIdList* routeParts, CPipeView* palette,
                                 int phase);

// The ordered callback list the palette calls.
std::vector<PipeDragCallback>& PipeDragCallbackList();
// Empties the list and puts the route drawing engine's callback in it as the only entry; the
// list stays empty while no engine has registered one.
void PipeComn_RegisterDragCallback();

namespace tarvo::pipe {

// The route drawing engine registers its callback at load (null to withdraw it).
void SetRouteDrawingCallback(PipeDragCallback callback);
// The callback registered now; null when none is.
PipeDragCallback RegisteredRouteDrawingCallback();

}  // namespace tarvo::pipe
