/*
 * Computes a level from the plane through three points, with no state of its own; the second
 * function only feeds it the shared A, B and C.
 */
#include "AddIn/KXSetMlevel/levels/plane_level.h"

#include <cmath>

namespace kxmlevel {

std::optional<double> PlaneLevel(const GroundPoint& a, const GroundPoint& b, const GroundPoint& c,
                                 double x, double y)
{
    if (a.set != 1 || b.set != 1 || c.set != 1)
        return std::nullopt;
    const double abx = b.x - a.x, aby = b.y - a.y;
    const double acx = c.x - a.x, acy = c.y - a.y;
    // Twice the signed area of the triangle; 0 when the points lie on one line.
    const double area2 = abx * acy - aby * acx;
    // The negated comparison also turns away a NaN area.
    if (!(std::fabs(area2) > 0))
        return std::nullopt;
    const double riseB = b.level - a.level, riseC = c.level - a.level;
    // With A (0,0) 100, B (1000,0) 200 and C (0,1000) 300, area2 is 1000000; at (500,500) the sum
    // is -150000000, so the level is 100 + 150 = 250.
    return a.level -
           ((riseB * acx - riseC * abx) * (y - a.y) + (riseC * aby - riseB * acy) * (x - a.x)) /
               area2;
}

bool Mlevel_InterpolateLevel(double x, double y, double& level)
{
    const auto& points = GroundPoints().points;
    const auto computed = PlaneLevel(points[kPointA], points[kPointB], points[kPointC], x, y);
    if (!computed)
        return false;
    level = *computed;
    return true;
}

}  // namespace kxmlevel
