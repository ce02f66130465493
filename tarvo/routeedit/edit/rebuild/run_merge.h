// The snapshot of two adjacent route pieces about to be joined into one, in the first piece's
// block coordinates, so that the joined piece can be redrawn with the notes, line gaps and
// hidden-line gaps of both. Main thread only.
#pragma once

#include "tarvo/common/rebuild/piece_capture.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Empties the three lists; with the route-symbol keep switch or the route succession option on
// (the duct palette's options) fills them from the snapshots of a and b (CollectRouteRun), b's
// copies and line points moved by b's insertion point minus a's:
// - copies: a's then b's, of the size, height and use notes only the first of each layer;
// - line points: each list trimmed at the joint (a's end nearer b's last point, b's end nearer
//   a's first point): two points there go from a list of three or more; a two-point list drops
//   its joint point and holds its far point twice when the other list is longer, or just drops
//   it when both hold two; nothing is trimmed when either holds fewer than two. Then a's and b's
//   points, ordered by their distance from a's far end;
// - gap points: a's then b's (world coordinates).
// Called by RouteEdit_CollectMarks, which the join of two pieces after ERASE runs
// (erase_repair.cpp).
void MergeRouteRunStates(host::ObjectId a, host::ObjectId b,
                         tarvo::routeedit::EntityCopies& copies,
                         std::vector<host::Point3d>& linePoints,
                         std::vector<host::Point3d>& gapPoints);
