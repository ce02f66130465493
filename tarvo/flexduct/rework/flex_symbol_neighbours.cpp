// Centre points, arm ends and the parts a flexible-duct symbol meets at them.
#include "tarvo/flexduct/rework/flex_symbol_neighbours.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/flexduct/flex_route_values.h"

#include <algorithm>

namespace {

constexpr double kCentreReach = 0.05;
constexpr int kNeighbourRouteKind = 2;

enum class PointKind { Centre, ArmEnd };

std::vector<host::Point3d> PointsOfKind(host::ObjectId part, PointKind kind)
{
    std::vector<host::Point3d> wanted;
    host::Point3d origin;
    if (RootComn_GetOriginPoint(part, origin) != 0)
        return wanted;
    for (const host::Point3d& point : KDuctCore_ConnectPointsOf(part)) {
        const double distance = point.DistanceTo(origin);
        if ((kind == PointKind::Centre && distance < kCentreReach) ||
            (kind == PointKind::ArmEnd && distance > kCentreReach))
            wanted.push_back(point);
    }
    return wanted;
}

int FindPartsAt(PointKind kind, int partClass, host::ObjectId part,
                const host::ObjectIdList& candidates, host::ObjectIdList& found)
{
    for (const host::Point3d& point : PointsOfKind(part, kind)) {
        host::ObjectIdList met;
        (void)RootComn_GetConnectBlock7(candidates, part, point, met, nullptr, partClass,
                                        kNeighbourRouteKind);
        for (const host::ObjectId id : met)
            if (!id.IsNull() && id != part &&
                std::find(found.begin(), found.end(), id) == found.end())
                found.push_back(id);
    }
    return static_cast<int>(found.size());
}

}  // namespace

int KDuctCore_GetArmEndPoints(host::ObjectId part, std::vector<host::Point3d>& points)
{
    const std::vector<host::Point3d> ends = PointsOfKind(part, PointKind::ArmEnd);
    points.insert(points.end(), ends.begin(), ends.end());
    return static_cast<int>(ends.size());
}

int KDuctCore_FindPartsAtArmEnds(int partClass, host::ObjectId part,
                                 host::ObjectIdList candidates, host::ObjectIdList& found)
{
    return FindPartsAt(PointKind::ArmEnd, partClass, part, candidates, found);
}

int KDuctCore_FindPartsAtCentre(int partClass, host::ObjectId part,
                                host::ObjectIdList candidates, host::ObjectIdList& found)
{
    return FindPartsAt(PointKind::Centre, partClass, part, candidates, found);
}
