// The add-in interface's pipe height change: a firewall over the pipe edit engine's height
// change, on copies of the caller's lists.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

extern "C" {
// PipeComn_PipeHeightChange to height of copies of the located parts, the points, the parent
// set and the branch set (any may be null: empty). 0; -1 when it throws.
[[gnu::visibility("default")]] int KXAddinPipeHeightChange(double height,
                                                           host::ObjectIdList* located,
                                                           std::vector<host::Point3d>* points,
                                                           host::ObjectIdList* parents,
                                                           host::ObjectIdList* branches) noexcept;
}
