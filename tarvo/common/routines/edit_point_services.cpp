// Connection points added to part blocks and edit bundles moved.
#include "tarvo/common/routines/edit_point_services.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"


namespace {

// Adds connection marks to the block definitions of parts and moves edit bundles. The world-point
// routine turns its point into block coordinates, passes it to the block-level routine and then
// refreshes; a direct caller of the block-level routine gets no refresh. The mark goes into the
// definition, so it belongs to the other references of that block as well.
constexpr int kColourWithoutPoints = 1;

}  // namespace

void AddConnectPointAtWorldPoint(host::ObjectId part, host::Point3d& point)
{
    {
        // This scope closes the reference again before the calls below open the same part.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return;
        // A transform without an inverse, such as one with a zero scale, ends the call with the
        // caller's point unchanged.
        const auto toBlock = reference->BlockTransform().Inverse();
        if (!toBlock)
            return;
        point = *toBlock * point;
    }
    (void)AddConnectPointInBlock(part, point);
    (void)RuleComn_blockRefresh(part);
    PipeComn_UpdateDisplay();
}

int AddConnectPointInBlock(host::ObjectId part, const host::Point3d& blockPoint)
{
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return -1;
        block = reference->ReferencedBlockId();
    }
    auto definition = host::OpenForWrite<host::BlockRecord>(block);
    if (!definition)
        return 0;
    int colour = kColourWithoutPoints;
    bool present = false;
    // Runs to the end even after a match, and each mark overwrites the colour: marks coloured 3
    // and then 5 leave 5 for the new one.
    for (const host::ObjectId id : definition->EntityIds()) {
        auto mark = host::OpenForRead<host::PointEntity>(id);
        if (!mark || host::CompareCaseless(mark->Layer(), KXCONECT_LAYER) != 0)
            continue;
        colour = mark->ColorIndex();
        present = present || mark->Position().IsEqualTo(blockPoint);
    }
    if (present)
        return 0;
    // Layer and colour are set before the append, because the move hands the mark to the
    // definition and leaves this pointer empty.
    auto mark = std::make_unique<host::PointEntity>(blockPoint);
    (void)mark->SetLayer(KXCONECT_LAYER);
    (void)mark->SetColorIndex(colour);
    (void)definition->AppendEntity(std::move(mark));
    return 0;
}

void TranslateEditBundle(int flags, const host::Point3d& offset, const host::ObjectIdList& entities,
                         std::vector<host::Point3d>& firstPoints,
                         std::vector<host::Point3d>& secondPoints)
{
    using namespace tarvo::routeedit;
    // The offset is a displacement, not a target position. The zero test is exact, so even a tiny
    // offset still moves the bundle.
    const host::Vector3d move = offset - host::Point3d();
    if (move.x == 0.0 && move.y == 0.0 && move.z == 0.0)
        return;
    // The flags combine: 5 is 1 + 4 and moves the entities and the second points, leaving the
    // first points where they are.
    if ((flags & kMoveEntities) != 0) {
        const host::Matrix3d shift = host::Matrix3d::Translation(move);
        for (const host::ObjectId id : entities) {
            if (id.IsNull())
                continue;
            // An entity that does not open is passed over and the rest still move. An id listed
            // twice would be moved twice.
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->TransformBy(shift);
        }
    }
    if ((flags & kMoveFirstPoints) != 0)
        for (host::Point3d& point : firstPoints)
            point += move;
    if ((flags & kMoveSecondPoints) != 0)
        for (host::Point3d& point : secondPoints)
            point += move;
}
