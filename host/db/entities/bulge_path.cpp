// Straight and bulged segments of planar polyline paths.
#include "host/db/entities/bulge_path.h"

#include <algorithm>
#include <cmath>

#include "host/db/entities/arc.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/line.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host::geometry {

// Turns vertices with bulges into line or arc segments in a plane, and answers length, point,
// derivative, nearest-point, extents and area questions about the path they form. BulgePath stores
// the vertices alone, so Segment() builds a BulgeSegment through MakeSegment on each call and the
// path methods loop over these. A path parameter splits into a segment index and a fraction that
// the segment's own methods take. Work stays in plane coordinates until ToWorld lifts a result by
// the normal and elevation. A zero bulge or a chord within tolerance gives a straight segment,
// which keeps the divisions by bulge and chord defined.
BulgeSegment MakeSegment(const Point2d& from, const Point2d& to, double bulge)
{
    BulgeSegment s;
    s.from = from;
    s.to = to;
    const double chord = from.DistanceTo(to);
    if (bulge == 0.0 || chord <= GetTolerance().equalPoint)
        return s;
    // Included angle 4 atan(bulge); the centre lies off the chord's middle by the sagitta rule.
    s.isArc = true;
    // From (0,0) to (2,0) with bulge 1 the sweep is pi, the radius 2 * 2 / 4 = 1 and the offset 0,
    // which puts the centre at (1,0).
    s.sweepRad = 4.0 * std::atan(bulge);
    s.radius = chord * (1.0 + bulge * bulge) / (4.0 * std::abs(bulge));
    const Point2d mid((from.x + to.x) / 2.0, (from.y + to.y) / 2.0);
    const Vector2d along = (to - from) / chord;
    // Signed: the centre changes sides with the bulge's sign, and again once the bulge passes 1 in
    // size, where the arc is more than a half circle.
    const double offset = chord * (1.0 - bulge * bulge) / (4.0 * bulge);
    s.center = mid + along.PerpVector() * offset;
    s.startAngleRad = std::atan2(from.y - s.center.y, from.x - s.center.x);
    return s;
}

double BulgeSegment::Length() const
{
    return isArc ? radius * std::abs(sweepRad) : from.DistanceTo(to);
}

