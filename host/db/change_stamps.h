// Which objects changed since a moment: each object keeps the drawing's change count
// (Database::ChangeCount) at its last counted change, so that a cache built from part of a large
// drawing re-reads only what changed instead of everything whenever anything did.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/export.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace host {

// The change count of the object's drawing at the last counted change of the object (its
// appending, a closed modification, an erase or unerase, its replacement, an undo or redo that put
// it back) or of an object it owns directly (an entity of a block definition, an attribute of a
// reference); 0 when none was counted since the object came in, and for a null or stale id.
// A change seen by a cache built at count c shows as a stamp above c.
HOST_API std::uint64_t ChangeCountOf(ObjectId id);

// The objects of the drawing whose stamp rose above count since (each once, in the order of
// their latest stamps): a cache of a long list asks which of its entries may have changed without a walk
// of the list. nullopt when the drawing no longer remembers that far back (a very long edit):
// the caller walks what it holds instead.
HOST_API std::optional<std::vector<ObjectId>> ChangedSince(const Database& db,
                                                          std::uint64_t count);

}  // namespace host
