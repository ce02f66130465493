// The layer an add-in puts its entities on, found in the working drawing ignoring letter case or
// added with nothing but its name.
#pragma once

#include "host/db/ids.h"

#include <string_view>

namespace kxaddin {

// The layer's id; a new layer (the current document locked for the addition) when none has the
// name in any case. A null id when the layer table cannot be opened or the layer cannot be
// added: the callers then leave their entities where they are.
host::ObjectId FindOrCreateLayer(std::wstring_view name);

}  // namespace kxaddin
