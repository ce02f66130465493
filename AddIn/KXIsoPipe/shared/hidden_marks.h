// Dropping the hidden-line marks of a plan part before it becomes part of the isometric model:
// the marks inside its block go, and the main plug-in gives its hidden lines back.
#pragma once

#include "host/db/ids.h"

namespace kxisopipe {

// Erases, in the block of a block reference, every entity on the hidden-mark layer (caseless);
// then asks the main plug-in's KXAddinUndoHide to restore the part, and when that restored
// something opens the part once for write so that it is drawn anew. Nothing for an id that
// cannot be opened; the main plug-in's part is skipped when it is not loaded.
void DropHiddenMarks(host::ObjectId part);

}  // namespace kxisopipe
