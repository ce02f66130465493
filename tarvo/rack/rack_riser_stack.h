// The stack of symbols at one plan position where a cable-rack route rises or drops: riser
// stands ("RBS-") and the level-change symbols of the pieces meeting there, ordered by height,
// their height notes rewritten and queued for the 3D view. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::rack {

// The start symbol is start's first id; start is emptied before the return. Result: the start
// symbol's level-change class (GetRackLevelChangeClass), 0 when it is null or cannot be opened;
// only a riser stand (class 1) does any work, and only when the route group, with the start
// added, has more than one member. Then every member whose insertion point lies less than 0.1
// from the start's (3D distance) joins: riser stands to risers, classes 2 to 5 to symbols, each
// list in ascending S401 (first found first on ties). The route group's height notes at the
// position are rewritten from the two lists (DuctCore_UpdateHeightNotes), the risers queued for
// the 3D view without refresh and the symbols with it (change kind 2), and the lists copied to
// the outputs. Otherwise the outputs stay as they were.
int UpdateRackRiserStack(host::ObjectId routeGroup, host::ObjectIdList& start,
                         host::ObjectIdList& risers, host::ObjectIdList& symbols);

}  // namespace tarvo::rack
