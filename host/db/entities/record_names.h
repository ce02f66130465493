// Symbol-table references of entities: DXF files name records (text style, block, dim style)
// where the database holds ids, so the entity kinds translate between the two.
#pragma once

#include "host/db/database.h"
#include "host/db/ids.h"
#include "host/export.h"

#include <string>
#include <string_view>

namespace host::records {

// The record's name; empty when the id is null or not a symbol record.
HOST_API std::wstring NameOf(ObjectId record);
// The live record of that name in the table of db; null when db is null or the name is missing.
HOST_API ObjectId IdOf(const Database* db, DatabaseRoot table, std::wstring_view name);

}  // namespace host::records
