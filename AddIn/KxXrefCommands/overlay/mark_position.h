// Where a drawing's origin mark stands, for aligning overlaid drawings: the first block
// reference of model space on layer "_KX_XREFORG" (in any case), negated in x and y.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

#include <string_view>

namespace kxxref {

// 0 with point set to (-x, -y, z) of the mark; 0 with point unchanged when there is none.
int OriginMarkPosition(const host::Database& db, host::Point3d& point);
// The same for a drawing file (a ".dwg" path reads the DXF beside it); -1 when it does not read.
int OriginMarkPositionOfFile(std::wstring_view path, host::Point3d& point);

}  // namespace kxxref
