/*
 * Compares the first two connection points of part B by their distance to the nearest connection
 * point of part A, and answers 1 when the first is the closer. It keeps no state between calls.
 */
#include "tarvo/routeedit/edit/connection_end_choice.h"

#include "tarvo/duct/core/part_queries.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace tarvo::routeedit {
namespace {

// The distance from p to the nearest of the points.
double NearestDistance(const host::Point3d& p, const std::vector<host::Point3d>& points)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const host::Point3d& q : points)
        nearest = std::min(nearest, p.DistanceTo(q));
    return nearest;
}

}  // namespace

int SelectConnectionEnd(int mode, dragdata* /*drag*/, host::ObjectId a, host::ObjectId b)
{
    if (mode != kAnswerConnectionEnd)
        return 0;
    const std::vector<host::Point3d> ofA = ConnectPointsOfPart(a);
    const std::vector<host::Point3d> ofB = ConnectPointsOfPart(b);
    if (ofA.empty() || ofB.empty())
        return 0;
    // With a single point there is no second end to compare, so the first one faces A.
    if (ofB.size() == 1)
        return 1;
    // Distances of 5 and 20 give 1, 20 and 5 give 0, and a tie goes to the first point.
    return NearestDistance(ofB[0], ofA) <= NearestDistance(ofB[1], ofA) ? 1 : 0;
}

}  // namespace tarvo::routeedit
