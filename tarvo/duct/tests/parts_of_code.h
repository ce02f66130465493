// The model-space parts of one symbol code, for tests that read back what a rework left.
#pragma once

#include "tarvo/duct/core/part_symbol_code.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"

namespace tarvo_test {

// The model-space parts whose symbol code is code, in drawing order.
inline host::ObjectIdList ModelSpacePartsOfCode(host::Database& db, int code)
{
    host::ObjectIdList found;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        if (GetPartSymbolCode(id) == code)
            found.push_back(id);
    }
    return found;
}

}  // namespace tarvo_test
