// The level-change planning and the builder of the planned branch that the join of a drawn branch
// to a route piece at another height hands its work to (height_join.h), registered at load.
// Main thread only.
#pragma once

#include "tarvo/duct/connect/height_join.h"

// Plans the branch from the request's port to its target point: the drawn piece's diameter
// (S120) and the engine's shortest run (LevelChangeValues().run) size it. -1 when the height
// difference is smaller than the diameter x 0.0681483474, else 0 with the plan filled; the
// engine's elbow angle and rising flag are set from the plan.
int DuctCore_PlanHeightOffsetRoute(const tarvo::duct::HeightJoinRequest& request,
                                   tarvo::duct::HeightJoinPlan& plan);

// Replaces the drawn piece by the planned branch, drawn through the route engine with the duct
// palette's current settings as the offset connection drawing does it (offset_connection.h):
// the straight runs, the elbow pair or vertical level change, the turn and the join onto the
// target. False, with nothing changed, when the drawn piece is not round, the duct palette is not
// open, the drag has no drag object or the plan has fewer than five points.
bool DuctCore_BuildPlannedRoute(dragdata* drag, const host::ObjectIdList& objects,
                                const tarvo::duct::HeightJoinRequest& request,
                                const tarvo::duct::HeightJoinPlan& plan);

namespace tarvo::duct {

// Registers both with the join.
void InstallHeightJoin();

}  // namespace tarvo::duct
