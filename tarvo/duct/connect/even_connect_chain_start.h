// The start of the finishing command's chain after host commands: whatever the duct and the wiring
// follow-ups queued in one notification is served by one KX_ROUTE_EVENVONNECT loop inside one
// undo group. Main thread only.
#pragma once

namespace tarvo::wiring {

// With jobs pending: OSMODE bit 0x4000 set (remembered when this set it), the hidden-line switch
// marked to be saved by the first run, ".UNDO" "BE" and KX_ROUTE_EVENVONNECT queued once. Nothing
// without jobs.
void StartEvenConnectChain();

}  // namespace tarvo::wiring
