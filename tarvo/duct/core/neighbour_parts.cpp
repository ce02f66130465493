// Neighbours of duct parts and the outline edge toward a point.
#include "tarvo/duct/core/neighbour_parts.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// A whole-degree angle brought into 0 to below 360.
double WholeDegrees(double angleDeg)
{
    return KXComn_AngleAptitude(KxComn_C4O5I(angleDeg));
}

bool IsRightAngleMultiple(double angleDeg)
{
    return angleDeg == 0.0 || angleDeg == 90.0 || angleDeg == 180.0 || angleDeg == 270.0;
}

double PartDirection(host::ObjectId part)
{
    double angleDeg = 0.0;
    (void)GetPartAngleFromConnectPoints(part, angleDeg);
    return WholeDegrees(angleDeg);
}

}  // namespace

int DuctCore_GetConnectedMembers(host::ObjectId group, host::ObjectId part,
                                 host::ObjectIdList& members)
{
    members.clear();
    return RootComn_GetConnectBlock(group, part, members, nullptr, 0);
}

int DuctCore_GetHiddenEdgeAngle(host::ObjectId part, const host::Point3d& /*unusedPoint*/,
                                const host::Point3d& target, double& angleDeg)
{
    const auto placed = tarvo::duct::PlacedBlockOf(part);
    if (!placed)
        return -1;
    host::ObjectIdList ids;
    {
        auto definition = host::OpenForRead<host::BlockRecord>(placed->definition);
        if (!definition)
            return -1;
        ids = definition->EntityIds();
    }
    bool found = false;
    double nearest = std::numeric_limits<double>::max();
    angleDeg = 0.0;
    for (host::ObjectId id : ids) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || !host::EqualCaseless(line->Layer(), KXHIDE_LAYER))
            continue;
        const host::Point3d start = placed->transform * line->Start();
        const host::Point3d end = placed->transform * line->End();
        host::Point3d crossing;
        if (IntersectSegmentsFlat(placed->position, target, start, end, crossing, 0) != 0)
            continue;
        const double distance = std::hypot(crossing.x - target.x, crossing.y - target.y);
        if (distance < nearest) {
            nearest = distance;
            angleDeg = std::atan2(end.y - start.y, end.x - start.x) * 180.0 / std::numbers::pi;
            found = true;
        }
    }
    return found ? 0 : 1;
}

double DuctCore_GetPartAngleFromRoute(host::ObjectId piece, host::ObjectId part)
{
    const host::Point3d insertion = RuleComn_getInsertPos(piece);
    const auto nearest = tarvo::NearestConnection(part, insertion);
    host::Point3d farthest;
    if (!nearest || KxComn_GetFarConnectPoint(part, insertion, farthest) != 0)
        return 0.0;
    double angleDeg = 0.0;
    (void)DuctCore_GetHiddenEdgeAngle(piece, nearest->point, farthest, angleDeg);
    return angleDeg;
}

int DuctCore_IsPartInLine(host::ObjectId piece, host::ObjectId partA, host::ObjectId partB)
{
    const double pieceRotation = WholeDegrees(GetBlockRotationRaw(piece));  // r
    const double direction = PartDirection(partB);                          // b
    if (!IsRightAngleMultiple(WholeDegrees(pieceRotation - direction)))
        return 0;
    const double seen = WholeDegrees(DuctCore_GetPartAngleFromRoute(piece, partA));  // a
    const double b = WholeDegrees(direction);
    return b == seen || b == WholeDegrees(seen + 180.0) ? 1 : 0;
}

void DuctCore_OrderNeighbours(host::ObjectId part, host::ObjectIdList& neighbours)
{
    neighbours.clear();
    const host::ObjectId group = RuleComn_getGroupID(part, 2);
    host::ObjectIdList connected;
    if (group.IsNull() || DuctCore_GetConnectedMembers(group, part, connected) != 0 ||
        connected.empty())
        return;
    if (connected.size() == 1) {
        neighbours.push_back(connected.front());
        return;
    }
    const double along = WholeDegrees(host::WtoF(
        DuctCore_GetDuctParaByKey(part, tarvo::LoadText(tarvo::res::kDoubleLineAngleKey))));
    const double opposite = WholeDegrees(along + 180.0);
    const double second = PartDirection(connected[1]);
    if (second == along || second == opposite)
        neighbours = {connected[1], connected[0]};
    else
        neighbours = {connected[0], connected[1]};
}
