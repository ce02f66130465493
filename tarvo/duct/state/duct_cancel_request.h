// The cancel request of the duct drawing command: a run that has finished the drawing's work
// for it (the even connection) sets it to 1, and the command then cancels itself through the
// host. Main thread only; cleared by the duct palette state's reset.
#pragma once

namespace tarvo::duct {

// The request value: 1 asks the command to cancel, 0 nothing pending.
int& DuctCancelRequest();

// When the request is 1: queues "CANCELCMD" for the current drawing, sets the request back to 0
// and returns true. False, with nothing queued, for any other value.
bool TakeDuctCancelRequest();

}  // namespace tarvo::duct
