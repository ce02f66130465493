// Where routes go when they are spaced evenly: at an equipment face, across a run of parallel
// pieces, and the smallest spacing of two pipes from the minimum-pitch table.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::equipment::tools {

// The points of n routes spread over the face start-end: at i × length / (n + 1), Z 0.
std::vector<host::Point3d> EqualFaceTargets(const host::Point3d& start, const host::Point3d& end,
                                            int n);
// Moves the first point 0.1 back and the second 0.1 on along the segment; fewer than two points
// stay as they are.
void ExtendSegment(std::vector<host::Point3d>& points);

// Targets across a run spaced by d from a base piece inside it (0 < base < count - 1): piece l at
// middle + (l - base) × |d| along the direction across the base (its angle + 90 degrees, taken
// below 180). The base's own entry is its middle.
std::vector<host::Point3d> SpacedAroundBase(const host::Point3d& middle, double baseAngleDeg,
                                            int base, int count, double d);
// Targets of a run spaced evenly between its outermost pieces: piece l at first + l × step along
// the direction from the first crossing to the last, step their distance / (count - 1).
std::vector<host::Point3d> EvenlyBetween(const host::Point3d& firstMiddle,
                                         const host::Point3d& firstCrossing,
                                         const host::Point3d& lastCrossing, int count);

// A route's size for the spacing: its diameter (S120) and insulation (S475); a plain line has
// neither.
struct SpacingSize {
    double diameter = 0;
    double insulation = 0;
    bool line = false;
};
// The smallest spacing of two routes by the pipe rows of the minimum-pitch table (row 0 the
// header with diameters from column 2 on, row 1 unused, data rows keyed by a diameter in column
// 0, a row "D" for a plain line): the largest of least, the cell + both insulations, and half
// of each diameter + both insulations + 25. The column is the first header at least the larger
// diameter (the last one above them all; a header of 0.0001 or less takes column 2 for a diameter
// up to the next header); the row the first key at least the smaller diameter, the largest key's
// row above them all.
double SmallestSpacing(double least, const SpacingSize& a, const SpacingSize& b,
                       const std::vector<host::StringList>& rows);
// The same for two drawn pieces (a may be a plain line) with the table chosen for the
// equal-spacing tool; least as a number text.
double GetSmallestPipeSpacing(const std::wstring& least, host::ObjectId a, host::ObjectId b);

}  // namespace tarvo::equipment::tools
