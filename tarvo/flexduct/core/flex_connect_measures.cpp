// Connection-point measures of the flexible-duct engine.
#include "tarvo/flexduct/core/flex_connect_measures.h"

#include "tarvo/flexduct/flex_route_values.h"

#include <cmath>

namespace {

// Measures a part by its first two connection or length points, reading them afresh from the part
// on each call.
constexpr double kFlat = 1e-5;

}  // namespace

double KDuctCore_GetConnectPointDistance(int onConnect, host::ObjectId id)
{
    const std::vector<host::Point3d> points =
        onConnect != 0 ? KDuctCore_ConnectPointsOf(id) : KDuctCore_LengthPointsOf(id);
    if (points.size() < 2)
        return 0.0;
    return points[0].DistanceTo(points[1]);
}

double KDuctCore_GetConnectSlope(host::ObjectId id)
{
    const std::vector<host::Point3d> points = KDuctCore_ConnectPointsOf(id);
    if (points.size() < 2)
        return 0.0;
    const double rise = points[1].y - points[0].y;
    // Only the run loses its sign, so the slope's sign follows the rise: from (100, 0) to (0, 5)
    // it is 0.05, not -0.05.
    const double run = std::fabs(points[1].x - points[0].x);
    // The test for a zero run also keeps the division below from dividing by 0.
    if (std::fabs(rise) < kFlat || run == 0)
        return 0.0;
    const double slope = rise / run;
    return std::fabs(slope) <= kFlat ? 0.0 : slope;
}
