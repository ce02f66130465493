// Lengths, directions and angles of the 2D kernel, point-and-line relations, parallel lines and
// the rotation and mirroring of point lists.
#include "kxcomn/data/esg_geometry.h"

#include "kxcomn/data/detail/esg_math.h"

#include <cmath>

using namespace kxcomn::esg;

extern "C" {

KXCOMN_API int Esg_line_length(Line* line, double* length) noexcept
{
    if (line == nullptr || length == nullptr)
        return 1;
    return host::Guarded(1, [&] {
        if (IsDegenerate(*line))
            return 1;
        *length = Distance(line->start, line->end);
        return 0;
    });
}

KXCOMN_API int Esg_line_vectle(Line* line, Point* unit) noexcept
{
    if (line == nullptr || unit == nullptr)
        return 1;
    return host::Guarded(1, [&] {
        if (IsDegenerate(*line))
            return 1;
        const Point start = line->start;
        const Point end = line->end;
        double angleRad = 0.0;
        // Axis-parallel lines take their exact angle, so their vectors carry no drift.
        if (end.x == start.x) {
            angleRad = end.y > start.y ? host::kHalfPi : 3.0 * host::kHalfPi;
        } else if (end.y == start.y) {
            angleRad = end.x > start.x ? 0.0 : host::kPi;
        } else {
            angleRad = std::acos((end.x - start.x) / Distance(start, end));
            if (end.y < start.y)
                angleRad = host::kTwoPi - angleRad;
        }
        *unit = {std::cos(angleRad), std::sin(angleRad)};
        return 0;
    });
}

KXCOMN_API int Esg_get_angle(Point* from, Point* to, double* angle) noexcept
{
    if (angle != nullptr)
        *angle = 0.0;
    if (from == nullptr || to == nullptr || angle == nullptr)
        return 1;
    return host::Guarded(1, [&] {
        const double dx = to->x - from->x;
        const double dy = to->y - from->y;
        if (std::fabs(dx) <= 0.1 && std::fabs(dy) <= 0.1)
            return 1;
        double angleRad = 0.0;
        if (std::fabs(dx) > 0.1) {
            angleRad = std::atan2(dy, dx);
            if (angleRad < -0.0001)
                angleRad += host::kTwoPi;
        } else {
            // A small x difference next to a real y difference is read as exactly vertical.
            angleRad = dy > 0.0 ? host::kHalfPi : 3.0 * host::kHalfPi;
        }
        *angle = host::RadToDeg(angleRad);
        return 0;
    });
}

KXCOMN_API int Esg_check_onPnt(Line* segment, Point* point, double tolerance) noexcept
{
    if (segment == nullptr || point == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        const double whole = Distance(segment->start, segment->end);
        const double viaPoint =
            Distance(segment->start, *point) + Distance(*point, segment->end);
        return tolerance > std::fabs(whole - viaPoint) ? 1 : 0;
    });
}

KXCOMN_API void Esg_judge_pside(Line* line, Point* point, int* side) noexcept
{
    if (line == nullptr || point == nullptr || side == nullptr)
        return;
    GuardedVoid([&] {
        const Point d = Sub(line->end, line->start);
        const Point p = Sub(*point, line->start);
        const double cross = d.x * p.y - d.y * p.x;
        *side = cross > 0.1 ? 1 : (cross < -0.1 ? -1 : 0);
    });
}

KXCOMN_API void Esg_project_p2l(Point* point, Line* line, Point* foot) noexcept
{
    if (point == nullptr || line == nullptr || foot == nullptr)
        return;
    GuardedVoid([&] {
        Point u{};
        if (Esg_line_vectle(line, &u) != 0) {
            *foot = *point;
            return;
        }
        const Point p = *point;
        const double d = (p.x - line->start.x) * u.y - (p.y - line->start.y) * u.x;
        *foot = {p.x - u.y * d, p.y + u.x * d};
    });
}

KXCOMN_API int Esg_parallel_line(Line* line, Point* sidePoint, double distance,
                                 Line* result) noexcept
{
    if (line == nullptr || sidePoint == nullptr || result == nullptr)
        return 1;
    return host::Guarded(1, [&] {
        if (IsDegenerate(*line))
            return 1;
        if (distance == 0.0)
            return 2;
        Point u{};
        if (Esg_line_vectle(line, &u) != 0)
            return 3;
        double length = 0.0;
        if (Esg_line_length(line, &length) != 0)
            return 4;
        int side = 0;
        Esg_judge_pside(line, sidePoint, &side);
        const Point normal = side == 1 ? Point{-u.y, u.x} : Point{u.y, -u.x};
        const Point start = Add(line->start, Scale(normal, distance));
        *result = {start, Add(start, Scale(u, length))};
        return 0;
    });
}

KXCOMN_API void Esg_rotate(double angle, Point* center, int count, Point* input,
                           Point* output) noexcept
{
    if (count <= 0 || center == nullptr || input == nullptr || output == nullptr)
        return;
    GuardedVoid([&] {
        const double rad = host::DegToRad(angle);
        const double c = std::cos(rad);
        const double s = std::sin(rad);
        const Point o = *center;
        for (int i = 0; i < count; ++i) {
            const Point v = Sub(input[i], o);
            output[i] = {o.x + c * v.x - s * v.y, o.y + s * v.x + c * v.y};
        }
    });
}

KXCOMN_API void Esg_mirror(Line* axis, int count, Point* input, Point* output) noexcept
{
    if (count <= 0 || axis == nullptr || input == nullptr || output == nullptr)
        return;
    GuardedVoid([&] {
        const bool hasDirection = !IsDegenerate(*axis);
        for (int i = 0; i < count; ++i) {
            Point p = input[i];
            if (hasDirection) {
                Point foot{};
                Esg_project_p2l(&p, axis, &foot);
                p = Sub(Scale(foot, 2.0), p);
            }
            output[i] = p;
        }
    });
}

}  // extern "C"
