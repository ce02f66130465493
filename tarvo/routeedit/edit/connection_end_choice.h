// Which end of a part faces another: the route edit's choice before it measures against an axis.
// Main thread only.
#pragma once

#include "host/db/ids.h"

struct dragdata;

namespace tarvo::routeedit {

inline constexpr int kPrepareConnectionEnd = 0;
inline constexpr int kAnswerConnectionEnd = 1;

// Mode 0 prepares (nothing to keep: the choice is made from the parts alone) and answers 0.
// Mode 1 answers 1 when B's first connection point is the end facing A (nearer to A's nearest
// connection point than B's second is, or as near), else 0; 0 when either part has no
// connection points. The drag is the edit's and may be null.
int SelectConnectionEnd(int mode, dragdata* drag, host::ObjectId a, host::ObjectId b);

}  // namespace tarvo::routeedit
