// Searches around a placed part.
#include "tarvo/duct/rework/part_collectors.h"

#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/routeedit/connect_blocks.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include <vector>

namespace {

// A connection point closer than this to the insertion point lies at the part's centre.
constexpr double kCentreTolerance = 0.05;

enum class Where { Ends, Centre };

std::vector<host::Point3d> ConnectPointsAt(host::ObjectId part, Where where)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    const host::Point3d origin = RuleComn_getInsertPos(part);
    std::vector<host::Point3d> kept;
    for (const host::Point3d& point : points) {
        const bool atCentre = point.DistanceTo(origin) < kCentreTolerance;
        if (atCentre == (where == Where::Centre))
            kept.push_back(point);
    }
    return kept;
}

int CollectAt(Where where, int partClass, host::ObjectId part,
              const host::ObjectIdList& candidates, host::ObjectIdList& found)
{
    for (const host::Point3d& point : ConnectPointsAt(part, where)) {
        host::ObjectIdList connected;
        int count = 0;
        (void)RouteEdit_GetConnectBlocks(candidates, part, point, connected, count, partClass,
                                         tarvo::duct::kDuctRouteKind);
        IdArray_AppendUnique(found, connected);
    }
    return static_cast<int>(found.size());
}

}  // namespace

int DuctCore_CollectPiecesAtEnds(int partClass, host::ObjectId part,
                                 const host::ObjectIdList& candidates, host::ObjectIdList& found)
{
    return CollectAt(Where::Ends, partClass, part, candidates, found);
}

int DuctCore_CollectAtCentre(int partClass, host::ObjectId part,
                             const host::ObjectIdList& candidates, host::ObjectIdList& found)
{
    return CollectAt(Where::Centre, partClass, part, candidates, found);
}

int DuctCore_GetOuterConnectPoints(host::ObjectId part, std::vector<host::Point3d>& points)
{
    const std::vector<host::Point3d> outer = ConnectPointsAt(part, Where::Ends);
    points.insert(points.end(), outer.begin(), outer.end());
    return static_cast<int>(outer.size());
}
