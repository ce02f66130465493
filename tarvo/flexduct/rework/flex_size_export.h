// The flexible-duct size change as an export a tool plug-in binds by name: the route rework's
// entry with its lists passed by address.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

extern "C" {
// KDuctCore_ChangeSize with the picked list, the picked points, the route list and the other
// list by address (the picked points may be null). -2 for a null list.
[[gnu::visibility("default")]] int KxFlexDuct_ChangeSize(
    int skip, double newDiameter, const host::ObjectIdList* picked,
    const std::vector<host::Point3d>* points, host::ObjectIdList* routeList,
    host::ObjectIdList* otherList, int bothEnds) noexcept;
}
