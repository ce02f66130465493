// The line beside a segment at a distance and an angle, used for the side lines of duct pieces
// and their cut corners. Pure geometry.
#pragma once

#include "host/geom/fwd.h"

// The line A B beside the segment P1 P2: its direction d = P2 - P1 (z of d is P2's z) folded to
// below 180 degrees, so the side does not depend on which way the segment runs; A = distance
// along (angleDeg + that direction), B = d + the same offset. x and y only: the z values of a and
// b keep what the caller put there. With base, both are moved by P1 - base (x, y and z), so they
// are relative to base; without it they are relative to P1. Angle 90 puts the line on the left
// of the folded direction, -90 (or a negative distance) on the right.
void DuctCore_OffsetLine(const host::Point3d& p1, const host::Point3d& p2, double distance,
                         double angleDeg, host::Point3d& a, host::Point3d& b,
                         const host::Point3d* base = nullptr);

// The same with the angle as whole degrees.
void DuctCore_OffsetLineByDegrees(const host::Point3d& p1, const host::Point3d& p2, double distance,
                                  int angleDeg, host::Point3d& a, host::Point3d& b,
                                  const host::Point3d* base = nullptr);
