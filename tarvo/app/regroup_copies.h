// Route groups for copied parts: copies of route parts leave the host's copy commands outside
// any route group, so the parts that touch each other are gathered into new groups. Main thread
// only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

namespace tarvo {

// Follows the connections among the listed parts: each set of parts that touch one another
// (directly or through others of the list) becomes one new route group. The status bar shows the
// progress label meanwhile; an Esc from the user (host::UserBreak) prints the break message and
// stops, keeping the groups made so far. Returns the number of groups made, -1 after a break.
int RegroupCopies(const host::ObjectIdList& parts);

}  // namespace tarvo
