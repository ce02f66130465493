// Projection of points onto planes along a direction.
#include "host/geom/plane.h"

#include <cmath>

namespace host {

std::optional<Point3d> ProjectOntoPlane(const Point3d& p, const Plane& plane, const Vector3d& along,
                                        const Tolerance& tol)
{
    // With a unit normal the dot products below are true distances across the plane.
    const Vector3d normal = plane.normal.Normal(tol);
    const double alongLength = along.Length();
    if (normal.IsZeroLength(tol) || alongLength <= tol.equalVector)
        return std::nullopt;
    const double approach = along.DotProduct(normal);
    // approach grows with the length of along, so the limit grows with it too.
    if (std::abs(approach) <= tol.equalVector * alongLength)
        return std::nullopt;
    // From z = 6 to the plane z = 0 along (0, 0, -2), param is -6 / -2 = 3.
    const double param = (plane.origin - p).DotProduct(normal) / approach;
    return p + along * param;
}

}  // namespace host
