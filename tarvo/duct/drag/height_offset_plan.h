// The plan of a duct branch that leaves a port at one height and meets a straight route piece at
// another: the points where it runs straight, bends into the level change and out of it, turns,
// and ends on the piece, each with its height as z. The offset connection drawing
// (offset_connection.h) draws such a plan through the route engine. Pure geometry.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::duct {

// What each planned point is; the first code (10) also tells the drawing to take the spiral
// duct's size tables.
enum HeightOffsetPointCode : int {
    kOffsetStart = 10,         // the port, at the port height
    kOffsetLevelChangeIn = 11,  // the end of the first straight run, at the port height
    kOffsetLevelChangeOut = 12,  // the end of the level change, at the target height
    kOffsetRunEnd = 13,          // the end of the shortest straight run
    kOffsetTurn = 14,            // the turn towards the target (a turning branch only)
    kOffsetOnTarget = 15,        // the end on the target's line
};

// The smallest height difference an elbow pair of a branch of diameter D bridges: two 15-degree
// elbows of centre radius D rise 2 D (1 - cos 15) = D x this.
inline constexpr double kSmallestOffsetPerDiameter = 0.0681483474;

struct HeightOffsetInput {
    bool turns = false;
    host::Point3d port;  // plan position (z ignored)
    double portHeight = 0.0;
    host::Point3d targetPoint;  // plan position on the target's line (z ignored)
    double targetHeight = 0.0;
    double portDirectionDeg = 0.0;  // the direction the branch leaves the port
    double diameter = 0.0;          // D
    double run = 600.0;             // the shortest straight run before the turn or the target
};

struct HeightOffsetPlan {
    double elbowAngleDeg = 0.0;  // of the elbow pair: 15 to 90 in steps of 15
    bool rising = false;
    std::vector<int> pointCodes;
    std::vector<host::Point3d> points;  // z: the height at the point
};

// The elbow angle for a height difference: the steepest multiple of 15 degrees up to 90 whose
// elbow pair (centre radius D) fits into it; 0 when even 15 degrees does not.
double OffsetElbowAngleDeg(double heightDifference, double diameter);

// -1 when the height difference is smaller than D x kSmallestOffsetPerDiameter (or D is not
// positive), else 0 with plan filled. The level change ends within the shortest run from the
// port: the first straight run at the port height, the angled run (none at 90 degrees) and a
// straight run at the target height of D + 100 at most up to the run's end. A branch that does
// not turn then runs on to the target point; one that turns goes D + 100 further, turns there
// and ends on the target point (the foot of the perpendicular from the turn).
int PlanHeightOffset(const HeightOffsetInput& input, HeightOffsetPlan& plan);

}  // namespace tarvo::duct
