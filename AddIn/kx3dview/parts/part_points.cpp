/*
 * Opens the block definition behind a reference and collects its point entities on one layer,
 * moved to world coordinates by the block transform; a definition that does not open gives an
 * empty list.
 */
#include "AddIn/kx3dview/parts/part_points.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

namespace kx3d {

std::vector<host::Point3d> PartPointsOnLayer(const host::BlockReference& reference,
                                             const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    auto definition = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!definition)
        return points;
    const host::Matrix3d toWorld = reference.BlockTransform();
    for (const host::ObjectId id : definition->EntityIds()) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        // An entity that does not open as a point is passed over.
        if (point && point->Layer() == layer)
            points.push_back(toWorld * point->Position());
    }
    return points;
}

}  // namespace kx3d
