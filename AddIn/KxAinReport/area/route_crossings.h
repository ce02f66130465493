// Where a route piece's line crosses an area's outline, and the spans the piece is cut into
// there. Plane geometry only, no drawing.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

namespace kxreport {

// Crossings nearer than this to an end of the piece, or to each other, are one point.
inline constexpr double kCrossingTolerance = 0.5;

// The points where segment a-b crosses the edges of the closed outline (its vertices in order,
// the last edge back to the first), z 0, sorted by their distance from a; crossings at a or b
// are dropped, and a crossing at an outline vertex counts once.
std::vector<host::Point3d> OutlineCrossings(const host::Point3d& a, const host::Point3d& b,
                                            const std::vector<host::Point3d>& outline);

// One new piece: its route line and its start and end length points.
struct PieceSpan {
    host::Point3d lineStart, lineEnd;
    host::Point3d start, end;
};

// The pieces of a route line a-b with length points l1 and l2 cut at the sorted crossings: a to
// the first (from l1), between neighbours, the last to b (to l2). Empty without crossings.
std::vector<PieceSpan> PieceSpans(const host::Point3d& a, const host::Point3d& b,
                                  const host::Point3d& l1, const host::Point3d& l2,
                                  const std::vector<host::Point3d>& crossings);

}  // namespace kxreport
