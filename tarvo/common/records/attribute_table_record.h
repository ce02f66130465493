// The first record of a part attribute table file, as a part drawn from it starts its KX_ATTR.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo {

// The first record (header and items) of a part attribute table file read at scale, its S401
// items at level; empty when the file gives none.
host::StringList FirstAttrTableRecord(const std::wstring& tableFile, double scale,
                                      double level = 0.0);

}  // namespace tarvo
