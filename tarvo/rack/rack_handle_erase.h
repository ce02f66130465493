// Erasing the objects that a record names by handle text (the plan objects a route drawn in the
// plan replaces). Main thread only.
#pragma once

#include "host/base/text.h"

namespace tarvo::rack {

// Erases every object that a text names through the working database's handle table. A text that
// does not read as a handle, names no object or names one that does not open for write is
// skipped. The number erased.
int EraseObjectsByHandles(const host::StringList& handles);

}  // namespace tarvo::rack
