// The paths of the three connection patterns.
#include "tarvo/addin/autoroute/connection_patterns.h"

#include "tarvo/addin/autoroute/route_geometry.h"

#include <cmath>

namespace tarvo::addin::autoroute {
namespace {

constexpr double kOnPieceTolerance = 0.2;
constexpr double kParallelWithinDegrees = 1.0;
constexpr double kSamePointTolerance = 1e-6;

// Every path begun at a free end: prolonged to the level of the equipment, then to it.
ConnectionPath FromFreeEnd(const host::Point3d& freeEnd, const host::Point3d& foot,
                           const host::Point3d& equipment)
{
    return {freeEnd, foot, equipment};
}

bool OnPiece(const ConnectionInput& input, const host::Point3d& point)
{
    const auto foot = PerpendicularFootOnLine(input.first, input.second, point);
    if (!foot || foot->DistanceTo(point) > kOnPieceTolerance)
        return false;
    const double length = input.first.DistanceTo(input.second);
    return foot->DistanceTo(input.first) <= length + kOnPieceTolerance &&
           foot->DistanceTo(input.second) <= length + kOnPieceTolerance;
}

// The input with the piece's connection points back in their stored order.
ConnectionInput Unswapped(const ConnectionInput& input)
{
    ConnectionInput stored = input;
    if (input.swapped)
        std::swap(stored.first, stored.second);
    stored.swapped = false;
    return stored;
}

// E, the end nearer to the pick, and m, the direction from the other end S to it.
int TowardPickedEnd(const ConnectionInput& input)
{
    const host::Point3d& picked = input.pickedNearSecond ? input.second : input.first;
    const host::Point3d& other = input.pickedNearSecond ? input.first : input.second;
    return DirectionDegrees(other, picked);
}

// Whether two line directions are parallel within the tolerance, compared modulo 180.
bool ParallelDirections(double first, double second)
{
    double difference = std::fabs(std::fmod(first, 180.0) - std::fmod(second, 180.0));
    difference = std::fmod(difference, 180.0);
    return std::min(difference, 180.0 - difference) < kParallelWithinDegrees;
}

// The crossing of the segments a-b and c-d in plan, neither extended (ends included).
std::optional<host::Point3d> SegmentCrossing(const host::Point3d& a, const host::Point3d& b,
                                             const host::Point3d& c, const host::Point3d& d)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double denominator = rx * sy - ry * sx;
    if (std::fabs(denominator) < 1e-12)
        return std::nullopt;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denominator;
    const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / denominator;
    constexpr double kEnds = 1e-9;
    if (t < -kEnds || t > 1.0 + kEnds || u < -kEnds || u > 1.0 + kEnds)
        return std::nullopt;
    return host::Point3d(a.x + t * rx, a.y + t * ry, a.z);
}

// Where the segment from-to crosses the outline's edges: each point once, a corner included.
std::vector<host::Point3d> OutlineCrossings(const std::vector<host::Point3d>& outline,
                                            const host::Point3d& from, const host::Point3d& to)
{
    std::vector<host::Point3d> crossings;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto crossing =
            SegmentCrossing(from, to, outline[i], outline[(i + 1) % outline.size()]);
        if (!crossing)
            continue;
        bool seen = false;
        for (const host::Point3d& known : crossings)
            seen = seen || known.DistanceTo(*crossing) <= kSamePointTolerance;
        if (!seen)
            crossings.push_back(*crossing);
    }
    return crossings;
}

// The branch from the foot of its last bend on the route: begun at the free end in the first
// phase.
ConnectionPath RouteToward(const ConnectionInput& input, const host::Point3d& foot,
                           std::initializer_list<host::Point3d> rest)
{
    ConnectionPath path;
    if (input.freeEnd)
        path.push_back(*input.freeEnd);
    path.push_back(foot);
    path.insert(path.end(), rest);
    return path;
}

}  // namespace

std::optional<host::Point3d> RouteFoot(const ConnectionInput& input, const host::Point3d& point,
                                       bool onLine)
{
    if (input.firstPhase || onLine)
        return PerpendicularFootOnLine(input.first, input.second, point);
    return PerpendicularFootOnSegment(input.first, input.second, point);
}

std::optional<ConnectionPath> GeneralTeePath(const ConnectionInput& input)
{
    const auto foot = RouteFoot(input, input.equipment, false);
    if (!foot)
        return std::nullopt;
    if (input.freeEnd)
        return FromFreeEnd(*input.freeEnd, *foot, input.equipment);
    return ConnectionPath{*foot, input.equipment};
}

