// Geometry rules of an imported element: the duct elevation below its height, a pipe fitting's
// variant and rotation from its connection points, a piece's length text, and the plan test of
// a point on a segment that the route-neighbour queries use.
#pragma once

#include "host/geom/point_vector.h"

#include <string>

namespace kxceq {

struct ExchangeState;

// The import's tolerance: 1 when a and b differ by at most 0.0001, else 0.
int IsNearlyEqual(double a, double b);

// For the import list's cursor: with "HA=<h>;" in its parameter list (h not empty), the elevation
// text becomes elevation - h / 2, its trailing zeros and point removed. Otherwise unchanged.
void LowerDuctElevation(ExchangeState& state);

// For the import list's cursor (a pipe fitting with at least two connection points): its variant
// number and insert rotation (radians, 0 to below 2 pi where normalised) from the placement point
// as read and connection points 1 and 2. Fewer than two points: nothing changes.
void PipeVariantFromPoints(ExchangeState& state);

// The S304 value of the import list's cursor: "+" with fewer than two connection points; for two
// points at one plan position the rise text when there is one, else the rise P2.z - P1.z; along
// y or x the distance on that axis; else the distance in space. Trailing zeros and point removed.
// Empty without a cursor.
std::wstring PieceLengthText(const ExchangeState& state);

// True when point lies on the segment from start to end in plan, at whole-unit precision: every
// coordinate rounded (0.5 added, the fraction dropped), the point within the x and y ranges of the
// ends, and the direction start to point equal to point to end in whole degrees.
bool PointOnSegment(const host::Point2d& point, const host::Point2d& start,
                    const host::Point2d& end);

// The same test under the name the route-neighbour queries use.
inline bool PointOnSegmentPlan(const host::Point2d& point, const host::Point2d& start,
                               const host::Point2d& end)
{
    return PointOnSegment(point, start, end);
}

}  // namespace kxceq
