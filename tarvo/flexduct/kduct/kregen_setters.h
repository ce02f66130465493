// The arc and line setters the flexible-duct fitting members and the route drag share. Angles in
// degrees, points in block coordinates. Main thread only.
#pragma once

#include "tarvo/duct/plan/arm_arc_lines.h"

#include "host/geom/fwd.h"

namespace host {
class Arc;
class Entity;
class Line;
}  // namespace host

// The bend of KDuctCore_SetBendArc without an entity: the perpendiculars reach the flexible-duct
// engine's symbol length `ARML` (200 when 0 or less).
tarvo::duct::ArmArc KRegenBendArc(double dir1Deg, double dir2Deg, const host::Point3d& end1,
                                  const host::Point3d& end2, const int* side);

// The bend joining the ends of two arms: about the corner where the perpendiculars to both arms
// at their ends meet, from end1 to end2 (at most 180 degrees), its angles whole degrees; side 1
// takes the radius 50 smaller, 2 50 larger, null or another value keeps it. 0.
int KDuctCore_SetBendArc(host::Arc& arc, double dir1Deg, double dir2Deg, const host::Point3d& end1,
                         const host::Point3d& end2, const int* side);

// The line from start (z 0) for length along directionDeg (less 360 when 360 or more); out1 and
// out2 both get its end. 0.
int KDuctCore_SetLineFromPoint(host::Line& line, double directionDeg, double length,
                               const host::Point3d& start, host::Point3d& out1,
                               host::Point3d& out2);

// The same for the engine's symbol length `ARML` (200 when 0 or less), both ends at z 0. 0.
int KDuctCore_SetArmLengthLine(host::Line& line, double directionDeg, const host::Point3d& start,
                               host::Point3d& out1, host::Point3d& out2);

// Sets the entity's start and end when it is a line; anything else is left alone. 0.
int KDuctCore_MoveBlockLine(host::Entity& entity, const host::Point3d& start,
                            const host::Point3d& end);
