// Whether a point lies inside, on or outside a closed lightweight polyline: the winding number of
// its path about the point, with each bulged segment taken as its arc.
#include "host/db/entities/polyline.h"

#include <algorithm>
#include <cmath>

#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {

namespace {

// Distance from p to the segment a-b.
double DistanceToSegment(const Point2d& p, const Point2d& a, const Point2d& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSq = dx * dx + dy * dy;
    double t = lengthSq > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSq : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The angle the segment a-b sweeps as seen from p, in (-pi, pi].
double SweepSeen(const Point2d& p, const Point2d& a, const Point2d& b)
{
    const double ax = a.x - p.x, ay = a.y - p.y, bx = b.x - p.x, by = b.y - p.y;
    return std::atan2(ax * by - ay * bx, ax * bx + ay * by);
}

}  // namespace

Result<int> Polyline::PointContainment(const Point3d& point, double tolerance) const
{
    const int count = NumVerts();
    bool bulged = false;
    for (int i = 0; i < count; ++i)
        bulged = bulged || *BulgeAt(i) != 0.0;
    if (!Closed() || count < 2 || (count < 3 && !bulged))
        return Status::NotApplicable;
    const Point3d inPlane = Matrix3d::WorldToPlane(Normal()) * point;
    const Point2d p(inPlane.x, inPlane.y);
    double winding = 0.0;
    for (int i = 0; i < count; ++i) {
        const Point2d a = *Point2dAt(i);
        const Point2d b = *Point2dAt((i + 1) % count);
        const double bulge = *BulgeAt(i);
        if (bulge == 0.0) {
            if (DistanceToSegment(p, a, b) <= tolerance)
                return 0;
            winding += SweepSeen(p, a, b);
            continue;
        }
        // The arc of included angle 4 atan(bulge) from a to b, in small chords: the point's
        // distance to the arc is measured on the circle, the winding along the chords.
        const double included = 4.0 * std::atan(bulge);
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        if (chord == 0.0)
            continue;
        const double radius = chord / (2.0 * std::sin(std::abs(included) / 2.0));
        const double mx = (a.x + b.x) / 2.0, my = (a.y + b.y) / 2.0;
        const double toCentre = radius * std::cos(std::abs(included) / 2.0);
        const double side = bulge > 0 ? 1.0 : -1.0;
        // Left of a-b for a counter-clockwise arc; toCentre turns negative past half a turn.
        const double sign = side;
        const Point2d c(mx - sign * toCentre * (b.y - a.y) / chord,
                        my + sign * toCentre * (b.x - a.x) / chord);
        const double start = std::atan2(a.y - c.y, a.x - c.x);
        const int steps = 64;
        Point2d previous = a;
        for (int k = 1; k <= steps; ++k) {
            const double angle = start + included * k / steps;
            const Point2d next = k == steps ? b
                                            : Point2d(c.x + radius * std::cos(angle),
                                                      c.y + radius * std::sin(angle));
            winding += SweepSeen(p, previous, next);
            previous = next;
        }
        const double fromCentre = std::hypot(p.x - c.x, p.y - c.y);
        const double at = std::atan2(p.y - c.y, p.x - c.x);
        // How far round from a, in the arc's own direction, the point's angle lies.
        double turned = (at - start) * side;
        turned -= 2.0 * kPi * std::floor(turned / (2.0 * kPi));
        if (std::abs(fromCentre - radius) <= tolerance && turned <= std::abs(included))
            return 0;
    }
    return std::abs(winding) > kPi ? 1 : -1;
}

}  // namespace host
