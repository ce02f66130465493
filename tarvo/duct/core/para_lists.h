// The lists in which the duct engine builds fittings' KX_DUCTPARA records before it stores them,
// and the current slot that chooses among them, so that up to five fittings of one route
// operation are built side by side. The lists live in the engine state (main thread only).
#pragma once

#include "host/base/text.h"

#include <string>

// With update non-zero, item is set at position, the list first growing with empty entries when
// it is shorter (a negative position changes nothing); with update 0 item is appended and
// position is ignored.
void DuctCore_AddParaItem(int position, std::wstring item, host::StringList& list, int update);

// Slot 0, and all six lists emptied: called before fittings are built.
void DuctCore_ClearParaLists();

// The list of the current slot: slots 0 to 4 give lists 0 to 4, any other value list 5. The
// reference stays valid until the engine state is reset; callers that keep a record copy it.
host::StringList& DuctCore_GetRouteAttrArray();

namespace tarvo::duct {

// The list index a slot selects (0 to 4 as they are, anything else 5).
int ParaListIndex(int slot);

}  // namespace tarvo::duct
