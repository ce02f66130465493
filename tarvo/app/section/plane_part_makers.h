// The part makers that plane blocks are built with and whose engines are not in this module yet:
// the pipe engine's route-mark piece and elbow-attribute update. Each
// records its call (pending_calls.h, under its own name, with the object it was given) and makes
// only what the plan-link code relies on: a new object in the working drawing carrying the
// source's records. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// A route-mark piece from the source between the first two points: a reference of the source's
// block at the first point with the source's KX_LINK and KX_ATTR. The points are consumed. 0 and
// *newId; -1 with fewer than two points or a source that cannot be read.
int PipeComn_MakeRouteMarkPiece(host::ObjectId source, std::vector<host::Point3d> points,
                                host::ObjectId* newId);

// The elbow attribute update of a placed part; only recorded.
void PipeComn_SetElbowP42(host::ObjectId id);
