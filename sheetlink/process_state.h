// The SheetLink library's process-wide state: the workbook engine's factory (which tests
// replace), and its one reset. Main thread only.
#pragma once

#include "sheetlink/export.h"

namespace sheetlink {

// Puts the engine's own factory back. Test programs call it before each case.
SHEETLINK_API void ResetProcessState();

}  // namespace sheetlink
