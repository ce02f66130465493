// The layers of a drawing the group edit dialog may take into a group: in layer-table order,
// erased ones, the suite's own ("_KX" in the name), "図面領域", "DefPoints" (any case) and the
// layers of external references ("|" in the name) left out.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"

#include <string_view>

namespace kxxref {

host::StringList DrawingLayerNames(const host::Database& db);
// Whether a layer of that name may be taken.
bool IsTakeableLayerName(std::wstring_view name);

}  // namespace kxxref
