// Numeric routines of the fitting rebuild; each follows the import's own rules for exact zero
// tests, so sloped or slightly skewed vectors take the branches the fittings were written for.
#include "AddIn/KXIfc/rebuild/rebuild_geometry.h"

#include "hostutil/entities.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"

#include "host/db/entities/line.h"

#include <cmath>
#include <vector>

namespace kxifc {

namespace {

// Turns imported direction vectors and connection points into the angles, lengths and offsets that
// place a fitting. The angle functions build on a few shared rules: exact zero tests choose the
// branch, atan supplies the value, and rounding to a thousandth comes before angles are compared.
// Slopes are measured by laying run and rise into x and y and reusing the plan angle routines. The
// crossing functions work in plan, with DistanceToCrossing casting a ray and leaving the
// intersection to IntersectSegmentsOnPlane. Some results go out through reference parameters, and
// SnappedPlanAngle also changes its argument.
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

host::Vector3d GeometryVector(const host::Point3d& p) { return {p.x, p.y, p.z}; }

// The angle rules shared by SubVectorPlanAngle and SnappedPlanAngle: atan(y / x) without
// quadrant correction, the axes by their sign.
double UncorrectedPlanAngle(const host::Point3d& w)
{
    // Opposite vectors share a result here: (1, -1) and (-1, 1) both give -45.
    if (w.x != 0.0 && w.y != 0.0)
        return std::atan(w.y / w.x) * kRadToDeg;
    if (w.x == 0.0)
        return w.y > 0.0 ? 90.0 : (w.y < 0.0 ? 270.0 : 0.0);
    return w.x > 0.0 ? 0.0 : 180.0;
}

// Zero counts as positive, so the result is never 0.
double SignOf(double v) { return v < 0.0 ? -1.0 : 1.0; }

}  // namespace

double RoundToThousandth(double x)
{
    return std::round(x * 1000.0) / 1000.0;  // std::round rounds half away from zero
}

double PlanAngleOfVector(const host::Point3d& v)
{
    if (v.z != 0.0)
        return 0.0;
    if (v.x > 0.0 && v.y != 0.0)
        return std::atan(v.y / v.x) * kRadToDeg;
    // atan alone cannot tell (-1, 1) from (1, -1); adding 180 turns the -45 of (-1, 1) into 135.
    if (v.x < 0.0 && v.y != 0.0)
        return std::atan(v.y / v.x) * kRadToDeg + 180.0;
    if (v.x == 0.0)
        return v.y > 0.0 ? 90.0 : (v.y < 0.0 ? 270.0 : 0.0);
    return v.x > 0.0 ? 0.0 : 180.0;
}

double VectorAngleToXAxis(const host::Point3d& v)
{
    const host::Vector3d plan{v.x, v.y, 0.0};
    // From v to the X axis about the downward axis: the counter-clockwise direction of v.
    const double radians = plan.AngleTo(host::Vector3d::kXAxis, host::Vector3d{0.0, 0.0, -1.0});
    const double degrees = ApiComn_ConvToAngle(radians);
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

double PlanAngleOfEnds(const host::Point3d& u, const host::Point3d& w)
{
    const bool uLevel = u.z == 0.0;
    const bool wLevel = w.z == 0.0;
    // Equal flags mean both are level or both are not. Past this test exactly one is level, which
    // is why checking u alone is enough to choose.
    if (uLevel == wLevel)
        return 0.0;
    return VectorAngleToXAxis(uLevel ? u : w);
}

double SubVectorPlanAngle(const host::Point3d& u, const host::Point3d& w)
{
    const bool vertical = u.x == 0.0 && u.y == 0.0 && u.z != 0.0;
    return vertical ? UncorrectedPlanAngle(w) : 0.0;
}

void SnapSmallComponents(host::Point3d& v, double tolerance)
{
    for (double* c : {&v.x, &v.y, &v.z})
        if (*c > -tolerance && *c < tolerance)
            *c = 0.0;
}

double SnappedPlanAngle(host::Point3d& v)
{
    // Changes the caller's vector. Snapping first lets a nearly level (1, 0.005, 0.002) count as
    // (1, 0, 0) and give 0 rather than fail the test on z.
    SnapSmallComponents(v, 0.01);
    return v.z != 0.0 ? 0.0 : UncorrectedPlanAngle(v);
}

double FittingTiltAngle(const host::Point3d& u, const host::Point3d& w)
{
    if (u.z == 0.0 && w.z == 0.0)
        return 0.0;
    const host::Point3d& sloped = u.z != 0.0 ? u : w;
    // The run is taken without its sign, which keeps PlanAngleOfVector in its x > 0 branch; a leg
    // with no run at all returns 0 below.
    const double across = sloped.x != 0.0 ? std::fabs(sloped.x) : std::fabs(sloped.y);
    if (across == 0.0)
        return 0.0;
    // Run and rise are passed as x and y, so the plan angle is the slope. A falling leg such as
    // (100, 0, -100) starts as -45; whatever is 180 or more after KXComn_AngleAptitude is mirrored
    // by 360 - a.
    const double a =
        KXComn_AngleAptitude(RoundToThousandth(PlanAngleOfVector({across, sloped.z, 0.0})));
    return a < 180.0 ? a : KXComn_AngleAptitude(360.0 - a);
}

void RiseAngleOfFitting(double fittingAngle, const host::Point3d& u, const host::Point3d& w,
                        double& value)
{
    if (fittingAngle == 0.0 || fittingAngle == 180.0)
        return;
    host::Point3d plane;  // (e, d, f): the leg's run, its rise and its other plan component
    double sign = 1.0;
    // The branches need exactly one level leg, and a y component is preferred to x as the run of
    // the sloped one.
    if (u.z == 0.0 && w.z != 0.0 && w.y != 0.0) {
        plane = {w.y, w.z, w.x};
        sign = SignOf(w.z);
    } else if (u.z == 0.0 && w.z != 0.0 && w.x != 0.0) {
        plane = {w.x, w.z, w.y};
        sign = SignOf(w.z);
    } else if (w.z == 0.0 && u.z != 0.0 && u.y != 0.0) {
        plane = {u.y, u.z, u.x};
        // The sign is opposite to that of the w branches: a rising u has its angle negated below,
        // a rising w does not.
        sign = -SignOf(u.z);
    } else if (w.z == 0.0 && u.z != 0.0 && u.x != 0.0) {
        // u.y is known to be 0 here, since the branch above takes the other cases.
        plane = {u.x, u.z, 0.0};
        sign = -SignOf(u.z);
    } else {
        return;
    }
    if (plane.x == 0.0 && plane.y == 0.0 && plane.z == 0.0)
        return;
    // If the third component survives snapping, SnappedPlanAngle gives 0, so only a leg running
    // along one plan axis yields its slope: w = (0, 100, 50) becomes (100, 50, 0) and gives
    // 26.565.
    double a = KXComn_AngleAptitude(RoundToThousandth(SnappedPlanAngle(plane)));
    if (sign < 0.0)
        a = KXComn_AngleAptitude(-a);
    // The exact comparison relies on the rounding above, which removes the noise atan leaves
    // around values such as 45.
    for (double usual : {45.0, 90.0, 135.0, 225.0, 270.0, 315.0, 360.0})
        if (a == usual) {
            value = 0.0;
            return;
        }
    value = a;
}

double ProjectedLength(const host::Point3d& a, const host::Point3d& b,
                       const host::Point3d& direction)
{
    const host::Vector3d d = GeometryVector(direction);
    const double lengthSqrd = d.LengthSqrd();
    if (lengthSqrd == 0.0)
        return 0.0;
    // Dividing by the length means direction need not be a unit vector: b - a = (3, 4, 0) on (2,
    // 0, 0) gives 6 / 2 = 3.
    return std::fabs((b - a).DotProduct(d)) / std::sqrt(lengthSqrd);
}

double MeasureBranchOffset(const host::Point3d& a, const host::Point3d& b,
                           const host::Point3d& main, const host::Point3d& sub, double& side)
{
    constexpr double kPointTolerance = 0.5;
    const host::Vector3d m = GeometryVector(main);
    const host::Vector3d s = GeometryVector(sub);
    // c: the point of the main line closest to b.
    host::Point3d closest = a;
    if (m.LengthSqrd() != 0.0)
        closest += m * ((b - a).DotProduct(m) / m.LengthSqrd());
    // b': b moved along n = m x s onto the plane through c with normal n.
    const host::Vector3d n = m.CrossProduct(s);
    host::Point3d inPlane = b;
    // With main and sub parallel or zero, n is zero and b counts as already in the plane, which
    // also avoids dividing by 0.
    if (n.LengthSqrd() != 0.0)
        inPlane -= n * ((b - closest).DotProduct(n) / n.LengthSqrd());
    const double across = b.DistanceTo(inPlane);
    const double along = closest.DistanceTo(inPlane);
    host::Point3d alongSub = inPlane;
    alongSub += s * along;
    // Stepping from b' by s times the distance reaches c only if sub points from b towards the
    // main line, and only if sub has about unit length. With a at the origin, main (1, 0, 0), sub
    // (0, 1, 0) and b (5, 3, 2), c is (5, 0, 0) and b' is (5, 3, 0); the step ends at (5, 6, 0),
    // so side is -3.
    side = alongSub.DistanceTo(closest) <= kPointTolerance ? along : -along;
    host::Point3d alongNormal = inPlane;
    alongNormal += n * across;
    // The same test along n, which must be about unit length too. In that example n is (0, 0, 1)
    // and the step of 2 from b' lands on b, so the result is -2.
    return alongNormal.DistanceTo(b) <= kPointTolerance ? -across : across;
}

int IntersectSegmentsOnPlane(const host::Point3d& p1, const host::Point3d& p2,
                             const host::Point3d& p3, const host::Point3d& p4, host::Point3d& point,
                             host::Intersect extend)
{
    // Without flattening, lines at different heights would pass each other and give no crossing.
    const auto flat = [](const host::Point3d& p) { return host::Point3d{p.x, p.y, 0.0}; };
    const host::Line first(flat(p1), flat(p2));
    const host::Line second(flat(p3), flat(p4));
    std::vector<host::Point3d> points;
    if (host::IntersectWith(first, second, extend, points) != host::Status::Ok)
        return kPlanCrossingFailed;
    if (points.empty())
        return kPlanCrossingNone;
    point = points.front();
    return kPlanCrossingFound;
}

double DistanceToCrossing(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p,
                          host::Point3d& crossing, double extraAngle, host::Intersect extend)
{
    constexpr double kRayLength = 100.0;
    host::Point3d q;
    // q ends a ray of fixed length; whether a crossing beyond q counts depends on the extend mode.
    RootComn_PointRotation2(p, kRayLength, RootComn_Get2PointAngle(a, b) + extraAngle, q);
    if (IntersectSegmentsOnPlane(a, b, p, q, crossing, extend) != kPlanCrossingFound)
        return -1.0;
    return p.DistanceTo(crossing);
}

}  // namespace kxifc
