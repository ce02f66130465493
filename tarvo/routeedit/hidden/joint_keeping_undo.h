// Undoing the hidden-line cuts of a route piece while its route signs are kept: the piece is
// redrawn between its joints with its notes afterwards. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::routeedit {

// KxceComn_UndoHide; with the route-sign keeping switch on and at least two joints, the run
// collected before the undo is redrawn between the first two joints, the undone gaps left undone.
// KxceComn_UndoHide's result.
int UndoHideRedrawnBetweenJoints(host::ObjectId part);

}  // namespace tarvo::routeedit
