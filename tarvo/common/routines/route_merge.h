// Merging two straight route pieces that continue each other into one piece rebuilt over the
// whole span; the survivor keeps the wiring data. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Merges piece first and piece second. Refused (-1, both unchanged) for one object twice,
// different KX_LINK fields 1 to 3, or different levels S401 (as reals). Otherwise the piece with
// more multiple-wiring items MW02, MW03, ... (first on a tie) survives and is rebuilt between
// the farthest ends of the two, the other is erased: 0, first names the survivor and second is
// null.
int KxceComn_MergeRoutePieces(host::ObjectId& first, host::ObjectId& second);

// Rebuilds the piece's block along the line from lineStart to lineEnd: reference at lineStart,
// the line on layer "0", connection points at both ends and length points at lengthStart and
// lengthEnd. length gets their distance rounded (0.5 up). 0; -1 when the piece does not open as
// a block reference.
int KxceComn_RebuildRoutePiece(host::ObjectId piece, const host::Point3d& lineStart,
                               const host::Point3d& lineEnd, const host::Point3d& lengthStart,
                               const host::Point3d& lengthEnd, double& length);

namespace tarvo {

// Of two points of each piece (p1, p2 and q1, q2) the pair of one point of each that lies
// farthest apart, in the order of preference p2-q2, p2-q1, p1-q2, p1-q1.
std::pair<host::Point3d, host::Point3d> FarthestPair(const host::Point3d& p1,
                                                     const host::Point3d& p2,
                                                     const host::Point3d& q1,
                                                     const host::Point3d& q2);

}  // namespace tarvo
