// Geometry of the route-edit drag: the direction a part may be dragged in, whether two pieces lie
// in line, which listed point lies on a line, the ordering of end points, and turning a part to
// face a connection. Angles are plan
// degrees in [0, 360) unless said otherwise. Main thread only, inside the route-edit drag.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::routeedit {

// The direction of the first route piece at the part (through the parts beside a route part,
// directly at equipment, else through the fittings connected to it); 0 when none. Returns 0.
int DragAngleFromRoutes(host::ObjectId group, host::ObjectId part, double& angleDeg);
// The direction of the first wiring piece among the candidates at the part that is not along the
// reference (whole degrees); the reference + 90 when too few pieces are found, the last piece's
// direction + 90 when every piece lies along it. Returns 0.
int DragAngleFromWiringPieces(const host::ObjectIdList& candidates, host::ObjectId part,
                              double referenceDeg, double& angleDeg);
// The same for the route pieces that neighbour the part in the group; with at most one
// neighbour a bend answers its branch direction, anything else the reference + 90. Returns 0.
int DragAngleFromNeighbours(host::ObjectId group, host::ObjectId part, double referenceDeg,
                            double& angleDeg);
// 0 when the pieces lie in line within half a degree (angleDeg = their whole-degree direction);
// -1 otherwise (angleDeg = b's direction: rounded half up with useRounded outside edit mode 2,
// else truncated after adding 0.5).
int PiecesInLineAngle(host::ObjectId a, host::ObjectId b, double& angleDeg, bool useRounded);
// The index of the first point lying within 0.1 of the line through point at angleDeg, point
// becoming it; -1, point unchanged, when none does.
int FindListPointOnLine(const std::vector<host::Point3d>& points, double angleDeg,
                        host::Point3d& point);
// With the flag set, q takes the plan offset from `to` that it had from `from`, z = 0.
void RebaseOffsetPoint(bool move, const host::Point3d& from, const host::Point3d& to,
                       host::Point3d& q);
// Neither flag: p3 = p1, p4 = p2. keepThird: p4 = the one of p1, p2 farther from p3; keepFourth:
// p3 = the one farther from p4 (p1 on a tie). Both: p3 and p4 exchange when p1 is at least as far
// from p3 as p2 is.
void OrderEndPoints(bool keepThird, bool keepFourth, const host::Point3d& p1,
                    const host::Point3d& p2, host::Point3d& p3, host::Point3d& p4);
// Adds the angle to a block reference's rotation (other entities stay); -1 when the entity cannot
// be opened for write.
int RotateBlockByDegrees(host::ObjectId id, double degrees);
// Turns the part so that its first end faces the other part's connection point nearest to it.
int TurnPartTowardsConnection(host::ObjectId part, host::ObjectId other);
}  // namespace tarvo::routeedit
