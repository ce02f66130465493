#include "AddIn/KxKXCAL/toolbox/connect_points.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

namespace {

host::Point3d Moved(const host::Point3d& p, const host::Point3d& by)
{
    return host::Point3d{p.x + by.x, p.y + by.y, p.z + by.z};
}

// The positions of the definition's connection points, in block coordinates, in its order.
bool ConnectPointsInBlock(host::ObjectId reference, std::vector<host::Point3d>& points)
{
    points.clear();
    host::ObjectIdList ids;
    if (!CalComn_GetConnectPointIds(reference, ids))
        return false;
    for (const host::ObjectId id : ids)
        if (auto point = host::OpenForRead<host::PointEntity>(id))
            points.push_back(point->Position());
    return true;
}

}  // namespace

bool CalComn_GetBlockRecordId(host::ObjectId reference, host::ObjectId& block)
{
    auto insert = host::OpenForRead<host::BlockReference>(reference);
    if (!insert)
        return false;
    block = insert->BlockRecordId();
    return true;
}

bool CalComn_GetBlockPosition(host::ObjectId reference, host::Point3d& position)
{
    auto insert = host::OpenForRead<host::BlockReference>(reference);
    if (!insert)
        return false;
    position = insert->Position();
    return true;
}

bool CalComn_GetBlockEntityIds(host::ObjectId reference, host::ObjectIdList& ids)
{
    ids.clear();
    host::ObjectId blockId;
    if (!CalComn_GetBlockRecordId(reference, blockId))
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(blockId);
    if (!block)
        return false;
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (entity && dynamic_cast<const host::AttributeDefinition*>(&*entity) == nullptr)
            ids.push_back(id);
    }
    return true;
}

bool CalComn_GetConnectPointIds(host::ObjectId reference, host::ObjectIdList& ids)
{
    ids.clear();
    host::ObjectIdList all;
    if (!CalComn_GetBlockEntityIds(reference, all))
        return false;
    for (const host::ObjectId id : all) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (point && point->Layer() == KXCONECT_LAYER)
            ids.push_back(id);
    }
    return true;
}

int CalComn_GetConnectPointWorld(host::ObjectId reference, host::ObjectId point,
                                 host::Point3d& world)
{
    host::Point3d position;
    auto entity = host::OpenForRead<host::PointEntity>(point);
    if (!entity || !CalComn_GetBlockPosition(reference, position))
        return 0;
    world = Moved(entity->Position(), position);
    return 1;
}

bool CalComn_GetConnectPoints(host::ObjectId reference, std::vector<host::Point3d>& points)
{
    host::Point3d position;
    if (!ConnectPointsInBlock(reference, points) || !CalComn_GetBlockPosition(reference, position))
        return false;
    for (host::Point3d& point : points)
        point = Moved(point, position);
    return !points.empty();
}

bool CalComn_GetPieceEnds(host::ObjectId reference, host::Point3d& start, host::Point3d& end)
{
    start = end = host::Point3d{};
    std::vector<host::Point3d> points;
    if (!ConnectPointsInBlock(reference, points) || points.empty())
        return false;
    start = points.front();
    end = points.size() > 1 ? points[1] : points.front();
    return true;
}

bool CalComn_GetPieceEndsWorld(host::ObjectId reference, host::Point3d& start, host::Point3d& end)
{
    host::Point3d position;
    if (!CalComn_GetPieceEnds(reference, start, end) ||
        !CalComn_GetBlockPosition(reference, position))
        return false;
    start = Moved(start, position);
    end = Moved(end, position);
    return true;
}
