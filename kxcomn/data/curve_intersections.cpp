// Line crossings with lines, circles, arcs and ellipses through the host's entity intersection,
// and the foot of a line from a point to a circle or arc.
#include "kxcomn/data/curve_intersections.h"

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

namespace {

constexpr int kFailed = -1;

host::Point3d Flat(const host::Point3d& p) { return {p.x, p.y, 0.0}; }

std::optional<host::Intersect> ModeOf(int mode)
{
    if (mode < 0 || mode > 3)
        return std::nullopt;
    return static_cast<host::Intersect>(mode);
}

// The crossings of a curve (first operand) with the line p1-p2 in the XY plane, appended.
int CrossWithLine(const host::Entity& curve, const host::Point3d& p1, const host::Point3d& p2,
                  int mode, std::vector<host::Point3d>& points)
{
    const auto intersect = ModeOf(mode);
    if (!intersect)
        return kFailed;
    const host::Line line(Flat(p1), Flat(p2));
    std::vector<host::Point3d> found;
    if (host::IntersectWith(curve, line, *intersect, found) != host::Status::Ok)
        return kFailed;
    points.insert(points.end(), found.begin(), found.end());
    return 0;
}

// The foot on a circle or arc: the first crossing of the curve with the line from p to the
// centre. The point is taken in the XY plane; inside the circle that leaves it where it is.
double FootOn(const host::Entity& curve, const host::Point3d& center, const host::Point3d& p,
              host::Point3d& foot, int mode)
{
    const host::Point3d from = Flat(p);
    std::vector<host::Point3d> found;
    if (CrossWithLine(curve, from, center, mode, found) != 0) {
        foot = from;
        return kFailed;
    }
    if (found.empty())
        return kFailed;
    foot = found.front();
    return from.DistanceTo(foot);
}

}  // namespace

extern "C" {

KXCOMN_API int RootComn_IntersectionLineAndLine(const host::Point3d& p1, const host::Point3d& p2,
                                                const host::Point3d& p3, const host::Point3d& p4,
                                                host::Point3d& point) noexcept
{
    return host::Guarded(kFailed, [&] {
        const host::Line first(Flat(p1), Flat(p2));
        std::vector<host::Point3d> found;
        if (CrossWithLine(first, p3, p4, static_cast<int>(host::Intersect::ExtendBoth), found) !=
            0)
            return kFailed;
        if (found.empty())
            return 1;
        point = found.front();
        return 0;
    });
}

KXCOMN_API int RootComn_IntersectionCircleAndLine(const host::Point3d& center, double radius,
                                                  const host::Point3d& p1,
                                                  const host::Point3d& p2,
                                                  std::vector<host::Point3d>& points,
                                                  int mode) noexcept
{
    return host::Guarded(kFailed, [&] {
        const host::Circle circle(Flat(center), host::Vector3d::kZAxis, radius);
        return CrossWithLine(circle, p1, p2, mode, points);
    });
}

KXCOMN_API int RootComn_IntersectionArcAndLine(const host::Point3d& center, double radius,
                                               double startAngleRad, double endAngleRad,
                                               const host::Point3d& p1, const host::Point3d& p2,
                                               std::vector<host::Point3d>& points,
                                               int mode) noexcept
{
    return host::Guarded(kFailed, [&] {
        const host::Arc arc(Flat(center), host::Vector3d::kZAxis, radius, startAngleRad,
                            endAngleRad);
        return CrossWithLine(arc, p1, p2, mode, points);
    });
}

KXCOMN_API int RootComn_IntersectionEllipseAndLine(const host::Point3d& center, double a,
                                                   double b, double angleDeg,
                                                   const host::Point3d& p1,
                                                   const host::Point3d& p2,
                                                   std::vector<host::Point3d>& points,
                                                   int mode) noexcept
{
    return host::Guarded(kFailed, [&] {
        points.clear();
        const host::Point3d flatCenter = Flat(center);
        const auto majorAxis = kxcomn::EllipseMajorAxis(flatCenter, a, angleDeg);
        if (!majorAxis)
            return kFailed;
        host::Ellipse ellipse;
        if (ellipse.Set(flatCenter, host::Vector3d::kZAxis, *majorAxis, b / a, 0.0,
                        host::kTwoPi) != host::Status::Ok)
            return kFailed;
        return CrossWithLine(ellipse, p1, p2, mode, points);
    });
}

KXCOMN_API double RootComn_VerticalLegPointCircleAndLine(const host::Point3d& center,
                                                         double radius, const host::Point3d& p,
                                                         host::Point3d& foot, int mode) noexcept
{
    return host::Guarded(static_cast<double>(kFailed), [&] {
        const host::Circle circle(Flat(center), host::Vector3d::kZAxis, radius);
        return FootOn(circle, Flat(center), p, foot, mode);
    });
}

KXCOMN_API double RootComn_VerticalLegPointArcAndLine(const host::Point3d& center, double radius,
                                                      double startAngleRad, double endAngleRad,
                                                      const host::Point3d& p,
                                                      host::Point3d& foot, int mode) noexcept
{
    return host::Guarded(static_cast<double>(kFailed), [&] {
        const host::Arc arc(Flat(center), host::Vector3d::kZAxis, radius, startAngleRad,
                            endAngleRad);
        return FootOn(arc, Flat(center), p, foot, mode);
    });
}

}  // extern "C"
