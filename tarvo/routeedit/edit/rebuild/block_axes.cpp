// The connection and length axes of a route block definition.
#include "tarvo/routeedit/edit/rebuild/block_axes.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <vector>

namespace {

void BlockAxisOf(const std::vector<host::Point3d>& points, double& distance, double& angle)
{
    if (points.size() < 2)
        return;
    distance = points[0].DistanceTo(points[1]);
    const double degrees = RootComn_Get2PointAngle(points[1], points[0]);
    angle = degrees >= 360.0 ? 0.0 : degrees;
}

}  // namespace

int GetBlockDefinitionAxes(host::ObjectId definition, double& connectDistance,
                           double& connectAngle, double& lengthDistance, double& lengthAngle)
{
    auto record = host::OpenForRead<host::BlockRecord>(definition);
    if (!record)
        return -1;
    std::vector<host::Point3d> connections, lengths;
    for (const host::ObjectId id : record->EntityIds()) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (!point)
            continue;
        if (host::EqualCaseless(point->Layer(), KXCONECT_LAYER))
            connections.push_back(point->Position());
        else if (host::EqualCaseless(point->Layer(), KXLENGTH_LAYER))
            lengths.push_back(point->Position());
    }
    BlockAxisOf(connections, connectDistance, connectAngle);
    BlockAxisOf(lengths, lengthDistance, lengthAngle);
    return 0;
}
