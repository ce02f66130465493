// The references of a block definition found the slow way, by opening every entity of every
// block of the drawing: what the database's own list of references must always equal.
#pragma once

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/symbol_table.h"

#include <cstddef>

namespace host::test {

inline std::size_t WalkedReferenceCount(const Database& db, ObjectId block)
{
    std::size_t found = 0;
    auto table = db.OpenForRead<BlockTable>(db.BlockTableId());
    if (!table)
        return 0;
    for (ObjectId holderId : table->Records()) {
        auto holder = db.OpenForRead<BlockRecord>(holderId);
        if (!holder)
            continue;
        for (ObjectId id : holder->EntityIds()) {
            auto entity = db.OpenForRead<Entity>(id);
            if (entity && !entity->IsErased() && entity->ReferencedBlockId() == block)
                ++found;
        }
    }
    return found;
}

}  // namespace host::test
