// Lengths, directions and angles of the 2D kernel, point-and-line relations, parallel lines and
// the rotation and mirroring of point lists.
#include "kxcomn/data/esg_geometry.h"

#include "kxcomn/data/detail/esg_math.h"
#include "kxcomn/data/esg_kernel.h"

#include "host/geom/sine_cosine.h"

#include <cmath>

namespace kxcomn::esg {

// Computes the kernel's basic measures on plain records: lengths, unit vectors, angles, sides,
// feet, parallels and point lists turned or mirrored. UnitVectorOf serves both UnitVector
// overloads, and the direction it yields feeds FootOnLine, ParallelLine and MirrorAcross;
// FootAlong is the projection shared by feet and reflections. The exports check their pointers,
// then run the C++ function of the same job under a guard. Nothing is kept between calls.
std::optional<double> LineLength(const Line& line)
{
    if (IsDegenerate(line))
        return std::nullopt;
    return Distance(line.start, line.end);
}

namespace {

// UnitVector, with the length into *length when that is asked for; an axis-parallel line needs
// no root for its vector alone.
std::optional<Point> UnitVectorOf(const Line& line, double* length)
{
    // Without this test two equal points would enter the vertical branch below and come out as a
    // line pointing straight down.
    if (IsDegenerate(line))
        return std::nullopt;
    const Point start = line.start;
    const Point end = line.end;
    if (length != nullptr)
        *length = Distance(start, end);
    double angleRad = 0.0;
    // Axis-parallel lines take their exact angle, so their vectors carry no drift.
    if (end.x == start.x) {
        angleRad = end.y > start.y ? host::kHalfPi : 3.0 * host::kHalfPi;
    } else if (end.y == start.y) {
        angleRad = end.x > start.x ? 0.0 : host::kPi;
    } else {
        const double run = length != nullptr ? *length : Distance(start, end);
        // The arc cosine covers only 0 to pi, so a line running downwards is folded into the lower
        // half. From (0, 0) to (3, -4) the run is 5, acos(0.6) is about 0.927, and the angle
        // becomes about 5.356, whose sine is -0.8.
        angleRad = std::acos((end.x - start.x) / run);
        if (end.y < start.y)
            angleRad = host::kTwoPi - angleRad;
    }
    Point unit;
    host::SineAndCosine(angleRad, unit.y, unit.x);
    return unit;
}

}  // namespace

std::optional<Point> UnitVector(const Line& line)
{
    return UnitVectorOf(line, nullptr);
}

std::optional<Point> UnitVector(const Line& line, double& length)
{
    return UnitVectorOf(line, &length);
}

std::optional<double> AngleDeg(Point from, Point to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    if (std::fabs(dx) <= 0.1 && std::fabs(dy) <= 0.1)
        return std::nullopt;
    double angleRad = 0.0;
    // With dx at 0.05 and dy at 10 the answer is 90, not about 89.7. In the vertical case dy is
    // known to exceed 0.1 in size, so its sign alone settles up or down.
    if (std::fabs(dx) > 0.1) {
        angleRad = std::atan2(dy, dx);
        // The full turn maps -45 degrees to 315. The small margin keeps a direction just under +X
        // near 0 instead of jumping to almost 360, so callers must accept results slightly below
        // 0.
        if (angleRad < -0.0001)
            angleRad += host::kTwoPi;
    } else {
        // A small x difference next to a real y difference is read as exactly vertical.
        angleRad = dy > 0.0 ? host::kHalfPi : 3.0 * host::kHalfPi;
    }
    return host::RadToDeg(angleRad);
}

bool IsOnSegment(const Line& segment, Point point, double tolerance)
{
    const double whole = Distance(segment.start, segment.end);
    const double viaPoint = Distance(segment.start, point) + Distance(point, segment.end);
    // This measures the detour through the point, not its distance from the line. On a segment 10
    // long, a point 1 beside the middle adds only about 0.2 and passes at tolerance 0.5, while one
    // 0.25 past an end adds 0.5 and fails. A tolerance of 0 accepts nothing.
    return tolerance > std::fabs(whole - viaPoint);
}

int SideOf(const Line& line, Point point)
{
    const Point d = Sub(line.end, line.start);
    const Point p = Sub(point, line.start);
    const double cross = d.x * p.y - d.y * p.x;
    return cross > 0.1 ? 1 : (cross < -0.1 ? -1 : 0);
}

namespace {

// The foot of the perpendicular from point on the line through start along the unit vector u.
Point FootAlong(Point point, Point start, Point u)
{
    // d is the signed distance, positive to the right of u, and holds only if u has length 1. For
    // start (0, 0), u (1, 0) and point (3, 4), d is -4 and the foot is (3, 0).
    const double d = (point.x - start.x) * u.y - (point.y - start.y) * u.x;
    return {point.x - u.y * d, point.y + u.x * d};
}

}  // namespace

Point FootOnLine(Point point, const Line& line)
{
    const auto u = UnitVector(line);
    if (!u)
        return point;
    return FootAlong(point, line.start, *u);
}

int ParallelLine(const Line& line, Point sidePoint, double distance, Line& result)
{
    if (IsDegenerate(line))
        return 1;
    // Only an exact zero is refused; a negative distance goes through and puts the parallel on the
    // side away from sidePoint.
    if (distance == 0.0)
        return 2;
    const auto u = UnitVector(line);
    if (!u)
        return 3;
    const auto length = LineLength(line);
    if (!length)
        return 4;
    const Point normal =
        OffsetSideOf(line, sidePoint) == 1 ? Point{-u->y, u->x} : Point{u->y, -u->x};
    const Point start = Add(line.start, Scale(normal, distance));
    // line is not read again from here on, so result may be the same record as line.
    result = {start, Add(start, Scale(*u, *length))};
    return 0;
}

void Rotate(double angleDeg, Point center, std::span<const Point> input, std::span<Point> output)
{
    const double rad = host::DegToRad(angleDeg);
    const double c = std::cos(rad);
    const double s = std::sin(rad);
    for (std::size_t i = 0; i < input.size(); ++i) {
        // The offset is taken before output[i] is written, which is what allows turning in place.
        // center is a copy, so it may even be one of the points being turned.
        const Point v = Sub(input[i], center);
        output[i] = {center.x + c * v.x - s * v.y, center.y + s * v.x + c * v.y};
    }
}

MirrorAcross::MirrorAcross(const Line& axis) : m_start(axis.start), m_unit(UnitVector(axis)) {}

Point MirrorAcross::operator()(Point point) const
{
    // The foot lies midway between a point and its image, so the image is twice the foot minus the
    // point: (3, 4) with foot (3, 0) gives (3, -4).
    return m_unit ? Sub(Scale(FootAlong(point, m_start, *m_unit), 2.0), point) : point;
}

void Mirror(const Line& axis, std::span<const Point> input, std::span<Point> output)
{
    // The axis is captured before the first write, so output may overlap the record that holds it.
    const MirrorAcross mirror(axis);
    for (std::size_t i = 0; i < input.size(); ++i)
        output[i] = mirror(input[i]);
}

// The exports are defined inside the kernel's namespace; C linkage makes each the global function
// esg_geometry.h declares.
extern "C" {

KXCOMN_API int Esg_line_length(Line* line, double* length) noexcept
{
    // A null pointer gives the same 1 as a degenerate line, so callers cannot tell the two apart.
    if (line == nullptr || length == nullptr)
        return 1;
    return Guard(1, [&] {
        const auto found = LineLength(*line);
        if (!found) {
#ifdef KXCOMN_ESG_SHAPE_VARIANT
            // The shape library's callers read the length of a degenerate line as 0.
            *length = 0.0;
#endif
            return 1;
        }
        *length = *found;
        return 0;
    });
}

KXCOMN_API int Esg_line_vectle(Line* line, Point* unit) noexcept
{
    if (line == nullptr || unit == nullptr)
        return 1;
    return Guard(1, [&] {
        const auto found = UnitVector(*line);
        if (!found)
            return 1;
        *unit = *found;
        return 0;
    });
}

KXCOMN_API int Esg_get_angle(Point* from, Point* to, double* angle) noexcept
{
    // Zeroed ahead of the other checks, so *angle reads 0 even when from or to is null.
    if (angle != nullptr)
        *angle = 0.0;
    if (from == nullptr || to == nullptr || angle == nullptr)
        return 1;
    return Guard(1, [&] {
        const auto found = AngleDeg(*from, *to);
        if (!found)
            return 1;
        *angle = *found;
        return 0;
    });
}

KXCOMN_API int Esg_check_onPnt(Line* segment, Point* point, double tolerance) noexcept
{
    if (segment == nullptr || point == nullptr)
        return 0;
    return Guard(0, [&] { return IsOnSegment(*segment, *point, tolerance) ? 1 : 0; });
}

KXCOMN_API void Esg_judge_pside(Line* line, Point* point, int* side) noexcept
{
    // On a null argument *side keeps its old value, so callers should set it beforehand.
    if (line == nullptr || point == nullptr || side == nullptr)
        return;
    GuardedVoid([&] { *side = SideOf(*line, *point); });
}

KXCOMN_API void Esg_project_p2l(Point* point, Line* line, Point* foot) noexcept
{
    if (point == nullptr || line == nullptr || foot == nullptr)
        return;
    GuardedVoid([&] { *foot = FootOnLine(*point, *line); });
}

KXCOMN_API int Esg_parallel_line(Line* line, Point* sidePoint, double distance,
                                 Line* result) noexcept
{
    if (line == nullptr || sidePoint == nullptr || result == nullptr)
        return 1;
    return Guard(1, [&] { return ParallelLine(*line, *sidePoint, distance, *result); });
}

KXCOMN_API void Esg_rotate(double angle, Point* center, int count, Point* input,
                           Point* output) noexcept
{
    // The count must be tested before the cast below, where a negative one would turn into a huge
    // size.
    if (count <= 0 || center == nullptr || input == nullptr || output == nullptr)
        return;
    GuardedVoid([&] {
        const auto size = static_cast<std::size_t>(count);
        Rotate(angle, *center, {input, size}, {output, size});
    });
}

KXCOMN_API void Esg_mirror(Line* axis, int count, Point* input, Point* output) noexcept
{
    if (count <= 0 || axis == nullptr || input == nullptr || output == nullptr)
        return;
    GuardedVoid([&] {
        const auto size = static_cast<std::size_t>(count);
        Mirror(*axis, {input, size}, {output, size});
    });
}

}  // extern "C"

}  // namespace kxcomn::esg
