#include "AddIn/KxAinNoteModify/picking/mirror_normalize.h"

#include "AddIn/KxAinNoteModify/picking/mirror_split.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <memory>
#include <vector>

namespace kxnotemodify {

namespace {

host::Matrix3d Scaling(const ScaleFactors& scale)
{
    host::Matrix3d scaling;
    scaling(0, 0) = scale.x;
    scaling(1, 1) = scale.y;
    scaling(2, 2) = scale.z;
    return scaling;
}

// What the definition takes so that the reference, at the restored factors and no rotation,
// shows it as before: restored^-1 x rotation x restored x explode (the last two are the old
// factors), so the look stays whatever the rotation and the magnitudes.
host::Matrix3d CarriedTransform(double rotationRad, const MirrorSplit& split)
{
    const ScaleFactors& r = split.restored;
    return Scaling({1.0 / r.x, 1.0 / r.y, 1.0 / r.z}) *
           host::Matrix3d::Rotation(rotationRad, host::Vector3d(0, 0, 1)) * Scaling(r) *
           Scaling(split.explode);
}

}  // namespace

MirrorNormalizing NormalizeMirroredEquipment(host::ObjectId equipment)
{
    auto reference = host::OpenForWrite<host::BlockReference>(equipment);
    if (!reference)
        return host::OpenForRead<host::DbObject>(equipment) ? MirrorNormalizing::Unmirrored
                                                            : MirrorNormalizing::NotOpened;
    const host::Scale3d& factors = reference->ScaleFactors();
    const std::optional<MirrorSplit> split =
        SplitMirroredScale({factors.sx, factors.sy, factors.sz});
    if (!split)
        return MirrorNormalizing::Unmirrored;
    const host::Matrix3d carry = CarriedTransform(reference->RotationRad(), *split);
    auto definition = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    if (!definition)
        return MirrorNormalizing::NotOpened;
    (void)reference->SetScaleFactors({split->restored.x, split->restored.y, split->restored.z});
    (void)reference->SetRotationRad(0.0);
    reference.Close();
    // Each entity is replaced by its carried copy, in order; a text is made readable again.
    for (host::ObjectId id : definition->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        std::unique_ptr<host::DbObject> cloned = entity->Clone();
        auto* copy = dynamic_cast<host::Entity*>(cloned.get());
        if (copy == nullptr || copy->TransformBy(carry) != host::Status::Ok)
            continue;
        if (auto* text = dynamic_cast<host::Text*>(copy))
            UnmirrorText(*text);
        (void)entity->Erase();
        entity.Close();
        (void)cloned.release();
        (void)definition->AppendEntity(std::unique_ptr<host::Entity>(copy));
    }
    return MirrorNormalizing::Rebuilt;
}

}  // namespace kxnotemodify
