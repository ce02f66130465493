// Block definitions by name.
#include "tarvo/common/routines/named_blocks.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <memory>
#include <string>

namespace tarvo {

// An empty name, a table that does not open and a failed look-up all give nullopt, so the caller
// cannot tell them apart.
std::optional<host::ObjectId> BlockIn(const host::Database& db, std::wstring_view name)
{
    if (name.empty())
        return std::nullopt;
    auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
    if (!table)
        return std::nullopt;
    auto id = table->GetId(name);
    return id ? std::optional<host::ObjectId>(*id) : std::nullopt;
}

std::optional<host::ObjectId> AddBlockTo(host::Database& db, std::wstring_view name)
{
    if (name.empty())
        return std::nullopt;
    auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    if (!table)
        return std::nullopt;
    // The record is built from its name alone, with no contents added here, and passes to Add as a
    // unique_ptr, so a failed Add leaves nothing to free in this function.
    auto id = table->Add(std::make_unique<host::BlockRecord>(name));
    return id ? std::optional<host::ObjectId>(*id) : std::nullopt;
}

std::optional<host::ObjectId> BlockOrNewIn(host::Database& db, std::wstring_view name)
{
    if (auto known = BlockIn(db, name))
        return known;
    // Reached after any failed look-up, not just an unknown name. BlockIn's read handle has gone
    // out of scope before the same table is opened for writing.
    return AddBlockTo(db, name);
}

}  // namespace tarvo
