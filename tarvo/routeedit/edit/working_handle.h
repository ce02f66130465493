// The live object a handle text names in the working drawing. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::routeedit {

// The object the handle text names in the working drawing; null when none or erased.
host::ObjectId WorkingObjectOfHandle(const std::wstring& text);

}  // namespace tarvo::routeedit
