// The geometric queries of the pipe and duct system walk: the segments joined at one end of a
// segment (directly or through a pit), whether a segment starts a system, and the shape of a pit.
// They work on the segment and pit records of the pick-up state.
#pragma once

#include "AddIn/KXPlotImage/pickup/pickup_records.h"

#include "host/db/ids.h"

#include <functional>
#include <vector>

namespace kxplot {

// The unvisited segments joined at end `end` (0 start, 1 end) of segment a, in segment order:
// those with an end on that point, or, when there are none, those at a pit the point meets (the
// point of a then moves onto the pit's origin). The number listed; -1 for a bad end or segment.
int FindJoinedItems(int a, int end, std::vector<JoinedItem>& list);

// Whether one of the items FindJoinedItems would list for the end satisfies `counts`, asked
// item by item and stopping at the first (the end moves onto a pit as it does there). A drawing
// of thousands of copies stacked on the same points lists thousands of items at every end; the
// free-end test of each segment only asks whether one of them joins it.
bool AnyJoinedItem(int a, int end, const std::function<bool(const JoinedItem&)>& counts);

// 1 when segment a can start a system (a free end, found by walking at most 999 steps along its
// run), 0 when not.
int IsSystemStart(int a);

// The pit outline of an equipment part: connection points (on the connection layer) and the ends
// of the lines, or one circle, on the hidden-line layer, in world coordinates. 0 and shape 1
// (lines) or 2 (one circle with its radius); -1 when the part is no readable pit.
int ReadPitGeometry(host::ObjectId part, std::vector<host::Point3d>& connectPoints,
                    std::vector<host::Point3d>& outlinePoints, int& shape, double& radius);

// Rebuilds the plan index of segment ends the joins search; the collection calls it.
void IndexSegmentEnds();

}  // namespace kxplot
