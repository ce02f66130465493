// The viewport entity the editor works through in a layout.
#pragma once

#include "host/db/ids.h"
#include "host/export.h"

namespace host {

// Null in model space (TILEMODE 1) and without a current document; in a layout, the paper-space
// viewport whose number is CVPORT, null when there is none.
HOST_API ObjectId CurrentViewportId();

}  // namespace host
