// Small point services of the route engines: a connection point added to a part's block and
// the move of an edit bundle. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit {

// Bits of TranslateEditBundle's flags: what the move takes.
inline constexpr int kMoveEntities = 1;
inline constexpr int kMoveFirstPoints = 2;
inline constexpr int kMoveSecondPoints = 4;

}  // namespace tarvo::routeedit

// The point turned into the part's block coordinates (the caller's point changes) and added as a
// connection point there; the block and the display are refreshed.
void AddConnectPointAtWorldPoint(host::ObjectId part, host::Point3d& point);
// Adds a point on the connection layer at the block point, in the colour of the block's last
// connection point (1 when it has none), unless one lies there already. 0; -1 when the part is no
// block reference.
int AddConnectPointInBlock(host::ObjectId part, const host::Point3d& blockPoint);

// Moves by the vector from the origin to offset what the flags take: the non-null entities, the
// first points, the second points. Nothing for the origin.
void TranslateEditBundle(int flags, const host::Point3d& offset, const host::ObjectIdList& entities,
                         std::vector<host::Point3d>& firstPoints,
                         std::vector<host::Point3d>& secondPoints);
// The ordering of points by distance is the annotation's SortPointsByDistance
// (tarvo/annotation/route_sign_collect.h).
