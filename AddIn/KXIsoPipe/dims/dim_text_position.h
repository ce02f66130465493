// KX_ISO_DIMTAD: the chosen dimensions' texts go from below their line to above it and back;
// any other vertical position counts as above, so it goes below.
#pragma once

#include "host/db/ids.h"

namespace kxisopipe {

// DIMTAD 4 (below) becomes 1 (above), anything else 4. False when the entity is no dimension
// or cannot be changed.
bool ToggleDimTextPosition(host::ObjectId dimension);

void DimTextPositionCommand();

}  // namespace kxisopipe
