// The small plan-geometry tests the pick-up and the wiring walk share: where a point lies against
// a segment, whether a point lies on a segment, and whether two segments continue each other.
// Heights are ignored throughout.
#pragma once

#include "host/geom/point_vector.h"

namespace kxplot {

// Both |x difference| and |y difference| below the tolerance.
bool NearInPlan(const host::Point3d& a, const host::Point3d& b, double tolerance);

// Position of q against the segment p1 -> p2: 0 on it or at an end, 1 right of the line, -1 left
// of it, 2 in line beyond p1, 3 in line beyond p2. The line counts as 50 wide (twice the signed
// area of p1, p2, q below 50).
int ClassifyPointAgainstSegment(const host::Point3d& p1, const host::Point3d& p2,
                                const host::Point3d& q);

// p lies on a-b when | |a-b| - (|p-a| + |p-b|) | < 1.
bool OnSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b);

// Directions folded into 0..180 degrees within 0.1 degree, and an end of one within 0.5 (x and y)
// of an end of the other.
bool CollinearTouch(const host::Point3d& a1, const host::Point3d& a2, const host::Point3d& b1,
                    const host::Point3d& b2);

// 0 when the folded directions differ by 0.1 degree or more; for parallel segments sharing an end,
// 0 when both leave that end the same way (within 0.01 degree) and 1 otherwise; 1 for parallel
// segments without a shared end.
int ParallelContinuation(const host::Point3d& a1, const host::Point3d& a2, const host::Point3d& b1,
                         const host::Point3d& b2);

}  // namespace kxplot
