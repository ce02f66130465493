// The host's pick-first selection as the equipment commands read it: the equipment parts the user
// picked before the command (emptying it is pick_first.h).
// Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::equipment {

// Adds to ids every equipment block of the pick-first selection that carries KX_LINK or KX_ATTR
// data, in selection order, skipping ids already there. Nothing is added when nothing is picked.
void CollectImpliedEquipment(host::ObjectIdList& ids);

}  // namespace tarvo::equipment
