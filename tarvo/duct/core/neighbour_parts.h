// Neighbouring parts of a duct part: the members of its route group connected to it, in an
// order that puts an aligned neighbour first, the outline edge a part shows toward a point, the
// angle of a part seen from a route piece, and whether a part lies in line with a piece. Queries
// only; main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// The members of the group connected to the part at its connection points, into members
// (emptied first). 0; -1 when the part has no connection points or the group cannot be read.
int DuctCore_GetConnectedMembers(host::ObjectId group, host::ObjectId part,
                                 host::ObjectIdList& members);

// Among the outline lines (hidden-line layer of the block, as the reference places them) that
// the segment from the part's position to target crosses, the one crossing nearest to target:
// angleDeg = its direction from start to end. 0 found; 1 none (angle 0); -1 when the part or
// its block cannot be read or it is no block reference. unusedPoint is not read.
int DuctCore_GetHiddenEdgeAngle(host::ObjectId part, const host::Point3d& unusedPoint,
                                const host::Point3d& target, double& angleDeg);

// The direction of the piece's outline edge crossed toward the part's connection point farthest
// from the piece's insertion point; 0 when none is crossed.
double DuctCore_GetPartAngleFromRoute(host::ObjectId piece, host::ObjectId part);

// 1 when part B lies in line with the route piece toward part A: the piece's rotation and B's
// direction differ by a multiple of 90 degrees and B's direction is the angle of A seen from the
// piece or its opposite (whole degrees); else 0.
int DuctCore_IsPartInLine(host::ObjectId piece, host::ObjectId partA, host::ObjectId partB);

// The parts connected to the part within its duct route group, at most two, into neighbours
// (emptied first): (second, first) when the second one's direction lies along the part's
// double-line angle, else (first, second).
void DuctCore_OrderNeighbours(host::ObjectId part, host::ObjectIdList& neighbours);
