// A route symbol of a section drawing that a placed part replaced is brought back as an empty
// marker, so that the section placement can still read its links and records. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::equipment {

// Un-erases the erased symbol: its block definition, when that went with it, comes back without
// its entities; the reference itself comes back. True when the symbol is live afterwards (it was
// not erased at all, too); false when it cannot be opened.
bool RestoreAsEmptyMarker(host::ObjectId symbol);

}  // namespace tarvo::equipment
