// The exported intersection points of two items: segments, circles, arcs and ellipses, each
// function with the result convention plane_geometry.h lists.
#include "ductform/geom/detail/item_geometry.h"
#include "ductform/geom/detail/kernel_math.h"
#include "ductform/geom/detail/prepared_segment.h"
#include "ductform/geom/plane_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace ductform::geom {
namespace {

// Centre distance and radius difference under which two circles count as one.
constexpr double kSameCircle = 0.5;
// Distance of a sample vertex to a line end under which the line counts as ending on the ellipse.
constexpr double kEndOnEllipse = 0.05;
// Slots the callers of the ellipse and same-circle functions give for points.
constexpr std::size_t kCallerSlots = 4;

// Points found so far, in order; room for two points of every sample segment.
template <std::size_t N>
struct Found {
    std::array<Point, N> points{};
    std::size_t size = 0;

    void Add(Point point)
    {
        if (size < N)
            points[size++] = point;
    }
};

bool Near(Point a, Point b)
{
    return Distance(a, b) < kSamePoint;
}

// Drops each point within 0.01 of the point found just before it (dropped or not).
template <std::size_t N>
Found<N> DropRepeats(const Found<N>& found)
{
    Found<N> kept;
    for (std::size_t i = 0; i < found.size; ++i) {
        if (i == 0 || !Near(found.points[i], found.points[i - 1]))
            kept.Add(found.points[i]);
    }
    return kept;
}

// Writes the first points to the caller's slots, never more than it has.
template <std::size_t N>
void WritePoints(const Found<N>& found, Point* out, std::size_t slots)
{
    const std::size_t count = std::min(found.size, slots);
    std::copy_n(found.points.begin(), count, out);
}

// The pair code of a number of points: 2 one, 1 two, 0 otherwise.
int PairCode(std::size_t count)
{
    return count == 1 ? 2 : (count == 2 ? 1 : 0);
}

// What the circle and arc intersections test their crossings against.
enum class ArcTest { Both, SecondOnly, None };

// Circle and arc crossings after the same-circle case: the crossings of the two circles that lie
// on the arcs the test names, with the pair code.
int CrossingsOnArcs(const Circle& first, const Arcs& firstSpan, const Circle& second,
                    const Arcs& secondSpan, ArcTest test, Point* out)
{
    int count = 0;
    Point p1{}, p2{};
    Circle a = first;
    Circle b = second;
    if (Esg_cross_c2c(&a, &b, &count, &p1, &p2) != 0)
        return 0;
    const auto onArcs = [&](Point point) {
        switch (test) {
            case ArcTest::Both:
                return PointOnArc(point, firstSpan) == 0 && PointOnArc(point, secondSpan) == 0;
            case ArcTest::SecondOnly:
                return PointOnArc(point, secondSpan) == 0;
            case ArcTest::None:
                break;
        }
        return true;
    };
    Found<2> kept;
    if (count >= 1 && onArcs(p1))
        kept.Add(p1);
    if (count == 2 && onArcs(p2))
        kept.Add(p2);
    WritePoints(kept, out, 2);
    return PairCode(kept.size);
}

bool IsSameCircle(const Circle& first, const Circle& second)
{
    return Distance(first.center, second.center) < kSameCircle &&
           std::fabs(first.radius - second.radius) < kSameCircle;
}

// The ellipse item's sampling; false when it cannot be sampled.
bool SampleItem(const KXEntity& ellipse, std::array<Point, kMaxSegments + 1>& samples)
{
    return SampleEllipse(samples, EllipseOf(ellipse), kMaxSegments);
}

// Moves the points onto the ellipse along their direction from its centre, writes at most the
// caller's four, and gives the count-up-to-four result; 1 at once for a point without a
// direction.
template <std::size_t N>
int ProjectOntoEllipse(const Found<N>& found, const KXEntity& ellipseItem, Point* out)
{
    const EllipseArc ellipse = EllipseOf(ellipseItem);
    for (std::size_t i = 0; i < found.size; ++i) {
        const auto direction = Direction(ellipse.center, found.points[i]);
        if (!direction)
            return 1;
        if (i < kCallerSlots)
            out[i] = EllipsePoint(ellipse, *direction - ellipse.rotation);
    }
    return found.size >= 1 && found.size <= kCallerSlots ? static_cast<int>(found.size) : 0;
}

// The crossings of the ellipse's sample segments with a circle or an arc (cross gives the
// segment's pair code and points).
template <class Cross>
int CrossEllipseSamples(const KXEntity& ellipse, Point* out, Cross cross)
{
    std::array<Point, kMaxSegments + 1> samples{};
    if (!SampleItem(ellipse, samples))
        return 0;
    Found<2 * kMaxSegments> found;
    for (int i = 0; i < kMaxSegments; ++i) {
        Line segment{samples[static_cast<std::size_t>(i)],
                     samples[static_cast<std::size_t>(i) + 1]};
        Point p1{}, p2{};
        const int code = cross(segment, p1, p2);
        if (code == 1 || code == 2)
            found.Add(p1);
        if (code == 1)
            found.Add(p2);
    }
    if (found.size == 0)
        return 0;
    return ProjectOntoEllipse(DropRepeats(found), ellipse, out);
}

}  // namespace

