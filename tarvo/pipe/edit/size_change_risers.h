// A riser mark met again after a size change: the reducer or route piece that now reaches it gets
// its plan block or riser symbol back at the mark, and the mark its heights. Main thread only.
#pragma once

#include "host/db/ids.h"

class CPipeRoot;

namespace tarvo::pipe {

// part: a reducer or route piece the change made; mark: the riser mark it may meet. A reducer
// gets a plan block at the mark; a route piece a riser symbol "RBS" from its height S401 over its
// length S304 (none for the material "CIP") and the mark the heights of the two together. 0 when
// it acted, 1 for any other pair.
int AddRiserAfterSizeChange(const CPipeRoot& root, host::ObjectId part, host::ObjectId mark);

}  // namespace tarvo::pipe
