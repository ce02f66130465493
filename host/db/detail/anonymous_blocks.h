// The anonymous blocks an entity draws through (a dimension's "*D", a table's "*T"): made anew
// from the entity's parts each time it changes, the block it drew through before erased.
#pragma once

#include "host/base/result.h"
#include "host/db/ids.h"

#include <memory>
#include <vector>

namespace host {

class Database;
class Entity;

namespace detail {

// A new anonymous block named from prefix ("*D", "*T") holding parts, which it takes.
Result<ObjectId> NewAnonymousBlock(Database& db, const wchar_t* prefix,
                                   std::vector<std::unique_ptr<Entity>>& parts);

// Erases old when it is an anonymous block of db; anything else is left.
void EraseAnonymousBlock(Database& db, ObjectId old);

}  // namespace detail
}  // namespace host
