// The redraws of whole route groups that the drawing-scale change asks of the pipe and duct
// engines. Those engines are not part of this module yet: until they are, each routine records
// its call (pending_calls.h), once per member in order. Main thread only.
#pragma once

#include "host/db/ids.h"

// Redraws a pipe route group from its members. Recorded.
void ChgeComn_RootSingle(const host::ObjectIdList& members);
// Redraws a duct route group from its members, switching single and double line as asked.
// Recorded.
void ChgeComn_SwitchSingleDouble(const host::ObjectIdList& members, int single, int redraw);
