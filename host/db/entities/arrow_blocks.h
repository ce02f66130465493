// The standard arrowheads of dimensions and leaders as blocks of a drawing: the drawing format
// names twenty of them; all but the default closed filled arrow are blocks, made on demand.
#pragma once

#include "host/base/result.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/export.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace host::arrowhead {

// The twenty standard names in their usual spelling, "_ClosedFilled" (the default) first.
HOST_API std::span<const std::wstring_view> StandardNames();
// The usual spelling of a standard name given in any case ("_DOT" gives "_Dot"); nothing for a
// name that is not standard.
HOST_API std::optional<std::wstring> StandardName(std::wstring_view name);

// The block that draws the named arrowhead in db: the block of that name when db has one, else
// for a standard name a new block drawn one unit long with the tip at its origin, pointing along
// X, its entities on layer "0" in colour ByBlock. A null id for an empty name and for
// "_ClosedFilled": the default arrow has no block. KeyNotFound for any other name db lacks;
// failures of the block table pass on.
HOST_API Result<ObjectId> EnsureBlock(Database& db, std::wstring_view name);

}  // namespace host::arrowhead
