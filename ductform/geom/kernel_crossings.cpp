// The shape library's intersections: circle with circle, lines and segments with arcs, circles
// and segments, with the project unit factor in their end and on-segment tolerances.
#include "ductform/geom/detail/kernel_math.h"
#include "ductform/geom/detail/prepared_segment.h"
#include "ductform/geom/kernel.h"
#include "kxcomn/data/one_turn_steps.h"

#include <cmath>

namespace kxcomn::esg::shape {

int CrossCircles(const Circle& first, const Circle& second, int& count, Point& firstPoint,
                 Point& secondPoint)
{
    // Centre coordinates closer than this count as equal; a discriminant within it as zero.
    constexpr double kSameCoordinate = 0.05;
    constexpr double kZero = 1e-5;
    count = 0;
    const double x1 = first.center.x, y1 = first.center.y, r1 = first.radius;
    const double x2 = second.center.x, y2 = second.center.y, r2 = second.radius;
    if (std::fabs(y1 - y2) > kSameCoordinate) {
        // The radical line y = f + k x put into the first circle's equation a x^2 + b x + c = 0.
        const double k = -(x1 - x2) / (y1 - y2);
        const double f =
            (y1 * y1 - y2 * y2 + x1 * x1 - x2 * x2 - (r1 * r1 - r2 * r2)) / (2.0 * (y1 - y2));
        const double a = 1.0 + k * k;
        const double b = -2.0 * (x1 - (f - y1) * k);
        const double c = (f - y1) * (f - y1) + x1 * x1 - r1 * r1;
        double discriminant = b * b - 4.0 * a * c;
        if (discriminant < -kZero)
            return 3;
        if (discriminant < 0.0)
            discriminant = 0.0;
        if (std::fabs(discriminant) < kZero) {
            const double x = -b / (2.0 * a);
            firstPoint = secondPoint = {x, f + k * x};
            count = 1;
            return 0;
        }
        const double xa = (-b - std::sqrt(discriminant)) / (2.0 * a);
        const double xb = (-b + std::sqrt(discriminant)) / (2.0 * a);
        firstPoint = {xa, f + k * xa};
        secondPoint = {xb, f + k * xb};
        count = 2;
        return 0;
    }
    if (std::fabs(x1 - x2) > kSameCoordinate) {
        const double d = (x1 * x1 - x2 * x2 - (r1 * r1 - r2 * r2)) / (2.0 * (x1 - x2));
        const double g = r1 * r1 - (d - x1) * (d - x1);
        if (g < -kZero)
            return 3;
        if (g > 0.0) {
            firstPoint = {d, y1 - std::sqrt(g)};
            secondPoint = {d, y1 + std::sqrt(g)};
            count = 2;
        } else {
            firstPoint = secondPoint = {d, y1};
            count = 1;
        }
        return 0;
    }
    return std::fabs(r1 - r2) < 0.01 ? 1 : 2;
}

}  // namespace kxcomn::esg::shape

