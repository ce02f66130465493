// The hatches of a placed part's block exploded into plain pieces of line weight 0, so that a
// part switched to its double-line drawing shows its pattern lines at the thinnest weight. Main
// thread only.
#pragma once

#include "host/db/ids.h"

// Replaces every hatch of the part's block by the hatch's exploded pieces (the host's hatch
// explode), each with line weight 0. The number of hatches replaced; -1 when the part is no
// block reference or its block cannot be opened for write.
int ExplodePartHatches(host::ObjectId part);
