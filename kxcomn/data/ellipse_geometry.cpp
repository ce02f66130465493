// Ellipses from centre, radii and angle, and the major axis they share with the ellipse
// intersection.
#include "kxcomn/data/ellipse_geometry.h"

#include "host/base/result.h"
#include "host/db/entities/ellipse.h"
#include "kxcomn/data/detail/ellipse_axis.h"
#include "kxcomn/data/line_crossings.h"
#include "kxcomn/data/plane_points.h"
#include "kxcomn/data/points_angles.h"

#include <memory>
#include <vector>

namespace kxcomn {

std::optional<host::Vector3d> EllipseMajorAxis(const host::Point3d& center, double a,
                                               double angleDeg)
{
    if (!(a > 0.0))
        return std::nullopt;
    // Found as the crossing of the circle of radius a with a ray twice as long, so the axis
    // lands where the host's own intersection puts points on that circle.
    const host::Point3d far = PointAtDeg(center, 2.0 * a, angleDeg);
    const auto found = CrossCircleWithLine(center, a, center, far, 0);
    if (!found || found->empty())
        return std::nullopt;
    const host::Point3d& onCircle = found->front();
    return host::Vector3d(onCircle.x - center.x, onCircle.y - center.y, 0.0);
}

}  // namespace kxcomn

namespace {

// Sets the ellipse's geometry; false, leaving it unchanged, when the shape cannot be made.
bool Shape(host::Ellipse& ellipse, const host::Point3d& center, double a, double b,
           double angleDeg, double startParamRad, double endParamRad)
{
    const auto majorAxis = kxcomn::EllipseMajorAxis(center, a, angleDeg);
    if (!majorAxis)
        return false;
    return ellipse.Set(center, host::Vector3d::kZAxis, *majorAxis, b / a, startParamRad,
                       endParamRad) == host::Status::Ok;
}

}  // namespace

extern "C" {

KXCOMN_API int RootComn_CreateEllipse(host::Ellipse** ellipse, const host::Point3d& center,
                                      double a, double b, double angleDeg, double startParamRad,
                                      double endParamRad) noexcept
{
    if (ellipse == nullptr)
        return -1;
    *ellipse = nullptr;
    return host::Guarded(-1, [&] {
        auto made = std::make_unique<host::Ellipse>();
        if (!Shape(*made, center, a, b, angleDeg, startParamRad, endParamRad))
            return -1;
        made->SetDatabaseDefaults();
        *ellipse = made.release();
        return 0;
    });
}

KXCOMN_API int RootComn_UpDateEllipse(host::Ellipse* ellipse, const host::Point3d& center,
                                      double a, double b, double angleDeg, double startParamRad,
                                      double endParamRad) noexcept
{
    if (ellipse == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        return Shape(*ellipse, center, a, b, angleDeg, startParamRad, endParamRad) ? 0 : -1;
    });
}

}  // extern "C"
