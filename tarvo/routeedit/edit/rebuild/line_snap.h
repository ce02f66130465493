// The projection the moved-piece rebuild uses to bring a piece's two points back onto its line.
#pragma once

#include "host/geom/point_vector.h"

// Moves c and d onto the infinite line through a and b (each to the foot of its perpendicular,
// z included) when one of them is off it; a point already on the line stays. False when both
// were on the line already (nothing moved), true otherwise. A line of no length leaves both
// points and answers false.
// Called by the route move's rebuild of a moved piece (ReconnectPieceEnds, piece_refit.cpp).
bool SnapPointsOntoLine(const host::Point3d& a, const host::Point3d& b, host::Point3d& c,
                        host::Point3d& d);
