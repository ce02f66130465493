// Slope length, parallel directions and the 15-degree snap.
#include "tarvo/duct/core/duct_small_geometry.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/angle_routines.h"

#include "host/geom/angles.h"

#include <cmath>
#include <limits>

namespace {

// The point at distance from origin in the direction.
host::Point3d PointToward(const host::Point3d& origin, double angleDeg, double distance)
{
    // host::PolarPoint is handed radians, so the degrees used throughout this code are converted
    // here and nowhere else on the way to a point.
    return host::PolarPoint(origin, KxceComn_DegToRad(angleDeg), distance);
}

}  // namespace

double DuctCore_SlopeLength(double length, double angleDeg)
{
    // Rounding comes before the reduction, so 359.9996 becomes 360 and then 0 and counts as level.
    const double angle = KXComn_AngleAptitude(DuctCore_Round3(angleDeg));
    if (angle == 0.0)
        return length;
    return length / std::cos(KxceComn_DegToRad(angle));
}

int DuctCore_AreDirectionsParallel(double firstDeg, double secondDeg)
{
    const host::Point3d origin;
    host::Point3d crossing;
    const int result =
        RootComn_IntersectionLineAndLine(origin, PointToward(origin, firstDeg, 100.0), origin,
                                         PointToward(origin, secondDeg, 100.0), crossing);
    // Failures come as negative numbers and are folded into 255; 0 and 1 pass through unchanged.
    return result < 0 ? 255 : result;
}

int DuctCore_TestParallelDirections(double firstDeg, double secondDeg)
{
    // Comparing with 1 turns both 0 and the failure value 255 into 0.
    return DuctCore_AreDirectionsParallel(firstDeg, secondDeg) == 1 ? 1 : 0;
}

host::Point3d DuctCore_SnapToAngleStep(const host::Point3d& point, const host::Point3d& lineStart,
                                       const host::Point3d& lineEnd, const host::Point3d& base)
{
    host::Point3d best = point;
    double bestDistance = std::numeric_limits<double>::max();
    // Both lines are endless, so 180 to 345 repeat the crossings of 0 to 165.
    for (int angle = 0; angle < 360; angle += 15) {
        host::Point3d crossing;
        // Parallel and failed intersections are both skipped; the 10.0 only fixes a direction, not
        // a reach.
        if (RootComn_IntersectionLineAndLine(base, PointToward(base, angle, 10.0), lineStart,
                                             lineEnd, crossing) != 0)
            continue;
        // Nearness is measured in plan; a difference in z does not count.
        const double distance = std::hypot(crossing.x - point.x, crossing.y - point.y);
        if (distance < bestDistance) {
            best = crossing;
            bestDistance = distance;
        }
    }
    return best;
}
