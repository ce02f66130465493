// The add-in interface's pipe size change: a firewall over the pipe edit engine's size change,
// on copies of the caller's lists.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

extern "C" {
// PipeComn_PipeSizeChange to the size text (null: nothing is done) of copies of the located
// parts, the points, the parent set and the branch set (any may be null: empty), as not from the
// command. 0; -1 for a null size or when it throws.
[[gnu::visibility("default")]] int KXAddinPipeSizeChange(const wchar_t* size,
                                                         host::ObjectIdList* located,
                                                         std::vector<host::Point3d>* points,
                                                         host::ObjectIdList* parents,
                                                         host::ObjectIdList* branches) noexcept;
}
