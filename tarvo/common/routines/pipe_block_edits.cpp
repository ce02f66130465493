// A part's block definition transformed in place.
#include "tarvo/common/routines/pipe_block_edits.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// The transform made from the block's origin, applied to each entity of the part's block.
template <typename MakeTransform, typename EditEntity>
int TransformBlock(host::ObjectId blockId, MakeTransform make, EditEntity edit)
{
    // The block stays open for write through the whole loop. When it cannot be opened the function
    // returns before any entity is touched, so -1 means an unchanged definition.
    auto block = host::OpenForWrite<host::BlockRecord>(blockId);
    if (!block)
        return -1;
    // Built once, so all entities move about the same fixed point and keep their places relative
    // to each other.
    const host::Matrix3d transform = make(block->Origin());
    for (const host::ObjectId id : block->EntityIds()) {
        // An entity that cannot be opened stays as it is; the others still follow.
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            edit(*entity, transform);
    }
    // 0 says that the block was opened, not that each entity changed: results of single edits are
    // dropped.
    return 0;
}

template <typename MakeTransform, typename EditEntity>
int TransformPartBlock(host::ObjectId part, MakeTransform make, EditEntity edit)
{
    // The id is carried out of the inner scope so that the reference is released before its block
    // is opened for write.
    host::ObjectId blockId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return -1;
        blockId = reference->BlockRecordId();
    }
    return TransformBlock(blockId, make, edit);
}

// The scaling of PipeComn_ScaleBlockEntities: its factor, or 0 when it is none to apply.
double AppliedScale(double factor, bool exactFactor)
{
    // With factor 2, exactFactor gives 2 and the other case 2.5.
    const double applied = exactFactor ? factor : factor * 1.25;
    // A zero, negative or undefined factor would collapse or turn the drawing inside out.
    return std::isfinite(applied) && applied > 0.0 ? applied : 0.0;
}

// Returns a function rather than a matrix because the origin is known only once TransformBlock has
// the block open. The factor is captured by value, so the function may outlive this call.
auto ScaleAbout(double applied)
{
    return [applied](const host::Point3d& origin) {
        return host::Matrix3d::Scaling(applied, origin);
    };
}

auto ScaleEdit(bool exactFactor, bool pointsToo)
{
    return [exactFactor, pointsToo](host::Entity& entity, const host::Matrix3d& transform) {
        if (pointsToo || !host::Cast<host::PointEntity>(&entity))
            (void)entity.TransformBy(transform);
        if (!exactFactor)
            (void)entity.SetColorIndex(1);
    };
}

}  // namespace

int PipeComn_ScaleBlockEntities(host::ObjectId part, double factor, bool exactFactor,
                                bool pointsToo)
{
    const double applied = AppliedScale(factor, exactFactor);
    // Exact comparison works here: AppliedScale returns either the literal 0.0 or a positive
    // number.
    if (applied == 0.0)
        return -1;
    return TransformPartBlock(part, ScaleAbout(applied), ScaleEdit(exactFactor, pointsToo));
}

int PipeComn_ScaleBlockEntities(const host::BlockReference& part, double factor,
                                bool exactFactor, bool pointsToo)
{
    // The definition id comes from the reference object itself, so nothing is looked up by the
    // reference's own id.
    const double applied = AppliedScale(factor, exactFactor);
    if (applied == 0.0)
        return -1;
    return TransformBlock(part.BlockRecordId(), ScaleAbout(applied),
                          ScaleEdit(exactFactor, pointsToo));
}

int PipeComn_RedrawBlockRotated(host::ObjectId part)
{
    // The turn adds to what the definition already shows: a second call brings the entities back
    // to where they started, apart from rounding.
    return TransformPartBlock(
        part,
        [](const host::Point3d& origin) {
            return host::Matrix3d::Rotation(std::numbers::pi, host::Vector3d::kZAxis, origin);
        },
        [](host::Entity& entity, const host::Matrix3d& transform) {
            (void)entity.TransformBy(transform);
        });
}

int PipeComn_RedrawBlockRotated(host::BlockReference& reference, bool halfTurn)
{
    // The clone is moved and turned in place of the caller's reference, which keeps its position
    // and rotation. placed only borrows from copied, which must live until the explode is done.
    std::unique_ptr<host::DbObject> copied = reference.Clone();
    auto* placed = host::Cast<host::BlockReference>(copied.get());
    if (placed == nullptr)
        return -1;
    (void)placed->SetPosition(host::Point3d(0, 0, 0));
    // Sets the angle instead of adding to it: a reference standing at 90 degrees is drawn at 180,
    // not 270.
    if (halfTurn)
        (void)placed->SetRotationRad(std::numbers::pi);
    // Exploded before the definition is opened for write, so a failure here leaves the definition
    // as it was.
    std::vector<std::unique_ptr<host::Entity>> drawn;
    if (placed->Explode(drawn) != host::Status::Ok)
        return -1;
    auto block = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return -1;
    tarvo::pipe::ReplaceBlockEntities(*block, drawn);
    return 0;
}

namespace tarvo::pipe {

void ReplaceBlockEntities(host::BlockRecord& block,
                          std::vector<std::unique_ptr<host::Entity>>& drawn)
{
    // Listed before anything is appended, so the erasing loop below meets only the former
    // entities.
    const host::ObjectIdList old = block.EntityIds();
    // Pairing goes by position alone: five old and five new entities are matched one to one, five
    // old and six new take the erase and append path, where ids are not kept.
    if (drawn.size() == old.size()) {
        for (std::size_t i = 0; i < old.size(); ++i) {
            auto entity = host::OpenForWrite<host::Entity>(old[i]);
            if (!entity || entity->HandOverTo(std::move(drawn[i])) != host::Status::Ok)
                host::Print(L"\n経路再作画エラー");
        }
        return;
    }
    for (const host::ObjectId id : old)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
    // Ownership is moved out of drawn on both paths, so the caller should not use its elements
    // afterwards.
    for (std::unique_ptr<host::Entity>& entity : drawn)
        (void)block.AppendEntity(std::move(entity));
}

}  // namespace tarvo::pipe
