// Fillets of two lines, circles of a given radius touching two lines, and the common tangent
// lines of two circles.
#include "kxcomn/data/esg_geometry.h"

#include "kxcomn/data/detail/esg_math.h"

#include <cmath>

using namespace kxcomn::esg;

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
                    Line* trimmed)
{
    Point start = line.start;
    double toStart = 0.0;
    if (Esg_get_angle(&tangent, &start, &toStart) != 0)
        return failCode;
    const bool startBeyond = AngleBetween(toStart, cornerToTangentDeg) <= 0.01;
    *trimmed = {tangent, startBeyond ? line.start : line.end};
    return 0;
}

}  // namespace

extern "C" {

KXCOMN_API int Esg_fillet_l2l(Point* pickPoint, Line* first, Line* second, double radius,
                              Arcs* arc, Line* firstTrimmed, Line* secondTrimmed) noexcept
{
    if (first == nullptr || IsDegenerate(*first))
        return 1;
    if (second == nullptr || IsDegenerate(*second))
        return 2;
    if (radius == 0.0)
        return 3;
    if (pickPoint == nullptr || arc == nullptr || firstTrimmed == nullptr ||
        secondTrimmed == nullptr)
        return 4;
    return host::Guarded(4, [&] {
        Point corner{};
        if (Esg_inter_l2l(first, second, &corner) != 1)
            return 4;

        // Directions from the corner along each line, into the quarter that holds the pick.
        Point onFirst{}, onSecond{};
        Esg_project_p2l(pickPoint, first, &onFirst);
        Esg_project_p2l(pickPoint, second, &onSecond);
        Line toFirst{corner, onFirst};
        Line toSecond{corner, onSecond};
        Point u1{}, u2{};
        if (Esg_line_vectle(&toFirst, &u1) != 0)
            return 1;
        if (Esg_line_vectle(&toSecond, &u2) != 0)
            return 2;
        double a1 = 0.0, a2 = 0.0;
        if (Esg_get_angle(&corner, &onFirst, &a1) != 0)
            return 3;
        int pickSide = 0, footSide = 0;
        Esg_judge_pside(&toSecond, pickPoint, &pickSide);
        Esg_judge_pside(&toSecond, &onFirst, &footSide);
        if (pickSide != footSide) {
            a1 = BelowFullTurn(a1 + 180.0);
            u1 = Scale(u1, -1.0);
        }
        if (Esg_get_angle(&corner, &onSecond, &a2) != 0)
            return 4;
        Esg_judge_pside(&toFirst, pickPoint, &pickSide);
        Esg_judge_pside(&toFirst, &onSecond, &footSide);
        if (pickSide != footSide) {
            a2 = BelowFullTurn(a2 + 180.0);
            u2 = Scale(u2, -1.0);
        }

        double theta = std::fabs(a1 - a2);
        if (theta > 180.0)
            theta = 360.0 - theta;
        const double e = radius / std::tan(host::DegToRad(theta / 2.0));
        Point t1 = Add(corner, Scale(u1, e));
        Point t2 = Add(corner, Scale(u2, e));

        // The centre: where the perpendiculars at both tangent points cross.
        double toT1 = 0.0, toT2 = 0.0;
        Point check{};
        if (Esg_get_angle(&corner, &t1, &toT1) != 0)
            return 5;
        Line cornerToT1{corner, t1};
        if (Esg_line_vectle(&cornerToT1, &check) != 0)
            return 6;
        if (Esg_get_angle(&corner, &t2, &toT2) != 0)
            return 7;
        Line cornerToT2{corner, t2};
        if (Esg_line_vectle(&cornerToT2, &check) != 0)
            return 8;
        Line normal1 = RayLine(t1, toT1 + 90.0, 100.0);
        Line normal2 = RayLine(t2, toT2 + 90.0, 100.0);
        Point center{};
        if (Esg_inter_l2l(&normal1, &normal2, &center) != 1)
            return 9;

        double g1 = 0.0, g2 = 0.0;
        if (Esg_get_angle(&center, &t1, &g1) != 0)
            return 10;
        if (Esg_get_angle(&center, &t2, &g2) != 0)
            return 11;
        double sweep = std::fmod(g2 - g1, 360.0);
        if (sweep < 0.0)
            sweep += 360.0;
        // The arc always takes the shorter way round.
        const bool swap = sweep > 180.0 || (sweep == 180.0 && g1 <= g2);
        *arc = {center, radius, swap ? g2 : g1, swap ? g1 : g2};

        if (Esg_line_vectle(first, &check) != 0)
            return 12;
        if (Esg_line_vectle(second, &check) != 0)
            return 13;
        if (Esg_get_angle(&corner, &t1, &toT1) != 0)
            return 14;
        if (Esg_get_angle(&corner, &t2, &toT2) != 0)
            return 15;
        if (TrimFromTangent(t1, *first, toT1, 16, firstTrimmed) != 0)
            return 16;
        if (TrimFromTangent(t2, *second, toT2, 17, secondTrimmed) != 0)
            return 17;
        return 0;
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
    return host::Guarded(4, [&] {
        Point corner{};
        if (Esg_inter_l2l(first, second, &corner) != 1)
            return 4;
        double a1 = 0.0, a2 = 0.0;
        if (Esg_get_angle(&first->start, &first->end, &a1) != 0 ||
            Esg_get_angle(&second->start, &second->end, &a2) != 0)
            return 5;
        double theta = std::fabs(a1 - a2);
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
            onFirst[i] = Add(corner, Scale(DirectionDeg(a1 + turns[i]), distances[i]));
            onSecond[i] = Add(corner, Scale(DirectionDeg(a2 + turns[i]), distances[i]));
        }

        int found = 0;
        for (int i = 0; i < 4; ++i) {
            Line normal1 = RayLine(onFirst[i], a1 + 90.0, 1000.0);
            const int pair = i < 2 ? 0 : 2;  // candidates of the same distance
            for (int j = pair; j < pair + 2; ++j) {
                Line normal2 = RayLine(onSecond[j], a2 + 90.0, 1000.0);
                Point center{};
                if (Esg_inter_l2l(&normal1, &normal2, &center) != 1)
                    return 7;
                Line toTangent{center, onSecond[j]};
                double length = 0.0;
                if (Esg_line_length(&toTangent, &length) != 0)
                    return 8;
                if (std::fabs(length - radius) < 0.5) {
                    circles[found++] = {center, radius};
                    if (found == 4)
                        return 0;
                }
            }
        }
        return 0;
    });
}

KXCOMN_API int Esg_tangentLine_c2c(Circle* first, Circle* second, Line* lines,
                                   int* count) noexcept
{
    if (first == nullptr || second == nullptr || lines == nullptr || count == nullptr)
        return 1;
    return host::Guarded(1, [&] {
        const Point c1 = first->center, c2 = second->center;
        const double r1 = first->radius, r2 = second->radius;
        if (Equal(c1, c2) || r1 + r2 < 0.01)
            return 1;
        Point from = c1, to = c2;
        double phiDeg = 0.0;
        if (Esg_get_angle(&from, &to, &phiDeg) != 0)
            return 1;
        Line between{c1, c2};
        double d = 0.0;
        if (Esg_line_length(&between, &d) != 0)
            return 1;
        // One circle inside the other has no common tangent.
        const double outer = (r1 - r2) / d;
        if (std::fabs(outer) > 1.0)
            return 1;
        const double phi = host::DegToRad(phiDeg);
        const auto at = [](Point center, double r, double angleRad) {
            return Add(center, Scale(Point{std::cos(angleRad), std::sin(angleRad)}, r));
        };
        const double alpha = std::acos(outer);
        lines[0] = {at(c1, r1, phi + alpha), at(c2, r2, phi + alpha)};
        lines[1] = {at(c1, r1, phi - alpha), at(c2, r2, phi - alpha)};
        *count = 2;

        Circle a = *first, b = *second;
        int common = 0;
        Point p1{}, p2{};
        const double crossing = (r1 + r2) / d;
        if (Esg_inter_c2c(&a, &b, &common, &p1, &p2) != 0 && crossing <= 1.0) {
            // Through the inner centre of similitude, which divides c1-c2 at r1 : r2.
            const double beta = std::acos(crossing);
            const double betaFar = host::kPi - beta;
            lines[2] = {at(c1, r1, phi + beta), at(c2, r2, phi - betaFar)};
            lines[3] = {at(c1, r1, phi - beta), at(c2, r2, phi + betaFar)};
            *count = 4;
        }
        return 0;
    });
}

}  // extern "C"
