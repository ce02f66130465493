// The ground level at a position from the plane through three points of known level.
#pragma once

#include "AddIn/KXSetMlevel/levels/ground_points.h"

#include <optional>

namespace kxmlevel {

// The level of the plane through a, b and c (x, y and level each; z is not used) at (x, y);
// outside the triangle the plane is extended. None when a point is not set or the three lie on
// one line.
std::optional<double> PlaneLevel(const GroundPoint& a, const GroundPoint& b, const GroundPoint& c,
                                 double x, double y);

// PlaneLevel over the process's A, B and C at the position; true with level set when computed.
bool Mlevel_InterpolateLevel(double x, double y, double& level);

}  // namespace kxmlevel
