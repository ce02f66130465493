// The duct engine's ordered list of route callbacks (kept in the engine state) and the rules by
// which the duct palette reads their results in one round of a drag notification. Main thread
// only.
#pragma once

#include "tarvo/duct/state/duct_route_state.h"

namespace tarvo::duct {

// The list's operations: the set-up empties it and enters the start callback, the start callback
// removes itself (the first entry) and appends the continuation, the route-end routines replace
// the whole list by one callback and back.
void ClearRouteCallbacks();
void AppendRouteCallback(DuctRouteCallback callback);
void RemoveFirstRouteCallback();  // nothing happens on an empty list
void ReplaceRouteCallbacks(DuctRouteCallback callback);
// Whether callback stands in the list; while the start callback does, no point of the current
// route has been taken.
bool HasRouteCallback(DuctRouteCallback callback);
const DuctRouteCallbackList& RouteCallbacks();

// One round of the list as the palette reads it.
struct RouteCallbackRound {
    int callsMade = 0;
    int lastResult = 0;  // result of the last callback asked; 0 when none was asked
    // Drag update: the palette's answer to the update notification, 0 when the last callback
    // asked gave -2, else 1.
    int updateReply = 1;
    // Accepted point: the result (1 to 4) with which the route ends, 0 when the drag goes on.
    int routeEnd = 0;
};

// Calls the callbacks in list order with the accepted flag (0 drag update, 1 accepted point).
// Result 0 ends the round; at an accepted point 1 to 4 also end it and the route; any other
// result asks the next callback. A callback may change the list: the round goes on with the entry
// after the position it was called at.
RouteCallbackRound RunRouteCallbacks(dragdata* drag, host::ObjectIdList& routeObjects,
                                     tarvo::duct::DuctPaletteModel* palette, int accepted);

}  // namespace tarvo::duct
