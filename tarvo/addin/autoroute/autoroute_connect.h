// Connecting one piece of equipment to the route: the free connection points of a route piece,
// the choice of the piece a branch starts from, and the connection patterns turned into drawn
// paths. Main thread only; they work on AutoRouteState().
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

namespace tarvo::addin::autoroute {

// A part's connection points on the connection layer; none when it has none there.
std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part);

// The piece's connection points at which no other part of its first route group is connected.
std::vector<host::Point3d> GetFreeConnectPoints(host::ObjectId piece);

// With no created part yet: open. Otherwise the first created straight piece that runs within
// 4 degrees of the route and holds the perpendicular foot of equipment point i becomes the route
// piece; false when none does.
bool ChooseBranchRoutePart(int index, bool open);

// Connects working entry index with the pattern (1 general, 2 Y-45); on success the parts the
// palette made are added to the created parts. False for any other pattern or when the pattern
// finds no path.
bool ConnectEquipment(int pattern, int index, double distance, bool swap, bool direct);

}  // namespace tarvo::addin::autoroute
