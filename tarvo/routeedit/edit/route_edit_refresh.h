// What closes an edit: the section views and the 3D view of every object the edit moved,
// stretched or changed are brought up to date. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <vector>

namespace tarvo::routeedit {

struct RouteEditModel;

// Updates the sections of the pieces, then the parts and the changed objects of the edit state,
// then the extra list; reports the parts, pieces and extras to the 3D view and refreshes it. With
// an extra list, the erased objects are not reported to the 3D view.
void RouteEdit_RefreshModelViews(const RouteEditModel& model, const host::ObjectIdList* extra);

// The same for another caller's records: the first list's objects as the parts, the second's as
// the pieces, no extra list and no changed objects.
void RouteEdit_RefreshRecordViews(const host::ObjectIdList& partObjects,
                                  const host::ObjectIdList& pieceObjects);

}  // namespace tarvo::routeedit
