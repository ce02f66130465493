// The part makers that plane blocks are built with and whose engines are not in this module yet:
// the pipe engine's special-part insertion, route-mark piece and elbow-attribute update. Each
// records its call (pending_calls.h, under its own name, with the object it was given) and makes
// only what the plan-link code relies on: a new object in the working drawing carrying the
// source's records. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// A reference of a new empty block named from prefix ("RBE" gives "RBE-n") at position in model
// space of the working drawing, with the route part's KX_LINK and its KX_ATTR whose S401 is the
// lower height and S304 the upper less the lower height. 0 and *newId; -1 when the route part
// cannot be read or nothing could be added.
int PipeComn_InsertSpecialPart(const host::Point3d& position, host::ObjectId routePart,
                               double lowerHeight, double upperHeight, host::ObjectId* newId,
                               const std::wstring& prefix);

// A route-mark piece from the source between the first two points: a reference of the source's
// block at the first point with the source's KX_LINK and KX_ATTR. The points are consumed. 0 and
// *newId; -1 with fewer than two points or a source that cannot be read.
int PipeComn_MakeRouteMarkPiece(host::ObjectId source, std::vector<host::Point3d> points,
                                host::ObjectId* newId);

// The elbow attribute update of a placed part; only recorded.
void PipeComn_SetElbowP42(host::ObjectId id);
