// The database's index of extended data by application, for selections that filter on it.
#pragma once

#include "host/db/ids.h"
#include "host/export.h"

#include <string_view>
#include <unordered_set>

namespace host {

class Database;

// The objects of the database that may hold extended data of an application whose name the
// pattern matches (MatchWildcard's rules): every one that does, and perhaps some that no longer
// do (erased, or the data removed since), so a caller still tests each one it keeps.
HOST_API std::unordered_set<ObjectId> XDataHolders(const Database& db, std::wstring_view pattern);

}  // namespace host
