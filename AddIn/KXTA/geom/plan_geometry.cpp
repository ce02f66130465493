/*
 * Supplies the plan calculations behind the beam and route checks: directions, intersections, feet
 * of perpendiculars and point-in-polygon. The larger functions are built from the smaller ones:
 * FootOnLine sends a perpendicular through IntersectSegments2D, and PointInPolygon adds up angles
 * from AngleAtPoint with signs from ClassifyPointToSegment. Results come back as small integer
 * codes or through out parameters, and the callers rely on the exact codes. No state is kept, so
 * calls can come in any order.
 */
#include "AddIn/KXTA/geom/plan_geometry.h"

#include "host/db/entities/line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kxta {

namespace {

constexpr double kPlanTol = 1e-5;
constexpr double kCollinearTol = 0.1;
constexpr double kShortTol = 0.001;
constexpr double kPi = std::numbers::pi;

bool WithinBand(double v, double a, double b, double tol)
{
    // The ends may come in either order; tol widens the band on both sides.
    return v >= std::min(a, b) - tol && v <= std::max(a, b) + tol;
}

}  // namespace

double PlanDirection(const Point3d& a, const Point3d& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < kPlanTol)
        return 0.0;
    // Catches directions along x before the arcsine, so that a tiny negative dy gives 0 and not an
    // angle just below a full turn.
    if (std::abs(dy) < kPlanTol)
        return dx > 0 ? 0.0 : kPi;
    if (dx == 0.0)
        return dy > 0 ? kPi / 2 : 3 * kPi / 2;
    // The clamp keeps a rounding excess over 1 from turning the arcsine into NaN. The arcsine
    // covers only the right half plane, so the lines below unfold it: (-1, -1) has s = -pi/4 and
    // gives 5 pi/4, while (1, -1) gives 7 pi/4.
    const double s = std::asin(std::clamp(dy / length, -1.0, 1.0));
    if (dx < 0)
        return kPi - s;
    return dy > 0 ? s : s + 2 * kPi;
}

void ReduceToHalfTurn(double& angle)
{
    if (angle < kPlanTol)
        return;
    angle = std::fmod(angle, kPi);
    // Without this, two parallel lines could come out as 0 and as almost pi and fail a plain
    // comparison of their angles.
    if (std::abs(angle - kPi) < kPlanTol)
        angle = 0.0;
}

void RouteDirection(const Point3d& start, const Point3d& end, const Point3d& point,
                    Point3d& outPoint, double& outAngle)
{
    outAngle = PlanDirection(start, end);
    // After the reduction a piece drawn from end to start has the same angle as one drawn from
    // start to end.
    ReduceToHalfTurn(outAngle);
    outPoint = point;
}

bool SamePlanPoint(const Point3d& a, const Point3d& b)
{
    return std::abs(a.x - b.x) < kPlanTol && std::abs(a.y - b.y) < kPlanTol;
}

