// The join of a flexible-duct route to the part it ends on (the drag state's located target): a
// joint on a route piece, a riser joint at a riser symbol or a riser at equipment, the stretched
// route piece, merged route groups, heights written into the records and, from a plan drawing
// with linked sections, the new parts repeated on the other side. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CKDuctView;
struct dragdata;

// The accepted point and the rubber band's start and end; routeParts ends with the new parts.
// Afterwards the target is appended (when still set) and cleared, the last part kind is -1 and
// the part tables are empty.
void KDuctCore_JoinLocatedTarget(dragdata* drag, host::ObjectIdList& routeParts,
                                 CKDuctView& palette, const host::Point3d& accepted,
                                 const host::Point3d& bandStart, const host::Point3d& bandEnd);
