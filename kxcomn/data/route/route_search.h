// The run of parts between two parts of one route group: the chain that leads from a start
// equipment part to an end part, and the route pieces that branch off it. Equipment parts ("KK")
// are the nodes, route pieces ("RT") the edges; parts are joined where their connection points
// meet within the connection tolerance.
#pragma once

#include "kxcomn/export.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string_view>

// Empties chain and branches, then (unless disabled is non-zero) fills them from the route group
// of start. Variant 0: the path from the equipment start to end in walking order (end last), and
// the pieces of its equipment that are not on it; -1 when start is no equipment part. Any other
// variant: the straight run from start along the route piece end until a branch, a dead end or a
// missing equipment part, and the pieces of its equipment (start excepted) that are not on it.
// Otherwise 0, also when nothing was found. The point is not used.
extern "C" KXCOMN_API int KxComn_SearchRootOidBox(int disabled, int variant, host::ObjectId start,
                                                  host::ObjectId end, host::Point3d point,
                                                  host::ObjectIdList& chain,
                                                  host::ObjectIdList& branches) noexcept;

namespace kxcomn::route {

// Code of a part by its part name, prefixes compared ignoring case in a fixed order: "KK" 0,
// "RTM" 2, "RT" 1, route symbols 3 to 27, "RBE" 99, "RB-" 101, anything else 100 (also a part
// whose name cannot be read).
KXCOMN_API int GetRootPartCode(host::ObjectId part) noexcept;
KXCOMN_API int RootPartCodeOfName(std::wstring_view name) noexcept;

}  // namespace kxcomn::route
