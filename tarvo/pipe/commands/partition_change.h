// Moving one piece of a divided straight pipe run, with its joint, before or after another piece
// of the same run; the run is then laid end to end again from its start. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::pipe {

// The run's order after moving source (with its joint) to the destination: back is the run
// from its far start up to the part before source, forward from the part after source outward.
// Before destination when beforeDestination, else after it. False, the chains unchanged, when
// the destination is in neither chain.
bool MoveInRun(host::ObjectIdList& back, host::ObjectIdList& forward, host::ObjectId source,
               host::ObjectId destination, bool beforeDestination);

// Lays the parts end to end from start: each is moved to the current point; a route piece
// moves the point on to its second end.
void LayRun(const host::ObjectIdList& run, host::Point3d start);

// KX_PARTITION_CHANGE: the source piece, then destination picks until one lies in the source's
// straight run (Escape ends without change).
void PipeView_PartitionChange();

}  // namespace tarvo::pipe

// Extends run with the straight continuation of piece from its point: at each joint the other
// parts connected there, then the next route piece running in the same direction (within 0.2
// degrees), continuing from its first end (fromFirstEnd) or its second.
void PipeComn_CollectStraightRun(host::ObjectIdList& run, bool fromFirstEnd,
                                 const host::Point3d& point, host::ObjectId piece);

// Moves the block reference's insertion point to point.
void PipeComn_MoveBlockTo(host::ObjectId reference, const host::Point3d& point);
