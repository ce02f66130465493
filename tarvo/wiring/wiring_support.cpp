/*
 * Computes plan angles, mirrored points, row order and signed distances, and searches lists,
 * without keeping any state between calls. Both signed distances get their crossing point from
 * CrossingFrom, measure in plan and take their sign from angles cut to whole degrees; parallel
 * lines make them 0. Row order allows a tolerance on the coordinate compared first and none on the
 * other.
 */
#include "tarvo/wiring/wiring_support.h"

#include "host/geom/angles.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace tarvo::wiring {
namespace {

constexpr double kRowTolerance = 0.5;

int CompareRowWithin(double a, double b)
{
    // A difference of exactly 0.5 still counts as the same row.
    if (std::abs(a - b) <= kRowTolerance)
        return 0;
    return a > b ? 1 : -1;
}

int CompareRowExact(double a, double b)
{
    return a > b ? 1 : a < b ? -1 : 0;
}

// The length cancels out of the crossing point, since it scales numerator and denominator alike;
// it only enters the parallel test, whose bound grows with it.
constexpr double kProbeLength = 100.0;
constexpr double kParallelTolerance = 1e-10;

// The direction from a to b in plan, in degrees within [0, 360).
double PlanAngleDeg(const host::Point3d& a, const host::Point3d& b)
{
    double degrees = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which has to become 0 to stay in
    // range.
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

int WholeDegrees(double degrees)
{
    return static_cast<int>(std::floor(degrees));
}

// Where the line through c in the direction degrees crosses the line through a and b (in plan);
// none for parallel lines or a and b at one point.
std::optional<host::Point3d> CrossingFrom(const host::Point3d& a, const host::Point3d& b,
                                          const host::Point3d& c, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    const double dx = std::cos(radians) * kProbeLength;
    const double dy = std::sin(radians) * kProbeLength;
    const double ex = b.x - a.x;
    const double ey = b.y - a.y;
    const double denominator = ex * dy - ey * dx;
    if (std::abs(denominator) <= kParallelTolerance * (std::hypot(ex, ey) * kProbeLength + 1.0))
        return std::nullopt;
    // t is the crossing's place along a to b and is not limited to 0..1, so the crossing may lie
    // beyond either point. For a (0,0), b (10,0), c (3,5) and 90 degrees, t is 300 / 1000 = 0.3
    // and the crossing (3,0).
    const double t = ((c.x - a.x) * dy - (c.y - a.y) * dx) / denominator;
    return host::Point3d{a.x + ex * t, a.y + ey * t, a.z};
}

double PlanDistance(const host::Point3d& p, const host::Point3d& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

}  // namespace

double WiringRadToDeg(double radians)
{
    // One turn at most is taken off: 725 degrees gives 365.
    const double degrees = radians / std::numbers::pi * 180.0;
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

double WiringDegToRad(double degrees)
{
    return (degrees >= 360.0 ? degrees - 360.0 : degrees) * std::numbers::pi / 180.0;
}

host::Point3d WirePointAt(const host::Point3d& from, double degrees, double distance)
{
    return host::PolarPoint(from, host::DegToRad(degrees), distance);
}

double WireDirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    return host::RadToDeg(host::AngleOf(from, to));
}

host::Point3d WireMirroredAbout(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    if (length2 <= 0)
        return p;
    // t locates the foot of the perpendicular from p. With a (0,0), b (10,0) and p (3,4) it is
    // 0.3, the foot is (3,0) and the result (3,-4).
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
    return {2 * (a.x + t * dx) - p.x, 2 * (a.y + t * dy) - p.y, p.z};
}

int CompareRowPoints(const RowPoint& left, const RowPoint& right)
{
    // Only the left record's flag counts, for both points. With it off, (10,5) against (10.3,2)
    // ties on x, and y then gives 1.
    const double leftFirst = left.secondFirst ? left.y : left.x;
    const double rightFirst = left.secondFirst ? right.y : right.x;
    if (const int order = CompareRowWithin(leftFirst, rightFirst); order != 0)
        return order;
    const double leftOther = left.secondFirst ? left.x : left.y;
    const double rightOther = left.secondFirst ? right.x : right.y;
    return CompareRowExact(leftOther, rightOther);
}

int FindDoubleFrom(const std::vector<double>& values, double value, int start)
{
    // Also covers an empty list, for which every start is outside.
    if (start < 0 || start >= static_cast<int>(values.size()))
        return -1;
    for (int i = start; i < static_cast<int>(values.size()); ++i)
        if (values[static_cast<std::size_t>(i)] == value)
            return i;
    return -1;
}

int FindStringIndex(const host::StringList& list, const std::wstring& text)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == text)
            return static_cast<int>(i);
    return -1;
}

host::Point3d WiringMidPoint(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

double SignedDistanceAtPaletteAngle(double paletteAngle, const host::Point3d& a,
                                    const host::Point3d& b, const host::Point3d& c)
{
    // The palette angle is relative to the row, so 90 measures at right angles to it whatever way
    // the row runs.
    const std::optional<host::Point3d> crossing =
        CrossingFrom(a, b, c, paletteAngle + PlanAngleDeg(a, b));
    if (!crossing)
        return 0.0;
    const double distance = PlanDistance(c, *crossing);
    // The line taken with its direction below 180 degrees, so the sign does not hang on which
    // end the row starts from.
    const bool turned = WholeDegrees(PlanAngleDeg(a, b)) > 179;
    const host::Point3d& s = turned ? b : a;
    const host::Point3d& e = turned ? a : b;
    const bool leftOrOn = (e.x - s.x) * (c.y - s.y) - (e.y - s.y) * (c.x - s.x) >= 0;
    const bool steep = WholeDegrees(PlanAngleDeg(s, e)) >= 91;
    // For a (0,0), b (10,0) and 90 degrees, c (3,5) gives 5 and c (3,-5) gives -5. Swapping a and
    // b gives the same signs, because the line is turned back first.
    return leftOrOn == steep ? -distance : distance;
}

double SignedDistanceAtAngle(const host::Point3d& a, const host::Point3d& b,
                             const host::Point3d& c, double angle)
{
    const std::optional<host::Point3d> crossing = CrossingFrom(a, b, c, angle);
    if (!crossing)
        return 0.0;
    const double distance = PlanDistance(a, *crossing);
    // Here angle is absolute, not relative to the row. With a (0,0), b (10,0), c (6,5) and 90
    // degrees the crossing is (6,0): 0 - 90 becomes 270, so the result is -6; a crossing at (-6,0)
    // gives 180 - 90 = 90 and +6.
    double turn = std::fmod(WholeDegrees(PlanAngleDeg(a, *crossing)) - angle, 360.0);
    if (turn < 0)
        turn += 360.0;
    return turn >= 180.0 ? -distance : distance;
}

}  // namespace tarvo::wiring
