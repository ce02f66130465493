// The outline of a room traced from its wall lines: starting with the wall line whose midpoint
// lies nearest to a seed point, lines are chained end to end (ends equal within a tolerance)
// until the chain comes back to its start; collinear corners are then dropped. Shared by the
// add-ins that make areas or sections from architectural plans.
//
// Walls are handed in as candidates in the order they were found: a single line, or the wall
// lines of one insert in the order of its definition. A candidate that continues the chain leaves
// the list as a whole (only one line of an insert takes part). Among the candidates that could
// continue, the first in list order wins, and within it its first line; the end-point index finds
// them without walking the list, with the same result as that walk.
#pragma once

#include "host/geom/point_vector.h"
#include "kxcomn/export.h"

#include <optional>
#include <vector>

namespace kxcomn {

struct WallLine {
    host::Point3d start, end;  // in drawing coordinates
};

// One entry of the candidate list: a line (one entry in lines) or an insert's wall lines.
struct WallCandidate {
    std::vector<WallLine> lines;
};

inline constexpr double kWallPointTolerance = 1.0;

// The chain's points from the start point to the last point before it closes, collinear points
// not yet dropped; nullopt when no line is found for the start or the chain breaks.
KXCOMN_API std::optional<std::vector<host::Point3d>> TraceWallChain(
    const host::Point3d& seed, const std::vector<WallCandidate>& candidates,
    double tolerance = kWallPointTolerance);

// The outline without its collinear points: a point stays when the direction to it from the
// last point kept and the direction from it to the next point differ in hundredths of a degree
// (cut to whole numbers); with four or more points left, the first is tested the same way
// against the last point and the second.
KXCOMN_API std::vector<host::Point3d> DropCollinearPoints(const std::vector<host::Point3d>& points);

}  // namespace kxcomn
