// Turning parts about a centre onto one ray.
#include "tarvo/routeedit/edit/rebuild/block_realign.h"

#include "tarvo/duct/core/part_queries.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>

void RealignBlocksAroundCentre(const host::ObjectIdList& ids, const host::Point3d& centre,
                               double a, double b, std::vector<host::Point3d>& positions,
                               std::vector<double>& rotations, bool flip)
{
    positions.clear();
    rotations.clear();
    constexpr double kToRadians = std::numbers::pi / 180.0;
    const double ray = (a + b + (flip ? 180.0 : 0.0)) * kToRadians;
    for (const host::ObjectId id : ids) {
        const double rotation = GetBlockRotationDegrees(id);
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        if (!reference) {
            positions.emplace_back();
            rotations.push_back(rotation);
            continue;
        }
        const host::Point3d at = reference->Position();
        positions.push_back(at);
        rotations.push_back(rotation);
        (void)reference->SetRotationRad((rotation + b) * kToRadians);
        const double f = centre.DistanceTo(at);
        if (f > 0.0)
            (void)reference->SetPosition(host::Point3d(centre.x + f * std::cos(ray),
                                                       centre.y + f * std::sin(ray), 0.0));
    }
}