std::optional<ConnectionPath> Y45Path(const ConnectionInput& input)
{
    const auto foot = RouteFoot(input, input.equipment, input.direct);
    if (!foot)
        return std::nullopt;
    if (input.freeEnd)
        return FromFreeEnd(*input.freeEnd, *foot, input.equipment);
    // B: the end nearer to the pick, A the other; the branch leaves toward B.
    const host::Point3d& picked = input.pickedNearSecond ? input.second : input.first;
    const host::Point3d& other = input.pickedNearSecond ? input.first : input.second;
    const int towardPicked = DirectionDegrees(other, picked);  // u
    const int towardOther = DirectionDegrees(picked, other);   // v
    const host::Point3d leave = PointToward(*foot, input.distance, towardPicked);  // P1
    // RuleComn_isSide: right of B->A is 1, left or on it 2.
    const double cross = (other.x - picked.x) * (input.equipment.y - picked.y) -
                         (other.y - picked.y) * (input.equipment.x - picked.x);
    int leg = cross < 0.0 ? towardOther - 45 : towardOther + 45;  // w
    if (leg < 0)
        leg += 360;
    if (leg >= 360)
        leg -= 360;
    const host::Point3d legEnd = PointToward(leave, 2.0 * input.distance, leg);  // P2
    const auto bend = LineIntersection(input.equipment, *foot, leave, legEnd);   // C
    if (!bend)
        return std::nullopt;
    if (input.direct && !OnPiece(input, leave))
        return std::nullopt;
    return ConnectionPath{leave, *bend, input.equipment};
}

std::optional<ConnectionPath> RefrigerantPath(const ConnectionInput& input,
                                              const EquipmentShape& shape)
{
    const int along = TowardPickedEnd(input);  // m
    if (shape.lineDegrees && ParallelDirections(*shape.lineDegrees, along))
        return RefrigerantAroundPath(Unswapped(input), shape);
    if (shape.outline.size() < 3)
        return std::nullopt;
    const host::Point3d far = PointToward(input.equipment, 100.0 * input.distance, along);  // Q
    const std::vector<host::Point3d> crossings =
        OutlineCrossings(shape.outline, input.equipment, far);
    if (crossings.empty())
        return std::nullopt;
    // Out of the equipment where the way along the route leaves it; back the other way when that
    // way runs through it.
    host::Point3d leave = crossings.front();  // X
    int direction = along;
    if (crossings.size() > 1) {
        leave = input.equipment;
        direction = along + 180 >= 360 ? along - 180 : along + 180;
    }
    const host::Point3d clear = PointToward(leave, input.distance, direction);  // Y
    const auto foot = RouteFoot(input, clear, false);  // F1
    if (!foot)
        return std::nullopt;
    return RouteToward(input, *foot, {clear, input.equipment});
}

std::optional<ConnectionPath> RefrigerantAroundPath(const ConnectionInput& input,
                                                    const EquipmentShape& shape)
{
    if (shape.outline.size() < 3)
        return std::nullopt;
    const auto foot = RouteFoot(input, input.equipment, false);  // F0
    if (!foot)
        return std::nullopt;
    const std::vector<host::Point3d> crossings =
        OutlineCrossings(shape.outline, input.equipment, *foot);
    if (crossings.empty())
        return std::nullopt;
    if (crossings.size() == 1)
        return GeneralTeePath(input);
    const int along = TowardPickedEnd(input);  // m
    int away = DirectionDegrees(input.equipment, *foot) + 180;  // a
    if (away >= 360)
        away -= 360;
    const host::Point3d back = PointToward(input.equipment, input.distance, away);  // Q1
    const host::Point3d ahead = PointToward(back, input.distance, along);           // Q2
    std::optional<host::Point3d> nearest;  // R
    for (std::size_t i = 0; i < shape.outline.size(); ++i) {
        const auto crossing =
            LineIntersection(shape.outline[i], shape.outline[(i + 1) % shape.outline.size()],
                             back, ahead);
        if (crossing && (!nearest || crossing->DistanceTo(back) < nearest->DistanceTo(back)))
            nearest = crossing;
    }
    if (!nearest)
        return std::nullopt;
    const host::Point3d past =
        PointToward(*nearest, input.distance, DirectionDegrees(back, *nearest));  // T
    const auto turn = RouteFoot(input, past, false);                               // F1
    if (!turn)
        return std::nullopt;
    return RouteToward(input, *turn, {past, back, input.equipment});
}

}  // namespace tarvo::addin::autoroute
