// What the part and route-mark insertions give the members of a block they made.
#pragma once

#include "host/db/fwd.h"

namespace host {
class BlockReference;
}

namespace tarvo::pipe {

// An integer header variable of the drawing, or fallback.
int HeaderInt(const host::Database& db, const wchar_t* name, int fallback);
// The members of the reference's block take the current layer, CONTINUOUS, the current colour
// and the route line weight (mode not 0) or the drawing's current one.
void TakeCurrentProperties(host::BlockReference& reference, const host::Database& db, int mode);

}  // namespace tarvo::pipe
