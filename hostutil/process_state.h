// The utility library's process-wide state, in one list (process_state.cpp): what each piece is
// and how ResetProcessState puts it back. Main thread only, like every host call.
#pragma once

#include "hostutil/export.h"

namespace hostutil {

// Puts the library's process-wide state back to how a process starts: no command watcher, no
// window hook, commands enabled, no selection replacement, no drag settings, no linetype misses
// remembered. Its resources stay
// started. Main thread only; never while a drag or command runs. Test programs call it before
// each case, before the host's own reset, as this state refers to the host's windows and
// reactors.
HOSTUTIL_API void ResetProcessState();

// The pieces ResetProcessState reaches that have no reset of their own in a public header; each
// is defined beside its state and called only from ResetProcessState.
namespace state {
// drag/drag_class_state.cpp: the class-wide drag settings and the readout dimensions.
void ResetDragClassState();
// standard_linetypes.cpp: the linetypes the standard linetype file could not give.
void ForgetLinetypeMisses();
}  // namespace state

}  // namespace hostutil
