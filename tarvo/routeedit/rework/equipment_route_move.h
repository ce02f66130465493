// The equipment move along a route (KX_KIKI_CIRCUMFERENCE): one piece of equipment in a plan
// drawing moves along the direction of a picked route piece and takes its routes along; pieces
// across the move are shifted with it, pieces along it stretched, the symbols between them moved.
// Every refusal comes before any change. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

namespace tarvo::routeedit {

struct EquipmentMoveSet;

// The command body: the picks with their messages, the move set and the move.
void MoveEquipmentAlongRoute();
// KX_KIKI_CIRCUMFERENCE: the body with the route edit marked active around it.
void EquipmentRouteMoveCommand();

// Moves the set: the equipment to where the line through its insertion point along the move
// direction meets the line across it through the target (its insertion point moved by target
// minus base), the symbols by the same offset, and the route pieces rebuilt to follow.
void MoveEquipmentSet(EquipmentMoveSet& set, const host::Point3d& base,
                      const host::Point3d& target);

}  // namespace tarvo::routeedit
