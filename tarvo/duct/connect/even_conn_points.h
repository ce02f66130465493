// Connection points and positions of the parts an even connection works on, read once for the
// duct and the wiring routes alike. Queries only; main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

namespace tarvo::wiring {

// The part's connection points (connection layer, world coordinates); empty when it has none or
// cannot be read. Erased parts are read when includeErased is set.
std::vector<host::Point3d> ConnectPointsOfPart(host::ObjectId part, bool includeErased = false);

// The part's connection point farthest from `from` (the first of equals); none when it has none.
std::optional<host::Point3d> FarthestConnectPointOf(host::ObjectId part, const host::Point3d& from);

// The insertion point of a block reference; none when the id is no block reference.
std::optional<host::Point3d> InsertionPointOfPart(host::ObjectId part);

}  // namespace tarvo::wiring
