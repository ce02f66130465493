// The host's pick-first selection as the equipment commands use it: emptied before a command that
// must ask for its own pick, and read for the equipment parts the user picked before the command.
// Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::equipment {

// Gives the drawing window the focus and empties the pick-first selection.
void ClearImpliedSelection();

// Adds to ids every equipment block of the pick-first selection that carries KX_LINK or KX_ATTR
// data, in selection order, skipping ids already there. Nothing is added when nothing is picked.
void CollectImpliedEquipment(host::ObjectIdList& ids);

}  // namespace tarvo::equipment
