// The hand-drawn plan contents of the pieces where a flexible-duct route joins a riser: the riser
// branch tee ("RBSTR", "RBSTK", "RBSTH") and the riser elbow ("RBSLD" going on down, "RBSLU"),
// drawn about the origin turned by d1 (degrees). rect 1 rectangular, any other value round; upDown
// set when the riser goes on downwards; forked is not read; with whisker a whisker mark at the
// arm's end. Points in block coordinates. Each returns 0. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// Rectangular: the closed square of side 200 and the arm from x 100 to the symbol length. Round:
// with upDown the full circle of radius 80 and the arm from x 80, else the circle open 30 degrees
// either side of the arm and the arm from the origin (the outline on the fine-line layer with
// whisker). c1 the origin, c2 the arm end, c3 the origin.
int KDuctCore_DrawRouteTeeSymbol(host::BlockRecord& block, int rect, int forked, int whisker,
                                 int upDown, double d1, host::Point3d& c1, host::Point3d& c2,
                                 host::Point3d& c3);

// The arm (to the symbol length rectangular, to the bend leg of the engine's bend radius round)
// from the origin, or with upDown from the closed square or full circle it then draws, and the
// hidden arrow along it, 20 wide, sized from the engine's shown sizes. c1 the origin, c2 the arm
// end.
int KDuctCore_DrawRouteElbowSymbol(host::BlockRecord& block, int rect, int forked, int whisker,
                                   int upDown, double d1, host::Point3d& c1, host::Point3d& c2);
