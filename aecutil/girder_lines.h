// Tests on the lines of an exploded member that the girder measurement and the route crossings
// share (tolerance 1e-4 throughout).
#pragma once

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <optional>

namespace aecutil::girder {

inline constexpr double kTolerance = 1e-4;
// The start of the smallest searches and the gap of a type-7 section without width lines.
inline constexpr double kNoLength = 9999999999.0;

// The end points' absolute heights agree within the tolerance.
bool IsLevel(const host::Line& line);
// Equal x and y exactly, absolute heights further apart than the tolerance.
bool IsVertical(const host::Line& line);
// Where the line, extended, crosses the infinite line through start and end seen in plan: the
// point of the line there; none when they run parallel in plan.
std::optional<host::Point3d> PlanCrossing(const host::Line& line, const host::Point3d& start,
                                          const host::Point3d& end);

}  // namespace aecutil::girder
