// Arrowheads as entities.
#include "host/db/entities/arrowhead.h"

#include "host/db/detail/database_impl.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/record_names.h"
#include "host/db/entities/solid.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace host::arrowhead {

void Append(std::vector<std::unique_ptr<Entity>>& parts, const Database* db, const Value& block,
            const Point3d& tip, const Vector3d& direction, const Vector3d& normal, double size)
{
    if (direction.IsZeroLength())
        return;
    ObjectId blockId = IdOf(block).value_or(ObjectId{});
    if (auto name = TextOf(block))
        blockId = records::IdOf(db, DatabaseRoot::BlockTable, *name);
    const Vector3d along = direction.Normal();
    if (!blockId.IsNull() && detail::PeekObject(blockId) != nullptr) {
        auto ref = std::make_unique<BlockReference>(tip, blockId);
        const Vector3d inPlane = Matrix3d::WorldToPlane(normal) * along;
        (void)ref->SetNormal(normal);
        (void)ref->SetScaleFactors(Scale3d(size));
        (void)ref->SetRotationRad(std::atan2(inPlane.y, inPlane.x));
        parts.push_back(std::move(ref));
        return;
    }
    // The default closed filled arrow: a triangle three times as long as its back is wide.
    const Vector3d side = normal.CrossProduct(along) * (size / 6.0);
    const Point3d back = tip - along * size;
    auto arrow = std::make_unique<Solid>(tip, back + side, back - side, back - side);
    (void)arrow->SetNormal(normal);
    parts.push_back(std::move(arrow));
}

}  // namespace host::arrowhead