extern "C" {

DUCTFORM_API int kxGetInterI2I(const KXEntity* first, const KXEntity* second, Point* point) noexcept
{
    if (first == nullptr || second == nullptr)
        return 0;
    Line a = LineOf(*first);
    Line b = LineOf(*second);
    Point crossing{};
    if (Esg_cross_i2i(&a, &b, &crossing) != 1)
        return 0;
    if (point != nullptr)
        *point = crossing;
    return 1;
}

DUCTFORM_API int kxGetInterI2IX(const KXEntity* first, const KXEntity* second,
                                Point* points) noexcept
{
    if (first == nullptr || second == nullptr || points == nullptr)
        return 0;
    Line a = LineOf(*first);
    Line b = LineOf(*second);
    const auto angleA = Direction(a.start, a.end);
    const auto angleB = Direction(b.start, b.end);
    if (!angleA || !angleB)
        return 0;
    if (!ParallelDirections(*angleA, *angleB)) {
        Point crossing{};
        if (Esg_cross_i2i(&a, &b, &crossing) != 1)
            return 0;
        points[0] = crossing;
        return 1;
    }
    // Overlap of parallel segments: the ends of each that lie on the other.
    Found<4> found;
    for (Point end : {b.start, b.end}) {
        if (Esg_check_onSeg(&a, &end) == 1)
            found.Add(end);
    }
    for (Point end : {a.start, a.end}) {
        if (Esg_check_onSeg(&b, &end) == 1)
            found.Add(end);
    }
    const Found<4> kept = DropRepeats(found);
    if (kept.size == 0 || kept.size > 2)
        return 0;
    WritePoints(kept, points, 2);
    return static_cast<int>(kept.size);
}

DUCTFORM_API int kxGetInterI2CX(const KXEntity* line, const KXEntity* circle,
                                Point* points) noexcept
{
    if (line == nullptr || circle == nullptr || points == nullptr)
        return 0;
    Line segment = LineOf(*line);
    Circle round = CircleOf(*circle);
    return Esg_cross_i2c(&segment, &round, &points[0], &points[1]);
}

DUCTFORM_API int kxGetInterI2AX(const KXEntity* line, const KXEntity* arc, Point* points) noexcept
{
    if (line == nullptr || arc == nullptr || points == nullptr)
        return 0;
    Line segment = LineOf(*line);
    Arcs span = SpanOf(*arc);
    return Esg_cross_i2a(&segment, &span, &points[0], &points[1]);
}

DUCTFORM_API int kxGetInterI2E(const KXEntity* line, const KXEntity* ellipse,
                               Point* points) noexcept
{
    if (line == nullptr || ellipse == nullptr || points == nullptr)
        return 0;
    std::array<Point, kMaxSegments + 1> samples{};
    if (!SampleItem(*ellipse, samples))
        return 0;
    Line target = LineOf(*line);
    Found<kMaxSegments + 2> found;
    for (int i = 0; i < kMaxSegments; ++i) {
        Line segment{samples[static_cast<std::size_t>(i)],
                     samples[static_cast<std::size_t>(i) + 1]};
        Point crossing{};
        if (Esg_cross_i2i(&segment, &target, &crossing) == 1)
            found.Add(crossing);
    }
    if (found.size == 0) {
        // A line that ends on the ellipse: the first vertex near each end. A vertex exactly at
        // an end has no distance and does not count.
        for (Point end : {target.start, target.end}) {
            for (const Point& vertex : samples) {
                if (!Equal(vertex, end) && Distance(vertex, end) < kEndOnEllipse) {
                    found.Add(vertex);
                    break;
                }
            }
        }
    }
    if (found.size == 0)
        return 0;
    Found<kMaxSegments + 2> kept;
    for (std::size_t i = 0; i < found.size; ++i) {
        const Point point = found.points[i];
        if (i == 0 ||
            (!Near(point, found.points[i - 1]) && (i < 2 || !Near(point, found.points[0]))))
            kept.Add(point);
    }
    WritePoints(kept, points, 2);
    return PairCode(kept.size);
}

DUCTFORM_API int kxGetInterC2CX(const KXEntity* first, const KXEntity* second,
                                Point* points) noexcept
{
    if (first == nullptr || second == nullptr || points == nullptr)
        return 0;
    return CrossingsOnArcs(CircleOf(*first), Arcs{}, CircleOf(*second), Arcs{}, ArcTest::None,
                           points);
}

DUCTFORM_API int kxGetInterC2AX(const KXEntity* circle, const KXEntity* arc, Point* points) noexcept
{
    if (circle == nullptr || arc == nullptr || points == nullptr)
        return 0;
    const Circle round = CircleOf(*circle);
    const Circle arcCircle = CircleOf(*arc);
    const Arcs span = SpanOf(*arc);
    if (IsSameCircle(round, arcCircle)) {
        points[0] = OnCircle(span.center, span.radius, span.startAngle);
        points[1] = OnCircle(span.center, span.radius, span.endAngle);
        return Near(points[0], points[1]) ? 2 : 1;
    }
    return CrossingsOnArcs(round, Arcs{}, arcCircle, span, ArcTest::SecondOnly, points);
}

DUCTFORM_API int kxGetInterA2AX(const KXEntity* first, const KXEntity* second,
                                Point* points) noexcept
{
    if (first == nullptr || second == nullptr || points == nullptr)
        return 0;
    const Circle circleA = CircleOf(*first);
    const Circle circleB = CircleOf(*second);
    const Arcs spanA = SpanOf(*first);
    const Arcs spanB = SpanOf(*second);
    if (IsSameCircle(circleA, circleB)) {
        // One circle: the span ends that lie on the other span, on the first arc's circle.
        Found<4> found;
        for (double angle : {spanB.startAngle, spanB.endAngle}) {
            if (AngleOnArc(spanA, angle) == 0)
                found.Add(OnCircle(circleA.center, circleA.radius, angle));
        }
        for (double angle : {spanA.startAngle, spanA.endAngle}) {
            if (AngleOnArc(spanB, angle) == 0)
                found.Add(OnCircle(circleA.center, circleA.radius, angle));
        }
        const Found<4> kept = found.size > 1 ? DropRepeats(found) : found;
        WritePoints(kept, points, kCallerSlots);
        return PairCode(kept.size);
    }
    return CrossingsOnArcs(circleA, spanA, circleB, spanB, ArcTest::Both, points);
}

DUCTFORM_API int kxGetInterC2E(const KXEntity* circle, const KXEntity* ellipse,
                               Point* points) noexcept
{
    if (circle == nullptr || ellipse == nullptr || points == nullptr)
        return 0;
    Circle round = CircleOf(*circle);
    return CrossEllipseSamples(*ellipse, points, [&](Line& segment, Point& p1, Point& p2) {
        return Esg_cross_i2c(&segment, &round, &p1, &p2);
    });
}

DUCTFORM_API int kxGetInterA2E(const KXEntity* arc, const KXEntity* ellipse, Point* points) noexcept
{
    if (arc == nullptr || ellipse == nullptr || points == nullptr)
        return 0;
    Arcs span = SpanOf(*arc);
    return CrossEllipseSamples(*ellipse, points, [&](Line& segment, Point& p1, Point& p2) {
        return Esg_cross_i2a(&segment, &span, &p1, &p2);
    });
}

}  // extern "C"