Point2d BulgeSegment::At(double fraction) const
{
    if (!isArc)
        return from + (to - from) * fraction;
    const double a = startAngleRad + sweepRad * fraction;
    return Point2d(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
}

Vector2d BulgeSegment::DerivAt(double fraction) const
{
    if (!isArc)
        return to - from;
    const double a = startAngleRad + sweepRad * fraction;
    return Vector2d(-std::sin(a), std::cos(a)) * (radius * sweepRad);
}

double BulgeSegment::ClosestFraction(const Point2d& p) const
{
    if (!isArc) {
        const Vector2d d = to - from;
        const double len2 = d.LengthSqrd();
        // Clamping keeps the foot of the perpendicular on the segment; coinciding ends would
        // divide by zero and give 0.
        return len2 == 0.0 ? 0.0 : std::clamp((p - from).DotProduct(d) / len2, 0.0, 1.0);
    }
    const Vector2d offset = p - center;
    // Seen from the centre the whole arc is equally near and atan2 has no direction to work with,
    // so the start is taken.
    if (offset.IsZeroLength())
        return 0.0;
    // The angle turned from the start in the arc's own direction.
    double turned = std::atan2(offset.y, offset.x) - startAngleRad;
    if (sweepRad < 0.0)
        turned = -turned;
    // fmod keeps the sign of its argument, hence the added turn below; the result counts forward
    // from the start.
    turned = std::fmod(turned, kTwoPi);
    if (turned < 0.0)
        turned += kTwoPi;
    const double fraction = turned / std::abs(sweepRad);
    if (fraction <= 1.0)
        return fraction;
    // Off the sweep, the nearest point is one of the ends. This also catches a point at the start
    // whose angle rounds to just under a full turn.
    return p.DistanceTo(from) <= p.DistanceTo(to) ? 0.0 : 1.0;
}

BulgePath::BulgePath(std::vector<PathVertex> vertices, bool closed, double elevation,
                     const Vector3d& normal)
    : m_vertices(std::move(vertices)), m_closed(closed), m_elevation(elevation), m_normal(normal)
{
}

int BulgePath::SegmentCount() const
{
    const int n = static_cast<int>(m_vertices.size());
    if (n < 2)
        return 0;
    // Four vertices give 4 segments closed and 3 open; a closed path of two vertices runs there
    // and back.
    return m_closed ? n : n - 1;
}

// The index must be in 0..SegmentCount()-1. The modulo leads the closing segment back to vertex 0,
// and the bulge is that of the vertex the segment starts at, so an open path's last bulge has no
// effect.
BulgeSegment BulgePath::Segment(int index) const
{
    const PathVertex& a = m_vertices[index];
    const PathVertex& b = m_vertices[(index + 1) % m_vertices.size()];
    return MakeSegment(a.point, b.point, a.bulge);
}

Point3d BulgePath::ToWorld(const Point2d& p) const
{
    return Matrix3d::PlaneToWorld(m_normal) * Point3d(p.x, p.y, m_elevation);
}

Vector3d BulgePath::ToWorld(const Vector2d& v) const
{
    // A direction takes no elevation.
    return Matrix3d::PlaneToWorld(m_normal) * Vector3d(v.x, v.y, 0.0);
}

double BulgePath::Length() const
{
    double total = 0.0;
    for (int i = 0; i < SegmentCount(); ++i)
        total += Segment(i).Length();
    return total;
}

Point3d BulgePath::PointAtParam(double param) const
{
    if (m_vertices.empty())
        return ToWorld(Point2d());
    const int count = SegmentCount();
    if (count == 0)
        return ToWorld(m_vertices.front().point);
    // The end parameter belongs to the last segment at fraction 1: with 3 segments, 3.0 gives
    // index 2 and fraction 1.0. A parameter outside the path is not clamped, so it runs on along
    // the first or last segment's line or circle.
    const int index = std::clamp(static_cast<int>(std::floor(param)), 0, count - 1);
    return ToWorld(Segment(index).At(param - index));
}

Vector3d BulgePath::DerivAt(double param) const
{
    const int count = SegmentCount();
    if (count == 0)
        return Vector3d();
    // At an inner vertex this picks the segment that starts there, so a corner reports its
    // outgoing direction.
    const int index = std::clamp(static_cast<int>(std::floor(param)), 0, count - 1);
    return ToWorld(Segment(index).DerivAt(param - index));
}

double BulgePath::DistAtParam(double param) const
{
    const int count = SegmentCount();
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        const BulgeSegment s = Segment(i);
        // With lengths 3 and 4, parameter 1.5 gives 3 + 4 * 0.5 = 5. The last segment takes
        // whatever is left, and the clamp limits the result to 0 and the full length.
        if (param < i + 1 || i == count - 1)
            return total + s.Length() * std::clamp(param - i, 0.0, 1.0);
        total += s.Length();
    }
    return total;
}

double BulgePath::ParamAtDist(double dist) const
{
    const int count = SegmentCount();
    double walked = 0.0;
    for (int i = 0; i < count; ++i) {
        const double length = Segment(i).Length();
        // The inverse of DistAtParam: with lengths 3 and 4, distance 5 leaves 2 of 4 in segment 1,
        // so 1.5. A segment of no length would divide by zero and counts as fraction 0.
        if (dist <= walked + length || i == count - 1)
            return i + (length > 0.0 ? std::clamp((dist - walked) / length, 0.0, 1.0) : 0.0);
        walked += length;
    }
    return 0.0;
}

