// How a placed part lies in the plan: its rotation, scale and transform, its direction from its
// connection points, the reach of a connection along a direction, the direction of a branch, and
// offsets between parts; plus the widening of four-point outlines. Angles are plan degrees,
// counter-clockwise from X. The reads open objects for read only. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"

#include <vector>

// Rotation of a block reference in degrees, 360 taken off once and rounded to 0.001 (a negative
// rotation stays negative); 0.0 when the id is no readable block reference.
double GetBlockRotationDegrees(host::ObjectId id);
// The X scale factor of a block reference, unrounded; 0.0 when it is none.
double GetBlockScaleX(host::ObjectId id);
// The block transform of a block reference; 0, or -1 (matrix untouched) when it is none.
int GetBlockTransform(host::ObjectId id, host::Matrix3d& transform);
// Direction from the start to the end point of a line entity, [0, 360), unrounded; false when it
// is no readable line.
bool GetLineAngle(host::ObjectId id, double& angleDeg);
// Position of b minus position of a (insertion points; a null id counts as the origin).
host::Vector3d GetOriginOffset(host::ObjectId a, host::ObjectId b);

// The distance from the part's insertion point to its first connection point that lies in the
// direction angleDeg or its opposite (within one degree, compared without wrap-around at 0/360);
// 0.0 when none does.
double GetConnectReachAlong(host::ObjectId id, double angleDeg);
// The direction of the first of the part's first four connection points that does not lie along
// the run (within one degree of the run angle or its opposite, on the circle); the run angle + 90
// when none qualifies. Always in [0, 360).
double GetBranchDirection(host::ObjectId id, double runAngleDeg);

// The directions (degrees, [0, 360), unrounded) from the part's position to its ends as its view
// number places them: views 1 and 2 the first two connection points (2 set); views 3 to 6 the
// farther of them (the second when equally far; 1 set, angle 2 = 0); another view 0. With fewer
// than two connection points, the position read's result (0, or -1 for no block reference).
int GetPartEndAngles(host::ObjectId id, double& angle1, double& angle2);
// The part's position minus its foot on the dragged piece's base line of the running edit,
// measured along the base line's normal; the foot is the origin when they are parallel.
host::Vector3d GetOffsetFromEditBaseLine(host::ObjectId id);

// Every entity of the group, in order, into members (emptied first); 0, or -1 (members untouched)
// when the id is no readable group.
int GetGroupMemberIds(host::ObjectId group, host::ObjectIdList& members);

// Rebuilds each complete group of four outline points (p0, p3 across one end, p1, p2 across the
// other) to width + 2 * margin about its middle line, z = 0; a trailing partial group is left.
// With out the new points go there (emptied first) and points stays as it is.
void WidenQuadOutlines(std::vector<host::Point3d>& points, double width, double margin,
                       std::vector<host::Point3d>* out = nullptr);

namespace tarvo::routeedit {

// The part's connection points as KxComn_GetConnectPoint reads them on the connection layer.
std::vector<host::Point3d> ConnectPointsOfPart(host::ObjectId id);

// The direction from the part's first to its second connection point, rounded to 0.001 and
// brought into [0, 360); false, angle untouched, with fewer than two connection points.
bool PartAngleFromConnectPoints(host::ObjectId part, double& angleDeg);

}  // namespace tarvo::routeedit

// The same as a status for the engines that test 0: 0, or -1 (angle untouched).
inline int GetPartAngleFromConnectPoints(host::ObjectId part, double& angleDeg)
{
    return tarvo::routeedit::PartAngleFromConnectPoints(part, angleDeg) ? 0 : -1;
}
