// The common library's process-wide state, in one list (process_state.cpp): what each piece is
// and how ResetProcessState puts it back. Main thread only, like every host call.
#pragma once

#include "kxcomn/export.h"

namespace kxcomn {

// Puts the library's process-wide state back to how a process starts: the exported settings
// data (KXCE_INIFILE, gblComn_*, sTarvoOptions, the layer names, the palette close slots) at
// their initial values, the part-block settings and the route switches at theirs. Its resources
// and the replace reactors registered by loaded modules stay. Main thread only; never while a
// command runs. Test programs call it before each case, before the resets of the libraries it
// builds on.
KXCOMN_API void ResetProcessState();

}  // namespace kxcomn
