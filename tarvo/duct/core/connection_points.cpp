// Free and nearest connection points of duct parts.
#include "tarvo/duct/core/connection_points.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/part_entity_readers.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <cmath>
#include <limits>

namespace {

// The index of the point of points nearest to target among those flagged (all when flags is
// empty), the first of equals; -1 when none is.
int NearestIndex(const std::vector<host::Point3d>& points, const host::Point3d& target,
                 const std::vector<bool>& flags = {})
{
    int best = -1;
    // Starting from the largest double lets the first flagged point win, and the strict comparison
    // below keeps the earlier of two equally near points.
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A non-empty flags list must be at least as long as points, because it is read by the
        // same index.
        if (!flags.empty() && !flags[i])
            continue;
        const double distance = points[i].DistanceTo(target);
        if (distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

int DuctCore_GetConnectedGroups(host::ObjectId part, const host::Point3d& picked, int& pointCount,
                                std::vector<host::Point3d>& points, int& freeCount,
                                host::Point3d& chosen, int routeKind)
{
    freeCount = 0;
    host::Point3d position;
    // Also serves as the check that the part can be read; on failure only freeCount has been set.
    if (DuctCore_GetIdPosition(part, position) != 0)
        return -1;
    points = tarvo::MarksOn(part, KXCONECT_LAYER);
    pointCount = static_cast<int>(points.size());
    // Without points there is nothing to look for in the groups, and NearestIndex would give -1,
    // so the position stands in and both counts are 0.
    if (points.empty()) {
        chosen = position;
        return 0;
    }
    int groupCount = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    const int groupCode =
        RootComn_GetRootGroups(part, groupCount, groups, names, kinds, routeKind, 0);
    // The value -1 lets the caller tell a part without a group from one whose points are all
    // taken, which gives 0. Points is not empty here, so the index is valid.
    if (groups.empty()) {
        freeCount = -1;
        chosen = points[static_cast<std::size_t>(NearestIndex(points, picked))];
        return groupCode;
    }
    // One pass over the group finds the few members touching the part at all; each point then
    // asks only those, with the same answers as asking the whole group point by point.
    host::ObjectIdList touching;
    // Only the first group is asked. On failure the points and their number are already filled,
    // but chosen is not set.
    if (RootComn_GetConnectBlock(groups.front(), part, touching, nullptr, 0) != 0)
        return -1;
    int code = 0;
    // Runs parallel to points and becomes the filter for the nearest search below.
    std::vector<bool> free(points.size(), false);
    for (std::size_t i = 0; i < points.size(); ++i) {
        host::ObjectIdList connected;
        int count = 0;
        code = RootComn_GetConnectBlock7(touching, part, points[i], connected, &count, 0, 0);
        free[i] = connected.empty();
        if (free[i])
            ++freeCount;
    }
    // If the nearest point is connected and a farther one is free, the free one is chosen. With
    // none free the flags are left out, since they would rule out every point and give -1.
    const int index =
        freeCount > 0 ? NearestIndex(points, picked, free) : NearestIndex(points, picked);
    chosen = points[static_cast<std::size_t>(index)];
    return code;
}

int DuctCore_GetNearestPortOnLayer(host::ObjectId part, const host::Point3d& point,
                                   host::Point3d& world, host::Point3d& block, double& distance,
                                   int& index)
{
    std::vector<host::Point3d> worldPoints;
    std::vector<host::Point3d> blockPoints;
    // The collection also fails when it finds no point, so past this test the lists are not empty
    // and the nearest index can be used without a check.
    if (DuctCore_CollectLayerPoints(part, worldPoints, blockPoints, KXCONECT_LAYER) != 0)
        return -1;
    const int nearest = NearestIndex(worldPoints, point);
    const auto at = static_cast<std::size_t>(nearest);
    // One index serves both lists because DuctCore_CollectLayerPoints appends to them in pairs.
    // That holds here since both start empty.
    world = worldPoints[at];
    block = blockPoints[at];
    distance = world.DistanceTo(point);
    index = nearest;
    return 0;
}

int DuctCore_CollectLayerPoints(host::ObjectId part, std::vector<host::Point3d>& worldPoints,
                                std::vector<host::Point3d>& blockPoints, const std::wstring& layer,
                                std::wstring* blockName)
{
    if (part.IsNull())
        return -1;
    const auto placed = tarvo::duct::PlacedBlockOf(part);
    if (!placed)
        return -1;
    auto definition = host::OpenForRead<host::BlockRecord>(placed->definition);
    if (!definition)
        return -1;
    // Set before the points are looked for, so the name is given even when the call returns -1 for
    // want of a point.
    if (blockName != nullptr)
        *blockName = definition->Name();
    const host::Point3d origin = definition->Origin();
    bool found = false;
    for (host::ObjectId id : definition->EntityIds()) {
        auto mark = host::OpenForRead<host::PointEntity>(id);
        // Entities that do not open as a point are passed over, as are points on other layers.
        if (!mark || !host::EqualCaseless(mark->Layer(), layer))
            continue;
        // Block coordinates are taken relative to the definition's origin and flattened: with the
        // origin at (10, 5), a mark at (110, 5, 30) becomes (100, 0, 0). The transform is applied
        // to this flattened point, not to the stored one.
        const host::Point3d inBlock(mark->Position().x - origin.x, mark->Position().y - origin.y,
                                    0.0);
        // Both lists are appended to and never emptied here, so a caller reusing them keeps the
        // earlier points.
        blockPoints.push_back(inBlock);
        worldPoints.push_back(placed->transform * inBlock);
        found = true;
    }
    return found ? 0 : -1;
}

int DuctCore_IsPortOutsidePart(host::ObjectId part, const host::Point3d& point)
{
    host::Point3d world;
    host::Point3d block;
    double distance = 0.0;
    int index = 0;
    if (DuctCore_GetNearestPortOnLayer(part, point, world, block, distance, index) != 0)
        return -1;
    // The point goes in as block coordinates, the system the outline is kept in; the world
    // position, distance and index are not needed.
    return RootComn_GetNearConnectPointInOutCheck(part, block, 0);
}
