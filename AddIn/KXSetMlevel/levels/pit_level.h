// Writing a ground level into a drainage pit: SM05 takes the level, SSH0 the old depth plus the
// level, each only when the pit's KX_ATTR record already has the item.
#pragma once

#include "host/db/ids.h"

namespace kxmlevel {

// A pit for the depth study: a part whose KX_LINK kind is 0 and whose SM01 value is not empty.
bool IsLevelPit(host::ObjectId entity);

// Writes the integer part (towards zero) of level into SM05 and of SSH0 + level into SSH0 (a
// missing or unreadable SSH0 counts 0); items the record lacks are not added. When something was
// written, the pit becomes point P at its insertion point with the level, and P's mark is drawn.
// False, nothing written, for an entity that is not a pit or whose record has neither item.
bool WritePitLevel(host::ObjectId pit, double level);

}  // namespace kxmlevel
