#include "AddIn/KxKXCAL/toolbox/cal_geom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kShort = 1e-5;   // shorter vectors have no direction
constexpr double kOnLine = 0.01;  // |A·x + B·y + C| below this is on the line
constexpr double kSamePoint = 0.001;

double Length(const host::Point3d& p, const host::Point3d& q)
{
    return std::hypot(q.x - p.x, q.y - p.y);
}

// Beyond the segment's bounding box by more than the tolerance in x or y.
bool OutsideBox(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p)
{
    return p.x < std::min(a.x, b.x) - kShort || p.x > std::max(a.x, b.x) + kShort ||
           p.y < std::min(a.y, b.y) - kShort || p.y > std::max(a.y, b.y) + kShort;
}

}  // namespace

int CalGeom_Distance(const host::Point3d& p, const host::Point3d& q, double& distance)
{
    distance = Length(p, q);
    return 1;
}

int CalGeom_Angle(const host::Point3d& p, const host::Point3d& q, double& angleRad)
{
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double length = std::hypot(dx, dy);
    angleRad = 0.0;
    if (length < kShort)
        return 0;
    const double rising = std::asin(std::clamp(dy / length, -1.0, 1.0));
    if (dx < 0.0)
        angleRad = std::numbers::pi - rising;
    else if (rising < 0.0)
        angleRad = rising + 2.0 * std::numbers::pi;
    else
        angleRad = rising;
    if (angleRad >= 2.0 * std::numbers::pi)
        angleRad -= 2.0 * std::numbers::pi;
    return 1;
}

int CalGeom_Polar(const host::Point3d& p, double angleRad, double distance, host::Point3d& out)
{
    out = host::Point3d{p.x + distance * std::cos(angleRad), p.y + distance * std::sin(angleRad),
                        0.0};
    return 1;
}

int CalGeom_MidPoint(const host::Point3d& p, const host::Point3d& q, host::Point3d& out)
{
    out = host::Point3d{(p.x + q.x) / 2.0, (p.y + q.y) / 2.0, 0.0};
    return 1;
}

bool CalGeom_SamePoint(const host::Point3d& p, const host::Point3d& q)
{
    return std::abs(p.x - q.x) < kSamePoint && std::abs(p.y - q.y) < kSamePoint;
}

int CalGeom_LineCoefficients(const host::Point3d& p, const host::Point3d& q, double& a, double& b,
                             double& c)
{
    a = p.y - q.y;
    b = q.x - p.x;
    c = p.x * q.y - q.x * p.y;
    return 1;
}

int CalGeom_SlopeIntercept(const host::Point3d& p, const host::Point3d& q, double& slope,
                           double& intercept)
{
    slope = 0.0;
    intercept = 0.0;
    if (std::abs(p.x - q.x) < kShort)
        return 0;
    slope = (q.y - p.y) / (q.x - p.x);
    intercept = p.y - slope * p.x;
    return 1;
}

int CalGeom_UnitDirection(const host::Point3d& p, const host::Point3d& q, host::Vector3d& out)
{
    const double length = Length(p, q);
    if (length < kShort) {
        out = host::Vector3d{0.0, 0.0, 0.0};
        return 0;
    }
    out = host::Vector3d{(q.x - p.x) / length, (q.y - p.y) / length, 0.0};
    return 1;
}

int CalGeom_IntersectSegments(const host::Point3d& p1, const host::Point3d& p2,
                              const host::Point3d& p3, const host::Point3d& p4, host::Point3d& out)
{
    double a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
    (void)CalGeom_LineCoefficients(p1, p2, a1, b1, c1);
    (void)CalGeom_LineCoefficients(p3, p4, a2, b2, c2);
    const double determinant = a1 * b2 - a2 * b1;
    out = host::Point3d{0.0, 0.0, 0.0};
    if (std::abs(determinant) < kShort)
        return 0;
    out = host::Point3d{(b1 * c2 - b2 * c1) / determinant, (a2 * c1 - a1 * c2) / determinant, 0.0};
    const int code = (OutsideBox(p1, p2, out) ? 1 : 0) + (OutsideBox(p3, p4, out) ? 2 : 0);
    return code == 0 ? 4 : code;
}

int CalGeom_PointToSegment(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p)
{
    if (CalGeom_SamePoint(p, p1) || CalGeom_SamePoint(p, p2))
        return 0;
    double a = 0, b = 0, c = 0;
    (void)CalGeom_LineCoefficients(p1, p2, a, b, c);
    const double side = a * p.x + b * p.y + c;
    if (std::abs(side) >= kOnLine)
        return side < 0.0 ? 1 : -1;
    const bool inX = p.x >= std::min(p1.x, p2.x) && p.x <= std::max(p1.x, p2.x);
    const bool inY = p.y >= std::min(p1.y, p2.y) && p.y <= std::max(p1.y, p2.y);
    // A horizontal segment (A near 0) tests x only, a vertical one (B near 0) y only.
    const bool inside = std::abs(a) < kOnLine ? inX : std::abs(b) < kOnLine ? inY : inX && inY;
    if (inside)
        return 0;
    return Length(p, p1) < Length(p, p2) ? 2 : 3;
}

int CalGeom_ParallelRelation(const host::Point3d& p1, const host::Point3d& p2,
                             const host::Point3d& p3, const host::Point3d& p4)
{
    if (Length(p1, p2) < kShort || Length(p3, p4) < kShort)
        return 0;
    const bool firstVertical = std::abs(p1.x - p2.x) < kShort;
    const bool secondVertical = std::abs(p3.x - p4.x) < kShort;
    if (firstVertical != secondVertical)
        return 0;
    if (!firstVertical) {
        double slope1 = 0, intercept1 = 0, slope2 = 0, intercept2 = 0;
        (void)CalGeom_SlopeIntercept(p1, p2, slope1, intercept1);
        (void)CalGeom_SlopeIntercept(p3, p4, slope2, intercept2);
        if (std::abs(slope1 - slope2) > kShort)
            return 0;
    }
    host::Vector3d first, second;
    (void)CalGeom_UnitDirection(p1, p2, first);
    (void)CalGeom_UnitDirection(p3, p4, second);
    return std::abs(first.x - second.x) < kShort && std::abs(first.y - second.y) < kShort ? 2 : 1;
}
