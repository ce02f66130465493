// Whether a note's position lies inside an equipment's closed outline, for the package change's
// target positions 内側 and 外側. A test segment runs from the point towards 0 degrees; the point
// is inside when it crosses the outline an odd number of times, so a concave outline that the
// segment crosses three times still holds the point.
#pragma once
#include "host/geom/point_vector.h"

#include <span>

namespace kxnotemodify {

// Length of the test segment, in drawing units.
inline constexpr double kInsideTestLength = 1'000'000.0;

// The crossings of the test segment from point with the closed polygon through vertices (the
// last joined back to the first). A vertex on the segment counts once for the two edges that
// meet there only when they lie on opposite sides of it.
int CountOutlineCrossings(const host::Point2d& point, std::span<const host::Point2d> vertices);

// True when point lies on an edge of the closed polygon, within tolerance.
bool IsOnOutline(const host::Point2d& point, std::span<const host::Point2d> vertices,
                 double tolerance = 1e-9);

// Inside: on the outline, or an odd number of crossings. Fewer than three vertices hold nothing.
bool IsInsideClosedOutline(const host::Point2d& point, std::span<const host::Point2d> vertices);

}  // namespace kxnotemodify
