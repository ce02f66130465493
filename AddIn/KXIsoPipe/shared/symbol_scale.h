// The scale every isometric part symbol is placed at: the palette's fitting scale, or 1 for a
// part whose attribute $PP1 is "1" (a part drawn at its real size).
#pragma once

#include "host/db/entities/block_reference.h"
#include "host/db/ids.h"

namespace kxisopipe {

// The palette's fitting scale; the palette's first value, 0.8, before KX_ISO_PIPE made it.
double CurrentFittingScale();

// The scale for the part (its $PP1 read from its KX_ATTR record).
double SymbolScaleOf(host::ObjectId part);

// Gives the reference that scale in x, y and z.
void ApplyFittingScale(host::ObjectId part, host::BlockReference& reference);

}  // namespace kxisopipe
