// The plan symbol of an offset piece (S model) refitted inside its block definition to a new
// direction. It creates nothing: it moves what the block holds. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// Refits the block (open for write): sets the base point to the origin; the first three lines
// not on the hide or recover layer become, ByBlock, the 150-long line from the origin along the
// direction and the 120-long bars across its two ends; further such lines are parked at the
// origin on KXSHELTER_LAYER with 0.00 mm; the first two connection-layer points move to the two
// ends, further ones go to the origin on KXSHELTER_LAYER; everything else is left alone. first
// and second get the two ends even for an empty block. 0; -1 when the block is not open for
// write (nothing changed).
int DuctCore_RefitSimpleOffset(host::BlockRecord& block, double directionDeg,
                               host::Point3d& first, host::Point3d& second);
