#include "host/db/detail/anonymous_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/symbol_table.h"

namespace host::detail {

Result<ObjectId> NewAnonymousBlock(Database& db, const wchar_t* prefix,
                                   std::vector<std::unique_ptr<Entity>>& parts)
{
    ObjectId blockId;
    {
        auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
        if (!table)
            return table.status();
        auto added = table->Add(std::make_unique<BlockRecord>(prefix));
        if (!added)
            return added.status();
        blockId = *added;
    }
    auto block = db.OpenForWrite<BlockRecord>(blockId);
    if (!block)
        return block.status();
    for (auto& part : parts) {
        if (auto appended = block->AppendEntity(std::move(part)); !appended)
            return appended.status();
    }
    return blockId;
}

void EraseAnonymousBlock(Database& db, ObjectId old)
{
    if (old.IsNull())
        return;
    if (auto previous = db.OpenForWrite<BlockRecord>(old); previous && previous->IsAnonymous())
        (void)previous->Erase();
}

}  // namespace host::detail
