/*
 * Works out distances, angles, line crossings and point sides in plan from the arguments alone,
 * with no shared state. PlanAngle turns two points into an angle and PolarPoint steps along one,
 * so a caller can read a direction once and reuse it for many offsets. The operations that can
 * fail say so in their return value and give their result through a reference parameter.
 * SlantEdgeDrop runs the same plan functions on a vertical plane by putting the height in y.
 */
#include "AddIn/KxSupport/geom/plan_geometry.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace kxsupport {

namespace {

// The direction operation uses the full-precision value, the others the shorter one.
constexpr double kHalfPiFull = 1.5707963267948966;
constexpr double kZeroLength = 1e-5;
constexpr double kAtEnd = 0.001;
constexpr double kOnLine = 0.01;
constexpr double kZeroDirection = 0.05;

double Distance3d(const host::Point3d& a, const host::Point3d& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) +
                     (b.z - a.z) * (b.z - a.z));
}

bool Between(double v, double a, double b)
{
    return v >= std::min(a, b) && v <= std::max(a, b);
}

// Outside the box of a and b enlarged by the zero length on every side.
bool OutsideBox(double x, double y, const host::Point3d& a, const host::Point3d& b)
{
    return x < std::min(a.x, b.x) - kZeroLength || x > std::max(a.x, b.x) + kZeroLength ||
           y < std::min(a.y, b.y) - kZeroLength || y > std::max(a.y, b.y) + kZeroLength;
}

}  // namespace

double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

host::Point3d PolarPoint(const host::Point3d& base, double angle, double distance)
{
    // A negative distance steps the opposite way. The base's height is dropped, so a caller that
    // needs one sets it on the result.
    return {base.x + std::cos(angle) * distance, base.y + std::sin(angle) * distance, 0.0};
}

host::Point3d MidPoint(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0};
}

double DegToRad(double degrees)
{
    return degrees / 180.0 * kPi;
}

double RadToDeg(double radians)
{
    // 3 pi becomes pi and gives 180, but 5 pi only falls to 3 pi and gives 540.
    const double a = radians > kTwoPi ? radians - kTwoPi : radians;
    return a / kPi * 180.0;
}

bool PlanAngle(const host::Point3d& from, const host::Point3d& to, double& angle)
{
    angle = 0.0;
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < kZeroLength)
        return false;
    // The arcsine only covers -pi/2 to pi/2, so the sign of dx picks the half plane: (1, -1) gives
    // -pi/4 and becomes 7 pi/4, (-1, 1) gives pi/4 and becomes 3 pi/4.
    const double s = std::asin(dy / length);
    if (dx > 0.0) {
        angle = dy < 0.0 ? s + kTwoPi : s;
        if (angle > kTwoPi)
            angle -= kTwoPi;
    } else if (dx == 0.0) {
        angle = dy > 0.0 ? s : s + kTwoPi;
    } else {
        angle = kPi - s;
    }
    return true;
}

int IntersectLines(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                   const host::Point3d& p4, host::Point3d& point)
{
    point = {0.0, 0.0, 0.0};
    // The cross product of the two directions. It grows with both lengths, so the parallel test
    // below bounds an area, not an angle.
    const double d = (p4.y - p3.y) * (p2.x - p1.x) - (p4.x - p3.x) * (p2.y - p1.y);
    if (std::fabs(d) < kZeroLength)
        return 0;
    const double c1 = p1.x * (p2.y - p1.y) - p1.y * (p2.x - p1.x);
    const double c2 = p3.x * (p4.y - p3.y) - p3.y * (p4.x - p3.x);
    const double x = (c2 * (p2.x - p1.x) - c1 * (p4.x - p3.x)) / d;
    const double y = (c2 * (p2.y - p1.y) - c1 * (p4.y - p3.y)) / d;
    point = {x, y, 0.0};
    // The two misses add up, 1 + 2 = 3 for both. A hit on both segments becomes 4 because 0
    // already means parallel.
    int off = 0;
    if (OutsideBox(x, y, p1, p2))
        off += 1;
    if (OutsideBox(x, y, p3, p4))
        off += 2;
    return off == 0 ? 4 : off;
}

int PointSide(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p)
{
    auto near = [](const host::Point3d& q, const host::Point3d& e) {
        return std::fabs(q.x - e.x) < kAtEnd && std::fabs(q.y - e.y) < kAtEnd;
    };
    if (near(p, a) || near(p, b))
        return 0;
    // Twice the area of the triangle a, b, p: for a (0, 0), b (10, 0) and p (5, 1) it is 10, so p
    // is on the left. The offset that still counts as on the line shrinks as the segment gets
    // longer.
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (std::fabs(cross) >= kOnLine)
        return cross < 0.0 ? 1 : -1;
    const bool inX = Between(p.x, a.x, b.x);
    const bool inY = Between(p.y, a.y, b.y);
    // A segment nearly parallel to an axis has almost no extent in the other coordinate, so there
    // only the coordinate along it is tested.
    if ((std::fabs(a.y - b.y) < kOnLine && inX) || (std::fabs(b.x - a.x) < kOnLine && inY) ||
        (inX && inY))
        return 0;
    return PlanDistance(p, b) > PlanDistance(p, a) ? 2 : 3;
}

bool Directions(const host::Point3d& start, host::Point3d& end, host::Vector3d& direction,
                host::Vector3d& reference)
{
    const double length = Distance3d(start, end);
    if (length < kZeroDirection)
        return false;
    direction = {(end.x - start.x) / length, (end.y - start.y) / length,
                 (end.z - start.z) / length};
    // The caller's end point is overwritten here. Start (0, 0, 3) and end (4, 0, 3) have length 4,
    // so end becomes (0, 4, 0), length2 is 5 and the reference is (0, 0.8, -0.6).
    end = {start.x + std::cos(kHalfPiFull) * length, start.y + std::sin(kHalfPiFull) * length, 0.0};
    const double length2 = Distance3d(start, end);
    if (length2 < kZeroDirection)
        return false;
    reference = {(end.x - start.x) / length2, (end.y - start.y) / length2,
                 (end.z - start.z) / length2};
    return true;
}

double SlantEdgeDrop(const host::Point3d& start, const host::Point3d& end, double width)
{
    // u along the plan direction, v the height.
    const host::Point3d q0{0.0, start.z, 0.0};
    const host::Point3d q1{PlanDistance(start, end), end.z, 0.0};
    const double length = PlanDistance(q0, q1);
    const double h = width / 2.0;
    // The angle at q1 between the axis and a line passing half the width from q0; the length must
    // exceed that half width. A level member of length 5 and width 6 has the tangent 3/4, so the
    // drop is 3.75.
    const double b = std::atan(h / std::sqrt(length * length - h * h));
    double a = 0.0;
    (void)PlanAngle(q1, q0, a);
    host::Point3d meet;
    if (IntersectLines(q1, PolarPoint(q1, a + b, 1.0), q0, {q0.x, q0.y - 1.0, 0.0}, meet) == 0)
        return 0.0;
    return std::fabs(meet.y - q0.y);
}

double SlantHalfWidth(const host::Point3d& start, const host::Point3d& end, double width)
{
    assert(start.z != end.z && "a level member has no slant: its half width would be infinite");
    // A rise of 3 over a plan distance of 4 has the sine 0.6, so a width of 6 gives 5. The result
    // is negative when the end is lower than the start.
    return width / std::sin(std::atan2(end.z - start.z, PlanDistance(start, end))) / 2.0;
}

}  // namespace kxsupport
