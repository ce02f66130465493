// The model-space entities of a drawing that a copy into another drawing takes: references to
// external drawings left out (the drawings they name are copied as sources of their own), and
// the extension dictionaries of those taken made hard owners, so the copy carries their entries.
#pragma once

#include "host/db/ids.h"

#include <functional>
#include <optional>

namespace host {
class Database;
}

namespace kxaddin {

// The entities takes answers true for, in drawing order; nullopt with error 1 when the block
// table cannot be read, 2 when model space cannot.
std::optional<host::ObjectIdList> ModelSpaceEntitiesToCopy(
    const host::Database& db, const std::function<bool(host::ObjectId)>& takes, int& error);

}  // namespace kxaddin
