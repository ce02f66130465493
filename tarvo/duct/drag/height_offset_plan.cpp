// The plan of a branch that rises or drops from a port to a route piece's centre height.
#include "tarvo/duct/drag/height_offset_plan.h"

#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>

namespace tarvo::duct {
namespace {

constexpr double kOffsetElbowStepDeg = 15.0;
constexpr double kOffsetElbowSteepestDeg = 90.0;
constexpr double kOffsetElbowAllowance = 100.0;  // D + 100: the room an elbow takes
constexpr double kOffsetShortestStraight = 50.0;  // each straight run of the plan at least

// The rise of two elbows of angle deg and centre radius D with no run between them.
double ElbowPairRise(double deg, double diameter)
{
    return 2.0 * diameter * (1.0 - std::cos(host::DegToRad(deg)));
}

host::Point3d OffsetAhead(const host::Point3d& from, double directionDeg, double distance,
                          double height)
{
    const double angle = host::DegToRad(directionDeg);
    return {from.x + distance * std::cos(angle), from.y + distance * std::sin(angle), height};
}

}  // namespace

double OffsetElbowAngleDeg(double heightDifference, double diameter)
{
    const double difference = std::fabs(heightDifference);
    for (double deg = kOffsetElbowSteepestDeg; deg >= kOffsetElbowStepDeg;
         deg -= kOffsetElbowStepDeg)
        // A hair of slack so that the smallest difference itself is bridged.
        if (ElbowPairRise(deg, diameter) <= difference + 1e-6 * diameter)
            return deg;
    return 0.0;
}

int PlanHeightOffset(const HeightOffsetInput& input, HeightOffsetPlan& plan)
{
    plan = {};
    const double difference = input.targetHeight - input.portHeight;
    if (!(input.diameter > 0.0) ||
        std::fabs(difference) < input.diameter * kSmallestOffsetPerDiameter)
        return -1;
    const double angle = OffsetElbowAngleDeg(difference, input.diameter);
    if (angle == 0.0)
        return -1;
    plan.elbowAngleDeg = angle;
    plan.rising = difference > 0.0;

    // The plan length of the angled run between the elbows.
    const double angled =
        angle == kOffsetElbowSteepestDeg ? 0.0 : std::fabs(difference) / std::tan(host::DegToRad(angle));
    const double run = std::max(input.run, angled + 2.0 * kOffsetShortestStraight);
    const double after = std::min(input.diameter + kOffsetElbowAllowance, (run - angled) / 2.0);
    const double first = run - angled - after;

    const host::Point3d port{input.port.x, input.port.y, input.portHeight};
    const double direction = input.portDirectionDeg;
    const double h1 = input.portHeight;
    const double h2 = input.targetHeight;
    plan.points = {port, OffsetAhead(port, direction, first, h1),
                   OffsetAhead(port, direction, first + angled, h2),
                   OffsetAhead(port, direction, run, h2)};
    plan.pointCodes = {kOffsetStart, kOffsetLevelChangeIn, kOffsetLevelChangeOut, kOffsetRunEnd};
    if (input.turns) {
        plan.points.push_back(
            OffsetAhead(port, direction, run + input.diameter + kOffsetElbowAllowance, h2));
        plan.pointCodes.push_back(kOffsetTurn);
    }
    plan.points.push_back({input.targetPoint.x, input.targetPoint.y, h2});
    plan.pointCodes.push_back(kOffsetOnTarget);
    return 0;
}

}  // namespace tarvo::duct
