// The routine that rebuilds a route piece of a route kind to end at a placed part, as the route
// rules (RuleComn_rootReplace) call it back.
#pragma once

#include "kxcomn/data/route/route_line_blocks.h"

namespace tarvo::equipment {

inline constexpr int kPipeRouteKind = 1;
inline constexpr int kDuctRouteKind = 2;
inline constexpr int kWiringRouteKind = 3;

// 1 pipe, 2 duct, 3 wiring; null for any other kind (such routes are not rebuilt).
RouteLineMaker RebuildRoutineForKind(int routeKind);

}  // namespace tarvo::equipment
