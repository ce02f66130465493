// The route check of one cable (KX_ConfirtCable): the route of the chosen row is searched as
// KX_SetCableDist searches it and shown in the check colour and line weight until the user ends
// the wait; KX_BackCable, sent with a cancellation, ends it as Enter does.
#pragma once

#include "host/db/ids.h"

#include <functional>
#include <vector>

namespace cableinfo {

// What FindRouteForSelectedRow found.
struct RowRoute {
    int result = -1;  // 0 route found, 1 both pieces of equipment but no route, negative: a message
    host::ObjectId from, to;
    host::ObjectIdList route;
};

// The route of the session's chosen row; messages 143, 144, 147, 148 and 145 with a negative
// result. Writes a route-log entry (when the log is on) with a cumulative time of 0.
RowRoute FindRouteForSelectedRow();

// Shows the route (result 0) or its two pieces of equipment (result 1) in the check colour and
// line weight with the line weights displayed, runs wait, and puts every look back however wait
// ends, an exception included (which goes on to the caller).
void ShowRouteWhile(const RowRoute& found, const std::function<void()>& wait);
// Asks for points until the answer is anything else (Enter, Esc, a cancellation).
void WaitForCheckEnd();

// The command bodies.
void KX_ConfirtCable();
void KX_BackCable();

}  // namespace cableinfo
