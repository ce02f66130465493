// Route geometry operations several duct engines share: a part's length and plan slope between
// its connection points, the merge of two route groups, the crossing of a line with a piece's
// outline and the setting of a tee arm line. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

namespace host {
class Line;
}

// The distance between the first two connection points (useConnectLayer non-zero) or length
// points (0) of the part; 0 with fewer than two.
double DuctCore_GetConnectPointDistance(int useConnectLayer, host::ObjectId part);

// The plan slope dy / |dx| of the line through the part's first two connection points; 0 with
// fewer than two points, when |dx| is below 1e-5 or when the slope's magnitude is below 1e-5.
double DuctCore_GetConnectSlope(host::ObjectId part);

// Joins the route group (kind 2) of second into that of first: its members are appended to the
// first group (those already there skipped), removed from the second one by one, and the second
// group is deleted. Nothing when second has no group, both share one, or first has no group
// (its members would be left without any).
void DuctCore_MergeRouteGroups(host::ObjectId first, host::ObjectId second);

// 1 when the parts leave more than one drawing unit free between them: the distance of their
// insertion points exceeds, by more than 1, the sum of each part's reach from its insertion
// point to its connection point facing the other part (DuctCore_GetConnectPointToward). 0
// otherwise, and when either part has no connection points.
int DuctCore_HasRoomBetweenParts(host::ObjectId first, host::ObjectId second);

// The crossing, nearest to reference, of the segment from lineStart to lineEnd with the edges
// A-B, A-C, B-D and C-D of a piece's outline (none extended; at equal distances the earlier edge
// in that order wins); the origin when it meets no edge.
void DuctCore_IntersectLineWithQuad(host::Point3d& point, const host::Point3d& reference,
                                    const host::Point3d& a, const host::Point3d& b,
                                    const host::Point3d& c, const host::Point3d& d,
                                    const host::Point3d& lineStart, const host::Point3d& lineEnd);

// Sets the arm line to run from start (z 0) as far as start is from end, in the direction
// angleDeg (less 360 when 360 or more); the far point goes to farEnd and end. With collapse the
// line's ends both go to the origin and the point given is that length from the origin.
void DuctCore_SetArmLine(host::Line& line, double angleDeg, const host::Point3d& start,
                         host::Point3d& farEnd, host::Point3d& end, int collapse);
// DuctCore_SetArmLine under the name the plan drawers give it: the arm line from start towards
// end (in and out), as long as end lies from start.
void DuctCore_SetArmLineToPoint(host::Line& line, double angleDeg, const host::Point3d& start,
                                host::Point3d& farEnd, host::Point3d& end, int collapse);
// The same with length instead of the measured one.
void DuctCore_SetArmLineOfLength(host::Line& line, double angleDeg, const host::Point3d& start,
                                 double length, host::Point3d& farEnd, host::Point3d& end,
                                 int collapse);
// The same with the engine's symbol length instead of the measured one.
void DuctCore_SetArmLineFixed(host::Line& line, double angleDeg, const host::Point3d& start,
                              host::Point3d& farEnd, host::Point3d& end, int collapse);
