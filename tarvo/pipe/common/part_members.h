// What the part and route-mark insertions give the members of a block they made.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

namespace host {
class BlockReference;
}

namespace tarvo::pipe {

// An integer header variable of the drawing, or fallback.
int HeaderInt(const host::Database& db, const wchar_t* name, int fallback);
// The members of the reference's block take the current layer, CONTINUOUS, the current colour
// and the route line weight (mode not 0) or the drawing's current one.
void TakeCurrentProperties(host::BlockReference& reference, const host::Database& db, int mode);

// A new block name of to holding copies of the entities of block of from (with the layers,
// linetypes and nested blocks they need, to's records kept where it has them), at the same
// origin: one copy, without a drawing in between. The new block, or none when the name is taken
// or the entities cannot be copied.
std::optional<host::ObjectId> CopyBlockInto(const host::Database& from, host::ObjectId block,
                                            host::Database& to, const std::wstring& name);

}  // namespace tarvo::pipe
