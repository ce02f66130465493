// Block-reference reads and unique id lists.
#include "tarvo/app/shared/block_routines.h"

#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/pipe/pipe_common.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>

// Reads block references, keeps id lists free of repeats and moves a block's members to another
// layer. An id that does not open as a block reference is no hard error: it yields a zero
// rotation, or -1 from the functions that return a code. The list helpers search linearly and keep
// the order of the entries.
double KxceComn_GetBlockRotation(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    return reference ? reference->RotationRad() : 0.0;
}

int KxceComn_GetBlockDefId(host::ObjectId id, host::ObjectId& definition)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    definition = reference ? reference->BlockRecordId() : host::ObjectId{};
    return reference ? 0 : -1;
}

void KxceComn_AddIdUniqueBlock(host::ObjectIdList& ids, host::ObjectId id)
{
    if (std::find(ids.begin(), ids.end(), id) != ids.end())
        return;
    host::ObjectId definition;
    // Only the first entry with the same definition is replaced, so order and length hold: with r3
    // sharing r2's definition, [r1, r2] becomes [r1, r3]. An id that is no block reference goes
    // straight to the end of the list.
    if (KxceComn_GetBlockDefId(id, definition) == 0)
        for (host::ObjectId& listed : ids) {
            host::ObjectId listedDefinition;
            if (KxceComn_GetBlockDefId(listed, listedDefinition) == 0 &&
                listedDefinition == definition) {
                listed = id;
                return;
            }
        }
    ids.push_back(id);
}

void KxceComn_AppendUniqueIds(host::ObjectIdList& ids, const host::ObjectIdList& more)
{
    // The search covers ids just appended, so repeats within more are dropped too: [a] with [b, b]
    // gives [a, b].
    for (const host::ObjectId id : more)
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
}

int KxceComn_FixBlockLayers(host::ObjectId id)
{
    // Copied out so that the reference and its definition are closed again before the members are
    // opened for write.
    host::ObjectIdList members;
    std::wstring ownLayer;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return -1;
        ownLayer = reference->Layer();
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return -1;
        members = block->EntityIds();
    }
    // The members belong to the definition, so the change reaches every reference to that block. A
    // member that does not open is skipped.
    for (const host::ObjectId member : members) {
        auto entity = host::OpenForWrite<host::Entity>(member);
        if (entity && (entity->Layer() == L"0" ||
                       host::CompareCaseless(entity->Layer(), ownLayer) == 0))
            hostutil::SetEntityLayer(*entity, KXPRIMARY_LAYER);  // made when the drawing lacks it
    }
    (void)RuleComn_blockRefresh(id);
    PipeComn_UpdateDisplay();
    return 0;
}
