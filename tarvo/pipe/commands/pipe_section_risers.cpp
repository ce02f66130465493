// The riser symbols of a pipe section completed.
#include "tarvo/pipe/commands/pipe_section_risers.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <memory>

namespace {

// Finds the riser symbols that stand in a section for straight plan pieces and makes their
// vertical lines visible. PipeComn_CompleteSectionRisers follows the plan link of each straight
// piece and drops counterparts that are not riser symbols or that have equipment connected. For
// the rest, CopyRiserLinesToLayer duplicates the riser-layer entities inside the block definition,
// on the layer of the reference.
constexpr int kRiserStraightPieceKind = 1;
constexpr int kRiserSymbolKind = 7;
constexpr int kRiserEquipmentKind = 0;

bool RiserHasEquipment(host::ObjectId riser)
{
    host::ObjectIdList connected;
    (void)RuleComn_getGroupRootIDs(riser, connected, 0, 1);
    for (host::ObjectId id : connected)
        if (PipeComn_PgetPartsType(id) == kRiserEquipmentKind)
            return true;
    return false;
}

void CopyRiserLinesToLayer(host::ObjectId riser)
{
    // Only the layer and the definition's id are read here; the write open is what marks the
    // reference as modified.
    auto reference = host::OpenForWrite<host::BlockReference>(riser);
    if (!reference)
        return;
    const std::wstring layer = reference->Layer();
    auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return;
    for (host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || entity->Layer() != STANDPIPE_LAYER)
            continue;
        std::unique_ptr<host::DbObject> copy = entity->Clone();
        // The read access ends here, before the definition is changed; the clone does not depend
        // on it.
        entity = {};
        // The cast is tested before ownership moves: on failure the clone is still owned by copy
        // and deleted, on success release leaves exactly one owner for the append.
        auto* copied = dynamic_cast<host::Entity*>(copy.get());
        if (copied == nullptr)
            continue;
        (void)copied->SetLayer(layer);
        (void)copy.release();
        (void)block->AppendEntity(std::unique_ptr<host::Entity>(copied));
    }
}

}  // namespace

void PipeComn_CompleteSectionRisers(const host::ObjectIdList& planParts, host::Document& section)
{
    for (host::ObjectId part : planParts) {
        if (PipeComn_PgetPartsType(part) != kRiserStraightPieceKind)
            continue;
        host::ObjectId riser;
        if (KxceComn_GetPlaneLink(part, section, nullptr, &riser) != 0 || riser.IsNull())
            continue;
        if (PipeComn_PgetPartsType(riser) != kRiserSymbolKind || RiserHasEquipment(riser))
            continue;
        CopyRiserLinesToLayer(riser);
    }
}
