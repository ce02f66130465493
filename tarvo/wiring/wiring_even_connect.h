// The even connection of wiring routes to equipment when a route has been drawn to it: the routes
// ending on the side the given route reaches are ordered by their turn and spread along that side
// (equal division, or the pitch centred on the side), each route whose end moves re-routed through
// the route-edit command KX_REJOB1, and every route taking part marked with KX_EVENCONNECT so the
// spreading is repeated after later host commands. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::wiring {

// Evenly connects the routes on the side of equipment that route (the piece touching it) reaches.
// The third argument is not read. False, the drawing unchanged, when the equipment's S501 does not
// begin with "E" or "e" (unless skipS501), the route's far end is at other equipment, the route
// has no two connection points, the equipment is no block reference or in no group, no side is
// crossed or a sibling leads to other equipment; true when spread or with nothing to spread.
// EqualDivisionFlag is set (pitch 0 or less) whatever follows. While the routes are re-routed
// the equipment and the routes are away (not recorded for undo), the drawing aids are 0, OSMODE
// bit 0x4000 is on and the hidden-line switch off; all come back on every way out. Once the
// routes are taken apart the run always completes; it is then false when the route-edit command
// did not end normally for some route (that route keeps no record and stays where it was).
bool WiringEvenConnect(host::ObjectId equipment, host::ObjectId route, int unused, double pitch,
                       bool skipS501);

}  // namespace tarvo::wiring
