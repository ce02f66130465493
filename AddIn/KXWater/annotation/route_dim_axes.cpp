#include "AddIn/KXWater/annotation/route_dim_axes.h"

#include <cmath>
#include <numbers>

namespace kxwater {

namespace {

constexpr double kDegPerRad = 180.0 / std::numbers::pi;
constexpr double kStraightWithinDeg = 1.0;

double InTurn(double deg)
{
    deg = std::fmod(deg, 360.0);
    return deg < 0.0 ? deg + 360.0 : deg;
}

// The nearest of 0, 90, 180, 270 and 360; on equal distance the smaller one.
double NearestQuarter(double deg)
{
    double best = 0.0;
    for (double quarter : {90.0, 180.0, 270.0, 360.0})
        if (std::abs(deg - quarter) < std::abs(deg - best))
            best = quarter;
    return best;
}

// Whether the endless line through at in the direction meets the segment first-second.
bool LineMeetsSegment(const host::Point3d& at, double directionDeg, const host::Point3d& first,
                      const host::Point3d& second)
{
    const double ux = std::cos(directionDeg / kDegPerRad);
    const double uy = std::sin(directionDeg / kDegPerRad);
    const auto side = [&](const host::Point3d& p) { return ux * (p.y - at.y) - uy * (p.x - at.x); };
    return side(first) * side(second) <= 0.0;
}

}  // namespace

RouteDimensionAxis RouteDimensionAxisFor(const host::Point3d& first, const host::Point3d& second,
                                         const host::Point3d& at, double frameRotationDeg)
{
    const double e = frameRotationDeg;
    const double d = InTurn(std::atan2(second.y - first.y, second.x - first.x) * kDegPerRad);
    double f = e + d;
    if (f >= 360.0)
        f -= 360.0;
    const double h = NearestQuarter(f);
    // The viewport axis nearest the measured direction, in model coordinates.
    double rho = d - (f - h);
    if (std::abs(f - h) > kStraightWithinDeg && !LineMeetsSegment(at, h - e + 90.0, first, second))
        rho += 90.0;
    const double m = (h == 0.0 || h == 180.0 || h == 360.0) ? 90.0 : 180.0;
    return {InTurn(rho), e >= m};
}

}  // namespace kxwater
