// What the route size change checks before it changes a run: the slope of a picked part and the
// parts of the run it cannot change. Main thread only.
#pragma once

#include "host/db/ids.h"

// The part's slope, its S402 as a number (0 when empty); in a linked section drawing the S402
// of the plan part it is linked to (its own when it has none).
double GetPartSlope(host::ObjectId part);

namespace tarvo::routeedit {

// The message of the first refusal the run meets, 0 when it may change: a 45-degree tee in
// either list (1420) before a cross in either (1417); crosses only among the sub routes of a
// pipe run pass for the customer モルヴァン (customerCrosses).
unsigned SizeChangeRefusal(const host::ObjectIdList& main, const host::ObjectIdList& sub,
                           bool pipeRun, bool customerCrosses);

}  // namespace tarvo::routeedit
