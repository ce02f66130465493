// KX_ISO_ANNO writes the size and height texts on the chosen route pieces; KX_ISO_PARTS_REVERSE
// flips the chosen elbows and bends to the other drawing variant of their symbol, pointing the
// other way, and erases the old ones. Both take route fittings (KX_LINK kind 1) only.
#pragma once

#include "host/db/ids.h"

namespace kxisopipe {

// True when the replacement is in the drawing (the caller erases the old fitting); false, the
// drawing unchanged, for missing records, no block reference, no route-parts folder or a variant
// drawing that cannot be made.
bool IsoPipe_ReversePartSymbol(host::ObjectId fitting);

void PipeNoteCommand();
void PartsReverseCommand();

}  // namespace kxisopipe
