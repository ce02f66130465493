// Which object a value placement writes for and where its drag starts.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

#include <optional>

namespace kxtool {

// The picked object, or the 2D object a program 3D block ("_KX_3D" and a handle) stands for.
host::ObjectId PlacementTarget(host::ObjectId picked);

// A route segment (part name beginning "RT") starts at the midpoint of its first two connection
// points, any other block (or a segment with fewer points) at its insertion point; nullopt when
// the target is no block reference.
std::optional<host::Point3d> PlacementBase(host::ObjectId target);

}  // namespace kxtool
