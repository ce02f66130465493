// Circles of a given radius through two points or through a point and tangent to a line, and
// the tangents from a point to a circle.
#include "ductform/geom/detail/kernel_math.h"
#include "ductform/geom/kernel.h"

#include <algorithm>
#include <cmath>

namespace ductform::geom {
namespace {

// Smallest radius and distance of the circle constructions, and the width of the band in which
// two solutions count as one.
constexpr double kConstructionBand = 0.5;
// The constructions turn degrees into radians with this value of pi, and a quarter turn with
// this value, as the drawings made with them always have.
constexpr double kConstructionPi = 3.141592;
constexpr double kQuarterTurnRad = 1.570796;

Point Polar(Point from, double angleRad, double length)
{
    return Add(from, Scale(Point{std::cos(angleRad), std::sin(angleRad)}, length));
}

}  // namespace

extern "C" {

int Esg_circle_2p(Point* first, Point* second, double radius, Circle* circles, int* count) noexcept
{
    if (count != nullptr)
        *count = 0;
    if (first == nullptr || second == nullptr || circles == nullptr || count == nullptr ||
        !(radius >= kConstructionBand))
        return 1;
    const auto distance = LineLength(Line{*first, *second});
    if (!distance || *distance < kConstructionBand || *distance - 2.0 * radius > kConstructionBand)
        return 1;
    *count = std::fabs(*distance - 2.0 * radius) < kConstructionBand ? 1 : 2;
    const auto directionDeg = AngleDeg(*first, *second);
    if (!directionDeg)
        return 1;
    const double direction = *directionDeg * kConstructionPi / 180.0;             // phi
    const double opening = std::acos(std::min(1.0, *distance / (2.0 * radius)));  // alpha
    const Point middle = Scale(Add(*first, *second), 0.5);
    const Line bisector{middle, Polar(middle, direction + kQuarterTurnRad, kRayLength)};
    Point center{};
    if (CrossLines(Line{*first, Polar(*first, direction + opening, kRayLength)}, bisector,
                   center) != 1)
        return 1;
    circles[0] = {center, radius};
    if (*count == 2) {
        if (CrossLines(Line{*second, Polar(*second, direction + opening, kRayLength)}, bisector,
                       center) != 1)
            return 1;
        circles[1] = {center, radius};
    }
    return 0;
}

int Esg_circle_p2l(Point* point, Line* line, double radius, Circle* circles, int* count) noexcept
{
    if (count != nullptr)
        *count = 0;
    if (point == nullptr || line == nullptr || circles == nullptr || count == nullptr ||
        !(radius >= kConstructionBand))
        return 1;
    const Point foot = FootOnLine(*point, *line);
    const double distance = Distance(*point, foot);  // c
    const auto lineDeg = AngleDeg(line->start, line->end);
    if (!lineDeg)
        return 1;
    if (Equal(*point, foot) || distance < kConstructionBand) {
        // The point on the line: one circle on each side, touching at the foot.
        double normalDeg = *lineDeg + 90.0;
        if (normalDeg >= 360.0)
            normalDeg -= 360.0;
        const Point normal = Scale(DirectionDeg(normalDeg), radius);
        circles[0] = {Add(foot, normal), radius};
        circles[1] = {Sub(foot, normal), radius};
        *count = 2;
        return 0;
    }
    // Turn the direction so that the line lies to the left of the point, seen along it.
    double directionDeg = *lineDeg;  // phi
    if (shape::SideOfExact(*line, *point) == 1) {
        directionDeg += 180.0;
        if (directionDeg > 360.0)
            directionDeg -= 360.0;
    }
    if (std::fabs(distance - 2.0 * radius) < kConstructionBand)
        *count = 1;
    else if (distance > 2.0 * radius)
        return 1;
    else
        *count = 2;
    const double turn = std::asin(std::min(1.0, (distance - radius) / radius));  // theta
    const double direction = host::DegToRad(directionDeg);
    circles[0] = {Polar(*point, direction + turn, radius), radius};
    if (*count == 2)
        circles[1] = {Polar(*point, direction + host::kPi - turn, radius), radius};
    return 0;
}

int Esg_tangentLine_p2c(Point* point, Circle* circle, double length, Line* lines,
                        int* count) noexcept
{
    if (count != nullptr)
        *count = 0;
    if (point == nullptr || circle == nullptr || lines == nullptr || count == nullptr)
        return 1;
    const auto distance = LineLength(Line{*point, circle->center});
    const auto towardDeg = AngleDeg(*point, circle->center);  // psi
    if (!distance || !towardDeg)
        return 1;
    const double toward = host::DegToRad(*towardDeg);
    if (std::fabs(*distance - circle->radius) < kConstructionBand) {
        // On the circle: the tangent at the point itself, centred on it.
        lines[0] = {Polar(*point, toward - host::kHalfPi, length / 2.0),
                    Polar(*point, toward + host::kHalfPi, length / 2.0)};
        *count = 1;
        return 0;
    }
    if (circle->radius > *distance)
        return 1;
    const double reach = std::sqrt(*distance * *distance - circle->radius * circle->radius);
    const double opening = std::asin(circle->radius / *distance);  // beta
    lines[0] = {*point, Polar(*point, toward + opening, reach)};
    lines[1] = {*point, Polar(*point, toward - opening, reach)};
    *count = 2;
    return 0;
}

}  // extern "C"

}  // namespace ductform::geom
