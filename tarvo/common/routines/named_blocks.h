// Block definitions of a drawing found or added by name. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <optional>
#include <string_view>

namespace tarvo {

// The definition of the name (not erased); none without one or a readable block table.
std::optional<host::ObjectId> BlockIn(const host::Database& db, std::wstring_view name);
// A new empty definition of the name (origin 0,0,0); none when the name is taken or bad.
std::optional<host::ObjectId> AddBlockTo(host::Database& db, std::wstring_view name);
// The definition of the name, added empty when missing.
std::optional<host::ObjectId> BlockOrNewIn(host::Database& db, std::wstring_view name);

}  // namespace tarvo
