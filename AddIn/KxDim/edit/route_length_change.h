// KX_DIM_MOVE: a new length typed for the straight route piece a dimension measures; the part at
// one end of the piece is moved by the main plug-in's route edit, so that the route follows.
// Main thread only.
#pragma once

#include "host/db/ids.h"

namespace kxdim {

// The dimension the user picks (the pick-first set first) and the straight piece its record
// names first; null ids when the pick was cancelled.
struct PickedRouteDimension {
    host::ObjectId dimension;
    host::ObjectId piece;
};
PickedRouteDimension PickRouteDimension();

void DimMove_Command();

}  // namespace kxdim
