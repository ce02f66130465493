// The host's own commands (group "HOST"): drawing, modifying, trimming, the clipboard, drawing
// files and purging, as scripts and users type them. The command stack adds them when it is
// first used; RegisterHostCommands adds any that were removed since.
#pragma once

#include "host/export.h"

namespace host {

inline constexpr wchar_t kHostCommandGroup[] = L"HOST";

// Adds every host command not yet on the command stack.
HOST_API void RegisterHostCommands();

}  // namespace host