bool ParallelDirections(double first, double second)
{
    const double x = std::fabs(first - second) + 0.001;
    return std::fabs(x - std::trunc(x / 180.0) * 180.0) < kSamePoint;
}

PreparedSegment Prepare(const KXEntity& lineItem)
{
    const Line line = LineOf(lineItem);
    return {line, Direction(line.start, line.end), FactsOf(line, true)};
}

PreparedSegment PrepareAs(const KXEntity& lineItem, const PreparedSegment& earlier)
{
    const Line line = LineOf(lineItem);
    const auto finite = [](const Line& l) {
        return std::isfinite(l.start.x) && std::isfinite(l.start.y) && std::isfinite(l.end.x) &&
               std::isfinite(l.end.y);
    };
    const auto sameBits = [](double a, double b) {
        return std::memcmp(&a, &b, sizeof(double)) == 0;
    };
    if (finite(line) && finite(earlier.line) &&
        sameBits(line.end.x - line.start.x, earlier.line.end.x - earlier.line.start.x) &&
        sameBits(line.end.y - line.start.y, earlier.line.end.y - earlier.line.start.y))
        return {line, earlier.direction, earlier.facts};
    return {line, Direction(line.start, line.end), FactsOf(line, true)};
}

int CrossPrepared(const PreparedSegment& first, const PreparedSegment& second, Point* point)
{
    Point crossing{};
    if (CrossSegments(first.line, first.facts, second.line, second.facts, crossing) != 1)
        return 0;
    if (point != nullptr)
        *point = crossing;
    return 1;
}

int CrossPreparedWithOverlap(const KXEntity& firstItem, const PreparedSegment& first,
                             const KXEntity& secondItem, const PreparedSegment& second,
                             Point* points)
{
    if (!first.direction || !second.direction)
        return 0;
    if (ParallelDirections(*first.direction, *second.direction))
        return kxGetInterI2IX(&firstItem, &secondItem, points);
    Point crossing{};
    if (CrossSegments(first.line, first.facts, second.line, second.facts, crossing) != 1)
        return 0;
    points[0] = crossing;
    return 1;
}

}  // namespace ductform::geom
