// The kind of a route part by its block name, as the pipe route engine and the pipe palette read
// it. It differs from the common functions' kind (PipeComn_PgetPartsType) on purpose: an "RB"
// name with a letter outside the table is no part here. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string_view>

// "KK" 0 (equipment), "RT" 1 (route piece or route mark); "RB" followed by "L" 2, "T" 3, "C" 4,
// "S" then "L" 5, "S" then "T" 6, "S" otherwise 7, "R" 8, "E" 9, "4" 10, "9" 11, "H" 12; -1 for
// any other name, letters compared as written, and for what cannot be read.
int PipeComn_GetPartKind(host::ObjectId id);
// The same for an entity already open.
int PipeComn_GetEntityPartKind(const host::Entity* entity);

namespace tarvo::pipe {

int EnginePartKindOfName(std::wstring_view partName);

}  // namespace tarvo::pipe
