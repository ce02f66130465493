// Exploding the hatches of a block definition.
#include "tarvo/common/routines/explode_hatches.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <memory>
#include <vector>

// Swaps the hatches of a block definition for their exploded pieces; the reference version just
// finds the definition's id and closes the reference before handing over.
int ExplodeHatchesInBlock(host::ObjectId reference)
{
    host::ObjectId definition;
    {
        auto block = host::OpenForRead<host::BlockReference>(reference);
        if (!block)
            return -1;
        definition = block->BlockRecordId();
    }
    return ExplodeHatchesInDefinition(definition);
}

int ExplodeHatchesInDefinition(host::ObjectId definition)
{
    auto record = host::OpenForWrite<host::BlockRecord>(definition);
    if (!record)
        return -1;
    int replaced = 0;
    for (const host::ObjectId id : record->EntityIds()) {
        // Opening as a hatch is also the type filter: other entities do not open this way and are
        // skipped.
        auto hatch = host::OpenForWrite<host::Hatch>(id);
        if (!hatch)
            continue;
        std::vector<std::unique_ptr<host::Entity>> parts;
        if (hatch->Explode(parts) != host::Status::Ok || parts.empty())
            continue;
        bool appended = true;
        // The append stands left of the &&, so after one failure the remaining pieces are still
        // tried.
        for (auto& part : parts)
            appended = record->AppendEntity(std::move(part)).HasValue() && appended;
        // The hatch is erased only once its pieces are all in the definition, and it counts as
        // replaced only when the erase succeeds too.
        if (appended && hatch->Erase() == host::Status::Ok)
            ++replaced;
    }
    return replaced;
}
