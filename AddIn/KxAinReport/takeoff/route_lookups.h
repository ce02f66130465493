// What the take-off learns of a route's neighbours in its route group: the usage code (SC01) of
// the nearest route piece, and the classes of the blocks at a route's two ends.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxreport {

// The usage code of a route: the SC01 of the first route piece ("RT…") or riser stand symbol
// ("RBS…", fourth character neither "L" nor "T") connected to it in its route group, walking on
// through the other connected blocks until a non-empty code is found. Blocks already walked are
// not asked again. 0 with a non-empty code; -1 when none.
int RouteUsage(host::ObjectId entity, std::wstring& usage);

// The classes of the first two blocks connected to a route in its route group: 1 elbow or
// riser stand ("RBL", "RBSL", "RBST"), 2 or 3 tee or cross ("RBT", "RBC"; 3 with SHDR 1), 4 or
// 5 outlet box ("RBRD"; 5 for a water-tap box), -1 any other or without a name. A block with
// PROG "1" or an excluded socket code (SPNO) leaves its class at -1; so does a missing block.
// 0; -1 when the route belongs to no group.
int RouteEndClasses(host::ObjectId route, int& first, int& second);

}  // namespace kxreport
