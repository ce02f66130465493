// The supports' look-ups in the working drawing's tables.
#pragma once

#include "host/db/ids.h"

#include <string_view>

namespace kxsupport {

// The working drawing's layer of that name, compared without regard to case; false when there is
// none or no drawing.
bool FindLayer(std::wstring_view name, host::ObjectId& id);

}  // namespace kxsupport
