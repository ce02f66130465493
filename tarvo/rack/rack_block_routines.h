// Small geometric routines of the rack part blocks: turning a generated group, moving a placed
// part, putting an entity on a layer, the foot of a perpendicular and the outer ends of two
// collinear pieces. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

struct KXGroup;

namespace host {
class Entity;
}

namespace tarvo::rack {

// Turns every point, line, circle and arc of the group about centre by angle degrees (arcs also
// turn their start angle, kept in 0 to below 360); ellipses stay. An angle of exactly 0 does
// nothing.
void RackCore_RotateGroup(KXGroup* group, const host::Point3d& centre, double angle);

// Moves the block reference by vector: 0, or -1 when the object is no block reference.
int RackCore_MoveBlockBy(host::ObjectId id, const host::Vector3d& vector);

// Mode 0: the layer by name, made in the entity's drawing when missing; mode 1: by id; any other
// mode leaves the layer. Always 0.
int RackCore_SetEntityLayer(int mode, host::Entity& entity, const std::wstring& layerName,
                            host::ObjectId layerId);

// The foot of the perpendicular from point onto the line through start and end (both extended):
// 0; 1 with the point itself when the line has no direction.
int RackCore_PerpendicularFoot(const host::Point3d& start, const host::Point3d& end,
                               const host::Point3d& point, host::Point3d& foot);

// The two outermost of the ends of two collinear segments: lowest is the end with the smallest x
// (y when the first segment lies within 1 degree of vertical), far the end farthest from it; on
// ties the earlier end in the order first start, first end, second start, second end wins.
void RackCore_OuterEnds(const host::Point3d& firstStart, const host::Point3d& firstEnd,
                        const host::Point3d& secondStart, const host::Point3d& secondEnd,
                        host::Point3d& far, host::Point3d& lowest);

}  // namespace tarvo::rack
