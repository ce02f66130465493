// Arrowheads of dimensions and leaders: a named arrow block placed at the tip, or the default
// closed arrow.
#pragma once

#include "host/db/coded_value.h"
#include "host/db/entity.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

namespace host::arrowhead {

// Appends the arrowhead with its tip at tip, pointing along direction, size long. block is the
// DIMBLK-style value: an id or a block name of db; anything else (empty, a name db lacks) gives
// the default closed filled arrow as a 2D solid. Arrow blocks are drawn one unit long with the tip
// at their origin, pointing along X. Nothing for a zero direction.
HOST_API void Append(std::vector<std::unique_ptr<Entity>>& parts, const Database* db,
                     const Value& block, const Point3d& tip, const Vector3d& direction,
                     const Vector3d& normal, double size);

}  // namespace host::arrowhead
