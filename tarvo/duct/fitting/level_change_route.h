// The plan of a level-change connection between two route points with two offset elbows: the
// elbow angle the rise and the run leave room for, and the route nodes (codes with 3D points)
// the route construction then builds. Angles in degrees.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::duct {

// Route node codes of a planned connection.
inline constexpr int kNodeStart = 510;
inline constexpr int kNodeFirstBendRising = 650;
inline constexpr int kNodeFirstBendFalling = 660;
inline constexpr int kNodeFirstBendFalling90 = 661;
inline constexpr int kNodeSecondBendRising = 661;
inline constexpr int kNodeSecondBendFalling = 651;
inline constexpr int kNodeSecondBendRising90 = 631;
inline constexpr int kNodeSecondBendFalling90 = 640;
inline constexpr int kNodeFiller = 400;
inline constexpr int kNodeExtension = 410;
inline constexpr int kNodeEnd = 900;

struct LevelChangeRequest {
    host::Point3d start;  // P, at startLevel
    double startLevel = 0.0;
    host::Point3d end;  // Q, at endLevel
    double endLevel = 0.0;
    double directionDeg = 0.0;     // the run's direction c
    double elbowRadius = 0.0;      // R (S120 of the first part)
    double halfWidth = 0.0;        // half the second part's width or diameter
    double minimumStraight = 0.0;  // L0
    bool extension = false;        // add an end extension of R + 100
};

struct LevelChangePlan {
    int elbowAngleDeg = 0;  // 0, 15, ..., 90
    bool rising = false;
    std::vector<int> codes;
    std::vector<host::Point3d> points;
};

// The elbow angle α: for 15, 30, ... in turn, α - 15 when the rise m is below R k(α) or the free
// run (|PQ| less the half width) below the run of two elbows; α + 15 while the rise exceeds the
// elbow's drop or the free run is below one elbow's run (90 at most); else α.
int ChooseLevelChangeAngle(double radius, double rise, double freeRun, double minimumStraight);

// The plan; -1 (plan untouched) when the rise is smaller than that of two 15-degree elbows
// (R x 0.0681483474), else 0.
int PlanLevelChangeRoute(const LevelChangeRequest& request, LevelChangePlan& plan);

}  // namespace tarvo::duct

// PlanLevelChangeRoute with R = S120 of partA, the size of partB (its diameter S120 when round,
// else its width S121) and the engine's straight length as L0; codes and points receive the
// nodes. 0, or -1 when the level difference is too small.
int DuctCore_PlanLevelChangeRoute(int extension, host::ObjectId partA, host::ObjectId partB,
                                  const host::Point3d& start, double startLevel,
                                  const host::Point3d& end, double endLevel, int ignored,
                                  double directionDeg, std::vector<int>& codes,
                                  std::vector<host::Point3d>& points);
