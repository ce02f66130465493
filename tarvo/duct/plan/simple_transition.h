// The plan symbol of a transition (rectangular to round) refitted inside its block definition.
// It creates nothing: it moves what the block holds. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// Refits the block (open for write) to the trapezoid of kind (0 to 3) turned by the direction:
// sets the base point to the origin; the lines not on the hide or recover layer become, in entity
// order and ByBlock, the wide end, the two sides, the narrow end and the two diagonals (for a kind
// outside 0 to 3 the four outline lines collapse onto the wide end's centre and the fifth and
// sixth keep their geometry); further such lines are parked at the origin on KXSHELTER_LAYER with
// 0.00 mm; hide-layer lines are parked there with their weight. The first two connection-layer
// points move to the wide and narrow end's centres (further ones keep their places), hide-layer
// points go to the origin on KXSHELTER_LAYER. offset (null for none) moves the narrow end, or
// for kinds 2 and 3 with the side flag clear the wide end. first and second get the two centres
// even for an empty block. 0; -1 when the block is not open for write (nothing changed).
int DuctCore_RefitSimpleTransition(host::BlockRecord& block, int sideFlag, int kind,
                                   double directionDeg, host::Point3d& first,
                                   host::Point3d& second, const double* offset);

namespace tarvo::duct::plan {
struct TransitionSizes;
}  // namespace tarvo::duct::plan

// The same refit for a trapezoid of the given sizes rather than the palette's.
int DuctCore_RefitTransitionOfSizes(host::BlockRecord& block, int sideFlag, int kind,
                                    double directionDeg,
                                    const tarvo::duct::plan::TransitionSizes& sizes,
                                    host::Point3d& first, host::Point3d& second,
                                    const double* offset);
