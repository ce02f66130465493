// The watchdog of the host's IFC import: after the import's end it waits on the host clock (the
// milliseconds of IFCTIMEUP) and then, on the main thread, ends the chain unless the host's view
// command has started, and removes the editor watch. Its wait is a timer of a hidden window of
// its own, so that the follow-up comes from the main thread's message pump.
#pragma once

namespace kxifc {

// Starts the wait, replacing one that runs. False when its window cannot be made.
bool StartImportWatchdog(int waitMs);
// Ends a running wait without its follow-up; nothing when none runs.
void StopImportWatchdog();
bool ImportWatchdogRunning();
// Stops the wait and gives back its window class (the module's unload and reset).
void ReleaseImportWatchdog();

}  // namespace kxifc
