// Sending new construction lines under everything else, so that they never hide what they help
// to place; one regeneration per call.
#pragma once

#include "host/db/ids.h"

namespace guideline {

// Nothing for no ids. The host keeps no draw-order table, so the entities stay in the order they
// were added; the drawing is regenerated once.
void MoveToBottom(const host::ObjectIdList& ids);

}  // namespace guideline
