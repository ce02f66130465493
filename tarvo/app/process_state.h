// The plug-in's process-wide state put back to how a process starts: for test programs that link
// the plug-in's code and run many cases in one process.
#pragma once

namespace tarvo {

// Unloads the shell and the commands as the unload does (without its farewell line), forgets the
// selection data, the language module and the settings.
void ResetProcessState();

}  // namespace tarvo
