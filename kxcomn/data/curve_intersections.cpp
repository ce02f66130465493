// Line crossings with lines, circles, arcs and ellipses through the host's entity intersection,
// and the foot of a line from a point to a circle or arc.
#include "kxcomn/data/curve_intersections.h"

#include "kxcomn/data/line_crossings.h"

#include "host/base/result.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"
#include "kxcomn/data/detail/ellipse_axis.h"

#include <cmath>
#include <optional>

namespace kxcomn {
namespace {

constexpr int kCrossingFailed = -1;

host::Point3d FlatPoint(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

std::optional<host::Intersect> IntersectModeOf(int mode)
{
    if (mode < 0 || mode > 3)
        return std::nullopt;
    return static_cast<host::Intersect>(mode);
}

// The crossings of a curve (first operand) with the line p1-p2 in the XY plane, appended.
int CrossCurveWithLine(const host::Entity& curve, const host::Point3d& p1, const host::Point3d& p2,
                       int mode, std::vector<host::Point3d>& points)
{
    const auto intersect = IntersectModeOf(mode);
    if (!intersect)
        return kCrossingFailed;
    const host::Line line(FlatPoint(p1), FlatPoint(p2));
    std::vector<host::Point3d> found;
    if (host::IntersectWith(curve, line, *intersect, found) != host::Status::Ok)
        return kCrossingFailed;
    points.insert(points.end(), found.begin(), found.end());
    return 0;
}

// The foot on a circle or arc: the first crossing of the curve with the line from p to the
// centre. The point is taken in the XY plane; inside the circle that leaves it where it is.
double FootOnCurve(const host::Entity& curve, const host::Point3d& center, const host::Point3d& p,
                   host::Point3d& foot, int mode)
{
    const host::Point3d from = FlatPoint(p);
    std::vector<host::Point3d> found;
    if (CrossCurveWithLine(curve, from, center, mode, found) != 0) {
        foot = from;
        return kCrossingFailed;
    }
    if (found.empty())
        return kCrossingFailed;
    foot = found.front();
    return from.DistanceTo(foot);
}

}  // namespace

int CrossLineWithLine(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                      const host::Point3d& p4, host::Point3d& point)
{
    const host::Line first(FlatPoint(p1), FlatPoint(p2));
    std::vector<host::Point3d> found;
    if (CrossCurveWithLine(first, p3, p4, static_cast<int>(host::Intersect::ExtendBoth), found) !=
        0)
        return kCrossingFailed;
    if (found.empty())
        return 1;
    point = found.front();
    return 0;
}

std::optional<std::vector<host::Point3d>> CrossCircleWithLine(const host::Point3d& center,
                                                              double radius,
                                                              const host::Point3d& p1,
                                                              const host::Point3d& p2, int mode)
{
    const host::Circle circle(FlatPoint(center), host::Vector3d::kZAxis, radius);
    std::vector<host::Point3d> points;
    if (CrossCurveWithLine(circle, p1, p2, mode, points) != 0)
        return std::nullopt;
    return points;
}

std::optional<std::vector<host::Point3d>> CrossArcWithLine(const host::Point3d& center,
                                                           double radius, double startAngleRad,
                                                           double endAngleRad,
                                                           const host::Point3d& p1,
                                                           const host::Point3d& p2, int mode)
{
    const host::Arc arc(FlatPoint(center), host::Vector3d::kZAxis, radius, startAngleRad,
                        endAngleRad);
    std::vector<host::Point3d> points;
    if (CrossCurveWithLine(arc, p1, p2, mode, points) != 0)
        return std::nullopt;
    return points;
}

std::optional<std::vector<host::Point3d>> CrossEllipseWithLine(const host::Point3d& center,
                                                               double a, double b, double angleDeg,
                                                               const host::Point3d& p1,
                                                               const host::Point3d& p2, int mode)
{
    const host::Point3d flatCenter = FlatPoint(center);
    const auto majorAxis = EllipseMajorAxis(flatCenter, a, angleDeg);
    if (!majorAxis)
        return std::nullopt;
    host::Ellipse ellipse;
    if (ellipse.Set(flatCenter, host::Vector3d::kZAxis, *majorAxis, b / a, 0.0, host::kTwoPi) !=
        host::Status::Ok)
        return std::nullopt;
    std::vector<host::Point3d> points;
    if (CrossCurveWithLine(ellipse, p1, p2, mode, points) != 0)
        return std::nullopt;
    return points;
}

double FootOnCircle(const host::Point3d& center, double radius, const host::Point3d& p,
                    host::Point3d& foot, int mode)
{
    const host::Circle circle(FlatPoint(center), host::Vector3d::kZAxis, radius);
    return FootOnCurve(circle, FlatPoint(center), p, foot, mode);
}

double FootOnArc(const host::Point3d& center, double radius, double startAngleRad,
                 double endAngleRad, const host::Point3d& p, host::Point3d& foot, int mode)
{
    const host::Arc arc(FlatPoint(center), host::Vector3d::kZAxis, radius, startAngleRad,
                        endAngleRad);
    return FootOnCurve(arc, FlatPoint(center), p, foot, mode);
}

}  // namespace kxcomn

using namespace kxcomn;

extern "C" {

KXCOMN_API int RootComn_IntersectionLineAndLine(const host::Point3d& p1, const host::Point3d& p2,
                                                const host::Point3d& p3, const host::Point3d& p4,
                                                host::Point3d& point) noexcept
{
    return host::Guarded(-1, [&] { return CrossLineWithLine(p1, p2, p3, p4, point); });
}

KXCOMN_API int RootComn_IntersectionCircleAndLine(const host::Point3d& center, double radius,
                                                  const host::Point3d& p1,
                                                  const host::Point3d& p2,
                                                  std::vector<host::Point3d>& points,
                                                  int mode) noexcept
{
    return host::Guarded(-1, [&] {
        const auto found = CrossCircleWithLine(center, radius, p1, p2, mode);
        if (!found)
            return -1;
        points.insert(points.end(), found->begin(), found->end());
        return 0;
    });
}

KXCOMN_API int RootComn_IntersectionArcAndLine(const host::Point3d& center, double radius,
                                               double startAngleRad, double endAngleRad,
                                               const host::Point3d& p1, const host::Point3d& p2,
                                               std::vector<host::Point3d>& points,
                                               int mode) noexcept
{
    return host::Guarded(-1, [&] {
        const auto found =
            CrossArcWithLine(center, radius, startAngleRad, endAngleRad, p1, p2, mode);
        if (!found)
            return -1;
        points.insert(points.end(), found->begin(), found->end());
        return 0;
    });
}

KXCOMN_API int RootComn_IntersectionEllipseAndLine(const host::Point3d& center, double a,
                                                   double b, double angleDeg,
                                                   const host::Point3d& p1,
                                                   const host::Point3d& p2,
                                                   std::vector<host::Point3d>& points,
                                                   int mode) noexcept
{
    return host::Guarded(-1, [&] {
        points.clear();
        auto found = CrossEllipseWithLine(center, a, b, angleDeg, p1, p2, mode);
        if (!found)
            return -1;
        points = std::move(*found);
        return 0;
    });
}

KXCOMN_API double RootComn_VerticalLegPointCircleAndLine(const host::Point3d& center,
                                                         double radius, const host::Point3d& p,
                                                         host::Point3d& foot, int mode) noexcept
{
    return host::Guarded(-1.0, [&] { return FootOnCircle(center, radius, p, foot, mode); });
}

KXCOMN_API double RootComn_VerticalLegPointArcAndLine(const host::Point3d& center, double radius,
                                                      double startAngleRad, double endAngleRad,
                                                      const host::Point3d& p,
                                                      host::Point3d& foot, int mode) noexcept
{
    return host::Guarded(
        -1.0, [&] { return FootOnArc(center, radius, startAngleRad, endAngleRad, p, foot, mode); });
}

}  // extern "C"
