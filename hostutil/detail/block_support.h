// Look-ups the block functions share: blocks of a drawing by name, a definition's entities, the
// caller's name buffers.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <cstddef>
#include <string_view>

namespace hostutil::detail {

// Longest block name the host accepts; the caller's name buffers hold it and a terminating zero.
inline constexpr std::size_t kBlockNameCapacity = 256;

// Finds the block record of that name (ignoring case) in db.
enum class BlockLookup : int { Found, NoTable, NoBlock };
BlockLookup FindBlockId(const host::Database& db, std::wstring_view name, host::ObjectId& id);

// The ids of the definition's entities in order; false when the block cannot be opened.
bool ReadBlockEntities(host::ObjectId block, host::ObjectIdList& ids);

// Copies name with its terminating zero into the caller's buffer of kBlockNameCapacity
// characters; false (buffer untouched) when it does not fit.
bool CopyNameToBuffer(std::wstring_view name, wchar_t* buffer);

// The working database; null when the host has none.
host::Database* WorkingDb();

}  // namespace hostutil::detail
