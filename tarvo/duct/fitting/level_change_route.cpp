// Level-change connection planning with offset elbows.
#include "tarvo/duct/fitting/level_change_route.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/geom/angles.h"

#include <cmath>
#include <numbers>
#include <string>

namespace tarvo::duct {
namespace {

// Plans a level change as node codes with matching 3D points. The exported function turns two
// parts and the engine's straight length into a request; PlanLevelChangeRoute turns down too small
// a rise, has ChooseLevelChangeAngle pick the elbow angle and lays the nodes out along the
// request's direction. Codes and points run in parallel: entry i of one belongs to entry i of the
// other. The caller's vectors are written on success only.
constexpr double kCos15 = 0.96592582628906831;
// The rise of two offset elbows of radius 1, 2 (1 - cos α), for α = 15, 30, ..., 90.
constexpr double kRiseFactors[] = {0.0681483474, 0.2679491924, 0.5857864376,
                                   1.0,          1.4823619098, 2.0};

// The level is set after the rotation, so z comes from the argument whatever the helper left in
// the point.
host::Point3d NodeAlong(const host::Point3d& from, double directionDeg, double distance, double z)
{
    host::Point3d point;
    RootComn_PointRotation4(from, distance, directionDeg, point);
    point.z = z;
    return point;
}

double NodePlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

// Angles are tried from gentle to steep. With R 200, L0 100, rise 150 and free run 1000, drop is
// negative, so 15, 30 and 45 are not accepted outright; at 60 the elbows alone need a rise of 200,
// so the result is 45.
int ChooseLevelChangeAngle(double radius, double rise, double freeRun, double minimumStraight)
{
    for (int step = 0; step < 6; ++step) {
        const int angle = 15 * (step + 1);
        const double halfTan = std::tan(host::DegToRad(angle) / 2.0);
        const double elbowRise = radius * kRiseFactors[step];
        const double oneRun = radius * halfTan + minimumStraight;
        const double twoRuns = 2.0 * radius * halfTan * kCos15 + 2.0 * radius;
        const double drop =
            std::sin(host::DegToRad(angle)) * (minimumStraight - radius - (radius * halfTan + 5.0));
        // Falls back to the angle before, which passed this same test. At 15 that gives 0: no
        // slope at all.
        if (rise < elbowRise || freeRun < twoRuns)
            return angle - 15;
        if (!(rise > drop || freeRun < oneRun))
            return angle;
    }
    return 90;
}

int PlanLevelChangeRoute(const LevelChangeRequest& request, LevelChangePlan& plan)
{
    const double radius = request.elbowRadius;
    const double rise = std::fabs(request.endLevel - request.startLevel);
    // Tested before plan is reset, which keeps it untouched on -1. It also means that an angle of
    // 0 further down comes from too short a free run, not from the rise.
    if (radius * kRiseFactors[0] > rise)
        return -1;
    const double run = NodePlanDistance(request.start, request.end);
    plan = LevelChangePlan{};
    plan.rising = request.endLevel >= request.startLevel;
    plan.elbowAngleDeg =
        ChooseLevelChangeAngle(radius, rise, run - request.halfWidth, request.minimumStraight);
    const int angle = plan.elbowAngleDeg;
    const double c = request.directionDeg;
    const auto add = [&plan](int code, const host::Point3d& point) {
        plan.codes.push_back(code);
        plan.points.push_back(point);
    };

    add(kNodeStart, host::Point3d(request.start.x, request.start.y, request.startLevel));
    const host::Point3d firstBend =
        NodeAlong(request.start, c, angle == 90 ? radius + 50.0 : radius, request.startLevel);
    // 661 is both the falling first bend at 90 and the rising second bend below 90, so the number
    // alone does not tell the bends apart.
    add(plan.rising ? kNodeFirstBendRising
                    : (angle < 90 ? kNodeFirstBendFalling : kNodeFirstBendFalling90),
        firstBend);
    // The run in which a slope of α climbs the rise; none for 0 and 90.
    const double slopeRun =
        angle == 0 || angle == 90 ? 0.0 : rise / std::tan(host::DegToRad(angle));
    // At 0 and 90 both bends share one plan position and differ in level only; at 45 a rise of 150
    // sets them 150 apart.
    const host::Point3d secondBend = NodeAlong(firstBend, c, slopeRun, request.endLevel);
    const int secondCode = angle < 90
                               ? (plan.rising ? kNodeSecondBendRising : kNodeSecondBendFalling)
                               : (plan.rising ? kNodeSecondBendRising90 : kNodeSecondBendFalling90);
    add(secondCode, secondBend);
    host::Point3d last = secondBend;
    const double reached = NodePlanDistance(request.start, secondBend);
    // With R 200 and that 45-degree slope the second bend is 350 from the start; an L0 of 500 then
    // adds a filler node 150 further on, from which the extension is measured.
    if (reached < request.minimumStraight) {
        last = NodeAlong(secondBend, c, request.minimumStraight - reached, request.endLevel);
        add(kNodeFiller, last);
    }
    if (request.extension)
        add(kNodeExtension, NodeAlong(last, c, radius + 100.0, request.endLevel));
    add(kNodeEnd, host::Point3d(request.end.x, request.end.y, request.endLevel));
    return 0;
}

}  // namespace tarvo::duct

int DuctCore_PlanLevelChangeRoute(int extension, host::ObjectId partA, host::ObjectId partB,
                                  const host::Point3d& start, double startLevel,
                                  const host::Point3d& end, double endLevel, int /*ignored*/,
                                  double directionDeg, std::vector<int>& codes,
                                  std::vector<host::Point3d>& points)
{
    using namespace tarvo::duct;
    const bool round = DuctCore_IsRoundShape(partB) != 0;
    const double size = host::WtoF(DuctCore_GetValueAttID(partB, round ? L"S120" : L"S121"));
    LevelChangeRequest request;
    request.start = start;
    request.startLevel = startLevel;
    request.end = end;
    request.endLevel = endLevel;
    request.directionDeg = directionDeg;
    request.elbowRadius = host::WtoF(DuctCore_GetValueAttID(partA, L"S120"));
    request.halfWidth = size * 0.5;
    request.minimumStraight = DuctEngine().params.straightLength;
    request.extension = extension != 0;
    LevelChangePlan plan;
    if (PlanLevelChangeRoute(request, plan) != 0)
        return -1;
    codes = plan.codes;
    points = plan.points;
    return 0;
}
