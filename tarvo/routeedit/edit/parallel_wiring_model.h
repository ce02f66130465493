// The model of the wire-group hit command: every wiring piece of the picked group that runs along
// the first one moves whole, with the parts at its ends and the pieces branching off them (the
// end collection, wire_group_ends.h). Main thread only.
#pragma once

#include "host/db/ids.h"

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;

// Empties the drag's previews, then adds a record and a preview copy for every route piece of
// objects whose direction, rounded to a whole degree, is that of the first object or its
// opposite; a piece joins the model with the records its end collection gives, and is dropped
// when the collection refuses.
void RouteEdit_BuildParallelWiringModel(CDrag& drag, const host::ObjectIdList& objects,
                                        RouteEditModel& model);

}  // namespace tarvo::routeedit
