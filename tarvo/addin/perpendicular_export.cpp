// The add-in interface's foot of a perpendicular on a segment.
#include "tarvo/addin/perpendicular_export.h"

#include "host/base/result.h"
#include "host/geom/lines.h"
#include "host/geom/tolerance.h"

#include <cmath>

namespace tarvo::addin {
namespace {

// The length of the normal drawn through the point; the crossing extends it as far as needed.
constexpr double kNormalLength = 100.0;

}  // namespace

std::optional<host::Point3d> FootOnSegment(const host::Point3d& start, const host::Point3d& end,
                                           const host::Point3d& point)
{
    const host::Vector3d along = end - start;
    const host::Vector3d normal = host::Vector3d{-along.y, along.x, 0.0}.Normal() * kNormalLength;
    const std::optional<host::Point3d> foot =
        host::IntersectLines2d(start, end, point, point + normal, true);
    if (!foot)
        return std::nullopt;
    const double lengthSquared = along.x * along.x + along.y * along.y;
    const double t =
        ((foot->x - start.x) * along.x + (foot->y - start.y) * along.y) / lengthSquared;
    const double tolerance = host::GetTolerance().equalPoint / std::sqrt(lengthSquared);
    if (t < -tolerance || t > 1.0 + tolerance)
        return std::nullopt;
    return host::Point3d{foot->x, foot->y, start.z + t * along.z};
}

}  // namespace tarvo::addin

int KXAddin_perpendicular(host::Point3d start, host::Point3d end, host::Point3d point,
                          host::Point3d* foot) noexcept
{
    if (foot == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        const std::optional<host::Point3d> found = tarvo::addin::FootOnSegment(start, end, point);
        *foot = found.value_or(point);
        return found ? 0 : 1;
    });
}
