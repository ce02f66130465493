// Small picks of the pipe drawing engine: the solid or block under a point, and the parts
// connected to a part at a point through the route search. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// The first block reference, 3D solid or surface selected at the point; the null id when none.
void PipeComn_PickSolidAtPoint(host::ObjectId& id, const host::Point3d& point);

// The run of the part's pipe route group (the route network search in its rework mode, picked at
// the point: the run in order from its end beyond the point back to its other end) into found;
// when the run ends in a slope piece, the level-change symbols joined to it are added. The
// search's result.
int PipeComn_ConnectPartAtPoint(host::ObjectId part, const host::Point3d& point,
                                host::ObjectIdList& found);
// The same under the name other routines give it.
inline int PipeComn_CollectConnectedAt(host::ObjectId part, const host::Point3d& point,
                                       host::ObjectIdList& found)
{
    return PipeComn_ConnectPartAtPoint(part, point, found);
}
