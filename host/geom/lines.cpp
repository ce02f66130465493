// Closest points on lines and segments, and the crossing of two lines in the XY plane.
#include "host/geom/lines.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Parameter of the foot of p on the line a + t (b - a); 0 when a and b coincide.
template <class P> double FootParameter(const P& p, const P& a, const P& b)
{
    const auto direction = b - a;
    if (direction.Length() <= GetTolerance().equalPoint)
        return 0.0;
    return (p - a).DotProduct(direction) / direction.LengthSqrd();
}

}  // namespace

Point2d ClosestPointOnLine(const Point2d& p, const Point2d& a, const Point2d& b)
{
    return a + (b - a) * FootParameter(p, a, b);
}

Point3d ClosestPointOnLine(const Point3d& p, const Point3d& a, const Point3d& b)
{
    return a + (b - a) * FootParameter(p, a, b);
}

Point2d ClosestPointOnSegment(const Point2d& p, const Point2d& a, const Point2d& b)
{
    return a + (b - a) * std::clamp(FootParameter(p, a, b), 0.0, 1.0);
}

Point3d ClosestPointOnSegment(const Point3d& p, const Point3d& a, const Point3d& b)
{
    return a + (b - a) * std::clamp(FootParameter(p, a, b), 0.0, 1.0);
}

std::optional<Point3d> IntersectLines2d(const Point3d& a1, const Point3d& a2, const Point3d& b1,
                                        const Point3d& b2, bool extend, const Tolerance& tol)
{
    const Vector2d alongA = a2.ConvertTo2d() - a1.ConvertTo2d();
    const Vector2d alongB = b2.ConvertTo2d() - b1.ConvertTo2d();
    const double lengthA = alongA.Length();
    const double lengthB = alongB.Length();
    if (lengthA <= tol.equalPoint || lengthB <= tol.equalPoint)
        return std::nullopt;
    // The sine of the angle between the lines decides parallel, whatever their lengths.
    const double cross = alongA.CrossProduct(alongB);
    if (std::abs(cross) <= tol.equalVector * lengthA * lengthB)
        return std::nullopt;
    const Vector2d startOffset = b1.ConvertTo2d() - a1.ConvertTo2d();
    const double paramA = startOffset.CrossProduct(alongB) / cross;
    const double paramB = startOffset.CrossProduct(alongA) / cross;
    if (!extend) {
        // Ends count as on the segment within the point tolerance, measured as a distance.
        const double slackA = tol.equalPoint / lengthA;
        const double slackB = tol.equalPoint / lengthB;
        if (paramA < -slackA || paramA > 1.0 + slackA || paramB < -slackB || paramB > 1.0 + slackB)
            return std::nullopt;
    }
    return a1 + (a2 - a1) * paramA;
}

}  // namespace host
