// Hatches inside an equipment block exploded into their pieces, so that the block shows the
// pattern as plain lines. Main thread only.
#pragma once

#include "host/db/ids.h"

// For a block reference, replaces every hatch of its block definition by the hatch's exploded
// pieces (the host's hatch explode), in the hatch's place at the end of the definition. Returns
// the number of hatches replaced; -1 when the id is no block reference or its definition cannot
// be opened for write. A hatch that cannot be exploded stays as it is.
int ExplodeHatchesInBlock(host::ObjectId reference);
// The same for a block definition given by id (a reference not yet in the drawing shows one).
int ExplodeHatchesInDefinition(host::ObjectId definition);
