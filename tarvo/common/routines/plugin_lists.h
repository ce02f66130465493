// Plug-in-wide lists and flags that several engines share: the parts a running rebuild has set
// aside and the lump-move flag. One copy for all drawings; main thread only.
#pragma once

#include "host/db/ids.h"

// Parts a running route rebuild (pipe route engines, pipe drawing, equipment connection) has set
// aside; they fill it before the rebuild and clear it afterwards. Automatic hiding skips them.
extern host::ObjectIdList gblSetAsideParts;
// Set while the lump move of parts with their routes runs; read by the automatic hiding.
extern bool gblLumpMove;

namespace tarvo {

// Whether id is in gblSetAsideParts.
bool IsSetAside(host::ObjectId id);
// Empties the list and clears the flag (plug-in load and unload).
void ResetPlugInLists();

}  // namespace tarvo