namespace ductform::geom {
namespace {

constexpr Point kNoPoint{0.0, 0.0};

// The near-tangency band of a line against a circle of radius r.
double TangencyBand(double radius)
{
    return radius >= 1.0 ? radius * radius * 0.0001 : radius * radius * 0.000015;
}

// Whether the point, seen from the arc's centre, lies on its counter-clockwise sweep or within
// project factor x 0.1 of one of its end points.
bool IsOnArcOrEnd(const Arcs& arc, Point point)
{
    const double endTolerance = ProjectFactor() * 0.1;
    const Point startPoint = OnCircle(arc.center, arc.radius, arc.startAngle);
    const Point endPoint = OnCircle(arc.center, arc.radius, arc.endAngle);
    if (Distance(point, startPoint) < endTolerance || Distance(point, endPoint) < endTolerance)
        return true;
    const double angle = AngleDeg(arc.center, point).value_or(0.0);
    if (arc.startAngle <= arc.endAngle)
        return arc.startAngle <= angle && angle <= arc.endAngle;
    return angle >= arc.startAngle || angle <= arc.endAngle;
}

// Keeps the points of a line result that lie on the segment: 1 both, 2 one (in first), 0 none.
// The second slot is left as it was.
int KeepPointsOnSegment(int found, Line& segment, Point& first, const Point& second)
{
    if (found == 1) {
        Point secondCopy = second;
        const bool firstOn = Esg_check_onSeg(&segment, &first) == 1;
        const bool secondOn = Esg_check_onSeg(&segment, &secondCopy) == 1;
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
        return Esg_check_onSeg(&segment, &first) == 1 ? 2 : 0;
    return 0;
}

}  // namespace

extern "C" {

int Esg_cross_c2c(Circle* first, Circle* second, int* count, Point* firstPoint,
                  Point* secondPoint) noexcept
{
    if (first == nullptr || second == nullptr || count == nullptr || firstPoint == nullptr ||
        secondPoint == nullptr)
        return 3;
    return shape::CrossCircles(*first, *second, *count, *firstPoint, *secondPoint);
}

int Esg_cross_l2a(Line* line, Arcs* arc, Point* first, Point* second) noexcept
{
    if (line == nullptr || arc == nullptr || first == nullptr || second == nullptr)
        return 0;
    const auto unit = UnitVector(*line);
    if (!unit)
        return 0;
    // Angles of a full turn or more are taken one turn lower for this call only.
    Arcs reduced = *arc;
    reduced.startAngle = kxcomn::OnceBelowFullTurn(reduced.startAngle);
    reduced.endAngle = kxcomn::OnceBelowFullTurn(reduced.endAngle);
    const Point u = *unit;
    const Point toCenter = Sub(reduced.center, line->start);
    const double offset = u.x * toCenter.y - u.y * toCenter.x;                      // g
    const double along = u.x * toCenter.x + u.y * toCenter.y;                       // t0
    const double discriminant = reduced.radius * reduced.radius - offset * offset;  // D
    const double band = TangencyBand(reduced.radius);
    if (discriminant <= -band) {
        *first = *second = kNoPoint;
        return 0;
    }
    if (discriminant < band) {
        *first = Add(line->start, Scale(u, along));
        *second = kNoPoint;
        if (IsOnArcOrEnd(reduced, *first))
            return 2;
        *first = kNoPoint;
        return 0;
    }
    const double half = std::sqrt(discriminant);
    *first = Add(line->start, Scale(u, along - half));
    *second = Add(line->start, Scale(u, along + half));
    const bool firstKept = IsOnArcOrEnd(reduced, *first);
    const bool secondKept = IsOnArcOrEnd(reduced, *second);
    if (firstKept && secondKept)
        return 1;
    if (firstKept || secondKept) {
        if (!firstKept)
            *first = *second;
        *second = kNoPoint;
        return 2;
    }
    *first = *second = kNoPoint;
    return 0;
}

int Esg_cross_i2a(Line* segment, Arcs* arc, Point* first, Point* second) noexcept
{
    if (segment == nullptr || arc == nullptr || first == nullptr || second == nullptr)
        return 0;
    return KeepPointsOnSegment(Esg_cross_l2a(segment, arc, first, second), *segment, *first,
                               *second);
}

int Esg_cross_i2c(Line* segment, Circle* circle, Point* first, Point* second) noexcept
{
    if (segment == nullptr || circle == nullptr || first == nullptr || second == nullptr)
        return 0;
    return KeepPointsOnSegment(CrossLineCircle(*segment, *circle, *first, *second), *segment,
                               *first, *second);
}

int Esg_cross_i2i(Line* first, Line* second, Point* result) noexcept
{
    if (first == nullptr || second == nullptr || result == nullptr)
        return 0;
    if (CrossLines(*first, *second, *result) != 1)
        return 0;
    return OnSegment(*first, FactsOf(*first, false), *result) == 1 &&
                   OnSegment(*second, FactsOf(*second, false), *result) == 1
               ? 1
               : 0;
}

int Esg_cross_l2i(Line* line, Line* segment, Point* result) noexcept
{
    if (line == nullptr || segment == nullptr || result == nullptr)
        return 0;
    if (CrossLines(*line, *segment, *result) != 1)
        return 0;
    return Esg_check_onSeg(segment, result) == 1 ? 1 : 0;
}

}  // extern "C"

int CrossSegments(const Line& first, const SegmentFacts& firstFacts, const Line& second,
                  const SegmentFacts& secondFacts, Point& result)
{
    if (CrossLines(first, second, result) != 1)
        return 0;
    return OnSegmentInside(first, firstFacts, result) == 1 &&
                   OnSegmentInside(second, secondFacts, result) == 1
               ? 1
               : 0;
}

}  // namespace ductform::geom
