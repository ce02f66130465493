// KX_WIRE_DIRCHG: the user picks R-branch symbols of drawn wiring and each is turned so that its
// arc bends the branch into the run from the other side. Main thread only.
#pragma once

#include "host/base/status.h"
#include "host/db/ids.h"

namespace tarvo::wiring {

// Asks for objects ("配線Ｒ分岐を選択：", filtered to KX_LINK and KX_ATTR records) and appends the
// R-branch symbols among them to symbols, in selection order. The selection's status.
host::Status SelectWiringTees(host::ObjectIdList& symbols);

void WireDirectionChangeCommand();

}  // namespace tarvo::wiring
