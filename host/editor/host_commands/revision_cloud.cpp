/*
 * Turns a closed path into a revision cloud, a string of arcs that share one bulge. CloudOutline
 * gets the arc size from CloudArcChord, cuts each PathSegment into pieces of about that length and
 * makes every cut point a vertex. CloudFrameAround builds a rectangular path that can be fed to
 * it. Paths close by themselves, the last vertex joining the first, and a path without extent
 * gives an empty cloud.
 */
#include "host/editor/host_commands/revision_cloud.h"

#include <algorithm>
#include <cmath>

namespace host::commands {

namespace revision_cloud_detail {

// One segment of a closed path, straight or an arc by its bulge.
class PathSegment {
public:
    PathSegment(const Point2d& from, const Point2d& to, double bulge)
        : m_from(from), m_to(to), m_bulge(bulge)
    {
        const double chord = from.DistanceTo(to);
        // Both values are divisors below. Setting the bulge to 0 also sends Length and At down
        // their straight branch.
        if (m_bulge == 0.0 || chord == 0.0) {
            m_bulge = 0.0;
            return;
        }
        // the centre lies off the chord's middle along its left normal, by chord (1 - b^2) / 4b
        const Vector2d along = to - from;
        const Vector2d left(-along.y / chord, along.x / chord);
        // From (0,0) to (2,0) with bulge 1 the offset is 0, so the centre is (1,0) and the radius
        // 1. The sweep is then pi, and At(0.5) gives (1,-1), to the right of the direction of
        // travel.
        const double offset = chord * (1.0 - m_bulge * m_bulge) / (4.0 * m_bulge);
        m_centre = Point2d((from.x + to.x) / 2.0 + left.x * offset,
                           (from.y + to.y) / 2.0 + left.y * offset);
        m_radius = m_centre.DistanceTo(from);
        m_startAngle = std::atan2(from.y - m_centre.y, from.x - m_centre.x);
        m_sweep = 4.0 * std::atan(m_bulge);
    }
    double Length() const
    {
        return m_bulge == 0.0 ? m_from.DistanceTo(m_to) : m_radius * std::abs(m_sweep);
    }
    // The point a fraction of the way along (0 the start, 1 the end).
    Point2d At(double fraction) const
    {
        if (m_bulge == 0.0)
            return Point2d(m_from.x + (m_to.x - m_from.x) * fraction,
                           m_from.y + (m_to.y - m_from.y) * fraction);
        const double angle = m_startAngle + m_sweep * fraction;
        return Point2d(m_centre.x + m_radius * std::cos(angle),
                       m_centre.y + m_radius * std::sin(angle));
    }

private:
    Point2d m_from, m_to;
    double m_bulge;
    Point2d m_centre{};
    double m_radius = 0.0;
    double m_startAngle = 0.0;
    double m_sweep = 0.0;
};

std::vector<PathSegment> SegmentsOf(const std::vector<CloudVertex>& path)
{
    std::vector<PathSegment> segments;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const CloudVertex& from = path[i];
        const CloudVertex& to = path[(i + 1) % path.size()];
        // Coincident neighbours make no segment, so a path that repeats its first point at the
        // end, or has a single vertex, adds no zero-length piece.
        if (!from.point.IsEqualTo(to.point))
            segments.emplace_back(from.point, to.point, from.bulge);
    }
    return segments;
}

// Twice the signed area of the polygon (positive counter-clockwise).
double SignedArea(const std::vector<Point2d>& points)
{
    double area = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point2d& a = points[i];
        const Point2d& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

}  // namespace revision_cloud_detail

double CloudArcChord(const std::vector<CloudVertex>& path)
{
    using namespace revision_cloud_detail;
    const std::vector<PathSegment> segments = SegmentsOf(path);
    if (segments.empty())
        return 0.0;
    // the segments' ends and middles bound the path closely enough to size its arcs
    Point2d min = segments.front().At(0.0);
    Point2d max = min;
    // Fraction 1 is not sampled because the next segment starts there.
    for (const PathSegment& segment : segments)
        for (const double fraction : {0.0, 0.25, 0.5, 0.75}) {
            const Point2d p = segment.At(fraction);
            min = Point2d(std::min(min.x, p.x), std::min(min.y, p.y));
            max = Point2d(std::max(max.x, p.x), std::max(max.y, p.y));
        }
    return std::max(max.x - min.x, max.y - min.y) / kCloudArcsAcrossSize;
}

std::vector<CloudVertex> CloudOutline(const std::vector<CloudVertex>& path, bool inward)
{
    using namespace revision_cloud_detail;
    const double chord = CloudArcChord(path);
    if (chord <= 0.0)
        return {};
    std::vector<Point2d> points;
    for (const PathSegment& segment : SegmentsOf(path)) {
        // Rounding fits whole arcs into the segment, and at least one is kept. With chord 10, a
        // length of 34 gives 3 pieces and a length of 4 gives 1. The loop leaves out the segment's
        // end, which the next segment adds as its start.
        const long pieces = std::max(1L, std::lround(segment.Length() / chord));
        for (long i = 0; i < pieces; ++i)
            points.push_back(segment.At(static_cast<double>(i) / static_cast<double>(pieces)));
    }
    // lobes bulge to the right of a counter-clockwise path: outward
    double bulge = SignedArea(points) >= 0.0 ? kCloudArcBulge : -kCloudArcBulge;
    if (inward)
        bulge = -bulge;
    std::vector<CloudVertex> cloud;
    cloud.reserve(points.size());
    for (const Point2d& p : points)
        cloud.push_back({p, bulge});
    return cloud;
}

std::vector<CloudVertex> CloudFrameAround(const Point2d& min, const Point2d& max)
{
    Point2d low = min;
    Point2d high = max;
    double size = std::max(high.x - low.x, high.y - low.y);
    // This happens only when both sides are 0, as for a point. The point (3,4) becomes a square
    // from (2.5,3.5) to (3.5,4.5).
    if (size <= 0.0) {
        low = Point2d(low.x - 0.5, low.y - 0.5);
        high = Point2d(high.x + 0.5, high.y + 0.5);
        size = 1.0;
    }
    // The margin is half of the larger side's share per arc. It also gives a flat extent, such as
    // that of a horizontal line, some height.
    const double margin = size / kCloudArcsAcrossSize / 2.0;
    low = Point2d(low.x - margin, low.y - margin);
    high = Point2d(high.x + margin, high.y + margin);
    // The corners run counter-clockwise from the lower left, so SignedArea is positive and the
    // lobes point outward unless inward is asked for.
    return {{low}, {Point2d(high.x, low.y)}, {high}, {Point2d(low.x, high.y)}};
}

}  // namespace host::commands
