// Ordering the basins and pipes of a catch-basin section.
#include "tarvo/routeedit/section/basin_route_walk.h"

#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/core/part_queries.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// RootComn_GetConnectBlock filters: route pieces "RT", catch basins "KK", pipe routes.
constexpr int kBasinWalkPieceClass = 1;
constexpr int kBasinWalkBasinClass = 5;
constexpr int kBasinWalkPipeKind = 1;

// A direction in whole degrees: brought into [0, 360), plus 0.5 and truncated.
int BasinWalkWholeDegrees(double angleDeg)
{
    return static_cast<int>(KXComn_AngleAptitude(angleDeg) + 0.5);
}

int BasinWalkDirection(host::ObjectId piece)
{
    double angle = 0.0;
    (void)GetPartAngleFromConnectPoints(piece, angle);  // 0 for fewer than two points
    return BasinWalkWholeDegrees(angle);
}

// Where the walk looks from at a part: its first connection point, else its insertion point.
host::Point3d BasinWalkReference(host::ObjectId part)
{
    const std::vector<host::Point3d> points = tarvo::routeedit::ConnectPointsOfPart(part);
    if (!points.empty())
        return points.front();
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(part, origin);
    return origin;
}

// The branch at a junction: the one that leads to a basin and runs closest to the heading's axis,
// else the closest of those that lead to none; null when no branch is left. heading takes the
// arriving pipe's direction when the arriving pipe is met.
host::ObjectId ChooseBasinBranch(const host::ObjectIdList& connections, host::ObjectId arriving,
                                 const host::ObjectIdList& candidates,
                                 const host::Point3d& reference, int& heading)
{
    struct Branch {
        host::ObjectId pipe;
        int direction;
        bool leadsToBasin;
    };
    std::vector<Branch> branches;
    const int arrivingDirection = arriving.IsNull() ? 0 : BasinWalkDirection(arriving);
    for (const host::ObjectId pipe : connections) {
        if (pipe == arriving) {
            heading = arrivingDirection;
            continue;
        }
        host::ObjectId behind;
        branches.push_back({pipe, BasinWalkDirection(pipe),
                            FindFarBasin(candidates, pipe, reference, behind)});
    }
    for (const bool toBasin : {true, false}) {
        host::ObjectId best;
        int bestDeviation = std::numeric_limits<int>::max();
        for (const Branch& branch : branches) {
            if (branch.leadsToBasin != toBasin)
                continue;
            // The axis counts, not its sense.
            const int deviation =
                std::min(static_cast<int>(AngleBetween(heading, branch.direction)),
                         static_cast<int>(AngleBetween(heading, branch.direction + 180)));
            if (deviation < bestDeviation) {
                bestDeviation = deviation;
                best = branch.pipe;
            }
        }
        if (!best.IsNull())
            return best;
    }
    return {};
}

}  // namespace

double AngleBetween(double aDeg, double bDeg)
{
    const double difference = std::fabs(KXComn_AngleAptitude(aDeg) - KXComn_AngleAptitude(bDeg));
    return std::min(difference, 360.0 - difference);
}

bool FindFarBasin(const host::ObjectIdList& candidates, host::ObjectId pipe,
                  const host::Point3d& reference, host::ObjectId& basin)
{
    host::Point3d far;
    if (KxComn_GetFarConnectPoint(pipe, reference, far) != 0)
        return false;
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock7(candidates, pipe, far, found, nullptr, kBasinWalkBasinClass,
                                    kBasinWalkPipeKind);
    if (found.empty())
        return false;
    basin = found.front();
    return true;
}

void WalkBasinRoute(host::ObjectId startBasin, const host::ObjectIdList& candidates,
                    host::ObjectIdList& ordered)
{
    ordered.push_back(startBasin);
    host::ObjectId current = startBasin;
    host::ObjectId arriving;
    int heading = BasinWalkWholeDegrees(GetBlockRotationRaw(startBasin));
    for (std::size_t step = 0; step < candidates.size(); ++step) {
        host::ObjectIdList connections;
        (void)RootComn_GetConnectBlock4(candidates, current, connections, kBasinWalkPieceClass,
                                        kBasinWalkPipeKind);
        const host::Point3d reference = BasinWalkReference(current);
        host::ObjectId taken;
        if (connections.size() == 1) {
            if (step > 0)
                break;  // the end of the run
            taken = connections.front();
        } else if (connections.size() == 2) {
            taken = connections[0] != arriving ? connections[0] : connections[1];
        } else if (connections.size() >= 3) {
            taken = ChooseBasinBranch(connections, arriving, candidates, reference, heading);
        }
        if (taken.IsNull())
            break;
        IdArray_AddUnique(ordered, taken);
        host::ObjectId next;
        if (!FindFarBasin(candidates, taken, reference, next))
            break;
        IdArray_AddUnique(ordered, next);
        current = next;
        arriving = taken;
    }
}
