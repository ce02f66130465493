// KX_SET_MLEVEL: opens the pit depth study dialog, or gives the open one the focus. At most one
// dialog exists in the process. Main thread only.
#pragma once

class Mlevel;

namespace kxmlevel {

void Mlevel_CmdSetMlevel();

// The open dialog; null when none is open.
Mlevel* OpenMlevelDialog();

// Frees the dialog, open or closed (the add-in's unload).
void FreeMlevelDialog();

}  // namespace kxmlevel
