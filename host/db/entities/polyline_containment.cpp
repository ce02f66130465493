// Whether a point lies inside, on or outside a closed lightweight polyline: the winding number of
// its path about the point, with each bulged segment taken as its arc.
#include "host/db/entities/polyline.h"

#include <cmath>

#include "host/db/entities/bulge_path.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {

namespace {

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
        const geometry::BulgeSegment segment =
            geometry::MakeSegment(*Point2dAt(i), *Point2dAt((i + 1) % count), *BulgeAt(i));
        const Point2d nearest = segment.At(segment.ClosestFraction(p));
        if (std::hypot(p.x - nearest.x, p.y - nearest.y) <= tolerance)
            return 0;
        // An arc winds along small chords.
        const int steps = segment.isArc ? 64 : 1;
        Point2d previous = segment.from;
        for (int k = 1; k <= steps; ++k) {
            const Point2d next = k == steps ? segment.to : segment.At(static_cast<double>(k) / steps);
            winding += SweepSeen(p, previous, next);
            previous = next;
        }
    }
    return std::abs(winding) > kPi ? 1 : -1;
}

}  // namespace host
