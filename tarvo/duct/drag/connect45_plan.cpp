// The geometry and refusals of the 45-degree drop onto an equipment port.
#include "tarvo/duct/drag/connect45_plan.h"

#include "tarvo/common/resources.h"

#include "kxcomn/data/points_angles.h"

#include <cmath>

namespace tarvo::duct {

Connect45Plan PlanConnect45(double pieceLength, double routeHeight, double portHeight, double arm,
                            const host::Point3d& port, double backDirDeg)
{
    Connect45Plan plan;
    plan.portHeight = portHeight;
    const double minimumDrop = 2.0 * arm + 10.0;
    const double drop = routeHeight - portHeight;
    plan.refused = drop == 0.0 || pieceLength <= minimumDrop + drop ||
                   pieceLength <= kConnect45Reach || drop < minimumDrop;
    if (plan.refused) {
        // A drop too large for the reach is named only beside the reason that refused it: a
        // long enough piece places such a drop further back.
        if (drop == 0.0)
            plan.messages.push_back(res::kConnect45SameHeight);
        if (drop > kConnect45Reach - minimumDrop)
            plan.messages.push_back(res::kConnect45DropTooLarge);
        if (drop < minimumDrop)
            plan.messages.push_back(res::kConnect45DropTooSmall);
        if (pieceLength <= kConnect45Reach)
            plan.messages.push_back(res::kConnect45PieceTooShort);
        return plan;
    }
    const double v = std::fabs(drop);
    if (kConnect45Reach - minimumDrop >= v) {
        plan.upperBack = kConnect45Reach - arm;
        plan.lowerBack = kConnect45Reach - arm - v;
    } else {
        plan.upperBack = minimumDrop + v;
        plan.lowerBack = minimumDrop;
    }
    RootComn_PointRotation2(port, plan.upperBack, backDirDeg, plan.upper);
    RootComn_PointRotation2(port, plan.lowerBack, backDirDeg, plan.lower);
    return plan;
}

}  // namespace tarvo::duct
