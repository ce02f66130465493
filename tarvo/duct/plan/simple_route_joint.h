// The plan symbol of a route-to-route joint piece drawn into its block definition, refitting
// what the block already holds. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// Draws the joint band into the block (open for write): sets the base point to the origin;
// lines not on the recover layer take, in entity order, the seam bar, the top and bottom edges
// and the centre line (ByBlock, on layer when given), then the four hide-layer edges of the band
// (0.00 mm, colour kept); further lines are parked at the origin on KXSHELTER_LAYER. The first
// two connection-layer points go to the band's left and right middle points, further ones and
// hide-layer points to the origin on KXSHELTER_LAYER. What is missing is created. The band is 10
// high, or the current diameter D2 with the mode flag set; it is turned by the direction only
// when the mode flag is clear. first and second get the connection points. 0; -1 when the block
// is not open for write (nothing changed).
int DuctCore_DrawSimpleRouteJoint(host::BlockRecord& block, int mode, double directionDeg,
                                  host::Point3d& first, host::Point3d& second,
                                  const wchar_t* layer);

// The same band with its diameter given rather than read from the current D2 (the engine that
// owns the band decides which size it shows).
int DuctCore_DrawRouteJointBand(host::BlockRecord& block, int mode, double directionDeg,
                                double diameter, host::Point3d& first, host::Point3d& second,
                                const wchar_t* layer);
