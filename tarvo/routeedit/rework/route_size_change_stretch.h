// The stretch of a searched run that 区間指定 of the size change hands to the size engines: the
// engines change every part of the list they are given, so the run is cut to the picked parts.
#pragma once

#include "host/db/ids.h"

namespace tarvo::routeedit {

// run: the whole run in route order. When it holds both picked parts, main becomes the parts
// from one to the other (both included, in route order) and the parts of the run outside them
// join sub, which keeps its own parts first; true. False, nothing changed, otherwise.
bool CutRunToStretch(const host::ObjectIdList& run, host::ObjectId first, host::ObjectId second,
                     host::ObjectIdList& main, host::ObjectIdList& sub);

}  // namespace tarvo::routeedit
