// The rectangle an element drag draws from its start point S to the cursor C at the reference
// angle: S, P1 along the angle, C, P3 across it.
#pragma once

#include "host/geom/point_vector.h"

#include <array>

namespace storey {

// S, P1, C, P3 in the XY plane (Z of S kept).
std::array<host::Point3d, 4> DragCorners(const host::Point3d& start, const host::Point3d& cursor,
                                         double angleDeg);
// The corners the accepted drag builds from: as DragCorners, S with P1 and C with P3 exchanged
// when P1 lies right of S with C below it, or left of S with C above it; all at Z = level.
std::array<host::Point3d, 4> AcceptedCorners(const host::Point3d& start,
                                             const host::Point3d& cursor, double angleDeg,
                                             double level);

}  // namespace storey
