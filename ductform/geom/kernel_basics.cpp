// The shape library's side test, angle normalisation, point-on-segment test and angle helpers.
#include "ductform/geom/detail/kernel_math.h"
#include "ductform/geom/detail/prepared_segment.h"
#include "ductform/geom/kernel.h"

#include <cmath>

namespace kxcomn::esg::shape {

int SideOfExact(const Line& line, Point point)
{
    const auto unit = UnitVector(line);
    const auto length = LineLength(line);
    if (!unit || !length)
        return 0;
    const Point run = Scale(*unit, *length);
    const double cross = run.x * (point.y - line.start.y) - run.y * (point.x - line.start.x);
    // No band: a point a hair off the line is already on one side.
    return cross > 0.0 ? 1 : (cross < 0.0 ? -1 : 0);
}

}  // namespace kxcomn::esg::shape

namespace ductform::geom {

double OnSegmentTolerance() noexcept
{
    return ProjectFactor() * 0.01;
}

SegmentFacts FactsOf(const Line& segment, bool withLength)
{
    double normalDeg = AngleDeg(segment.start, segment.end).value_or(0.0) + 90.0;
    if (normalDeg >= 360.0)
        normalDeg -= 360.0;
    SegmentFacts facts{DirectionDeg(normalDeg)};
    if (withLength) {
        facts.length = Distance(segment.start, segment.end);
        facts.hasLength = true;
    }
    return facts;
}

int OnSegment(const Line& segment, const SegmentFacts& facts, Point point)
{
    const double tolerance = OnSegmentTolerance();
    const Line ray{point, Add(point, Scale(facts.normal, kRayLength))};
    Point foot{};
    if (CrossLines(ray, segment, foot) != 1)
        return 0;
    if (!Equal(point, foot) && Distance(point, foot) >= tolerance)
        return 0;
    const double length = facts.hasLength ? facts.length : Distance(segment.start, segment.end);
    const double balance = length - (Distance(segment.start, foot) + Distance(foot, segment.end));
    return std::fabs(balance) < tolerance ? 1 : 0;
}

int OnSegmentInside(const Line& segment, const SegmentFacts& facts, Point point)
{
    const double tolerance = OnSegmentTolerance();
    const double dx = segment.end.x - segment.start.x;
    const double dy = segment.end.y - segment.start.y;
    const double px = point.x - segment.start.x;
    const double py = point.y - segment.start.y;
    const double squared = dx * dx + dy * dy;
    const double across = dx * py - dy * px;  // times the length
    const double along = dx * px + dy * py;   // times the length
    const double beyond = squared - along;    // the way on to the end, times the length
    const double clear = 4.0 * tolerance;
    // The normal is square to a segment longer than 0.1 either way, and at least 45 degrees to
    // a steep one whose direction reads as vertical: its ray meets the line where the point
    // lies, within a thousandth of the tolerance, and the two lengths from there balance the
    // whole one within rounding.
    if (tolerance > 0.0 && (std::fabs(dx) > 0.1 || std::fabs(dy) > 0.1) &&
        across * across <= 1e-6 * tolerance * tolerance * squared && along > 0.0 &&
        beyond > 0.0 && along * along > clear * clear * squared &&
        beyond * beyond > clear * clear * squared)
        return 1;
    return OnSegment(segment, facts, point);
}

extern "C" {

int Esg_side_p2l(Line* line, Point* point, int* side) noexcept
{
    if (side != nullptr)
        *side = 0;
    if (line == nullptr || point == nullptr || side == nullptr || IsDegenerate(*line))
        return 1;
    *side = shape::SideOfExact(*line, *point);
    return 0;
}

int Esg_check_onSeg(Line* segment, Point* point) noexcept
{
    if (segment == nullptr || point == nullptr)
        return 0;
    return OnSegment(*segment, FactsOf(*segment, false), *point);
}

int Esg_check_parallel(Line* first, Line* second, double toleranceDeg, int* flag) noexcept
{
    if (first == nullptr || second == nullptr || flag == nullptr || IsDegenerate(*first) ||
        IsDegenerate(*second))
        return 1;
    auto a1 = AngleDeg(first->start, first->end);
    auto a2 = AngleDeg(second->start, second->end);
    if (!a1 || !a2)
        return 1;
    Esg_norm_angle(&*a1);
    Esg_norm_angle(&*a2);
    const double difference = std::fabs(*a1 - *a2);
    *flag = difference < toleranceDeg ||
                    (180.0 - toleranceDeg < difference && difference < 180.0 + toleranceDeg)
                ? 1
                : 0;
    return 0;
}

int Esg_sweep_angle(int sense, double fromDeg, double toDeg, double* sweepDeg) noexcept
{
    if (sweepDeg == nullptr || std::fabs(fromDeg - toDeg) < kSameAngleDeg)
        return 1;
    if (sense == 1)
        *sweepDeg = fromDeg < toDeg ? toDeg - fromDeg : toDeg + 360.0 - fromDeg;
    else
        *sweepDeg = fromDeg > toDeg ? fromDeg - toDeg : fromDeg + 360.0 - toDeg;
    return 0;
}

int Esg_check_inRange(double startDeg, double endDeg, double angleDeg, int* flag) noexcept
{
    if (flag == nullptr || std::fabs(startDeg - endDeg) < kSameAngleDeg)
        return 1;
    const bool inside = startDeg < endDeg ? startDeg <= angleDeg && angleDeg <= endDeg
                                          : angleDeg >= startDeg || angleDeg <= endDeg;
    *flag = inside ? 1 : 0;
    return 0;
}

int Esg_check_ccwMinor(double fromDeg, double toDeg, int* flag) noexcept
{
    if (flag == nullptr || std::fabs(fromDeg - toDeg) < kSameAngleDeg)
        return 1;
    const double sweep = toDeg > fromDeg ? toDeg - fromDeg : toDeg + 360.0 - fromDeg;
    *flag = sweep < 180.0 ? 1 : 0;
    return 0;
}

}  // extern "C"

}  // namespace ductform::geom
