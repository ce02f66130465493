// The route frame: offsets from the reference axis and positions along it.
#include "tarvo/duct/core/route_frame.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <vector>

namespace tarvo::duct {
namespace {

constexpr double kHelperLength = 100.0;  // length of the construction lines
constexpr double kOnAxis = 1e-8;

host::Point3d Along(const host::Point3d& from, double length, double angleDeg)
{
    const double rad = KxceComn_DegToRad(angleDeg);
    return host::Point3d(from.x + length * std::cos(rad), from.y + length * std::sin(rad), 0.0);
}

// The foot of the perpendicular from point on the axis. The two construction lines are
// perpendicular by construction, so they always meet.
host::Point3d FootOnAxis(const RouteFrame& frame, const host::Point3d& point, double acrossDeg)
{
    const host::Point3d axisPoint =
        Along(frame.origin, kHelperLength, DuctCore_Round3(frame.angleDeg));
    const host::Point3d across = Along(point, kHelperLength, acrossDeg);
    host::Point3d foot = frame.origin;
    (void)RootComn_IntersectionLineAndLine(frame.origin, axisPoint, point, across, foot);
    return foot;
}

}  // namespace
}  // namespace tarvo::duct

int DuctCore_SetOffsetFromPoint(const host::Point3d& planPoint, double& spacing)
{
    using namespace tarvo::duct;
    // Measured in the plan: heights play no part.
    const host::Point3d point(planPoint.x, planPoint.y, 0.0);
    RouteFrame& frame = DuctEngine().routeFrame;
    const double angle = frame.angleDeg;
    const host::Point3d foot =
        FootOnAxis(frame, point, KXComn_AngleAptitude(DuctCore_Round3(angle + 90.0)));

    double reach = frame.origin.DistanceTo(foot);
    if (reach < kHelperLength)
        reach = kHelperLength;
    reach *= 2.0;
    const host::Point3d ahead =
        Along(frame.origin, reach, KXComn_AngleAptitude(DuctCore_Round3(angle)));
    const host::Point3d behind =
        Along(frame.origin, reach, KXComn_AngleAptitude(DuctCore_Round3(angle + 180.0)));

    const double distance = foot.DistanceTo(point);
    frame.spacing = distance;
    spacing = distance <= kOnAxis ? 0.0 : distance;
    frame.side = 0;
    if (spacing == 0.0)
        return 0;
    frame.side = RuleComn_isSide(behind, ahead, point);
    return frame.side;
}

host::Point3d DuctCore_RouteToWorld(const host::Point3d& route)
{
    using namespace tarvo::duct;
    const RouteFrame& frame = DuctEngine().routeFrame;
    double sideDeg = frame.angleDeg;
    if (frame.side == 1)
        sideDeg -= 90.0;
    else if (frame.side == 2)
        sideDeg += 90.0;
    sideDeg = KXComn_AngleAptitude(sideDeg);
    host::Point3d world = Along(frame.origin, route.x, DuctCore_Round3(frame.angleDeg));
    if (frame.spacing != 0.0 && frame.side != 0)
        world = Along(world, frame.spacing, DuctCore_Round3(sideDeg));
    return world;
}

host::Point3d DuctCore_WorldToRoute(const host::Point3d& point, double value)
{
    using namespace tarvo::duct;
    const RouteFrame& frame = DuctEngine().routeFrame;
    const host::Point3d flat(point.x, point.y, 0.0);
    const host::Point3d foot = FootOnAxis(frame, flat, DuctCore_Round3(frame.angleDeg + 90.0));
    return host::Point3d(frame.origin.DistanceTo(foot), value, 0.0);
}

int DuctCore_GetNearestConnect(host::ObjectId part, const host::Point3d& q, host::Point3d& point,
                               int* index)
{
    std::vector<host::Point3d> points;
    // The reader also fails for a part without marks; only an unreadable part is a failure here.
    if (KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0 &&
        !host::OpenForRead<host::BlockReference>(part))
        return -1;
    if (points.empty()) {
        point = host::Point3d();
        return 0;
    }
    // Two running choices: the nearest so far and the result, which gives way to the nearest only
    // when the nearest is displaced by a nearer one.
    host::Point3d nearest = points[0];
    host::Point3d result = points[0];
    double nearestDistance = q.DistanceTo(nearest);
    double resultDistance = nearestDistance;
    int number = 1;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double distance = q.DistanceTo(points[i]);
        if (distance < nearestDistance) {
            number = static_cast<int>(i) + 1;
            if (nearestDistance < resultDistance) {
                result = nearest;
                resultDistance = nearestDistance;
            }
            nearest = points[i];
            nearestDistance = distance;
        } else if (distance < resultDistance) {
            result = points[i];
            resultDistance = distance;
            number = static_cast<int>(i) + 1;
        }
    }
    point = result;
    if (index != nullptr)
        *index = number;
    return 0;
}
