// The editor watch of the import chain: the host commands it waits for ("view" only), each with
// its state, 0 not seen, 1 started, 2 ended; a host name counts without its dashes, so "-VIEW" is
// "view". One watch at most, from the import command's start until the chain removes it.
// Main thread only.
#pragma once

namespace kxifc {

// Attaches the watch of "view" with state 0 when there is none.
void StartViewWatch();
// Detaches and deletes the watch; nothing when there is none.
void RemoveViewWatch();
// The state of "view"; -1 without a watch.
int ViewWatchState();

}  // namespace kxifc
