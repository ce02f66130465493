// Joining a drawn branch to a route piece at another height: the drawn piece from a port is
// replaced by a branch that rises or drops to the target piece's centre height and meets it at a
// right angle. The level-change planning and the builder of the planned branch are handed in at
// load (height_join_engines.h); without them the join does not apply. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

struct dragdata;

namespace tarvo::duct {

// What the planning is asked to bridge.
struct HeightJoinRequest {
    bool turns = false;  // the branch turns between the port and the target
    host::ObjectId part;
    host::ObjectId drawnPiece;
    host::ObjectId target;
    host::Point3d port;
    double portHeight = 0.0;
    host::Point3d targetPoint;  // on the target's line
    double targetHeight = 0.0;  // the target's centre height
    double targetDirectionDeg = 0.0;
    double portDirectionDeg = 0.0;
};

// The planned branch: point codes and points.
struct HeightJoinPlan {
    std::vector<int> pointCodes;
    std::vector<host::Point3d> points;
};

// The engine values of the level-change planning.
struct LevelChangePlanning {
    double run = 600.0;  // LevelChangeRun: the shortest straight run before the level change
    double portDirectionDeg = 0.0;
    double targetDirectionDeg = 0.0;
    double elbowAngleDeg = 0.0;
    bool rising = false;
};
LevelChangePlanning& LevelChangeValues();

// -1 when the height difference is too small to bridge, else 0 with the plan filled.
using HeightJoinPlanner = int (*)(const HeightJoinRequest& request, HeightJoinPlan& plan);
// Replaces the drawn piece by the planned branch; false when nothing was built.
using PlannedBranchBuilder = bool (*)(dragdata* drag, const host::ObjectIdList& objects,
                                      const HeightJoinRequest& request,
                                      const HeightJoinPlan& plan);

// Registers the planning and the builder (null takes them back).
void SetHeightJoinPlanner(HeightJoinPlanner planner);
void SetPlannedBranchBuilder(PlannedBranchBuilder builder);
// The registered ones; null when none is.
HeightJoinPlanner HeightJoinPlannerInUse();
PlannedBranchBuilder PlannedBranchBuilderInUse();
// Clears both and the planning values; called by the process reset.
void ResetHeightJoin();

}  // namespace tarvo::duct

// objects: the part the branch starts from and the drawn piece. True when the case was handled
// here, including the refusal with the message "取付高さの差が小さすぎます。接続できません。" when the
// planning cannot bridge the difference; false, the drawing unchanged, when it does not apply
// (the caller then connects as usual): not exactly two objects, the target null or erased, the
// heights equal, no room for the level change, a target without two connection points, or no
// planning or builder registered or the builder built nothing.
bool DuctCore_JoinBranchAtHeight(dragdata* drag, const host::ObjectIdList& objects,
                                 host::ObjectId target);
