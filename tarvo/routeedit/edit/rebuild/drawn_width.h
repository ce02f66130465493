// The width a route piece is drawn at across its axis, read from its lines: what its hidden-line
// gaps and break marks are rebuilt to, since a pipe's outline stands at its outside diameter,
// wider than its nominal size. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <utility>
#include <vector>

namespace host {
class Line;
}

namespace tarvo::routeedit {

using AxisSegment = std::pair<host::Point3d, host::Point3d>;

// Whether the line can be a piece's side line: not on the recover, centre, hidden, shelter,
// route-sign, wire-size, fine-line or hide-mark layer, and no hide mark.
bool IsSideLine(const host::Line& line);

// The spread of the offsets from the line c1-c2 of the segments parallel to it (plan distances);
// 0 for a degenerate axis or no parallel segment.
double SpreadAcrossAxis(const std::vector<AxisSegment>& segments, const host::Point3d& c1,
                        const host::Point3d& c2);

}  // namespace tarvo::routeedit

// The width the part is drawn at: the spread across the line through its first two connection
// points of its side lines parallel to it (world coordinates). 0 when it has fewer than two
// connection points, no readable block, or no side line off that line (a single-line piece).
double GetPartDrawnWidth(host::ObjectId part);
