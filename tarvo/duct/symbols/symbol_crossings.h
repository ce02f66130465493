// Crossing helpers of the route-end and level-change symbols, and the line in the drawing's
// current properties. Points in the XY plane.
#pragma once

#include "host/geom/fwd.h"

#include <memory>

namespace host {
class Line;
}

// Tests the edges Q1-Q2, Q2-Q3, Q3-Q4, Q4-Q1 in that order for a crossing with the segment
// start-end (neither extended); the first found goes to point and its edge (0 to 3) to edge.
// edge -1 and point untouched when none crosses.
void DuctCore_IntersectQuadEdges(const host::Point3d& start, const host::Point3d& end,
                                 const host::Point3d& q1, const host::Point3d& q2,
                                 const host::Point3d& q3, const host::Point3d& q4, int& edge,
                                 host::Point3d& point);

// 0 and point = the first crossing of the segment start-end (not extended) with the circle; -1
// with point untouched when there is none or the intersection fails.
int DuctCore_IntersectCircleFirst(const host::Point3d& start, const host::Point3d& end,
                                  const host::Point3d& centre, double radius,
                                  host::Point3d& point);

// line = a new line from start to end on the working drawing's current layer with its current
// line weight and colour. The caller owns it. Returns 0.
int DuctCore_MakeCurrentPropsLine(std::unique_ptr<host::Line>& line, const host::Point3d& start,
                                  const host::Point3d& end);
