// An object's database handle as the hexadecimal text the isometric add-in links objects by.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxisopipe {

// Empty for a null or erased id, or one whose drawing is gone.
std::wstring IdHandleText(host::ObjectId id);

}  // namespace kxisopipe
