// The point a chain sends as the answer after handing a route to the route move.
#pragma once

namespace tarvo::routeedit {

// Drops the current document's next sent text when it is a point, as the answer a chain sent
// after the command that was to take it: a route move that refused the handed route never read
// it, and left waiting it would run at the command prompt. Whether one was dropped.
bool DropHandedPointLeftWaiting();

}  // namespace tarvo::routeedit
