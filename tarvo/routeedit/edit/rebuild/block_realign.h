// Turning a set of parts about a centre onto one ray: the fittings split off at a piece end are
// turned with the piece and put at their distance from the turning point. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Empties positions and rotations, then for each id appends its position and its rotation in
// degrees (GetBlockRotationDegrees) as they were, turns it by b degrees and, when it lies away
// from centre, puts it at its former distance from centre on the ray at a + b degrees (a + b +
// 180 with flip), z 0. An id that is no block reference is left as it is (the origin and 0 are
// recorded for it).
// Called by the route move's re-join of a split piece (RejoinSplitPiece) and the run edit at a
// run's end (SymbolChainBranch).
void RealignBlocksAroundCentre(const host::ObjectIdList& ids, const host::Point3d& centre,
                               double a, double b, std::vector<host::Point3d>& positions,
                               std::vector<double>& rotations, bool flip);
