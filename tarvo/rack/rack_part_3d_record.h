// What the 3D view is told of a rack part when the route commit records it: the part's 3D part
// name (its piece or fitting code, "複線PG:"), its view number ("VsNo:") and its part type.
// Main thread only.
#pragma once

#include "tarvo/common/change_queue_3d.h"

#include "host/db/ids.h"

namespace tarvo::rack {

// The record of the part: code and view number from its KX_LINK record when that is a rack
// record (field 0 "4"), else empty and 0; the part type by block name (GetRackPartType), so that
// equipment is 0 and a part that cannot be opened -1.
KX3DPartRecord RackPart3DRecord(host::ObjectId part);

// Records the part as new for the 3D view with its record, without refresh.
void RecordRackPartFor3D(host::ObjectId part);

}  // namespace tarvo::rack
