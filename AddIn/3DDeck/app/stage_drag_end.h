// The placement window's side of the stage's placement drag that the module owns: the drag
// marked as running at its first notification, and its end or cancel closing the window, a
// cancel bringing the stage dialog back through a new KX_3DDECK.
#pragma once

#include "host/ui/framework.h"

namespace deck {

// The answer to a drag notification the placement window hands on: a move marks the drag as
// running (1: go on); a cancel ends the placement (0). Other notifications answer 1.
host::LResult HandleStageDragMessage(host::Message& m);
// Clears the drag-running flag and retires the placement window; a cancel also sends
// "KX_3DDECK".
void EndStagePlacement(bool cancelled);

}  // namespace deck
