// Fillets of two lines, circles of a given radius touching two lines, and the common tangent
// lines of two circles.
#include "kxcomn/data/esg_geometry.h"

#include "kxcomn/data/detail/esg_math.h"
#include "kxcomn/data/esg_kernel.h"
#include "kxcomn/data/one_turn_steps.h"

#include <cmath>

namespace kxcomn::esg {
namespace {

// The line from point of the given length in the direction angleDeg.
Line RayLine(Point from, double angleDeg, double length)
{
    return {from, Add(from, Scale(DirectionDeg(angleDeg), length))};
}

// The difference of two directions in degrees, folded into [0, 180].
double AngleBetween(double aDeg, double bDeg)
{
    double diff = std::fmod(std::fabs(aDeg - bDeg), 360.0);
    return diff > 180.0 ? 360.0 - diff : diff;
}

// The trimmed part of a filleted line: from the tangent point to the end of the line that lies
// beyond it, away from the corner. Fails with failCode when no angle reaches the start.
int TrimFromTangent(Point tangent, const Line& line, double cornerToTangentDeg, int failCode,
                    Line& trimmed)
{
    const auto toStart = AngleDeg(tangent, line.start);
    if (!toStart)
        return failCode;
    const bool startBeyond = AngleBetween(*toStart, cornerToTangentDeg) <= 0.01;
    trimmed = {tangent, startBeyond ? line.start : line.end};
    return 0;
}

}  // namespace

int Fillet(Point pickPoint, const Line& first, const Line& second, double radius, Arcs& arc,
           Line& firstTrimmed, Line& secondTrimmed)
{
    if (IsDegenerate(first))
        return 1;
    if (IsDegenerate(second))
        return 2;
    if (radius == 0.0)
        return 3;
    Point corner{};
    if (CrossLines(first, second, corner) != 1)
        return 4;

    // Directions from the corner along each line, into the quarter that holds the pick.
    const Point onFirst = FootOnLine(pickPoint, first);
    const Point onSecond = FootOnLine(pickPoint, second);
    const Line toFirst{corner, onFirst};
    const Line toSecond{corner, onSecond};
    auto u1 = UnitVector(toFirst);
    if (!u1)
        return 1;
    auto u2 = UnitVector(toSecond);
    if (!u2)
        return 2;
    auto a1 = AngleDeg(corner, onFirst);
    if (!a1)
        return 3;
    if (OffsetSideOf(toSecond, pickPoint) != OffsetSideOf(toSecond, onFirst)) {
        a1 = kxcomn::OnceBelowFullTurn(*a1 + 180.0);
        u1 = Scale(*u1, -1.0);
    }
    auto a2 = AngleDeg(corner, onSecond);
    if (!a2)
        return 4;
    if (OffsetSideOf(toFirst, pickPoint) != OffsetSideOf(toFirst, onSecond)) {
        a2 = kxcomn::OnceBelowFullTurn(*a2 + 180.0);
        u2 = Scale(*u2, -1.0);
    }

    double theta = std::fabs(*a1 - *a2);
    if (theta > 180.0)
        theta = 360.0 - theta;
    const double e = radius / std::tan(host::DegToRad(theta / 2.0));
    const Point t1 = Add(corner, Scale(*u1, e));
    const Point t2 = Add(corner, Scale(*u2, e));

    // The centre: where the perpendiculars at both tangent points cross.
    const auto toT1 = AngleDeg(corner, t1);
    if (!toT1)
        return 5;
    if (!UnitVector(Line{corner, t1}))
        return 6;
    const auto toT2 = AngleDeg(corner, t2);
    if (!toT2)
        return 7;
    if (!UnitVector(Line{corner, t2}))
        return 8;
    Point center{};
    if (CrossLines(RayLine(t1, *toT1 + 90.0, 100.0), RayLine(t2, *toT2 + 90.0, 100.0), center) != 1)
        return 9;

    const auto g1 = AngleDeg(center, t1);
    if (!g1)
        return 10;
    const auto g2 = AngleDeg(center, t2);
    if (!g2)
        return 11;
    double sweep = std::fmod(*g2 - *g1, 360.0);
    if (sweep < 0.0)
        sweep += 360.0;
    // The arc always takes the shorter way round.
    const bool swap = sweep > 180.0 || (sweep == 180.0 && *g1 <= *g2);
    arc = {center, radius, swap ? *g2 : *g1, swap ? *g1 : *g2};

    if (!UnitVector(first))
        return 12;
    if (!UnitVector(second))
        return 13;
    const auto trimT1 = AngleDeg(corner, t1);
    if (!trimT1)
        return 14;
    const auto trimT2 = AngleDeg(corner, t2);
    if (!trimT2)
        return 15;
    if (TrimFromTangent(t1, first, *trimT1, 16, firstTrimmed) != 0)
        return 16;
    if (TrimFromTangent(t2, second, *trimT2, 17, secondTrimmed) != 0)
        return 17;
    return 0;
}

int TangentCircles(const Line& first, const Line& second, double radius,
                   std::span<Circle, 4> circles)
{
    if (IsDegenerate(first))
        return 1;
    if (IsDegenerate(second))
        return 2;
    if (!(radius > 0.0))
        return 3;
    Point corner{};
    if (CrossLines(first, second, corner) != 1)
        return 4;
    const auto a1 = AngleDeg(first.start, first.end);
    const auto a2 = AngleDeg(second.start, second.end);
    if (!a1 || !a2)
        return 5;
    double theta = std::fabs(*a1 - *a2);
    if (theta > 180.0)
        theta -= 180.0;
    if (theta == 0.0 || theta == 180.0)
        return 6;
    // Corner-to-tangent distances of circles in the angle and in its supplement.
    const double inAngle = radius / std::tan(host::DegToRad(theta / 2.0));
    const double inSupplement = radius / std::tan(host::DegToRad((180.0 - theta) / 2.0));
    const double distances[4] = {inAngle, inAngle, inSupplement, inSupplement};
    const double turns[4] = {0.0, 180.0, 0.0, 180.0};
    Point onFirst[4], onSecond[4];
    for (int i = 0; i < 4; ++i) {
        onFirst[i] = Add(corner, Scale(DirectionDeg(*a1 + turns[i]), distances[i]));
        onSecond[i] = Add(corner, Scale(DirectionDeg(*a2 + turns[i]), distances[i]));
    }

    std::size_t found = 0;
    for (int i = 0; i < 4; ++i) {
        const Line normal1 = RayLine(onFirst[i], *a1 + 90.0, 1000.0);
        const int pair = i < 2 ? 0 : 2;  // candidates of the same distance
        for (int j = pair; j < pair + 2; ++j) {
            Point center{};
            if (CrossLines(normal1, RayLine(onSecond[j], *a2 + 90.0, 1000.0), center) != 1)
                return 7;
            const auto length = LineLength(Line{center, onSecond[j]});
            if (!length)
                return 8;
            if (std::fabs(*length - radius) < 0.5) {
                circles[found++] = {center, radius};
                if (found == circles.size())
                    return 0;
            }
        }
    }
    return 0;
}

int TangentLines(const Circle& first, const Circle& second, std::span<Line, 4> lines, int& count)
{
    const Point c1 = first.center, c2 = second.center;
    const double r1 = first.radius, r2 = second.radius;
    if (Equal(c1, c2) || r1 + r2 < 0.01)
        return 1;
    const auto phiDeg = AngleDeg(c1, c2);
    if (!phiDeg)
        return 1;
    const auto d = LineLength(Line{c1, c2});
    if (!d)
        return 1;
    // One circle inside the other has no common tangent.
    const double outer = (r1 - r2) / *d;
    if (std::fabs(outer) > 1.0)
        return 1;
    const double phi = host::DegToRad(*phiDeg);
    const auto at = [](Point center, double r, double angleRad) {
        return Add(center, Scale(Point{std::cos(angleRad), std::sin(angleRad)}, r));
    };
    const double alpha = std::acos(outer);
    lines[0] = {at(c1, r1, phi + alpha), at(c2, r2, phi + alpha)};
    lines[1] = {at(c1, r1, phi - alpha), at(c2, r2, phi - alpha)};
    count = 2;

    int common = 0;
    Point p1{}, p2{};
    const double crossing = (r1 + r2) / *d;
    if (MeetingStatus(Circle{c1, r1}, Circle{c2, r2}, common, p1, p2) != 0 && crossing <= 1.0) {
        // Through the inner centre of similitude, which divides c1-c2 at r1 : r2.
        const double beta = std::acos(crossing);
        const double betaFar = host::kPi - beta;
        lines[2] = {at(c1, r1, phi + beta), at(c2, r2, phi - betaFar)};
        lines[3] = {at(c1, r1, phi - beta), at(c2, r2, phi + betaFar)};
        count = 4;
    }
    return 0;
}

// The exports are defined inside the kernel's namespace; C linkage makes each the global function
// esg_geometry.h declares.
extern "C" {

KXCOMN_API int Esg_fillet_l2l(Point* pickPoint, Line* first, Line* second, double radius,
                              Arcs* arc, Line* firstTrimmed, Line* secondTrimmed) noexcept
{
    // Checked in the order of the result codes, so that each failure keeps its number.
    if (first == nullptr || IsDegenerate(*first))
        return 1;
    if (second == nullptr || IsDegenerate(*second))
        return 2;
    if (radius == 0.0)
        return 3;
    if (pickPoint == nullptr || arc == nullptr || firstTrimmed == nullptr ||
        secondTrimmed == nullptr)
        return 4;
    return Guard(4, [&] {
        return Fillet(*pickPoint, *first, *second, radius, *arc, *firstTrimmed, *secondTrimmed);
    });
}

KXCOMN_API int Esg_tangentArc_l2l(Line* first, Line* second, double radius,
                                  Circle* circles) noexcept
{
    if (first == nullptr || IsDegenerate(*first))
        return 1;
    if (second == nullptr || IsDegenerate(*second))
        return 2;
    if (!(radius > 0.0))
        return 3;
    if (circles == nullptr)
        return 4;
    return Guard(4, [&] {
        return TangentCircles(*first, *second, radius, std::span<Circle, 4>(circles, 4));
    });
}

KXCOMN_API int Esg_tangentLine_c2c(Circle* first, Circle* second, Line* lines,
                                   int* count) noexcept
{
    if (first == nullptr || second == nullptr || lines == nullptr || count == nullptr)
        return 1;
    return Guard(
        1, [&] { return TangentLines(*first, *second, std::span<Line, 4>(lines, 4), *count); });
}

}  // extern "C"

}  // namespace kxcomn::esg
