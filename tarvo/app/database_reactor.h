// What the database reactor shares with the repairs after a host command: the mirror watch
// switch, the program-block test and the route kind of a part. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo {

// On at start; the route engines switch it off while they turn or mirror blocks themselves.
bool& MirrorWatch();
// A block reference with KX_ATTR data, or without it but with exactly one connection point.
bool IsProgramBlock(const host::DbObject& object);
// The first field of the first KX_LINK string (erased objects read too); -1 without the data.
int LinkKindOf(host::ObjectId id);
// The part's points on the connection layer; empty when it has none or cannot be read.
std::vector<host::Point3d> PartConnectPoints(host::ObjectId part);

}  // namespace tarvo
