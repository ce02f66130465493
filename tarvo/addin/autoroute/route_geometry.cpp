// The plane geometry of automatic routing.
#include "tarvo/addin/autoroute/route_geometry.h"

#include <cmath>
#include <numbers>

namespace tarvo::addin::autoroute {

// Works in the XY plane with directions counted counterclockwise from +x. The two foot functions
// and the intersection each solve for a parameter t along a-b, where 0 is a and 1 is b, and return
// the point at t. ChooseEquipmentForFreeEnd combines the rest: directions sort the equipment into
// ahead and behind, and feet on the route's line rank it. Nothing is stored between calls.
int DirectionDegrees(const host::Point3d& from, const host::Point3d& to)
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    // Points that coincide in plan give 0, the same value as a direction along +x.
    if (dx == 0.0 && dy == 0.0)
        return 0;
    double degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    if (degrees < 0.0)
        degrees += 360.0;
    // Rounding can reach a full turn: 359.7 becomes 360, which is returned as 0.
    int whole = static_cast<int>(std::floor(degrees + 0.5));
    return whole >= 360 ? whole - 360 : whole;
}

host::Point3d PointToward(const host::Point3d& base, double distance, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return {base.x + distance * std::cos(radians), base.y + distance * std::sin(radians), base.z};
}

// z is interpolated along a-b and the point's own z is ignored. For a (0,0,0), b (10,0,20) and a
// point at (5,7), t is 50/100 and the foot is (5,0,10).
std::optional<host::Point3d> PerpendicularFootOnLine(const host::Point3d& a, const host::Point3d& b,
                                                     const host::Point3d& point)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0.0)
        return std::nullopt;
    const double t = ((point.x - a.x) * dx + (point.y - a.y) * dy) / lengthSquared;
    return host::Point3d{a.x + t * dx, a.y + t * dy, a.z + t * (b.z - a.z)};
}

std::optional<host::Point3d> PerpendicularFootOnSegment(const host::Point3d& a,
                                                        const host::Point3d& b,
                                                        const host::Point3d& point)
{
    // A tolerance on t, thus a share of the length: on a piece 10000 long it allows 0.01 past
    // either end. The foot is not pulled back to the end.
    constexpr double kOnSegment = 1e-6;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0.0)
        return std::nullopt;
    const double t = ((point.x - a.x) * dx + (point.y - a.y) * dy) / lengthSquared;
    if (t < -kOnSegment || t > 1.0 + kOnSegment)
        return std::nullopt;
    return PerpendicularFootOnLine(a, b, point);
}

// For a (0,0), b (10,0), c (4,-5) and d (4,5) the denominator is 100 and t is 0.4, giving (4,0).
// The result takes its z from a.
std::optional<host::Point3d> LineIntersection(const host::Point3d& a, const host::Point3d& b,
                                              const host::Point3d& c, const host::Point3d& d)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double denominator = rx * sy - ry * sx;
    if (std::abs(denominator) < 1e-12)
        return std::nullopt;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denominator;
    return host::Point3d{a.x + t * rx, a.y + t * ry, a.z};
}

// The shorter way round is compared: 350 and 10 differ by 340, which becomes 20.
bool DirectionsWithin(int first, int second, int within)
{
    int difference = std::abs(first - second) % 360;
    if (difference > 180)
        difference = 360 - difference;
    return difference <= within;
}

// With other (0,0) and freeEnd (12000,0), a point (14000,1600) lies at 39 degrees and is ahead,
// while (3000,1800) lies at 169 and is not.
int ChooseEquipmentForFreeEnd(const host::Point3d& freeEnd, const host::Point3d& other,
                              const std::vector<host::Point3d>& equipmentPoints)
{
    const int outward = DirectionDegrees(other, freeEnd);
    // When both ends coincide in plan there is no line, so the point stands in for its foot.
    const auto footOf = [&](const host::Point3d& p) {
        return PerpendicularFootOnLine(freeEnd, other, p).value_or(p);
    };
    int chosen = -1;
    double farthest = -1.0;
    for (std::size_t i = 0; i < equipmentPoints.size(); ++i) {
        if (!DirectionsWithin(DirectionDegrees(freeEnd, equipmentPoints[i]), outward, 90))
            continue;
        const double distance = footOf(equipmentPoints[i]).DistanceTo(other);
        // The strict comparison keeps the earlier point on a tie.
        if (chosen < 0 || distance > farthest) {
            chosen = static_cast<int>(i);
            farthest = distance;
        }
    }
    if (chosen >= 0)
        return chosen;
    // Reached only with chosen still -1, which again marks that no candidate has been taken. Feet
    // at 3000 and 7000 with the free end at 12000 give 9000 and 5000, so the second is chosen.
    double nearest = 0.0;
    for (std::size_t i = 0; i < equipmentPoints.size(); ++i) {
        const double distance = footOf(equipmentPoints[i]).DistanceTo(freeEnd);
        if (chosen < 0 || distance < nearest) {
            chosen = static_cast<int>(i);
            nearest = distance;
        }
    }
    return chosen;
}

}  // namespace tarvo::addin::autoroute
