// Measuring the route offset from the reference axis.
#include "tarvo/duct/core/route_offset.h"

#include "tarvo/duct/core/duct_engine_state.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/geom/point_vector.h"

#include <cmath>
#include <numbers>

namespace tarvo::duct {
namespace {

constexpr double kHelperLength = 100.0;  // length of the construction lines
constexpr double kOnAxis = 1e-8;

// Halves go away from zero, to 0.001.
double Round3(double value)
{
    const double scaled = value * 1000.0;
    const auto whole = static_cast<int>(scaled >= 0 ? scaled + 0.5 : scaled - 0.5);
    return whole / 1000.0;
}

double ToRad(double angleDeg)
{
    if (angleDeg >= 360.0)
        angleDeg -= 360.0;
    return angleDeg * std::numbers::pi / 180.0;
}

host::Point3d Along(const host::Point3d& from, double length, double angleDeg)
{
    const double rad = ToRad(angleDeg);
    return host::Point3d(from.x + length * std::cos(rad), from.y + length * std::sin(rad), 0.0);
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
    const host::Point3d axisPoint = Along(frame.origin, kHelperLength, Round3(angle));
    const host::Point3d across =
        Along(point, kHelperLength, KXComn_AngleAptitude(Round3(angle + 90.0)));
    // The two lines are perpendicular by construction: they always meet.
    host::Point3d foot = frame.origin;
    (void)RootComn_IntersectionLineAndLine(frame.origin, axisPoint, point, across, foot);

    double reach = frame.origin.DistanceTo(foot);
    if (reach < kHelperLength)
        reach = kHelperLength;
    reach *= 2.0;
    const host::Point3d ahead = Along(frame.origin, reach, KXComn_AngleAptitude(Round3(angle)));
    const host::Point3d behind =
        Along(frame.origin, reach, KXComn_AngleAptitude(Round3(angle + 180.0)));

    const double distance = foot.DistanceTo(point);
    frame.spacing = distance;
    spacing = distance <= kOnAxis ? 0.0 : distance;
    frame.side = 0;
    if (spacing == 0.0)
        return 0;
    frame.side = RuleComn_isSide(behind, ahead, point);
    return frame.side;
}
