// The planning and the builder of a branch joined to a route piece at another height.
#include "tarvo/duct/connect/height_join_engines.h"

#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/drag/height_offset_plan.h"
#include "tarvo/duct/drag/offset_connection.h"

#include <utility>

int DuctCore_PlanHeightOffsetRoute(const tarvo::duct::HeightJoinRequest& request,
                                   tarvo::duct::HeightJoinPlan& plan)
{
    using namespace tarvo::duct;
    LevelChangePlanning& values = LevelChangeValues();
    HeightOffsetInput input;
    input.turns = request.turns;
    input.port = request.port;
    input.portHeight = request.portHeight;
    input.targetPoint = request.targetPoint;
    input.targetHeight = request.targetHeight;
    input.portDirectionDeg = request.portDirectionDeg;
    input.diameter = DuctCore_GetAttrReal(request.drawnPiece, L"S120");
    input.run = values.run;
    HeightOffsetPlan planned;
    plan = {};
    if (PlanHeightOffset(input, planned) != 0)
        return -1;
    values.elbowAngleDeg = planned.elbowAngleDeg;
    values.rising = planned.rising;
    plan.pointCodes = std::move(planned.pointCodes);
    plan.points = std::move(planned.points);
    return 0;
}

bool DuctCore_BuildPlannedRoute(dragdata* drag, const host::ObjectIdList& objects,
                                const tarvo::duct::HeightJoinRequest& request,
                                const tarvo::duct::HeightJoinPlan& plan)
{
    using namespace tarvo::duct;
    // The drawing refuses without a change what it cannot draw: no palette, a piece that is
    // not round, no drag or a short plan.
    DuctOffsetPath path;
    path.oldPiece = request.drawnPiece;
    path.target = request.target;
    path.start = request.port;
    path.startHeight = request.portHeight;
    path.end = request.targetPoint;
    path.targetHeight = request.targetHeight;
    path.angleDeg = LevelChangeValues().elbowAngleDeg;
    path.stepCodes = plan.pointCodes;
    path.points = plan.points;
    host::ObjectIdList route = objects;
    return DuctCore_DrawOffsetConnection(drag, route, path) == 0;
}

namespace tarvo::duct {

void InstallHeightJoin()
{
    SetHeightJoinPlanner(&DuctCore_PlanHeightOffsetRoute);
    SetPlannedBranchBuilder(&DuctCore_BuildPlannedRoute);
}

}  // namespace tarvo::duct
