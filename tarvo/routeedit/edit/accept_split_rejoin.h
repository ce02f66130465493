// A pipe piece split at a riser for the drag joined again when the route edit is accepted: the
// fittings split off are turned back onto it, the temporary block of the split goes, and the
// piece runs again from the split fitting to its far end. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::routeedit {

struct RouteEditModel;

// Takes the entity out of every group it belongs to and erases it, with its block definition
// when nothing else uses it. Nothing when it cannot be opened.
void EraseFromRouteGroups(host::ObjectId id);

// Joins the split ends of the piece record index again, appending the blocks turned back and the
// piece rebuilt to changed. -1 when index is not the record the drag snapped to
// (snapSegmentIndex); 0 otherwise, also when nothing was split or the record does not move whole.
int RejoinSplitPiece(RouteEditModel& model, int index, host::ObjectIdList& changed);

}  // namespace tarvo::routeedit
