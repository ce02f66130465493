// Defining points of picked curves and the point-in-polygon test.
#include "kxcomn/data/esg_kernel.h"
#include "kxcomn/data/route/picking.h"

#include "host/base/result.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace {

// These values are bits of the wanted mask and also the return codes, so they must stay distinct
// powers of two: wanted 5 accepts lines and circles, and the result tells which was found.
constexpr int kLine = 1;
constexpr int kPolylineSegment = 2;
constexpr int kCircle = 4;
constexpr int kArc = 8;
constexpr double kSegmentReach = 10.0;

// A point of the circle's plane at the angle and distance from its centre, in world terms.
host::Point3d OnCircle(const host::CircularCurve& curve, double angle)
{
    host::Vector3d offset(curve.Radius() * std::cos(angle), curve.Radius() * std::sin(angle), 0);
    // The angle is measured in the curve's own plane, so the offset is turned by the plane's
    // normal before it is added to the centre. Radius 5 at angle 0 starts as (5, 0, 0).
    offset.TransformBy(host::Matrix3d::PlaneToWorld(curve.Normal()));
    return curve.Center() + offset;
}

// Brings the vertices through the transform first, so that they can be compared with the pick
// point, then keeps the segment with the smallest distance in x and y. One unreadable vertex gives
// up the whole search with 0.
int SegmentPoints(const host::Polyline& polyline, const host::Point3d& pick,
                  const host::Matrix3d& xform, host::Point3d* out)
{
    std::vector<host::Point3d> vertices;
    for (int i = 0; i < polyline.NumVerts(); ++i) {
        auto vertex = polyline.PointAt(i);
        if (!vertex)
            return 0;
        host::Point3d p = *vertex;
        vertices.push_back(p.TransformBy(xform));
    }
    std::optional<std::size_t> best;
    double bestDistance = kSegmentReach;
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        kxcomn::esg::Line segment{{vertices[i].x, vertices[i].y},
                                  {vertices[i + 1].x, vertices[i + 1].y}};
        // Compared in x and y only, so a segment that merely rises in z is skipped as well; it has
        // no direction in the plane to drop a foot on.
        if (segment.start.x == segment.end.x && segment.start.y == segment.end.y)
            continue;
        const kxcomn::esg::Point foot = kxcomn::esg::FootOnLine({pick.x, pick.y}, segment);
        const double distance = std::hypot(foot.x - pick.x, foot.y - pick.y);
        // Strictly less, so a foot exactly 10 units away is no hit, and of two equally near
        // segments the earlier one stays.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (!best)
        return 0;
    out[0] = vertices[*best];
    out[1] = vertices[*best + 1];
    return kPolylineSegment;
}

}  // namespace

int KxComn_getPntfromlocEnt(int wanted, host::ObjectId entity, host::Point3d pickPoint,
                            const double matrix[4][4], host::Point3d* out) noexcept
{
    return host::Guarded(0, [&] {
        if (out == nullptr || matrix == nullptr)
            return 0;
        host::Matrix3d xform;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                xform(r, c) = matrix[r][c];
        auto opened = host::OpenForRead<host::Entity>(entity);
        if (!opened)
            return 0;
        if (const auto* line = host::Cast<host::Line>(opened.get())) {
            if ((wanted & kLine) == 0)
                return 0;
            host::Point3d a = line->Start(), b = line->End();
            out[0] = a.TransformBy(xform);
            out[1] = b.TransformBy(xform);
            return kLine;
        }
        if (const auto* polyline = host::Cast<host::Polyline>(opened.get()))
            return (wanted & kPolylineSegment) != 0
                       ? SegmentPoints(*polyline, pickPoint, xform, out)
                       : 0;
        if (const auto* circle = host::Cast<host::Circle>(opened.get())) {
            if ((wanted & kCircle) == 0)
                return 0;
            // A circle has no start, so the point at angle 0 stands for its rim. Both points are
            // worked out before the transform, which then moves them alike.
            host::Point3d centre = circle->Center(), rim = OnCircle(*circle, 0.0);
            out[0] = centre.TransformBy(xform);
            out[1] = rim.TransformBy(xform);
            return kCircle;
        }
        if (const auto* arc = host::Cast<host::Arc>(opened.get())) {
            if ((wanted & kArc) == 0)
                return 0;
            host::Point3d centre = arc->Center(), start = OnCircle(*arc, arc->StartAngleRad()),
                          end = OnCircle(*arc, arc->EndAngleRad());
            out[0] = centre.TransformBy(xform);
            out[1] = start.TransformBy(xform);
            out[2] = end.TransformBy(xform);
            return kArc;
        }
        return 0;
    });
}

int KxComn_checkInsidePnt(host::Point3d point, std::vector<host::Point3d> polygon) noexcept
{
    return host::Guarded(-1, [&] {
        if (polygon.size() < 3)
            return -1;
        constexpr double kSame = 0.1;
        // The ray is a long segment, so the count holds only while its far end lies outside the
        // polygon. The unequal offsets keep it from running parallel to horizontal, vertical or
        // 45-degree edges.
        kxcomn::esg::Line ray{{point.x, point.y}, {point.x + 100000.0, point.y + 123456.0}};
        std::vector<kxcomn::esg::Point> crossings;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const host::Point3d& a = polygon[i];
            // The modulo joins the last vertex to the first, so the caller need not repeat the
            // first one.
            const host::Point3d& b = polygon[(i + 1) % polygon.size()];
            kxcomn::esg::Line edge{{a.x, a.y}, {b.x, b.y}};
            kxcomn::esg::Point at{};
            if (kxcomn::esg::CrossSegments(edge, ray, at) != 1)
                continue;
            const auto near = [&](const kxcomn::esg::Point& p) {
                return std::abs(p.x - at.x) <= kSame && std::abs(p.y - at.y) <= kSame;
            };
            if (std::any_of(crossings.begin(), crossings.end(), near))
                continue;  // a ray through a vertex counts once
            // A crossing within 0.1 of the point itself in both x and y means that the point lies
            // on this edge, which settles the answer without counting further.
            if (near({point.x, point.y}))
                return 1;  // on the boundary
            crossings.push_back(at);
        }
        // An odd count means inside. For the square (0,0) to (10,10), the ray from (5,5) leaves
        // once through the top edge, giving 1; from (-5,-5) it enters at the left and leaves at
        // the top, giving 0.
        return crossings.size() % 2 == 1 ? 1 : 0;
    });
}
