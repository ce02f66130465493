// Which side of a line, circle or light-weight polyline a point lies on.
#include "hostutil/queries.h"
#include "hostutil/queries_core.h"

#include "host/base/result.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr int kOn = 0;
constexpr int kRight = 1;
constexpr int kLeft = 2;

// The side of p against the line from p1 to p2. The direction's components are taken as absolute
// values, so a falling line is tested as the rising line of the same slope through p1; callers
// rely on that. "On" is within 0.1 of the cross product, which grows with the line's length.
int SideOfLine(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p)
{
    const double dist = p1.DistanceTo(p2);
    double angleRad = 0.0;
    if (dist > 0.0) {
        angleRad = std::acos(std::clamp((p2.x - p1.x) / dist, -1.0, 1.0));
        if (p2.y < p1.y)
            angleRad = host::kTwoPi - angleRad;
    }
    if (p1.x == p2.x)
        angleRad = p1.y > p2.y ? 3.0 * host::kHalfPi : host::kHalfPi;
    if (p1.y == p2.y)
        angleRad = p2.x < p1.x ? host::kPi : 0.0;
    const double a = std::fabs(std::cos(angleRad)) * dist;
    const double b = std::fabs(std::sin(angleRad)) * dist;
    const double s = a * (p.y - p1.y) - b * (p.x - p1.x);
    if (s > 0.1)
        return kLeft;
    if (s < -0.1)
        return kRight;
    return kOn;
}

int SideOfCircle(const host::Circle& circle, const host::Point3d& p)
{
    const host::Point3d& c = circle.Center();
    if (p.x == c.x && p.y == c.y)
        return kOn;
    const double d = std::hypot(p.x - c.x, p.y - c.y);
    if (circle.Radius() > d)
        return kOn;
    if (circle.Radius() < d)
        return kRight;
    return kLeft;
}

struct Segment {
    host::Point3d from;
    host::Point3d to;
};

// Segments from vertex i-1 to i; a closed polyline's closing one runs from vertex 0 to the last.
std::vector<Segment> SegmentsOf(const host::Polyline& polyline)
{
    std::vector<host::Point3d> vertices;
    for (int i = 0; i < polyline.NumVerts(); ++i) {
        const host::Point2d v = polyline.Point2dAt(i).ValueOr(host::Point2d());
        vertices.emplace_back(v.x, v.y, 0.0);
    }
    std::vector<Segment> segments;
    for (std::size_t i = 1; i < vertices.size(); ++i)
        segments.push_back({vertices[i - 1], vertices[i]});
    if (polyline.Closed() && vertices.size() > 1)
        segments.push_back({vertices.front(), vertices.back()});
    return segments;
}

// The distance from p to the segment measured square to it: the foot must fall on the segment.
std::optional<double> SquareDistance(const Segment& segment, const host::Point3d& p)
{
    const double dx = segment.to.x - segment.from.x;
    const double dy = segment.to.y - segment.from.y;
    const double lengthSqrd = dx * dx + dy * dy;
    if (lengthSqrd == 0.0)
        return std::nullopt;
    const double t = ((p.x - segment.from.x) * dx + (p.y - segment.from.y) * dy) / lengthSqrd;
    if (t < 0.0 || t > 1.0)
        return std::nullopt;
    return std::hypot(p.x - (segment.from.x + t * dx), p.y - (segment.from.y + t * dy));
}

// The segment nearest to p, square to it; on equal distances the earlier one. When p is square
// to no segment, the segment with the nearest end decides.
std::optional<Segment> NearestSegment(const std::vector<Segment>& segments, const host::Point3d& p)
{
    std::optional<Segment> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Segment& segment : segments) {
        if (auto d = SquareDistance(segment, p); d && *d < bestDistance) {
            bestDistance = *d;
            best = segment;
        }
    }
    if (best)
        return best;
    for (const Segment& segment : segments) {
        const double d = std::min(std::hypot(p.x - segment.from.x, p.y - segment.from.y),
                                  std::hypot(p.x - segment.to.x, p.y - segment.to.y));
        if (d < bestDistance) {
            bestDistance = d;
            best = segment;
        }
    }
    return best;
}

int SideOfPolyline(const host::Polyline& polyline, const host::Point3d& p)
{
    const auto segment = NearestSegment(SegmentsOf(polyline), p);
    return segment ? SideOfLine(segment->from, segment->to, p) : kOn;
}

}  // namespace

namespace hostutil {

int PointSideCode(const host::Entity& entity, const host::Point3d& point)
{
    if (const auto* line = host::Cast<host::Line>(&entity))
        return SideOfLine(line->Start(), line->End(), point);
    if (const auto* circle = host::Cast<host::Circle>(&entity))
        return SideOfCircle(*circle, point);
    if (const auto* polyline = host::Cast<host::Polyline>(&entity))
        return SideOfPolyline(*polyline, point);
    return kOn;
}

}  // namespace hostutil

extern "C" {

HOSTUTIL_API int ApiComn_isPointLeftside(host::Entity* entity, const host::Point3d& point)
{
    if (entity == nullptr)
        return kOn;
    return host::Guarded(kOn, [&] { return hostutil::PointSideCode(*entity, point); });
}

}  // extern "C"
