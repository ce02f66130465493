// The paths of connection patterns 1 and 2.
#include "tarvo/addin/autoroute/connection_patterns.h"

#include "tarvo/addin/autoroute/route_geometry.h"

namespace tarvo::addin::autoroute {
namespace {

constexpr double kOnPieceTolerance = 0.2;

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

}  // namespace tarvo::addin::autoroute
