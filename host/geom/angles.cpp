// Angle normalising, the XY-plane angle between two points and polar points.
#include "host/geom/angles.h"

#include <cmath>

#include "host/geom/point_vector.h"

namespace host {

double NormalizeAngle(double angleRad)
{
    if (!std::isfinite(angleRad))
        return angleRad;
    double angle = std::fmod(angleRad, kTwoPi);
    if (angle < 0.0)
        angle += kTwoPi;
    // A tiny negative remainder rounds up to exactly 2pi; -0 is shown as 0.
    if (angle >= kTwoPi || angle == 0.0)
        angle = 0.0;
    return angle;
}

double AngleOf(const Point2d& from, const Point2d& to)
{
    return NormalizeAngle(std::atan2(to.y - from.y, to.x - from.x));
}

double AngleOf(const Point3d& from, const Point3d& to)
{
    return AngleOf(from.ConvertTo2d(), to.ConvertTo2d());
}

Point2d PolarPoint(const Point2d& base, double angleRad, double dist)
{
    return base + Vector2d(std::cos(angleRad), std::sin(angleRad)) * dist;
}

Point3d PolarPoint(const Point3d& base, double angleRad, double dist)
{
    return base + Vector3d(std::cos(angleRad), std::sin(angleRad), 0.0) * dist;
}

}  // namespace host
