// The repair of a list of mirrored part blocks with the status-bar progress meter stepping.
#pragma once

#include "host/db/ids.h"

// For each id, in order: advances the progress meter by one step (when one is shown), then
// repairs the part block (NormaliseMirroredPartBlock).
void NormaliseMirroredList(const host::ObjectIdList& ids);
