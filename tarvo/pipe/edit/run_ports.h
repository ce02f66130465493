// The connection points of a part of a pipe run and the parts joined to it at one of them, as
// the size change of a run reads them. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::pipe {

// The part's connection points in block order; empty when they cannot be read.
std::vector<host::Point3d> RunPortsOf(host::ObjectId part);
// The candidates with a connection point at the point of the part.
host::ObjectIdList JoinedAtPort(const host::ObjectIdList& candidates, host::ObjectId part,
                                const host::Point3d& port);

}  // namespace tarvo::pipe
