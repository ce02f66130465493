// Reading the piece and the port of a 45-degree drop, and printing its refusals.
#include "tarvo/duct/drag/connect45_check.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/duct_port_records.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/duct/fitting/elbow45_arm.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/fitting_group_helpers.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/editor/command_line.h"

#include <cmath>

namespace tarvo::duct {

// The readings are put on one footing before PlanConnect45 compares them: for a round piece the
// route and port heights are both centres, for a rectangular one both are bottoms. The returned
// plan may be a refused one, so a caller has to look at its refused flag as well as at nullopt.
std::optional<Connect45Plan> CheckConnect45(host::ObjectId piece, host::ObjectId equipment,
                                            const host::Point3d& port)
{
    if (DuctCore_GetPartKindDetail(piece) != 1)
        return std::nullopt;
    const bool round = DuctCore_IsRoundShape(piece) != 0;
    const double length = DuctCore_GetConnectPointDistance(1, piece);
    double angleDeg = 0.0;
    (void)GetPartAngleFromConnectPoints(piece, angleDeg);
    // The plan measures from the port back along the route, so the piece's direction is turned by
    // half a turn: 270 becomes 450 and then 90.
    const double backDeg = std::fmod(angleDeg + 180.0, 360.0);
    const double routeHeight = DuctCore_GetAttrReal(piece, L"S401");
    // The cast cuts the fraction off (2750.8 is kept as 2750), while the plan below still works
    // with the full value.
    DuctEngine().lastRouteHeight = static_cast<int>(routeHeight);
    double portHeight = DuctCore_GetPortLevel(equipment, port);
    const double depth = DuctCore_GetAttrReal(piece, L"S122");
    // A port level of 2500 with an S122 of 300 becomes a bottom height of 2350.
    if (!round)
        portHeight -= depth / 2.0;
    const double arm = round ? DuctCore_Get45ElbowArm(0, DuctCore_GetAttrReal(piece, L"S120"))
                             : DuctCore_Get45ElbowArm(1, depth);
    Connect45Plan plan = PlanConnect45(length, routeHeight, portHeight, arm, port, backDeg);
    for (const unsigned message : plan.messages)
        host::Print(LoadText(message));
    return plan;
}

}  // namespace tarvo::duct
