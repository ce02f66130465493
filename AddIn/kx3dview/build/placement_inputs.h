// What the route-part 3D builder reads from a plan part before it places its 3D reference: the
// part type and its 3D placement records. Shared by the rotation placement and the air terminal
// placement of plan-connected parts.
#pragma once

#include "AddIn/kx3dview/records/placement_records.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace kx3d {

class Ckx2dparts;

struct PlanPartRecords {
    bool found = false;          // the plan part was found by its handle
    host::ObjectId id;
    int partType = 0;            // 1: a straight route piece ("RT...")
    host::StringList rotation;   // KX_ROTATE3D, or its SEIKIKO replacement
    int terminalFlag = 0;        // element 7 of the rotation
    std::optional<PlanConnectDuct> planConnect;  // KX_S3D_PLANCONNECTDUCT of 7 or more
    std::optional<host::Vector3d> zDirection;
    std::optional<double> rotate2d;
    std::optional<double> connect3dAngle;
    host::StringList slope3d, center3d, sp3d, offset3d;
};

PlanPartRecords ReadPlanPartRecords(const Ckx2dparts& part);

}  // namespace kx3d
