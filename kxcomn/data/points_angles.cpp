// Points at a distance and angle, angles between points and the nearer of two points.
#include "kxcomn/data/points_angles.h"

#include "kxcomn/data/numeric.h"
#include "kxcomn/data/plane_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/result.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <cmath>

namespace kxcomn {
namespace {

// The angle turns with the same value of pi the drawings were made with.
constexpr double kPlanePointsPi = 3.141592653589793;

double PlaneDegreesToRadians(double angleDeg)
{
    return angleDeg * kPlanePointsPi / 180.0;
}

// Runs a body without a result behind the export firewall.
template <class F>
void GuardedPlaneVoid(F&& body) noexcept
{
    host::Guarded(0, [&] {
        body();
        return 0;
    });
}

}  // namespace

double RoundToMultiple(double value, double step)
{
    if (value == 0.0 || !(step > 0.0))
        return value;
    const double lower = std::floor(value / step) * step;
    const double rest = value - lower;
    return rest > step / 2.0 ? lower + step : lower;
}

host::Point3d SnapToAngleStep(const host::Point3d& base, const host::Point3d& point, double stepDeg)
{
    const double distance = std::hypot(point.x - base.x, point.y - base.y);
    const double snappedDeg = RoundToMultiple(route::WholeDegrees(base, point), stepDeg);
    const host::Point3d turned = PointAtRad(base, distance, snappedDeg * kPlanePointsPi / 180.0);
    return {turned.x, turned.y, point.z};
}

host::Point3d PointAtRad(const host::Point3d& base, double distance, double angleRad)
{
    return {base.x + distance * std::cos(angleRad), base.y + distance * std::sin(angleRad), base.z};
}

host::Point3d PointAtDeg(const host::Point3d& base, double distance, double angleDeg)
{
    if (distance == 0.0)
        return base;
    return PointAtRad(base, distance, PlaneDegreesToRadians(AngleInTurnDeg(angleDeg)));
}

host::Point3d PointAtDegAsGiven(const host::Point3d& base, double distance, double angleDeg)
{
    if (distance == 0.0)
        return base;
    return PointAtRad(base, distance, PlaneDegreesToRadians(angleDeg));
}

host::Point3d TurnedAbout(const host::Point3d& center, const host::Point3d& point, double angleDeg)
{
    const double distance = std::hypot(point.x - center.x, point.y - center.y);
    const double angle = AngleInTurnDeg(DirectionDeg(point, center) + angleDeg);
    const host::Point3d turned = PointAtDeg(center, distance, angle);
    return {turned.x, turned.y, point.z};
}

double DirectionDeg(const host::Point3d& target, const host::Point3d& origin)
{
    const double angleDeg = host::RadToDeg(host::AngleOf(origin, target));
    return angleDeg >= 360.0 ? angleDeg - 360.0 : angleDeg;
}

double DirectionRad(const host::Point3d& target, const host::Point3d& origin)
{
    return host::AngleOf(origin, target);
}

int NearerOf(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    return p.DistanceTo(a) <= p.DistanceTo(b) ? 0 : 1;
}

}  // namespace kxcomn

using namespace kxcomn;

extern "C" {

KXCOMN_API void RootComn_PointRotation(double x, double y, double distance, double angleDeg,
                                       double& outX, double& outY) noexcept
{
    GuardedPlaneVoid([&] {
        // Unlike the other forms, a zero distance still goes through the angle.
        const host::Point3d p =
            PointAtRad({x, y, 0.0}, distance, PlaneDegreesToRadians(AngleInTurnDeg(angleDeg)));
        outX = p.x;
        outY = p.y;
    });
}

KXCOMN_API void RootComn_PointRotation2(const host::Point3d& base, double distance,
                                        double angleDeg, host::Point3d& point) noexcept
{
    GuardedPlaneVoid([&] { point = PointAtDeg(base, distance, angleDeg); });
}

KXCOMN_API void RootComn_PointRotation3(const host::Point3d& base, double distance,
                                        double angleRad, host::Point3d& point) noexcept
{
    GuardedPlaneVoid([&] { point = PointAtRad(base, distance, angleRad); });
}

KXCOMN_API void RootComn_PointRotation4(const host::Point3d& base, double distance,
                                        double angleDeg, host::Point3d& point) noexcept
{
    GuardedPlaneVoid([&] { point = PointAtDegAsGiven(base, distance, angleDeg); });
}

KXCOMN_API int RootComn_2PointRotation(const host::Point3d& center, host::Point3d& point,
                                       double angleDeg) noexcept
{
    return host::Guarded(0, [&] {
        point = TurnedAbout(center, point, angleDeg);
        return 0;
    });
}

KXCOMN_API double RootComn_Get2PointAngle(const host::Point3d& a, const host::Point3d& b) noexcept
{
    return host::Guarded(0.0, [&] { return DirectionDeg(a, b); });
}

KXCOMN_API double RootComn_Get2PointRadian(const host::Point3d& a,
                                           const host::Point3d& b) noexcept
{
    return host::Guarded(0.0, [&] { return DirectionRad(a, b); });
}

KXCOMN_API int RootComn_GetNearPointToPoint(const host::Point3d& p, const host::Point3d& a,
                                            const host::Point3d& b, int& choice) noexcept
{
    return host::Guarded(0, [&] {
        choice = NearerOf(p, a, b);
        return 0;
    });
}

}  // extern "C"
