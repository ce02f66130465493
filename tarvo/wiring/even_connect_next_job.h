// KX_ROUTE_EVENVONNECT: the finishing command of an even connection. Each run re-routes the next
// branch of the pending job list through the route-edit command KX_REJOB1 and queues itself
// again; the equipment of a job stays erased (not recorded for undo) while its branches move, so
// that they do not connect to it on the way. The whole chain is one undo group, opened by the
// continuation that built the list. Main thread only.
#pragma once

// The command's handler. Typed with nothing pending it does nothing. On its first pass it saves
// the hidden-line switch and turns it off; a job's first branch erases its equipment; after a
// job's last branch the equipment is unerased and its marked connection points and hidden lines
// are updated; after the last job the list is freed, the undo group closed, the switch restored
// and OSMODE bit 0x4000 cleared when the continuation set it. A branch whose re-route did not end
// normally is sent once more, then passed over; one whose new point is not finite is passed over
// unsent.
void EvenConn_RunNextJob();

namespace tarvo::wiring {

// The end of a normal KX_REJOB1 run the handler watches: the branch's hidden-line breaks are
// undone and its job moves on to the next branch.
void EvenConnectRejobEnded();

}  // namespace tarvo::wiring
