// Where lines and segments of the 2D kernel cross circles and arcs, and where two circles meet.
#include "kxcomn/data/esg_geometry.h"

#include "kxcomn/data/detail/esg_math.h"
#include "kxcomn/data/esg_kernel.h"
#include "kxcomn/data/one_turn_steps.h"

#include <cmath>

namespace kxcomn::esg {
namespace {

constexpr Point kOrigin{0.0, 0.0};
// Tolerance of the on-segment test of the segment forms.
constexpr double kOnSegment = 0.5;

// Whether the point, seen from the arc's centre, lies within the arc (ends included). The angles
// are already below a full turn; start above end means the arc passes 0 degrees.
bool IsWithinArc(const Arcs& arc, Point point)
{
    const double angle = AngleDeg(arc.center, point).value_or(0.0);
    if (arc.startAngle <= arc.endAngle)
        return arc.startAngle <= angle && angle <= arc.endAngle;
    return angle >= arc.startAngle || angle <= arc.endAngle;
}

// Keeps the points of an infinite-form result that also lie on the segment: 1 both, 2 one (moved
// into first), 0 none.
int KeepOnSegment(int found, const Line& segment, Point& first, const Point& second)
{
    if (found == 1) {
        const bool firstOn = IsOnSegment(segment, first, kOnSegment);
        const bool secondOn = IsOnSegment(segment, second, kOnSegment);
        if (firstOn && secondOn)
            return 1;
        if (firstOn)
            return 2;
        if (secondOn) {
            first = second;
            return 2;
        }
        return 0;
    }
    if (found == 2)
        return IsOnSegment(segment, first, kOnSegment) ? 2 : 0;
    return 0;
}

}  // namespace

int CrossLineCircle(const Line& line, const Circle& circle, Point& first, Point& second)
{
    first = kOrigin;
    second = kOrigin;
    const auto unit = UnitVector(line);
    if (!unit)
        return 0;
    const Point u = *unit;
    const Point s = line.start;
    const Point c = circle.center;
    const double r = circle.radius;
    const double q = u.x * (c.y - s.y) - u.y * (c.x - s.x);  // signed distance of the centre
    const double g = r * r - q * q;
    const double t = u.y * (c.y - s.y) + u.x * (c.x - s.x);  // the centre's foot along u
    // The touching band is relative to the circle's size, tighter for small circles.
    const double band = r >= 1.0 ? 0.0001 * r * r : 0.000015 * r * r;
    if (g <= -band)
        return 0;
    if (g < band) {
        first = Add(s, Scale(u, t));
        return 2;
    }
    const double half = std::sqrt(g);
    first = Add(s, Scale(u, t - half));
    second = Add(s, Scale(u, t + half));
    return 1;
}

int CrossSegmentCircle(const Line& segment, const Circle& circle, Point& first, Point& second)
{
    return KeepOnSegment(CrossLineCircle(segment, circle, first, second), segment, first, second);
}

int CrossLineArc(const Line& line, const Arcs& arc, Point& first, Point& second)
{
    Arcs reduced = arc;
    reduced.startAngle = kxcomn::OnceBelowFullTurn(reduced.startAngle);
    reduced.endAngle = kxcomn::OnceBelowFullTurn(reduced.endAngle);
    const int found = CrossLineCircle(line, Circle{reduced.center, reduced.radius}, first, second);
    if (found == 1) {
        const bool firstIn = IsWithinArc(reduced, first);
        const bool secondIn = IsWithinArc(reduced, second);
        if (firstIn && secondIn)
            return 1;
        if (firstIn || secondIn) {
            if (!firstIn)
                first = second;
            second = kOrigin;
            return 2;
        }
    } else if (found == 2 && IsWithinArc(reduced, first)) {
        return 2;
    }
    first = kOrigin;
    second = kOrigin;
    return 0;
}

int CrossSegmentArc(const Line& segment, const Arcs& arc, Point& first, Point& second)
{
    return KeepOnSegment(CrossLineArc(segment, arc, first, second), segment, first, second);
}

int CrossCircles(const Circle& first, const Circle& second, int& count, Point& firstPoint,
                 Point& secondPoint)
{
    count = 0;
    const double x1 = first.center.x, y1 = first.center.y, r1 = first.radius;
    const double x2 = second.center.x, y2 = second.center.y, r2 = second.radius;
    if (y1 != y2) {
        // The common chord y = k + m x put into the first circle's equation.
        const double m = -(x1 - x2) / (y1 - y2);
        const double k =
            (y1 * y1 - y2 * y2 + x1 * x1 - x2 * x2 - r1 * r1 + r2 * r2) / (2.0 * (y1 - y2));
        const double a = 1.0 + m * m;
        const double b = -2.0 * (x1 - (k - y1) * m);
        double d = b * b - 4.0 * a * ((k - y1) * (k - y1) + x1 * x1 - r1 * r1);
        if (d < -0.00001)
            return 3;
        if (d < 0.0)
            d = 0.0;
        if (std::fabs(d) < 0.00001) {
            const double x = -b / (2.0 * a);
            firstPoint = secondPoint = {x, k + m * x};
            count = 1;
            return 0;
        }
        const double xa = (-b - std::sqrt(d)) / (2.0 * a);
        const double xb = (-b + std::sqrt(d)) / (2.0 * a);
        firstPoint = {xa, k + m * xa};
        secondPoint = {xb, k + m * xb};
        count = 2;
        return 0;
    }
    if (x1 == x2)
        return std::fabs(r1 - r2) < 0.01 ? 1 : 2;
    const double x = (x1 * x1 - x2 * x2 - r1 * r1 + r2 * r2) / (2.0 * (x1 - x2));
    const double d = r1 * r1 - (x - x1) * (x - x1);
    if (d < -0.00001)
        return 3;
    if (d > 0.0) {
        firstPoint = {x, y1 - std::sqrt(d)};
        secondPoint = {x, y1 + std::sqrt(d)};
        count = 2;
        return 0;
    }
    firstPoint = secondPoint = {x, y1};
    count = 1;
    return 0;
}

// The exports are defined inside the kernel's namespace; C linkage makes each the global function
// esg_geometry.h declares.
extern "C" {

KXCOMN_API int Esg_inter_l2c(Line* line, Circle* circle, Point* first, Point* second) noexcept
{
    if (line == nullptr || circle == nullptr || first == nullptr || second == nullptr)
        return 0;
    return Guard(0, [&] { return CrossLineCircle(*line, *circle, *first, *second); });
}

KXCOMN_API int Esg_inter_i2c(Line* segment, Circle* circle, Point* first, Point* second) noexcept
{
    if (segment == nullptr || circle == nullptr || first == nullptr || second == nullptr)
        return 0;
    return Guard(0, [&] { return CrossSegmentCircle(*segment, *circle, *first, *second); });
}

KXCOMN_API int Esg_inter_l2a(Line* line, Arcs* arc, Point* first, Point* second) noexcept
{
    if (line == nullptr || arc == nullptr || first == nullptr || second == nullptr)
        return 0;
    return Guard(0, [&] { return CrossLineArc(*line, *arc, *first, *second); });
}

KXCOMN_API int Esg_inter_i2a(Line* segment, Arcs* arc, Point* first, Point* second) noexcept
{
    if (segment == nullptr || arc == nullptr || first == nullptr || second == nullptr)
        return 0;
    return Guard(0, [&] { return CrossSegmentArc(*segment, *arc, *first, *second); });
}

KXCOMN_API int Esg_inter_c2c(Circle* first, Circle* second, int* count, Point* firstPoint,
                             Point* secondPoint) noexcept
{
    if (first == nullptr || second == nullptr || count == nullptr || firstPoint == nullptr ||
        secondPoint == nullptr)
        return 3;
    return Guard(3,
                 [&] { return CrossCircles(*first, *second, *count, *firstPoint, *secondPoint); });
}

}  // extern "C"

}  // namespace kxcomn::esg
