// The points of a placed part the add-in reads: its connection points, in block order.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace kxductcalc {

// The part's points on the connection layer (KxComn_GetConnectPoint's list); empty when it has
// none or is no block reference.
std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part);

}  // namespace kxductcalc
