// The closed outline a fitting's hatch fills: the hidden outline of its block definition (the
// entities on KXHIDE_LAYER) as point runs, chained into one closed polyline.
#pragma once

#include "host/geom/fwd.h"

#include <vector>

namespace host {
class BlockRecord;
}

namespace tarvo::duct {

// One run of the outline: a line's two ends, or the points along an arc or circle.
using OutlineSegment = std::vector<host::Point2d>;

// The runs of the record's entities on KXHIDE_LAYER (any case), in record order: lines at least
// 0.1 long (a coordinate that is no number taken as 0); arcs at their start, every 10 degrees
// after it and their end; circles at 0, 10, ..., 360 degrees. The counts of each kind go to the
// outputs.
std::vector<OutlineSegment> CollectHiddenOutline(const host::BlockRecord& record, int& lines,
                                                 int& arcs, int& circles);

// Exactly four lines are first ordered into a ring (ends within 1e-8; a line that never joins is
// left out). Then the runs are chained from the first one: each next run is the first whose first
// or else last point lies within 0.1 of the chain's end, otherwise the one with the nearest end; a
// run joined at its last point is walked backwards. The outline is closed by its first point.
// Empty without runs.
std::vector<host::Point2d> ChainOutline(std::vector<OutlineSegment> segments, bool fourLinesOnly);

}  // namespace tarvo::duct
