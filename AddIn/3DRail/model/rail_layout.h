// The handrail's layout in its block's own coordinates: origin at the start of the left leg, x
// along the middle run, y along the legs, the foot at z = 0. Its four plan corners are the outline
// the placement drag shows; its posts and rails are made in this order.
#pragma once

#include "AddIn/3DRail/settings/rail_settings.h"

#include "host/geom/point_vector.h"

#include <array>

namespace rail {

// Corner 0 the start of the left leg (0, 0), 1 the left corner (0, L), 2 the right corner (M, L),
// 3 the end of the right leg (M, L - R).
std::array<host::Point3d, 4> RailCorners(const RailParams& params);

// The intermediate posts of a leg of length W with spacing S: W / S truncated, less one when it
// is whole (no post on the far end post); 0 when S is 0 or W is shorter than S.
int IntermediatePostCount(double legMm, double spacingMm);

}  // namespace rail
