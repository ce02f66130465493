// The hand-drawn plan contents of the flexible-duct straight-run fittings, laid out along the x
// axis of the definition being built and turned about its origin by the direction: the hopper
// (reducer), the joint piece between two routes, the offset piece and the square-to-round
// transition. Each appends its lines ByBlock and two connection points and returns 0; the
// connection points come back in block coordinates. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// The triangle of side 160 with its base across the axis, pointing to +x when smallerEnd is 1
// and to -x when 0; kinds 1 and 2 add the axis stub and the end bar (kinds 0 and 3 alike).
int KDuctCore_DrawHopperSymbol(host::BlockRecord& block, int smallerEnd, double directionDeg,
                               int kind, host::Point3d& c1, host::Point3d& c2);

// The joint piece 30 long, as wide as the engine's current diameter when bySize is set (10
// without), turned by the direction only when bySize is clear. Drawing kinds 1, 2, 5 and 6 the
// four-line joint with its hidden frame; any other two circles of radius 0 at the origin with
// both connection points there.
int KDuctCore_DrawRouteJointSymbol(host::BlockRecord& block, int bySize, double directionDeg,
                                   int drawingKind, host::Point3d& c1, host::Point3d& c2);

// The offset piece: axis, bar across the start and the diagonal to (150, -60); it starts at
// x 75 when sideValue is 0 and mode is 1 or 2, else at -75 (centred).
int KDuctCore_DrawOffsetSymbol(host::BlockRecord& block, int sideValue, double directionDeg,
                               int mode, host::Point3d& c1, host::Point3d& c2);

// The square-to-round transition from the square end at x -100 (200 across) to the round end at
// x 100 (100 across); kinds 0 and 2 join the square end's centre to the round corners, 1 and 3
// the round end's centre to the square corners; any other kind collapses to (-100, 0).
int KDuctCore_DrawTransitionSymbol(host::BlockRecord& block, int kind, double directionDeg,
                                   host::Point3d& c1, host::Point3d& c2);
