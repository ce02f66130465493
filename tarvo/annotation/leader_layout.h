// Size and elevation notes at the end of a leader: the leader's vertices (start on the first
// route, bend, shelf end), the snapping of its segments to the angle step, the two layouts of
// the texts on the shelf (縦: one stacked line per item; 横: one line joined by ",") and the
// arrowheads where the first segment crosses the picked routes. Works on the placement state
// of size_items.h. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

namespace host {
class BlockReference;
class Entity;
}  // namespace host

// Appends a picked vertex; the first one goes to the foot of the perpendicular on the first
// item's piece (the point itself when the foot lies outside the piece).
void AnnoPlace_AddLeaderVertex(const host::Point3d& point);

// The cursor snapped from base: the direction in whole degrees snapped to the angle step, at
// the cursor's distance (Z 0).
host::Point3d AnnoPlace_SnapLeaderPoint(const host::Point3d& base, const host::Point3d& cursor,
                                        double angleStepDeg);

// Snaps the cursor from the last fixed vertex and draws the layout of the state's direction;
// nothing without a vertex.
void AnnoPlace_DrawWithLeader(host::BlockReference& preview, const host::Point3d& cursor,
                              bool final);
void AnnoPlace_DrawStacked(host::BlockReference& preview, const host::Point3d& snapped,
                           bool final);
void AnnoPlace_DrawInline(host::BlockReference& preview, const host::Point3d& snapped,
                          bool final);

// Where the leader's first segment crosses the items' pieces, in item order (pieces it misses
// give none). The count; -1 when a piece's end points cannot be read.
int AnnoPlace_LeaderCrossings(std::vector<host::Point3d>& points);

// The arrowhead of shape 0-7 at a crossing point, its opening turned to rotationRad: circles of
// radius dot/2 (and 0.6, 0.36 of it for shape 0) or polylines of arrow length, with the leader
// layer and properties. Scale multiplies both sizes.
std::vector<std::unique_ptr<host::Entity>> AnnoPlace_ArrowheadEntities(int shape,
                                                                       const host::Point3d& at,
                                                                       double rotationRad,
                                                                       double scale);
// Adds the arrowheads of every crossing to model space; none when the crossings cannot be read.
void AnnoPlace_DrawArrows();
