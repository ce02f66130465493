// The pictures of the automatic routing dialog's pattern buttons, drawn here: a main pipe with
// its branch at right angles (1), with a 45-degree leg (2), and a branch leaving the equipment
// along the route (3). The compact mode's pictures are smaller.
#pragma once

#include "host/ui/icon.h"

namespace tarvo::addin::autoroute {

// A new icon the caller destroys; kNoIcon for a pattern outside 1 to 3.
host::IconHandle AutoRoutePatternIcon(int pattern, bool compact);

}  // namespace tarvo::addin::autoroute
