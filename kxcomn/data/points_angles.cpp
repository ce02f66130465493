// Points at a distance and angle, angles between points and the nearer of two points.
#include "kxcomn/data/points_angles.h"

#include "kxcomn/data/numeric_helpers.h"

#include "host/base/result.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <cmath>

namespace {

// The angle turns with the same value of pi the drawings were made with.
constexpr double kPiDeg = 3.141592653589793;

// The base moved by distance along +X and turned about the base by angleRad.
host::Point3d PointAt(const host::Point3d& base, double distance, double angleRad)
{
    return {base.x + distance * std::cos(angleRad), base.y + distance * std::sin(angleRad),
            base.z};
}

double DegreesToRadians(double angleDeg) { return angleDeg * kPiDeg / 180.0; }

// Runs a body without a result behind the export firewall.
template <class F>
void GuardedVoid(F&& body) noexcept
{
    host::Guarded(0, [&] {
        body();
        return 0;
    });
}

}  // namespace

extern "C" {

KXCOMN_API void RootComn_PointRotation(double x, double y, double distance, double angleDeg,
                                       double& outX, double& outY) noexcept
{
    GuardedVoid([&] {
        const host::Point3d p =
            PointAt({x, y, 0.0}, distance, DegreesToRadians(KXComn_AngleAptitude(angleDeg)));
        outX = p.x;
        outY = p.y;
    });
}

KXCOMN_API void RootComn_PointRotation2(const host::Point3d& base, double distance,
                                        double angleDeg, host::Point3d& point) noexcept
{
    GuardedVoid([&] {
        point = distance == 0.0
                    ? base
                    : PointAt(base, distance, DegreesToRadians(KXComn_AngleAptitude(angleDeg)));
    });
}

KXCOMN_API void RootComn_PointRotation3(const host::Point3d& base, double distance,
                                        double angleRad, host::Point3d& point) noexcept
{
    GuardedVoid([&] { point = PointAt(base, distance, angleRad); });
}

KXCOMN_API void RootComn_PointRotation4(const host::Point3d& base, double distance,
                                        double angleDeg, host::Point3d& point) noexcept
{
    GuardedVoid([&] {
        point = distance == 0.0 ? base : PointAt(base, distance, DegreesToRadians(angleDeg));
    });
}

KXCOMN_API int RootComn_2PointRotation(const host::Point3d& center, host::Point3d& point,
                                       double angleDeg) noexcept
{
    return host::Guarded(0, [&] {
        const double distance = std::hypot(point.x - center.x, point.y - center.y);
        const double angle =
            KXComn_AngleAptitude(RootComn_Get2PointAngle(point, center) + angleDeg);
        host::Point3d turned;
        RootComn_PointRotation2(center, distance, angle, turned);
        point = {turned.x, turned.y, point.z};
        return 0;
    });
}

KXCOMN_API double RootComn_Get2PointAngle(const host::Point3d& a, const host::Point3d& b) noexcept
{
    return host::Guarded(0.0, [&] {
        const double angleDeg = host::RadToDeg(host::AngleOf(b, a));
        return angleDeg >= 360.0 ? angleDeg - 360.0 : angleDeg;
    });
}

KXCOMN_API double RootComn_Get2PointRadian(const host::Point3d& a,
                                           const host::Point3d& b) noexcept
{
    return host::Guarded(0.0, [&] { return host::AngleOf(b, a); });
}

KXCOMN_API int RootComn_GetNearPointToPoint(const host::Point3d& p, const host::Point3d& a,
                                            const host::Point3d& b, int& choice) noexcept
{
    return host::Guarded(0, [&] {
        choice = p.DistanceTo(a) <= p.DistanceTo(b) ? 0 : 1;
        return 0;
    });
}

}  // extern "C"
