// The one current command-state watcher: the C++ side of the command-state exports
// (command_state.h), for code inside the suite. Main thread only.
#pragma once

#include "hostutil/export.h"

#include <string_view>

namespace hostutil {

// A continuation: no arguments, no result (the exports' CommStateFunc).
using CommandContinuation = void (*)();

// What the watcher runs; each may be null.
struct CommandContinuations {
    CommandContinuation normalEnd = nullptr;
    CommandContinuation cancel = nullptr;
    CommandContinuation error = nullptr;
    CommandContinuation none = nullptr;  // kept for callers that set it; never called
    CommandContinuation start = nullptr;
};

// Ends the current watch, if any, then attaches a watcher of the command (compared ignoring
// case) with those continuations and makes it the current one.
HOSTUTIL_API void BeginCommandWatch(std::wstring_view commandName,
                                    const CommandContinuations& continuations);
// Detaches and destroys the current watcher; nothing when there is none.
HOSTUTIL_API void EndCommandWatch();
// Lets the host deliver its messages and run queued command text until no watcher is current,
// or until the host has nothing left to do.
HOSTUTIL_API void WaitWhileCommandWatched();

}  // namespace hostutil