double Distance3D(const Point3d& a, const Point3d& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

void PolarPoint(const Point3d& a, double angle, double d, Point3d& out)
{
    out = Point3d{a.x + d * std::cos(angle), a.y + d * std::sin(angle), a.z};
}

double HeightAtX(const Point3d& a, const Point3d& b, double x)
{
    if (b.x - a.x < kPlanTol)
        return a.z;
    // The ends have to come in rising x. Nothing limits x to the segment: from (0, height 0) to
    // (10, height 100), x = 4 gives 40 and x = 15 gives 150.
    return a.z + (b.z - a.z) * (x - a.x) / (b.x - a.x);
}

void PlanMidpoint(const Point3d& a, const Point3d& b, Point3d& out)
{
    out = Point3d{(a.x + b.x) / 2, (a.y + b.y) / 2, 0.0};
}

int IntersectSegments2D(const Point3d& p1, const Point3d& p2, const Point3d& p3,
                        const Point3d& p4, Point3d& out)
{
    const double d1x = p2.x - p1.x, d1y = p2.y - p1.y;
    const double d2x = p4.x - p3.x, d2y = p4.y - p3.y;
    const double det = d1x * d2y - d1y * d2x;
    if (std::abs(det) < kPlanTol)
        return 0;
    // t is the position along p1-p2, 0 at p1 and 1 at p2. For (0,0)-(10,0) and (4,-2)-(4,3), det
    // is 50 and t is 20/50 = 0.4, so out is (4, 0) and the code is 4. With the second line from
    // (4,2) to (4,5) the point is the same, but the code is 2.
    const double t = ((p3.x - p1.x) * d2y - (p3.y - p1.y) * d2x) / det;
    out = Point3d{p1.x + t * d1x, p1.y + t * d1y, 0.0};
    const bool onFirst =
        WithinBand(out.x, p1.x, p2.x, kPlanTol) && WithinBand(out.y, p1.y, p2.y, kPlanTol);
    const bool onSecond =
        WithinBand(out.x, p3.x, p4.x, kPlanTol) && WithinBand(out.y, p3.y, p4.y, kPlanTol);
    if (onFirst && onSecond)
        return 4;
    if (onFirst)
        return 2;
    return onSecond ? 1 : 3;
}

int IntersectSegments(const Point3d& p1, const Point3d& p2, const Point3d& p3,
                      const Point3d& p4, Point3d& out)
{
    return IntersectSegments2D(p1, p2, p3, p4, out);
}

int IntersectLineEntities(const host::Line& first, const host::Line& second, Point3d& out)
{
    return IntersectSegments2D(first.Start(), first.End(), second.Start(), second.End(), out);
}

int ClassifyPointToSegment(const Point3d& p1, const Point3d& p2, const Point3d& p)
{
    if (SamePlanPoint(p, p1) || SamePlanPoint(p, p2))
        return 0;
    // Twice the signed area of the triangle p1, p2, p, so the collinear tolerance is an area and
    // not a distance: on a segment 1000 long, 0.1 is reached 0.0001 off the line. For (0,0)-(10,0)
    // and p = (5,-3), m is -30 and p is on the right.
    const double m = (p2.x - p1.x) * (p.y - p1.y) - (p2.y - p1.y) * (p.x - p1.x);
    if (std::abs(m) >= kCollinearTol)
        return m < 0 ? 1 : -1;
    const bool inX = WithinBand(p.x, p1.x, p2.x, 0.0);
    const bool inY = WithinBand(p.y, p1.y, p2.y, 0.0);
    // For a segment along an axis one coordinate is enough. A point such as (5, 0.005) on
    // (0,0)-(10,0) passes the collinear test but misses the exact y band, and still counts as on
    // the segment.
    if ((std::abs(p1.y - p2.y) < kCollinearTol && inX) ||
        (std::abs(p1.x - p2.x) < kCollinearTol && inY) || (inX && inY))
        return 0;
    return Distance3D(p, p1) < Distance3D(p, p2) ? 2 : 3;
}

bool AngleAtPoint(const Point3d& a, const Point3d& b, const Point3d& p, double& out)
{
    const double c = Distance3D(a, b);
    const double u = Distance3D(b, p);
    const double v = Distance3D(a, p);
    out = 0.0;
    if (u < kShortTol || v < kShortTol)
        return false;
    // Law of cosines with c opposite p: for u = 3, v = 4 and c = 5, x is 0 and the angle pi/2. The
    // test above keeps the divisor from being 0.
    const double x = (v * v + u * u - c * c) / (2 * u * v);
    if (x == -1.0)
        out = kPi;
    else if (std::abs(x) >= 1.0)
        out = 0.0;
    else
        out = std::acos(x);
    return true;
}

int PointInPolygon(std::span<const Point3d> vertices, const Point3d& p)
{
    const std::size_t count = vertices.size();
    if (count <= 2)
        return 0;
    const Point3d& first = vertices.front();
    const Point3d& last = vertices.back();
    // A polygon given closed: its last vertex is not a corner of its own.
    const bool closed = first.x == last.x && first.y == last.y && first.z == last.z;
    // A closed square has 5 vertices but 4 edges. The zero-length edge from last to first would
    // report a point as on the outline merely for sharing that corner's x or y.
    const std::size_t edges = closed ? count - 1 : count;
    double sum = 0.0;
    for (std::size_t i = 0; i < edges; ++i) {
        const Point3d& a = vertices[i];
        const Point3d& b = vertices[(i + 1) % count];
        const int side = ClassifyPointToSegment(a, b, p);
        if (side == 0)
            return 0;
        double angle = 0.0;
        (void)AngleAtPoint(a, b, p, angle);
        // Seen from inside, the signed angles add up to a full turn either way; from outside they
        // cancel. Side codes 2 and 3 do no harm as factors, since on the extension of an edge the
        // angle is about 0.
        sum += side * angle;
    }
    return std::abs(std::abs(sum) - 2 * kPi) < kShortTol ? 1 : -1;
}

bool PlanUnitDirection(const Point3d& a, const Point3d& b, Point3d& out)
{
    const double length = Distance3D(a, b);
    if (length < kPlanTol)
        return false;
    out = Point3d{(b.x - a.x) / length, (b.y - a.y) / length, 0.0};
    return true;
}

void QuarterTurn(const Point3d& v, Point3d& out)
{
    out = Point3d{-v.y, v.x, 0.0};
}

int FootOnLine(const Point3d& a, const Point3d& b, const Point3d& p, Point3d& out)
{
    Point3d u;
    if (!PlanUnitDirection(a, b, u))
        return 0;
    Point3d n;
    QuarterTurn(u, n);
    const Point3d q{p.x + n.x, p.y + n.y, p.z};
    const int code = IntersectSegments2D(a, b, p, q, out);
    // q only gives the perpendicular its direction, so whether the foot lies between p and q does
    // not matter. For (0,0)-(10,0), p = (3,7) has its foot at (3,0) and gives 2; p = (12,7) gives
    // 1.
    return code == 2 || code == 4 ? 2 : 1;
}

std::pair<double, double> MinMax(std::span<const double> values)
{
    if (values.empty())
        return {0.0, 0.0};
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return {*low, *high};
}

}  // namespace kxta
