// The element ID of a counted entity as the take-off names it: the part name of its block
// (KX_ELEMENT element 0, else the block's name); empty for anything else.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxreport {

std::wstring ElementIdOf(host::ObjectId entity);

}  // namespace kxreport
