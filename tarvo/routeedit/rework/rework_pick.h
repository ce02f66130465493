// The pick every rework command of the route-edit menu starts with: a route piece for the height
// and size changes, a bend for the bend-radius change. It asks again until an acceptable part is
// picked or the user cancels. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

inline constexpr int kReworkPickRoute = 0;
inline constexpr int kReworkPickBend = 1;

// mode 0 picks a route piece ("RT", with standSymbols 1 also "RBS-"), mode 1 a bend (a pipe
// elbow whose definition carries KX_PROG_PARTS, or a wiring bend). picked and part as the
// route-part pick returns them; routeKind 1 pipe, 2 duct, 3 wiring. For a duct shapeFlag becomes
// 1 when rectangular, 0 when round or flexible; flexibleMark (when given) 1 for a flexible-duct
// part, which is taken only when flexibleAllowed. Keyword "D" at the route prompt erases the
// size notes the size change left on "_KX_SIZECHECK" and asks again. 0 accepted, -5002
// cancelled, -1 for another mode.
int RouteEdit_PickReworkTarget(int mode, host::ObjectId& picked, host::ObjectId& part,
                               host::Point3d& point, int& routeKind, int& shapeFlag,
                               bool flexibleAllowed, int* flexibleMark, const int* standSymbols);
