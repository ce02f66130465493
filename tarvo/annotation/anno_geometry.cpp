// Perpendicular feet, axis crossings, whole-degree directions and step snapping.
#include "tarvo/annotation/anno_geometry.h"

#include "host/geom/angles.h"

#include "hostutil/entities_core.h"

#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Length of the probe lines: the perpendicular and axis lines are extended, so it only needs
// to be non-zero; the hit count's probe is not, so there it is the reach.
constexpr double kAnnoProbeLength = 100.0;

// The first point where the segment meets the probe, with the probe extended when asked.
bool CrossesSegment(const host::Point3d& first, const host::Point3d& second,
                   const host::Point3d& probeStart, const host::Point3d& probeEnd,
                   host::Intersect mode, std::vector<host::Point3d>& points)
{
    const host::Line segment(first, second);
    const host::Line probe(probeStart, probeEnd);
    // Drops hits the caller's vector may still hold, so the emptiness test speaks for this call
    // alone.
    points.clear();
    return host::IntersectWith(segment, probe, mode, points) == host::Status::Ok &&
           !points.empty();
}

}  // namespace

int PerpendicularFoot(const host::Point3d& first, const host::Point3d& second,
                      const host::Point3d& point, host::Point3d& foot)
{
    // The exact direction of the segment turned by a quarter, not rounded to whole degrees as in
    // PerpendicularHitCount.
    const double across = std::atan2(second.y - first.y, second.x - first.x) +
                          std::numbers::pi / 2.0;
    std::vector<host::Point3d> points;
    // Only the probe is extended, never the segment, so a foot beyond either end counts as a miss
    // and foot becomes the point itself.
    if (CrossesSegment(first, second, point, host::PolarPoint(point, across, kAnnoProbeLength),
                      host::Intersect::ExtendArgument, points)) {
        foot = points.front();
        return 0;
    }
    foot = point;
    return 1;
}

int IntersectWithAxisLine(const host::Point3d& first, const host::Point3d& second,
                          const host::Point3d& point, bool horizontal, host::Point3d& result)
{
    // For the segment (0, 0) to (100, 100) and the point (30, 70), the horizontal line meets it at
    // (70, 70) and the vertical one at (30, 30).
    const double along = horizontal ? 0.0 : std::numbers::pi / 2.0;
    std::vector<host::Point3d> points;
    if (CrossesSegment(first, second, point, host::PolarPoint(point, along, kAnnoProbeLength),
                      host::Intersect::ExtendArgument, points)) {
        result = points.front();
        return 0;
    }
    result = point;
    return 1;
}

int PerpendicularHitCount(const host::Point3d& first, const host::Point3d& second,
                          const host::Point3d& point)
{
    // Heights are dropped so that lines at different levels can still meet in plan.
    const host::Point3d a(first.x, first.y, 0.0);
    const host::Point3d b(second.x, second.y, 0.0);
    const host::Point3d p(point.x, point.y, 0.0);
    const double across = hostutil::DialogDegreesToRadians(AngleDegrees(a, b) + 90.0);
    std::vector<host::Point3d> points;
    const host::Line segment(a, b);
    // The probe runs one way only, to the left of first towards second, and is not extended. With
    // a segment from (0, 0) to (1000, 0), the point (400, -50) gives one hit; (400, 300) gives
    // none, as its probe leads away.
    const host::Line probe(p, host::PolarPoint(p, across, kAnnoProbeLength));
    if (host::IntersectWith(segment, probe, host::Intersect::OnBothOperands, points) !=
        host::Status::Ok)
        return 0;
    return static_cast<int>(points.size());
}

int AngleDegrees(const host::Point3d& first, const host::Point3d& second)
{
    // Points that coincide in plan have no direction; they read 0.
    if (first.x == second.x && first.y == second.y)
        return 0;
    const double degrees =
        std::atan2(second.y - first.y, second.x - first.x) * 180.0 / std::numbers::pi;
    const long whole = std::lround(degrees);
    // atan2 gives -180 to 180, so negative angles are shifted into 0 to 359: -90 becomes 270.
    return static_cast<int>(((whole % 360) + 360) % 360);
}

double SnapToStep(double value, double step)
{
    // Written as a negated comparison so that a NaN step is turned away along with zero and
    // negative ones.
    if (value == 0.0 || !(step > 0.0))
        return value;
    double multiples = std::trunc(value / step);  // q
    const double rest = value - multiples * step;  // r
    // Exactly half a step stays down: with step 5, 7.5 leaves 2.5 and gives 5, while 8 leaves 3
    // and gives 10.
    if (rest > step / 2.0)
        multiples += 1.0;
    return multiples * step;
}

double LengthOverTangent(double length, double angleRad)
{
    // Length times the cotangent, so 100 at 45 degrees stays 100. The sine of the angle must not
    // be zero.
    return length / std::sin(angleRad) * std::cos(angleRad);
}
