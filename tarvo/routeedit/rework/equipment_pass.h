// Whether a route network search walking with [ｵﾌﾟｼｮﾝ] QM_PICKUP may pass through equipment into
// the route piece beyond it: the piece in line with the current one at the same height, and
// link records that name the same route. Main thread only.
#pragma once

#include "host/db/ids.h"

// Among the route pieces connected to the equipment (class 1, any kind) other than current, the
// last that lies on one line with current (both two-point parts, HaveSameWholeDegreeDirection)
// and whose S401 equals current's exactly; null when none.
host::ObjectId RouteEdit_FindEquipmentPassCandidate(const host::ObjectIdList& candidates,
                                                    host::ObjectId equipment,
                                                    host::ObjectId current);

// True when both parts have a KX_LINK record, the link kind (field 0) of current is 1 or 2,
// fields 0, 1 and 2 are equal, and field 4 (kind 1) or field 3 (kind 2) is equal too. Fields a
// short record lacks count as empty.
bool RouteEdit_LinkFieldsLetWalkPass(host::ObjectId current, host::ObjectId candidate);
