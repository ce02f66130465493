// The point a chain sends as the answer after handing a route to the route move.
#pragma once

namespace tarvo::routeedit {

// Drops the point a chain handed with the route that the route move left unread: the current
// document's next sent text when it is a point (sent after the command, it would run at the
// command prompt), or a point waiting as the command's own answer (run with its answers, the
// chain would take the untaken answer as a normal end). Whether one was dropped.
bool DropHandedPointLeftWaiting();

}  // namespace tarvo::routeedit
