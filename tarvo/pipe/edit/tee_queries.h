// What the level rebuilds ask of tees and reducers: where two parts meet, whether a point of a
// tee lies on its run, which side of a tee another part joins, and whether a reducer joins two
// sizes. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::pipe {

// The point of a that joins b: a connection point of a within 0.1 of one of b's; for a route
// piece b, one within 0.1 of its length points, else the one nearest b's first connection point
// among those lying in the direction of b (its first to its second connection point); else a's
// insertion point. The origin when a has no readable connection points.
host::Point3d GetSharedConnectPoint(host::ObjectId a, host::ObjectId b);
// For a part of three connection points: 1 when the point is not its branch point (within 0.1),
// 0 when it is. The branch point is the one whose whole-degree direction from the insertion
// point (below 180) differs from the other two; when all three agree, the one left out of the
// farthest-apart pair. -1 without three points or when no single branch point can be told.
int IsRunPoint(host::ObjectId part, const host::Point3d& point);
// IsRunPoint of the tee at the point it joins the other part.
int IsOnTeeRun(host::ObjectId tee, host::ObjectId other);
// The side of a tee (kind 3 or 6 with three connection points) the other part joins: 1 or 2; 0
// for any other part.
int GetTeeSide(host::ObjectId tee, host::ObjectId other);
// Whether the part is a reducer whose SSP1 holds exactly two different sizes.
bool IsReducerOfTwoSizes(host::ObjectId part);

}  // namespace tarvo::pipe
