// Which side of the direction P0 to P1 a point P2 lies on in plan, by whole-degree angles.
#pragma once

#include "host/geom/point_vector.h"

namespace kxisopipe {

// 1 clockwise of the direction, 2 counter-clockwise, 0 on its line (ahead or straight behind).
int DimSide(const host::Point3d& p0, const host::Point3d& p1, const host::Point3d& p2);

}  // namespace kxisopipe
