// Turning cut plan objects for a section.
#include "tarvo/routeedit/section/section_entity_turn.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "tarvo/routeedit/edit/part_block_repairs.h"

#include "host/db/class_info.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"
#include "host/geom/angles.h"

#include <cmath>
#include <utility>

namespace {

// Turns a list of plan objects about one pivot, unlocking their layers for the time of the change.
// Blocks are turned by any angle but 0, while other entities are left alone at the four
// right-angle values. The test is exact and ignores the sign, so -90 counts as a right angle and
// 360 does not.
bool IsRightAngleTurn(double angleDeg)
{
    const double magnitude = std::fabs(angleDeg);
    return magnitude == 0.0 || magnitude == 90.0 || magnitude == 180.0 || magnitude == 270.0;
}

}  // namespace

void RotateSectionEntities(host::ObjectIdList& ids, double angleDeg, bool visible,
                           const host::Point3d& pivot, host::Extents3d* extents)
{
    // The caller's list is empty afterwards, even for objects the loop skips.
    const host::ObjectIdList objects = std::move(ids);
    ids.clear();
    const host::Matrix3d turn = host::Matrix3d::Rotation(host::DegToRad(angleDeg),
                                                         host::Vector3d(0, 0, 1), pivot);
    // Layers unlocked on the way are gathered here and locked again together after the loop, when
    // no entity is open any more.
    host::ObjectIdList unlocked;
    CAttributeData attributes;
    for (host::ObjectId id : objects) {
        if (attributes.GetValueAttID(id, L"S3DK") == L"1")
            continue;
        if (UnlockEntityLayer(id, unlocked) != 0)
            continue;
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        if (auto* reference = host::Cast<host::BlockReference>(entity.get())) {
            if (angleDeg != 0.0)
                (void)reference->TransformBy(turn);
            // Measured after the turn, so the extents describe the block in its new position.
            if (extents != nullptr)
                (void)KxComn_getBlockRefGeomExtents(reference, *extents, host::Matrix3d::Identity(),
                                                    0);
            (void)reference->SetVisible(visible);
        } else if (!IsRightAngleTurn(angleDeg)) {
            (void)entity->TransformBy(turn);
        }
    }
    RelockLayers(unlocked);
}