double BulgePath::ClosestParam(const Point3d& p) const
{
    const Point3d local = Matrix3d::WorldToPlane(m_normal) * p;
    const Point2d flat(local.x, local.y);
    double bestParam = 0.0;
    // Parameter 0 is the first candidate, so a path without segments still has an answer. The
    // strict comparison below keeps the lowest parameter when distances tie.
    double bestDist = m_vertices.empty() ? 0.0 : flat.DistanceTo(m_vertices.front().point);
    for (int i = 0; i < SegmentCount(); ++i) {
        const BulgeSegment s = Segment(i);
        const double f = s.ClosestFraction(flat);
        const double d = flat.DistanceTo(s.At(f));
        if (d < bestDist) {
            bestDist = d;
            bestParam = i + f;
        }
    }
    return bestParam;
}

Extents3d BulgePath::Extents() const
{
    Extents3d box;
    // The vertices alone bound the straight segments; arcs can reach past their ends and are added
    // below.
    for (const PathVertex& v : m_vertices)
        box.AddPoint(ToWorld(v.point));
    for (int i = 0; i < SegmentCount(); ++i) {
        const BulgeSegment s = Segment(i);
        if (!s.isArc)
            continue;
        // A clockwise arc covers the same points as the counter-clockwise one from its end.
        const double start = s.sweepRad > 0.0 ? s.startAngleRad : s.startAngleRad + s.sweepRad;
        box.AddExtents(ArcExtents(ToWorld(s.center), m_normal.Normal(), s.radius, start,
                                  start + std::abs(s.sweepRad)));
    }
    return box;
}

double BulgePath::SignedArea() const
{
    const int n = static_cast<int>(m_vertices.size());
    double area = 0.0;
    for (int i = 0; i < n; ++i) {
        const Point2d& a = m_vertices[i].point;
        const Point2d& b = m_vertices[(i + 1) % n].point;
        // Shoelace sum over the chords. The modulo adds the closing chord even for an open path,
        // which has no segment there and so gets no arc piece.
        area += (a.x * b.y - b.x * a.y) / 2.0;
        if (i < SegmentCount()) {
            // The circular segment between chord and arc, on the arc's turning side.
            const BulgeSegment s = Segment(i);
            if (s.isArc) {
                const double theta = std::abs(s.sweepRad);
                // Two vertices 2 apart, both with bulge 1 and closed, have a chord sum of 0 and
                // two pieces of pi / 2, together the unit circle's pi.
                const double piece = s.radius * s.radius * (theta - std::sin(theta)) / 2.0;
                area += s.sweepRad > 0.0 ? piece : -piece;
            }
        }
    }
    return area;
}

void BulgePath::Explode(const Entity& source, double thickness,
                        std::vector<std::unique_ptr<Entity>>& parts) const
{
    for (int i = 0; i < SegmentCount(); ++i) {
        const BulgeSegment s = Segment(i);
        std::unique_ptr<Curve> piece;
        if (s.isArc) {
            // Arcs run counter-clockwise: a clockwise bulge becomes the arc from its end.
            const double a0 = s.sweepRad > 0.0 ? s.startAngleRad : s.startAngleRad + s.sweepRad;
            // A start angle of pi/2 with a sweep of -pi/2 becomes the arc from 0 to pi/2.
            auto arc = std::make_unique<Arc>(ToWorld(s.center), m_normal, s.radius, a0,
                                             a0 + std::abs(s.sweepRad));
            (void)arc->SetThickness(thickness);
            piece = std::move(arc);
        } else {
            // Repeated vertices produce no line, so there can be fewer parts than segments and a
            // part's position is not a segment index.
            if (s.from.IsEqualTo(s.to))
                continue;
            auto line = std::make_unique<Line>(ToWorld(s.from), ToWorld(s.to));
            (void)line->SetNormal(m_normal);
            (void)line->SetThickness(thickness);
            piece = std::move(line);
        }
        CopyEntityProperties(source, *piece);
        parts.push_back(std::move(piece));
    }
}

}  // namespace host::geometry
